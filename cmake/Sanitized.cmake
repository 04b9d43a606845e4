# The sanitized tree: AddressSanitizer and UndefinedBehaviorSanitizer.
#
# `corvane_sanitizer` carries the flags and tests/sanitizer/DefaultOptions.cpp,
# which every executable that links it compiles in: the run-time options
# (stop at the first report of either sanitizer, the suppression files of
# tests/sanitizer) travel with the program, so a run from ctest, from a
# build step or by hand reports the same way.
add_library(corvane_sanitizer INTERFACE)
target_compile_options(corvane_sanitizer INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
target_link_options(corvane_sanitizer INTERFACE -fsanitize=address,undefined)
target_sources(corvane_sanitizer INTERFACE ${CMAKE_SOURCE_DIR}/tests/sanitizer/DefaultOptions.cpp)
target_compile_definitions(corvane_sanitizer INTERFACE
  CORVANE_SANITIZER_DIR="${CMAKE_SOURCE_DIR}/tests/sanitizer")
