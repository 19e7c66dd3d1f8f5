#pragma once
// What the fuzz targets check besides crashes, hangs and leaks: a value that
// a reader accepts must be written by its writer and read back equal.

#include <cstdio>
#include <cstdlib>

namespace zv::fuzz {

[[noreturn]] inline void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

// `encode(value)` gives optional bytes, `decode(bytes)` an optional value.
template <class Value, class Encode, class Decode>
void expectRoundTrip(const Value& value, Encode&& encode, Decode&& decode, const char* what) {
    const auto bytes = encode(value);
    if (!bytes) fail(what);
    const auto back = decode(*bytes);
    if (!back || !(*back == value)) fail(what);
}

}  // namespace zv::fuzz
