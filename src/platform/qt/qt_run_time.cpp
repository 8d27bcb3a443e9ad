// The run time on Qt.
#include "platform/qt/qt_run_time.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "platform/host_file.h"
#include "platform/language_list.h"

namespace pennon {
namespace {

[[noreturn]] void ExitNow(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace

QtRunTime::QtRunTime(std::vector<std::string> arguments, const PathMapper& paths,
                     std::string programFolder)
    : arguments_(std::move(arguments)), paths_(paths), programFolder_(std::move(programFolder)) {}

std::string QtRunTime::CommandLineTail() {
  std::string tail;
  for (const std::string& argument : arguments_) {
    if (!tail.empty()) tail += ' ';
    tail += argument;
  }
  return tail;
}

std::string QtRunTime::ProgramFolder() {
  std::string folder = programFolder_.empty() ? QCoreApplication::applicationDirPath().toStdString()
                                              : programFolder_;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string QtRunTime::DriveRoot() {
  return MountPointOf(ProgramFolder());
}

std::string MountPointOf(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path current = fs::canonical(folder, ec);
  if (ec) return "/";
  struct stat info {};
  if (stat(current.c_str(), &info) != 0) return "/";
  const dev_t device = info.st_dev;
  while (current.has_relative_path()) {
    const fs::path parent = current.parent_path();
    struct stat parentInfo {};
    if (stat(parent.c_str(), &parentInfo) != 0 || parentInfo.st_dev != device) break;
    current = parent;
  }
  std::string root = current.string();
  if (root.back() != '/') root += '/';
  return root;
}

std::vector<std::string> QtRunTime::UserLanguages() {
  if (std::optional<std::vector<std::string>> setting = LanguageListFromEnvironment()) {
    return *setting;
  }
  // Read at each call rather than through QLocale, which keeps a list it made before, and takes
  // LANGUAGE's list even where the locale is the C locale.
  return PosixLocaleLanguages();
}

bool QtRunTime::FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(paths_.ToHost(path), ec);
}

std::string QtRunTime::ReadInputFile(const std::string& path) {
  const std::string host = paths_.ToHost(path);
  std::optional<std::string> content = ReadHostFile(host);
  if (!content) throw RuntimeError::FileNotFound(path);
  return std::move(*content);
}

void QtRunTime::DoEvents() {
  QCoreApplication::processEvents();
}

void QtRunTime::End() {
  ExitNow(0);
}

void QtRunTime::Fail(const RuntimeError& error) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Pennon"),
                  QString::fromStdString(error.BoxText()), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  ExitNow(1);
}

}  // namespace pennon
