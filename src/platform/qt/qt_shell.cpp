// Opening files, programs and addresses on a Linux desktop.
#include "platform/qt/qt_shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <utility>

#include "platform/program_file.h"

namespace pennon {
namespace {

constexpr const char* kDesktopOpener = "xdg-open";

// Starts a program without a shell and without waiting; failures are ignored by design.
void StartDetached(const QString& program, const QStringList& arguments, const QString& directory) {
  [[maybe_unused]] const bool started = QProcess::startDetached(program, arguments, directory);
}

// Whether the machine starts the file itself: see platform/program_file.h. The running program's
// own first bytes tell this machine's processor (the dynamic loader's, of the same class and
// processor, where the program was started through it).
bool StartsHere(const QFileInfo& file) {
  static const std::string own = HostFileHead("/proc/self/exe");
  return file.isFile() && file.isExecutable() &&
         StartsAsProgram(HostFileHead(file.absoluteFilePath().toStdString()), own);
}

// The desktop's terminal, as a program and the arguments that come before the one it runs:
// xdg-terminal-exec, the desktop's own choice where it is set up, takes the program and its
// arguments as they are; Debian's x-terminal-emulator takes them after -e. Empty without either:
// the program then starts without a terminal, as it would without being asked for one.
QStringList TerminalCommand() {
  const std::pair<const char*, QStringList> terminals[] = {{"xdg-terminal-exec", {}},
                                                           {"x-terminal-emulator", {"-e"}}};
  for (const auto& [name, before] : terminals) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return QStringList{found} + before;
  }
  return {};
}

}  // namespace

void QtShell::ShellOpen(const Form& /*owner*/, const std::string& verb, const std::string& file,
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
  if (StartsHere(target)) {
    QStringList command = QStringList{target.absoluteFilePath()} +
                          QProcess::splitCommand(QString::fromStdString(parameters));
    if (verb == kVerbTerminal) command = TerminalCommand() + command;
    StartDetached(command.first(), command.mid(1), workingDirectory);
    return;
  }
  StartDetached(kDesktopOpener, {target.absoluteFilePath()}, workingDirectory);
}

}  // namespace pennon
