#include "net/Links.h"

namespace zv {

namespace {

// Written from the platforms' receiving threads, read on the main thread.
std::atomic<std::int64_t> gUndecodableMessages{0};

}  // namespace

std::int64_t undecodableMessageCount() { return gUndecodableMessages.load(std::memory_order_relaxed); }

void countUndecodableMessage() { gUndecodableMessages.fetch_add(1, std::memory_order_relaxed); }

}  // namespace zv
