// Opening files, programs and addresses on a Linux desktop.
#include "platform/qt/qt_shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace pennon {
namespace {

constexpr const char* kDesktopOpener = "xdg-open";

// Starts a program without a shell and without waiting; failures are ignored by design.
void StartDetached(const QString& program, const QStringList& arguments, const QString& directory) {
  [[maybe_unused]] const bool started = QProcess::startDetached(program, arguments, directory);
}

}  // namespace

void QtShell::ShellOpen(const Form& /*owner*/, const std::string& /*verb*/, const std::string& file,
                        const std::string& parameters, const std::string& directory, int /*show*/) {
  if (file.empty()) return;
  const QString workingDirectory =
      directory.empty() ? QString() : QString::fromStdString(paths_.ToHost(directory));
  if (IsAddress(file)) {
    StartDetached(kDesktopOpener, {QString::fromStdString(file)}, workingDirectory);
    return;
  }
  const QFileInfo target(QString::fromStdString(paths_.ToHost(file)));
  if (!target.exists()) return;
  if (target.isFile() && target.isExecutable()) {
    StartDetached(target.absoluteFilePath(),
                  QProcess::splitCommand(QString::fromStdString(parameters)), workingDirectory);
    return;
  }
  StartDetached(kDesktopOpener, {target.absoluteFilePath()}, workingDirectory);
}

}  // namespace pennon
