#include "platform/qt/qt_multimedia_loader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>

namespace pennon {
namespace {

Multimedia* Unavailable(const std::string& why) {
  std::fprintf(stderr, "pennon: no sound or movies: %s\n", why.c_str());
  return nullptr;
}

Multimedia* Load() {
  // By its bare name the loader finds it through the program's run path: the build tree's lib/
  // or a bundle's. An installed program has none and finds it in lib/pennon beside bin/.
  void* module = dlopen(kMultimediaModuleFile, RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const std::string byName = dlerror();
    const std::string installed = QCoreApplication::applicationDirPath().toStdString() +
                                  "/../lib/pennon/" + kMultimediaModuleFile;
    module = dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return Unavailable(byName + "; " + dlerror());
  }
  auto entry = reinterpret_cast<MultimediaEntry>(dlsym(module, kMultimediaEntry));
  return entry ? entry() : Unavailable(dlerror());
}

}  // namespace

Multimedia* LoadedMultimedia() {
  static Multimedia* const multimedia = Load();
  return multimedia;
}

}  // namespace pennon
