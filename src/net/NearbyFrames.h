#pragma once
// The byte stream between a nearby host and a guest: frames of a 4-byte
// big-endian length (at most 1 MiB) followed by that many bytes. The first
// frame each way is the link's hello (not a wire message): a JSON object
// with the sender's display name and, from a guest, its peer key. Every
// later frame holds one wire message.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

inline constexpr std::size_t kMaxFrameBytes = std::size_t{1} << 20;

// The frame around these bytes; nothing when they are over the limit.
std::optional<std::string> frameBytes(std::string_view payload);

// Collects received bytes and cuts them into frames. A length over the limit
// breaks the stream for good: nothing more comes out of it.
class FrameReader {
public:
    // Adds received bytes; returns every frame they complete, in order.
    std::vector<std::string> add(std::string_view bytes);
    bool broken() const { return broken_; }
    // Whether part of a frame (or of its length) is waiting for more bytes.
    bool partial() const { return !buffer_.empty(); }

private:
    std::string buffer_;
    bool broken_ = false;
};

struct LinkHello {
    std::string name;
    std::string key;  // empty in the host's answer
};

std::string encodeLinkHello(const LinkHello& hello);
// Nothing unless the bytes are exactly a hello: an object with the string
// "name" (1 to 63 bytes of well-formed UTF-8) and, when `needsKey`, a peer
// key.
std::optional<LinkHello> decodeLinkHello(std::string_view bytes, bool needsKey);

}  // namespace zv
