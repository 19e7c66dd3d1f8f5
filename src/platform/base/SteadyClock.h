#pragma once
// The clock that time-boxed searches read. Tests hand a search their own
// clock so that "the time ran out" happens exactly when they say.

#include <chrono>
#include <functional>

namespace zv {

using SteadyTime = std::chrono::steady_clock::time_point;
using SteadyNow = std::function<SteadyTime()>;

inline SteadyNow systemSteadyNow() {
    return [] { return std::chrono::steady_clock::now(); };
}

}  // namespace zv
