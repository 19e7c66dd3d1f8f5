#include "games/twentyone/view/BlackjackLauncher.h"

namespace zv::ui {

BlackjackSession* newSoloBlackjack(QObject* owner, std::optional<std::uint64_t> shoeSeed) {
    BlackjackOptions options;
    options.shoeSeed = shoeSeed;
    return new BlackjackSession(std::move(options), BlackjackServices{}, owner);
}

BlackjackSession* newWatchedBlackjack(QObject* owner) {
    BlackjackOptions options;
    options.watch = true;
    return new BlackjackSession(std::move(options), BlackjackServices{}, owner);
}

}  // namespace zv::ui
