#pragma once
// A message a test saw go out, with the peer it went to.

#include "net/wire/NetMessage.h"

#include <ostream>
#include <string>

namespace zv::testing {

struct Sent {
    std::string peer;
    NetMessage message;
    friend bool operator==(const Sent&, const Sent&) = default;
};

inline void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.message.caseName() << " -> " << sent.peer;
    if (const auto* declined = sent.message.as<net::SeatDeclined>()) *out << " (" << declined->reason << ")";
    if (const auto* ask = sent.message.as<net::SeatAsk>()) *out << " (" << ask->name << ")";
}

}  // namespace zv::testing
