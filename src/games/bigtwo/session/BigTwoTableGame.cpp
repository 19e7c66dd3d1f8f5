#include "games/bigtwo/session/BigTwoTableGame.h"

#include <utility>

namespace zv {

CardTableGame bigTwoTableGame(BigTwoServices services) {
    CardTableGame game;
    game.kind = CardGameKind::bigTwo;
    game.seats = bigtwo::kSeats;
    game.makeHost = [services](CardTableSetup setup, const std::string&) -> std::unique_ptr<CardHostable> {
        BigTwoOptions options;
        options.table = std::move(setup);
        return std::make_unique<BigTwoSession>(std::move(options), services);
    };
    game.makeGuest = [services](std::shared_ptr<CardGuestPort> port,
                                const std::string&) -> std::unique_ptr<CardGuestable> {
        BigTwoOptions options;
        options.port = std::move(port);
        return std::make_unique<BigTwoSession>(std::move(options), services);
    };
    return game;
}

}  // namespace zv
