# The fuzz target of gridmap: a whole training run on any letter file.
if(TARGET gridmap_lib)
  add_fuzz_target(NAME gridmap SOURCE gridmap_fuzz.cpp LIBS gridmap_lib
                  SEEDS gridmap/samples/相关数据/输入数据/input.txt
                        gridmap/samples/相关数据/输入数据/非标准数据测试.txt)
endif()
