# The fuzz target of itemsets: the whole dialogue and report on any standard input.
if(TARGET itemsets_lib)
  add_fuzz_target(NAME itemsets SOURCE itemsets_fuzz.cpp LIBS itemsets_lib
                  SEEDS itemsets/samples/stdin-itemsets.txt itemsets/tests/golden/worked_example/stdin.txt)
endif()
# Its basket files, plain and ARFF, with the rules; seeded with the sample baskets (a choice byte
# first: even for a plain file, odd for ARFF).
if(TARGET itemsets_lib)
  add_fuzz_target(NAME itemsets_baskets SOURCE itemsets_baskets_fuzz.cpp LIBS itemsets_lib
                  SEEDS fuzz/seeds/baskets-txt.txt fuzz/seeds/baskets-arff.txt)
endif()
