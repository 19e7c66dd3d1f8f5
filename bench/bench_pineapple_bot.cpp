// The Pineapple placement search.
#include <benchmark/benchmark.h>
