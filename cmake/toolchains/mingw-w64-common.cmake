# What both MinGW-w64 toolchains share; the including file sets CMAKE_SYSTEM_PROCESSOR,
# PENNON_MINGW_PREFIX and PENNON_WINE_LOADER_NAME first.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${PENNON_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PENNON_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PENNON_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PENNON_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained file: the C and C++ run-time libraries and winpthread linked in, and only
# the functions that are used.
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--gc-sections")

# Tests run through Wine's loader for the target's processor, named explicitly: Debian's `wine`
# command picks the 32-bit loader whenever it is installed, even where the kernel cannot run it.
find_program(PENNON_WINE_LOADER NAMES ${PENNON_WINE_LOADER_NAME} PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT PENNON_WINE_LOADER)
  set(PENNON_WINE_LOADER wine)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${PENNON_WINE_LOADER})
# Test executables are listed when the tests run, not at build time, so a build needs no Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
