#pragma once
// The byte stream between a nearby host and a guest: frames of a 4-byte
// big-endian length (at most 1 MiB; the first frame at most 4 KiB) followed
// by that many bytes. The first frame each way is the link's hello (not a
// wire message): a JSON object with the sender's display name and, from a
// guest, its peer key. Every later frame holds one wire message.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

inline constexpr std::size_t kMaxFrameBytes = std::size_t{1} << 20;
// The first frame each way is a hello of a few dozen bytes: a stranger that
// has said nothing yet is never given more room than this.
inline constexpr std::size_t kMaxFirstFrameBytes = 4096;

// The frame around these bytes; nothing when they are over the limit.
std::optional<std::string> frameBytes(std::string_view payload);

// Collects received bytes and cuts them into frames. A length over the limit
// (for the first frame, `firstFrameLimit`) breaks the stream for good:
// nothing more comes out of it. It holds the bytes it was given and no
// frame more than the one being taken.
class FrameReader {
public:
    explicit FrameReader(std::size_t firstFrameLimit = kMaxFrameBytes) : limit_(firstFrameLimit) {}

    void append(std::string_view bytes);
    // The next whole frame, or nothing while it is incomplete or the stream
    // is broken.
    std::optional<std::string> next();
    // Adds received bytes; returns every frame they complete, in order.
    std::vector<std::string> add(std::string_view bytes);
    bool broken() const { return broken_; }
    // Whether part of a frame (or of its length) is waiting for more bytes.
    bool partial() const { return buffer_.size() > offset_; }

private:
    std::string buffer_;
    std::size_t offset_ = 0;  // where the bytes not yet taken begin
    std::size_t limit_;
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
