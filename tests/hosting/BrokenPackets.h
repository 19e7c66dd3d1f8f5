#pragma once
// Packets that a hostile guest sends to a host: none of them is one
// well-formed message.

#include <string>
#include <vector>

namespace zv::testing {

// Packets that are not one well-formed message: each is counted by the link
// and dropped before anyone sees it.
inline const std::vector<std::string>& brokenPackets() {
    static const std::vector<std::string> packets = {
        "",
        "{",
        "[]",
        "null",
        "\"hello\"",
        "{}",
        "{\"hello\":{}}",
        "{\"hello\":{\"name\":5}}",
        "{\"hello\":{\"name\":\"Ann\"},\"leave\":{}}",
        "{\"leave\":true}",
        "{\"version\":{\"_0\":\"2\"}}",
        "{\"emote\":{\"_0\":1.5}}",
        "{\"askSeat\":{\"seat\":\"1\",\"name\":\"x\"}}",
        "{\"seatReply\":{\"accept\":1}}",
        "{\"action\":{\"_0\":{\"raise\":{\"to\":\"lots\"}}}}",
        "{\"action\":{\"_0\":{\"fold\":{},\"call\":{}}}}",
        "{\"cardAction\":{\"_0\":\"not base64!\"}}",
        "{\"cardAction\":{\"_0\":12}}",
        "{\"hello\":{\"name\":\"Ann\"}",  // truncated
        "{\"hello\":{\"name\":\"\xff\xfe\"}}",
        "{\"hello\":{\"name\":\"" + std::string(3 << 20, 'A'),  // oversized and never closed
    };
    return packets;
}

}  // namespace zv::testing
