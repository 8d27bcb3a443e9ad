# The Debian package of what cmake --install puts in place, made by `cpack` in a RelWithDebInfo
# build (scripts/release): pennon, with its programs and module stripped, and pennon-dbgsym with
# their debug information, found by build ID. The files Debian wants in every package (the
# copyright file, the changelog, manual pages compressed) are added to the staged installation
# by debian_package_files.cmake, as Debian's own packaging tools add them; what CPack gets wrong
# in the debug package is mended by debian_dbgsym_repair.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pennon)
set(CPACK_PACKAGE_VENDOR "Quillmark New Media")
set(CPACK_PACKAGE_CONTACT "Pennon developers <pennon@quillmark.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Start-up menu for discs, read from a plain-text menu file")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Pennon sits on a CD, DVD, USB stick or disc image beside a plain-text menu
file and opens one window whose banner, buttons, colours, fonts, sounds,
splash screen and intro movie all come from that file. A button opens a
document, a program or a web address, shows a message, or switches to
another menu file.

The package holds the menu program for Linux discs, pennon-check, which
checks a disc's menus and every file they name before it is burnt and shows
them as they will look, pennon-sim, which runs a menu headless from a script,
pennon-media, which writes test sounds, pictures and movies, and the guide to
the menu file.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menu's movies play through GStreamer (its libraries are dependencies found by shlibdeps):
# its base and good plugins read AVI files with their MJPEG, raw and PCM streams, libav decodes
# Cinepak and 8-bit MS Video-1 (pennon decodes the 16-bit form itself). xdg-open opens the
# documents and web addresses of the buttons. Without them a movie does not open and a button
# does nothing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, xdg-utils")
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_package_files.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_dbgsym_repair.cmake)
# Read by debian_package_files.cmake.
set(CPACK_PENNON_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set(CPACK_PENNON_BUILD_TYPE "${CMAKE_BUILD_TYPE}")
set(CPACK_PENNON_SANITIZE ${PENNON_SANITIZE})
include(CPack)
