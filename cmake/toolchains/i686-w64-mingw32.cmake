# Cross-compiles for Windows (i686) with MinGW-w64. The -posix compilers: the default thread
# model has no std::thread or std::mutex. Tests run through Wine.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PENNON_MINGW_PREFIX i686-w64-mingw32)
set(PENNON_WINE_LOADER_NAME wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
