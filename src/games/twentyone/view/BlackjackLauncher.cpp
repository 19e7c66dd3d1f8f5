#include "games/twentyone/view/BlackjackLauncher.h"

#include "games/twentyone/BlackjackRound.h"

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

std::uint64_t openingSeed(std::string_view kind) {
    using twentyone::BlackjackRound;
    const bool pair = kind == "pair";
    for (std::uint64_t seed = 1; seed < 100000; ++seed) {
        const BlackjackRound round =
            BlackjackRound::start({25, 25, 25}, twentyone::BJShoe(twentyone::kDecks, seed));
        if (!round.phase.is(BlackjackRound::Phase::Kind::playing) || round.dealer.empty()) continue;
        if (round.dealer.front().rank == 14) continue;
        const auto& cards = round.seats[1].hands[0].cards;
        if (cards.size() != 2) continue;
        if (pair) {
            if (twentyone::sameSplitValue(cards[0], cards[1]) && cards[0].rank != 14) return seed;
            continue;
        }
        const auto total = twentyone::handTotal(cards);
        if (!total.soft && total.total >= 12 && total.total <= 16) return seed;
    }
    return 1;
}

}  // namespace zv::ui
