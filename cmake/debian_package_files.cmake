# Run by CPack on the staged installation before it is packed (CPACK_PRE_BUILD_SCRIPTS): what
# Debian wants in every package, done as its packaging tools do it. The copyright file and the
# changelog go to the package's documentation folder, the changelog and the manual pages
# compressed with gzip -9n (no name or time stamp, so the same files give the same package).
# The programs are packed optimised, their debug information split off into pennon-dbgsym.
if(NOT CPACK_PENNON_BUILD_TYPE STREQUAL "RelWithDebInfo" OR CPACK_PENNON_SANITIZE)
  message(FATAL_ERROR "The Debian package is made from a RelWithDebInfo build without "
                      "sanitizers (scripts/build), not from this ${CPACK_PENNON_BUILD_TYPE} build")
endif()

set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${usr}/share/doc/${CPACK_PACKAGE_NAME})

find_program(GZIP gzip REQUIRED)
function(compress file)
  execute_process(COMMAND ${GZIP} -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endfunction()

# The changelog's latest entry is the version packed: a new version needs its entry first.
file(STRINGS ${CPACK_PENNON_DEBIAN_DIR}/changelog top LIMIT_COUNT 1)
string(REGEX MATCH "^([^ ]+) \\(([^)]+)\\) " _ "${top}")
if(NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_NAME OR NOT CMAKE_MATCH_2 STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "packaging/debian/changelog has no entry for ${CPACK_PACKAGE_VERSION} "
                      "at its top: ${top}")
endif()
file(COPY ${CPACK_PENNON_DEBIAN_DIR}/copyright ${CPACK_PENNON_DEBIAN_DIR}/changelog
     DESTINATION ${doc} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A native package, made by the program's own developers: its changelog is changelog.gz.
compress(${doc}/changelog)
file(GLOB pages ${usr}/share/man/man*/*)
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    compress(${page})
  endif()
endforeach()
