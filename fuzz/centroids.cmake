if(TARGET centroids_lib)
  add_fuzz_target(NAME centroids SOURCE centroids_fuzz.cpp LIBS centroids_lib
                  SEEDS centroids/samples/observations.txt)
endif()
