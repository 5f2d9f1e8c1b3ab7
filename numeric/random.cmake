add_library(random STATIC cRandomIOS.cpp cRandom.cpp)
target_link_libraries(random PUBLIC rtl)
