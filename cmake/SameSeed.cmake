# Runs a clock-seeded program without --seed, reads the seed it names on standard error, and runs it
# again with --seed of that value, each in a fresh folder: both runs must print the same bytes and
# write the same files, and the second names no seed.
#   cmake -DPROGRAM=EXE -DNAME=medoids -DWORK=FOLDER [-DARGS=word;...] [-DERRORS=REGEX]
#         [-DFILES=N] [-DEMULATOR=wine] -P SameSeed.cmake
# ARGS go to both runs; ERRORS is what else both must write to standard error (a regex); FILES is
# how many files each run must write.
set(ENV{SUITE_TEXT} gbk)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/clock ${WORK}/seeded)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS} WORKING_DIRECTORY ${WORK}/clock
                OUTPUT_VARIABLE clockRun ERROR_VARIABLE announced RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the clock-seeded run ended with status ${status}")
endif()
if(NOT announced MATCHES "^${NAME}: seed ([0-9]+) \\(repeat with --seed ([0-9]+)\\)\r?\n${ERRORS}$"
   OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "the clock-seeded run did not name its seed once: '${announced}'")
endif()
set(seed ${CMAKE_MATCH_1})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --seed ${seed} ${ARGS} WORKING_DIRECTORY ${WORK}/seeded
                OUTPUT_VARIABLE seededRun ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors MATCHES "^${ERRORS}$")
  message(FATAL_ERROR "${NAME} --seed ${seed}: status ${status}, standard error '${errors}'")
endif()
if(NOT seededRun STREQUAL clockRun)
  message(FATAL_ERROR "${NAME} --seed ${seed} printed other bytes than the clock-seeded run")
endif()
file(GLOB written RELATIVE ${WORK}/clock ${WORK}/clock/*)
file(GLOB rewritten RELATIVE ${WORK}/seeded ${WORK}/seeded/*)
list(LENGTH written count)
if(DEFINED FILES AND NOT count EQUAL FILES)
  message(FATAL_ERROR "the clock-seeded run wrote ${count} files, not ${FILES}")
endif()
if(NOT written STREQUAL rewritten)
  message(FATAL_ERROR "the runs wrote other files: '${written}' and '${rewritten}'")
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
