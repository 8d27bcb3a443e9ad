#include "platform/qt/qt_multimedia_loader.h"

#include <dlfcn.h>
#include <link.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace pennon {
namespace {

// The folders the dynamic loader searches for the libraries the program needs, in its order: the
// program's run path (the build tree's lib/, a bundle's lib/) first. Asked for, rather than left
// to dlopen with a bare name, because dlopen uses the run path of its caller, and a sanitizer's
// interceptor of dlopen is a caller without one.
std::vector<std::string> LoaderSearchPath() {
  void* program = dlopen(nullptr, RTLD_LAZY);
  Dl_serinfo size{};
  if (program == nullptr || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) return {};
  std::vector<max_align_t> buffer(size.dls_size / sizeof(max_align_t) + 1);
  auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
  *info = size;
  if (dlinfo(program, RTLD_DI_SERINFOSIZE, info) != 0 ||
      dlinfo(program, RTLD_DI_SERINFO, info) != 0) {
    return {};
  }
  std::vector<std::string> folders;
  for (unsigned int i = 0; i < info->dls_cnt; ++i)
    folders.emplace_back(info->dls_serpath[i].dls_name);
  return folders;
}

// The module's file: in the loader's search path, else in the installation's module folder
// (lib/x86_64-linux-gnu/pennon on Debian) beside the bin/ folder of an installed program, which
// has no run path.
std::string FindModule() {
  std::vector<std::string> folders = LoaderSearchPath();
  folders.push_back(QCoreApplication::applicationDirPath().toStdString() +
                    "/../" PENNON_MODULE_INSTALL_DIR);
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + kMultimediaModuleFile;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return {};
}

Multimedia* Unavailable(const std::string& why) {
  std::fprintf(stderr, "pennon: no sound or movies: %s\n", why.c_str());
  return nullptr;
}

Multimedia* Load() {
  const std::string path = FindModule();
  if (path.empty()) return Unavailable(std::string(kMultimediaModuleFile) + " was not found");
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return Unavailable(dlerror());
  auto entry = reinterpret_cast<MultimediaEntry>(dlsym(module, kMultimediaEntry));
  return entry ? entry() : Unavailable(dlerror());
}

}  // namespace

Multimedia* LoadedMultimedia() {
  static Multimedia* const multimedia = Load();
  return multimedia;
}

}  // namespace pennon
