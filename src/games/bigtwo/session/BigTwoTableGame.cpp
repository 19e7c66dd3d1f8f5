/*
 * Supplies the factory that makes Big Two sessions: each call moves the role's table and port into
 * fresh options and copies the captured services, so it can run repeatedly.
 */
#include "games/bigtwo/session/BigTwoTableGame.h"

#include <utility>

namespace zv {

CardTableGame bigTwoTableGame(BigTwoServices services) {
    return cardTableGame(CardGameKind::bigTwo, bigtwo::kSeats, [services](CardTableRole role) -> std::unique_ptr<CardTableSession> {
        BigTwoOptions options;
        options.table = std::move(role.table);
        options.port = std::move(role.port);
        return std::make_unique<BigTwoSession>(std::move(options), services);
    });
}

}  // namespace zv
