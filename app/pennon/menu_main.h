// The pennon program's body, shared by its two forms: the executable of the build tree and of
// installed systems, and the module that a disc bundle's starter loads.
#pragma once

// The program's main: argc and argv as main received them, and the program's folder where the
// starter found it itself (a start through the dynamic loader), else nullptr: Qt's application
// folder. Exported by the module under this unmangled name, which the starter looks up.
extern "C" __attribute__((visibility("default"))) int pennon_menu_main(int argc, char** argv,
                                                                       const char* programFolder);
