// The Qt 6 backend's application object and platform.
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QFont>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace pennon {
namespace {

// Sounds and movies need no media plug-in of Qt's; should Qt Multimedia load one all the same, it
// is GStreamer's, which the movie player loads anyway, rather than FFmpeg's with its codecs. The
// user's own choice stands. It must be set before the first multimedia object. The plug-ins of a
// qt.conf read here come before Qt's own, as where Qt reads the file itself.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv,
                                              const std::optional<QtConfFolders>& qtConf) {
  setenv("QT_MEDIA_BACKEND", "gstreamer", 0);
  if (qtConf) QCoreApplication::addLibraryPath(qtConf->plugins);
  auto application = std::make_unique<QApplication>(argc, argv);
  // Faces of Windows that the free fonts lack: the nearest in width, so that captions designed
  // for them keep their line breaks.
  QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "Arial"});
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial"});
  return application;
}

std::vector<std::string> ArgumentsAfterName(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

}  // namespace

QtPlatform::QtPlatform(int& argc, char** argv, const std::string& programFolder)
    : QtPlatform(argc, argv, programFolder, ArgumentsAfterName(argc, argv)) {}

QtPlatform::QtPlatform(int& argc, char** argv, const std::string& programFolder,
                       std::vector<std::string> arguments)
    : runTime_(std::move(arguments), paths_, programFolder),
      qtConf_(programFolder.empty() ? std::nullopt : ReadQtConf(programFolder)),
      application_(MakeApplication(argc, argv, qtConf_)),
      ui_(runTime_, paths_, qtConf_ ? qtConf_->translations : QString()),
      shell_(paths_),
      sound_(programFolder, paths_),
      mci_(paths_) {}

QtPlatform::~QtPlatform() = default;

int QtPlatform::Exec() {
  return QApplication::exec();
}

}  // namespace pennon
