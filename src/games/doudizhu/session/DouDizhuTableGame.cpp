#include "games/doudizhu/session/DouDizhuTableGame.h"

#include <utility>

namespace zv {

CardTableGame douDizhuTableGame(DouDizhuServices services) {
    CardTableGame game;
    game.kind = CardGameKind::douDizhu;
    game.seats = static_cast<int>(doudizhu::kSeats);
    game.makeHost = [services](CardTableSetup setup, const std::string&) -> std::unique_ptr<CardHostable> {
        DouDizhuOptions options;
        options.table = std::move(setup);
        return std::make_unique<DouDizhuSession>(std::move(options), services);
    };
    game.makeGuest = [services](std::shared_ptr<CardGuestPort> port,
                                const std::string&) -> std::unique_ptr<CardGuestable> {
        DouDizhuOptions options;
        options.port = std::move(port);
        return std::make_unique<DouDizhuSession>(std::move(options), services);
    };
    return game;
}

}  // namespace zv
