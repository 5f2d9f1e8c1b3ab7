add_library(hugeint STATIC cHugeIntIOS.cpp cHugeInt.cpp)
target_link_libraries(hugeint PUBLIC rtl)
