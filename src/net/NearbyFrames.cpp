/*
 * Wraps a payload in a length-prefixed frame, cuts a received stream back into payloads, and
 * writes and reads the JSON hello that opens a link. Received bytes enter the reader's buffer
 * through append, and next takes one whole frame at a time by moving offset_ forward. Once a
 * length exceeds the limit the reader stays broken, and both calls then do nothing.
 */
#include "net/NearbyFrames.h"

#include "net/NearbyInfo.h"

#include <nlohmann/json.hpp>

namespace zv {

std::optional<std::string> frameBytes(std::string_view payload) {
    if (payload.size() > kMaxFrameBytes) return std::nullopt;
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string out;
    out.reserve(payload.size() + 4);
    // Highest byte first: a payload of 300 bytes (0x012C) gets the prefix 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((length >> shift) & 0xFF));
    out.append(payload);
    return out;
}

void FrameReader::append(std::string_view bytes) {
    if (broken_) return;
    // Taken bytes are erased here, once per append, so next need not shift the buffer for each
    // frame.
    if (offset_ > 0) {
        buffer_.erase(0, offset_);
        offset_ = 0;
    }
    buffer_.append(bytes);
}

std::optional<std::string> FrameReader::next() {
    if (broken_ || buffer_.size() - offset_ < 4) return std::nullopt;
    std::uint32_t length = 0;
    // Without the unsigned cast a length byte above 0x7F could be sign-extended and spoil the sum.
    for (std::size_t i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(buffer_[offset_ + i]);
    if (length > limit_) {
        broken_ = true;
        buffer_.clear();
        buffer_.shrink_to_fit();
        offset_ = 0;
        return std::nullopt;
    }
    if (buffer_.size() - offset_ - 4 < length) return std::nullopt;
    std::string frame = buffer_.substr(offset_ + 4, length);
    offset_ += 4 + length;
    if (offset_ == buffer_.size()) {
        // A large frame's room is given back once it has been taken.
        if (buffer_.capacity() > kMaxFirstFrameBytes * 16) std::string().swap(buffer_);
        buffer_.clear();
        offset_ = 0;
    }
    limit_ = kMaxFrameBytes;
    return frame;
}

std::vector<std::string> FrameReader::add(std::string_view bytes) {
    append(bytes);
    std::vector<std::string> frames;
    while (std::optional<std::string> frame = next()) frames.push_back(std::move(*frame));
    return frames;
}

std::string encodeLinkHello(const LinkHello& hello) {
    nlohmann::json json = {{"name", hello.name}};
    if (!hello.key.empty()) json["key"] = hello.key;
    // Malformed UTF-8 in a name becomes U+FFFD here; the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<LinkHello> decodeLinkHello(std::string_view bytes, bool needsKey) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so fails
    // the next test.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string()) return std::nullopt;
    LinkHello hello;
    hello.name = name->get<std::string>();
    // The parser has checked the UTF-8; the length is the display name's.
    if (hello.name.empty() || hello.name.size() > kMaxDisplayNameBytes) return std::nullopt;
    if (needsKey) {
        const auto key = json.find("key");
        if (key == json.end() || !key->is_string()) return std::nullopt;
        hello.key = key->get<std::string>();
        if (!isPeerKey(hello.key)) return std::nullopt;
    }
    return hello;
}

}  // namespace zv
