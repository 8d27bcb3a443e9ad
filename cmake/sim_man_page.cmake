# Makes pennon-sim's manual page: the names a script can use, listed by the program itself from
# the windows' designs, go into the page's source.
#   cmake -DSIM=pennon-sim -DIN=pennon-sim.1.in -DOUT=pennon-sim.1 -DPENNON_VERSION=X.Y.Z -P sim_man_page.cmake
execute_process(COMMAND ${SIM} --list-controls OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pennon-sim --list-controls failed")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(PENNON_SIM_NAMES ".PD 0\n")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([^ ]+) +(.*)$" _ "${line}")
  string(APPEND PENNON_SIM_NAMES ".TP 30\n.B ${CMAKE_MATCH_1}\n${CMAKE_MATCH_2}\n")
endforeach()
string(APPEND PENNON_SIM_NAMES ".PD")
configure_file(${IN} ${OUT} @ONLY)
