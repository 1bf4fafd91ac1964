# Runs medoids without --seed, reads the seed it names on standard error, and runs it again with
# --seed of that value: both runs must print the same bytes, and the second names no seed.
#   cmake -DPROGRAM=medoids [-DEMULATOR=wine] -P same_seed.cmake
set(ENV{SUITE_TEXT} gbk)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_VARIABLE clockRun ERROR_VARIABLE announced
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the clock-seeded run ended with status ${status}")
endif()
if(NOT announced MATCHES "^medoids: seed ([0-9]+) \\(repeat with --seed ([0-9]+)\\)\r?\n$"
   OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "the clock-seeded run did not name its seed once: '${announced}'")
endif()
set(seed ${CMAKE_MATCH_1})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --seed ${seed} OUTPUT_VARIABLE seededRun
                ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "medoids --seed ${seed}: status ${status}, standard error '${errors}'")
endif()
if(NOT seededRun STREQUAL clockRun)
  message(FATAL_ERROR "medoids --seed ${seed} printed other bytes than the clock-seeded run")
endif()
message(STATUS "seed ${seed}: the same output twice")
