# Writes the manual page of one program from its --help and --version with help2man:
#   cmake -DHELP2MAN=... -DPROGRAM=... -DPAGE=... -P ManualPage.cmake
# The page's one-line description is the summary line of the help (the line after the usage).
# A program that cannot be run for its help leaves no page, with a warning, and the build goes on.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SUITE_TEXT=utf-8 ${PROGRAM} --help
                INPUT_FILE /dev/null TIMEOUT 60 OUTPUT_VARIABLE help RESULT_VARIABLE result)
string(REGEX MATCH "^[^\n]*\n\n([^\n]*)" ignored "${help}")
set(summary "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\\.$" "" summary "${summary}")
if(result EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SUITE_TEXT=utf-8
                          ${HELP2MAN} --no-info --locale=C.UTF-8 --section=1 "--name=${summary}"
                          --output=${PAGE} ${PROGRAM}
                  INPUT_FILE /dev/null TIMEOUT 60 RESULT_VARIABLE result ERROR_VARIABLE errors)
endif()
if(NOT result EQUAL 0)
  file(REMOVE ${PAGE})
  message(WARNING "no manual page for ${PROGRAM}: help2man failed (${result}): ${errors}")
endif()
