// pennon-start: pennon's starter in a disc bundle (scripts/bundle), where it takes pennon's name.
// A start from a CD or a USB stick is mostly waiting for the drive. The dynamic loader touches a
// few scattered pages of each library, and the kernel answers the first touch of a page not in
// memory by reading the drive's whole readahead window around it, so that each library was read
// whole. The starter first asks the kernel for exactly the pages the menu's first paint needs,
// listed in lib/pennon.prefetch when the bundle was made, all at once so that the drive reads
// them in one pass; then it loads the menu program (lib/libpennon-menu.so) and runs it, and the
// loader's touches find their pages in memory. It uses the C library only, so that the menu
// program gets the bundle's own C++ library.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/auxv.h>
#include <unistd.h>

namespace {

// `folder`/`name` into `path`; false when it does not fit.
bool JoinPath(char (&path)[PATH_MAX], const char* folder, const char* name) {
  const int size = snprintf(path, sizeof path, "%s/%s", folder, name);
  return size > 0 && size < PATH_MAX;
}

// Asks the kernel to read each "OFFSET LENGTH PATH" line of the list at `list` (PATH relative
// to `folder`). A missing list, a line that does not parse or a file that does not open is
// passed over: reading ahead only saves time.
void ReadAhead(const char* folder, const char* list) {
  FILE* in = fopen(list, "re");
  if (in == nullptr) return;
  char line[PATH_MAX + 64];
  char openName[PATH_MAX] = "";
  int file = -1;
  while (fgets(line, sizeof line, in) != nullptr) {
    unsigned long long offset = 0;
    unsigned long long length = 0;
    int nameAt = 0;
    if (sscanf(line, "%llu %llu %n", &offset, &length, &nameAt) != 2 || nameAt == 0) continue;
    line[strcspn(line, "\n")] = '\0';
    const char* name = line + nameAt;
    if (strcmp(name, openName) != 0) {
      if (file >= 0) close(file);
      char path[PATH_MAX];
      file = JoinPath(path, folder, name) ? open(path, O_RDONLY | O_CLOEXEC) : -1;
      strncpy(openName, name, sizeof openName - 1);
    }
    if (file >= 0)
      posix_fadvise(file, static_cast<off_t>(offset), static_cast<off_t>(length),
                    POSIX_FADV_WILLNEED);
  }
  if (file >= 0) close(file);
  fclose(in);
}

// The bundle's folder into `folder`: the one this program is in. Where the medium keeps no exec
// bits (a FAT stick), autorun.sh starts the program through the dynamic loader
// ("ld-linux-x86-64.so.2 /media/stick/pennon"): the kernel then ran the loader, which
// /proc/self/exe names, and loaded no interpreter for it (AT_BASE, the interpreter's address, is
// 0), and the loader hands the program the path it was given as argv[0]. `throughLoader` says
// which. False with a message when the folder cannot be found.
bool FindFolder(char (&folder)[PATH_MAX], bool& throughLoader, const char* argv0) {
  throughLoader = getauxval(AT_BASE) == 0;
  if (throughLoader) {
    if (argv0 == nullptr || realpath(argv0, folder) == nullptr) {
      perror("pennon: the program's path from the dynamic loader");
      return false;
    }
  } else {
    const ssize_t size = readlink("/proc/self/exe", folder, sizeof folder - 1);
    if (size <= 0) {
      perror("pennon: /proc/self/exe");
      return false;
    }
    folder[size] = '\0';
  }
  *strrchr(folder, '/') = '\0';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  char folder[PATH_MAX];
  bool throughLoader = false;
  if (!FindFolder(folder, throughLoader, argv[0])) return 1;
  char path[PATH_MAX];
  if (JoinPath(path, folder, "lib/pennon.prefetch")) ReadAhead(folder, path);
  void* menu = JoinPath(path, folder, "lib/libpennon-menu.so")
                   ? dlopen(path, RTLD_LAZY | RTLD_LOCAL)
                   : nullptr;
  auto run =
      menu == nullptr
          ? nullptr
          : reinterpret_cast<int (*)(int, char**, const char*)>(dlsym(menu, "pennon_menu_main"));
  if (run == nullptr) {
    const char* why = dlerror();
    fprintf(stderr, "pennon: %s\n", why != nullptr ? why : "the program's folder name is too long");
    return 1;
  }
  // Started normally, the menu program finds the folder as this program did, and Qt its qt.conf
  // there; through the loader both would look in the loader's folder.
  return run(argc, argv, throughLoader ? folder : nullptr);
}
