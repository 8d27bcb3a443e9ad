// The run time on Qt.
#include "platform/qt/qt_run_time.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "platform/host_file.h"
#include "platform/language_list.h"
#include "platform/medium_root.h"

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
  return MediumRootOf(ProgramFolder());
}

OperatingSystem QtRunTime::System() {
  return OperatingSystem::Linux;
}

MachineFacts QtRunTime::Machine() {
  return machine_.Facts();
}

bool QtRunTime::PathExists(const std::string& path) {
  return PosixMachine::PathExists(path, [this](const std::string& p) { return paths_.ToHost(p); });
}

bool QtRunTime::ProgramOnSearchPath(const std::string& name) {
  return PosixMachine::ProgramOnSearchPath(name);
}

std::optional<std::string> QtRunTime::InstalledProduct(const std::string&) {
  return std::nullopt;  // Linux keeps no list of installed products that a menu could name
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
