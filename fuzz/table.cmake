# The fuzz target of the table reader in common (CSV and ARFF), seeded with a file of each format.
add_fuzz_target(NAME table SOURCE table_fuzz.cpp LIBS common
                SEEDS fuzz/seeds/table-csv.txt fuzz/seeds/table-arff.txt)
