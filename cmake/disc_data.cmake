# What pennon-disc puts on every medium beside the author's files, installed where the installed
# pennon-disc looks for it, the program's private library folder's medium/ (programs for other
# machines are no architecture-independent data): the 32-bit pennon.exe
# (scripts/build-windows makes it) as pennon.exe, the 64-bit one as pennon64.exe, and the Linux
# bundle (scripts/bundle makes it) as linux/. Each is left out where it has not been made when the package is installed or made;
# pennon-disc then says which script makes it, and --windows, --windows64 and --linux name others.
set(PENNON_DISC_WINDOWS_EXE ${PROJECT_SOURCE_DIR}/build-win32/app/pennon-win/pennon.exe
    CACHE FILEPATH "The 32-bit pennon.exe that pennon-disc puts on a medium")
set(PENNON_DISC_WINDOWS64_EXE ${PROJECT_SOURCE_DIR}/build-win64/app/pennon-win/pennon.exe
    CACHE FILEPATH "The 64-bit pennon.exe that pennon-disc puts on a medium as pennon64.exe")
set(PENNON_DISC_LINUX_BUNDLE
    ${PROJECT_SOURCE_DIR}/dist/pennon-${PROJECT_VERSION}-linux-x86_64
    CACHE PATH "The Linux bundle that pennon-disc puts on a medium")
if(NOT WIN32)
  set(PENNON_DISC_DATA_DIR ${PENNON_MODULE_INSTALL_DIR}/medium)
  install(PROGRAMS ${PENNON_DISC_WINDOWS_EXE} DESTINATION ${PENNON_DISC_DATA_DIR} RENAME pennon.exe
          OPTIONAL)
  install(PROGRAMS ${PENNON_DISC_WINDOWS64_EXE} DESTINATION ${PENNON_DISC_DATA_DIR}
          RENAME pennon64.exe OPTIONAL)
  install(DIRECTORY ${PENNON_DISC_LINUX_BUNDLE}/ DESTINATION ${PENNON_DISC_DATA_DIR}/linux
          USE_SOURCE_PERMISSIONS OPTIONAL PATTERN authoring.md EXCLUDE PATTERN autorun.inf EXCLUDE)
  # The bundle carries its own libraries on purpose: Debian's checker is told so.
  install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME pennon)
  # pennon-disc's manual page, headed with the project's version like the others.
  set(PENNON_VERSION ${PROJECT_VERSION})
  configure_file(docs/man/pennon-disc.1.in ${PROJECT_BINARY_DIR}/man/pennon-disc.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/man/pennon-disc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
