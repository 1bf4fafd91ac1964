# The fuzz target of probtally: its report of any weather file, seeded with the two sample files.
if(TARGET probtally_lib)
  add_fuzz_target(NAME probtally SOURCE probtally_fuzz.cpp LIBS probtally_lib
                  SEEDS probtally/samples/weather.csv probtally/samples/weather.txt)
endif()
