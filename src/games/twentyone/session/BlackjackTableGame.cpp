#include "games/twentyone/session/BlackjackTableGame.h"

#include <utility>

namespace zv {

CardTableGame blackjackTableGame(BlackjackServices services) {
    CardTableGame game;
    game.kind = CardGameKind::blackjack;
    game.seats = static_cast<int>(twentyone::kSeats);
    game.makeHost = [services](CardTableSetup setup, const std::string&) -> std::unique_ptr<CardHostable> {
        BlackjackOptions options;
        options.table = std::move(setup);
        return std::make_unique<BlackjackSession>(std::move(options), services);
    };
    game.makeGuest = [services](std::shared_ptr<CardGuestPort> port,
                                const std::string&) -> std::unique_ptr<CardGuestable> {
        BlackjackOptions options;
        options.port = std::move(port);
        return std::make_unique<BlackjackSession>(std::move(options), services);
    };
    return game;
}

}  // namespace zv
