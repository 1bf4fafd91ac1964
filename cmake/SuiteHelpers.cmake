# Build helpers shared by every program folder.

# Compiles the given sources of `target` with GBK as the execution character set, so their plain
# string literals (UTF-8 in the source) are stored as GBK bytes. Only the texts files use it.
# Relative source paths only (as every texts.cpp is given).
function(target_gbk_sources target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(flags -fexec-charset=GBK)
  elseif(MSVC)
    set(flags /source-charset:utf-8 /execution-charset:.936)
  else()
    # No GBK execution character set (clang): compile a copy whose Chinese literals are hex
    # escapes of their GBK bytes, made by the host tool gbk_escape.
    foreach(source IN LISTS ARGN)
      get_filename_component(name ${source} NAME)
      set(escaped ${CMAKE_CURRENT_BINARY_DIR}/gbk/${target}/${name})
      add_custom_command(OUTPUT ${escaped}
                         COMMAND gbk_escape ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${escaped}
                         DEPENDS gbk_escape ${CMAKE_CURRENT_SOURCE_DIR}/${source}
                         COMMENT "GBK literals of ${source}")
      target_sources(${target} PRIVATE ${escaped})
      # The copy's quoted includes still find the headers beside the original.
      get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR}/${source} DIRECTORY)
      target_include_directories(${target} PRIVATE ${folder})
    endforeach()
    return()
  endif()
  target_sources(${target} PRIVATE ${ARGN})
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                              PROPERTIES COMPILE_OPTIONS "${flags}")
endfunction()

# A GoogleTest executable from the given sources, linked with `LIBS`, its tests registered in CTest.
#   add_suite_tests(NAME centroids_tests SOURCES tests/k_means_test.cpp LIBS centroids_lib)
function(add_suite_tests)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} common_testing GTest::gtest_main)
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# Runs PROGRAM in a fresh working folder and compares its output with the EXPECTED folder
# (stdout.txt, optional stderr.txt, files/...). Paths are relative to the calling folder.
#   add_golden_test(NAME centroids.sample PROGRAM centroids EXPECTED tests/golden/sample
#                   INPUTS tests/golden/sample/observations.txt [STDIN file] [STATUS n] [RAW]
#                   [ARGS word...] [TEXT utf-8])
# INPUTS (files or folders) are copied into the working folder before the run. ARGS go on the
# program's command line. The run is in GBK mode unless TEXT utf-8 asks for UTF-8 (then the output
# is compared as UTF-8 with the same expectation files).
function(add_golden_test)
  cmake_parse_arguments(G "RAW" "NAME;PROGRAM;EXPECTED;STDIN;STATUS;TEXT;STDERR" "INPUTS;ARGS" ${ARGN})
  set(args --program $<TARGET_FILE:${G_PROGRAM}>
           --expected ${CMAKE_CURRENT_SOURCE_DIR}/${G_EXPECTED})
  if(G_STDIN)
    list(APPEND args --stdin ${CMAKE_CURRENT_SOURCE_DIR}/${G_STDIN})
  endif()
  foreach(input IN LISTS G_INPUTS)
    list(APPEND args --input ${CMAKE_CURRENT_SOURCE_DIR}/${input})
  endforeach()
  if(DEFINED G_STATUS)
    list(APPEND args --status ${G_STATUS})
  endif()
  if(G_RAW)
    list(APPEND args --raw)
  endif()
  foreach(word IN LISTS G_ARGS)
    list(APPEND args --arg ${word})
  endforeach()
  if(G_TEXT)
    list(APPEND args --text ${G_TEXT})
  endif()
  if(G_STDERR)  # the expected standard error of this run, where it differs from EXPECTED/stderr.txt
    list(APPEND args --stderr ${CMAKE_CURRENT_SOURCE_DIR}/${G_STDERR})
  endif()
  # A cross build runs its programs through the host's runner (see windows/test.sh).
  if(SUITE_HOST_GOLDEN_RUNNER)
    add_test(NAME ${G_NAME} COMMAND ${SUITE_HOST_GOLDEN_RUNNER} ${args} ${SUITE_GOLDEN_FLAGS})
  else()
    add_test(NAME ${G_NAME} COMMAND golden_runner ${args})
  endif()
  set_tests_properties(${G_NAME} PROPERTIES TIMEOUT 300)
endfunction()
