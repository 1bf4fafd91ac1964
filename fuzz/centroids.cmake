# The fuzz target of centroids: its report of any observation file, seeded with the sample and two golden files.
if(TARGET centroids_lib)
  add_fuzz_target(NAME centroids SOURCE centroids_fuzz.cpp LIBS centroids_lib
                  SEEDS centroids/samples/observations.txt
                        centroids/tests/golden/worked_example/observations.txt
                        centroids/tests/golden/truncated_file/observations.txt)
endif()
