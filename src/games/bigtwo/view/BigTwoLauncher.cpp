/*
 * Both tables start from default options with a single field changed and default services, and the
 * returned pointer is borrowed, since the owner deletes the session.
 */
#include "games/bigtwo/view/BigTwoLauncher.h"

namespace zv::ui {

BigTwoSession* newSoloBigTwo(QObject* owner, std::optional<std::uint64_t> seed) {
    BigTwoOptions options;
    options.seed = seed;
    return new BigTwoSession(std::move(options), BigTwoServices{}, owner);
}

BigTwoSession* newWatchedBigTwo(QObject* owner) {
    BigTwoOptions options;
    options.watch = true;
    return new BigTwoSession(std::move(options), BigTwoServices{}, owner);
}

}  // namespace zv::ui
