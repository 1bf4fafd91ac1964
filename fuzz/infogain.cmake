# The fuzz target of infogain: the tree of any training rows on standard input.
if(TARGET infogain_lib)
  add_fuzz_target(NAME infogain SOURCE infogain_fuzz.cpp LIBS infogain_lib
                  SEEDS infogain/samples/stdin-infogain.txt
                        infogain/tests/golden/missing_attribute/stdin.txt
                        infogain/tests/golden/no_training_data/stdin.txt
                        infogain/tests/golden/steps_example/stdin.txt)
endif()
# Its table mode: any bytes as a CSV or ARFF table, seeded with the sample tables.
if(TARGET infogain_lib)
  add_fuzz_target(NAME infogain_table SOURCE infogain_table_fuzz.cpp LIBS infogain_lib
                  SEEDS infogain/samples/play-tennis.csv infogain/samples/play-tennis.arff
                        infogain/samples/contact-lenses.arff)
endif()
