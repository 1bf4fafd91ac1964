# Runs neuronet for 1000 epochs without --seed, reads the seed it names on standard error, and runs
# it again with --seed of that value, each in a fresh folder: both runs must print the same bytes
# and write the same 21 files, and the second names no seed.
#   cmake -DPROGRAM=neuronet -DWORK=FOLDER [-DEMULATOR=wine] -P same_seed.cmake
set(ENV{SUITE_TEXT} gbk)
set(stopped "neuronet: stopped after 1000 epochs; the error bound was not met\r?\n")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/clock ${WORK}/seeded)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --max-epochs 1000 WORKING_DIRECTORY ${WORK}/clock
                OUTPUT_VARIABLE clockRun ERROR_VARIABLE announced RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the clock-seeded run ended with status ${status}")
endif()
if(NOT announced MATCHES "^neuronet: seed ([0-9]+) \\(repeat with --seed ([0-9]+)\\)\r?\n${stopped}$"
   OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "the clock-seeded run did not name its seed once and stop: '${announced}'")
endif()
set(seed ${CMAKE_MATCH_1})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --seed ${seed} --max-epochs 1000
                WORKING_DIRECTORY ${WORK}/seeded
                OUTPUT_VARIABLE seededRun ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors MATCHES "^${stopped}$")
  message(FATAL_ERROR "neuronet --seed ${seed}: status ${status}, standard error '${errors}'")
endif()
if(NOT seededRun STREQUAL clockRun)
  message(FATAL_ERROR "neuronet --seed ${seed} printed other bytes than the clock-seeded run")
endif()
file(GLOB written RELATIVE ${WORK}/clock ${WORK}/clock/*)
list(LENGTH written count)
if(NOT count EQUAL 21)
  message(FATAL_ERROR "the clock-seeded run wrote ${count} files, not 21")
endif()
foreach(name IN LISTS written)
  file(READ ${WORK}/clock/${name} a HEX)
  file(READ ${WORK}/seeded/${name} b HEX)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${name} differs between the clock-seeded and the seeded run")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "seed ${seed}: the same output and files twice")
