# The fuzz target of itemsets: the whole dialogue and report on any standard input.
if(TARGET itemsets_lib)
  add_fuzz_target(NAME itemsets SOURCE itemsets_fuzz.cpp LIBS itemsets_lib
                  SEEDS itemsets/samples/stdin-itemsets.txt itemsets/tests/golden/worked_example/stdin.txt)
endif()
