/*
 * Builds the hosting entry for three seats: each call moves the role's setup and port into fresh
 * options, while the captured services are copied for every session.
 */
#include "games/twentyone/session/BlackjackTableGame.h"

#include <utility>

namespace zv {

CardTableGame blackjackTableGame(BlackjackServices services) {
    return cardTableGame(CardGameKind::blackjack, twentyone::kSeats, [services](CardTableRole role) -> std::unique_ptr<CardTableSession> {
        BlackjackOptions options;
        options.table = std::move(role.table);
        options.port = std::move(role.port);
        return std::make_unique<BlackjackSession>(std::move(options), services);
    });
}

}  // namespace zv
