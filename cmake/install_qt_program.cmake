# Installs a program of the Qt backend to bin/ without the build tree's run path, which only
# serves to find the multimedia module in the build tree; installed, it finds it in lib/pennon.
function(pennon_install_qt_program target)
  install(TARGETS ${target} RUNTIME DESTINATION bin)
  install(CODE "file(RPATH_REMOVE FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/$<TARGET_FILE_NAME:${target}>\")")
endfunction()
