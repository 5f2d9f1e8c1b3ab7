add_library(hugeint STATIC
  cHugeIntIOS.cpp
  cHugeInt.cpp
  DecimalLimbs.cpp
  LimbMultiply.cpp
  LimbNtt.cpp
  WordDivision.cpp)
target_link_libraries(hugeint PUBLIC rtl)
