# The fuzz targets as a library: linked into one libFuzzer program per target (fuzz/) and into
# the corpus replay tests (tests/fuzz_replay/), which build it with the normal compiler.
set(PENNON_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
if(NOT TARGET pennon_fuzz_targets)
  file(GLOB PENNON_FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${PENNON_FUZZ_DIR}/targets/*.cpp)
  add_library(pennon_fuzz_targets STATIC ${PENNON_FUZZ_TARGET_SOURCES})
  target_include_directories(pennon_fuzz_targets PUBLIC ${PENNON_FUZZ_DIR}/targets)
  target_link_libraries(pennon_fuzz_targets PUBLIC pennon_sim_lib)
endif()
