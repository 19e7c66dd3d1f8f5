// The Thirteen arrangement search and the strength sample.
#include <benchmark/benchmark.h>
