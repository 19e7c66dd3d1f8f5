/*
 * Hands the hosting side a maker of Dou Dizhu sessions; each call moves the role's table and port
 * into fresh options, while the captured services are copied.
 */
#include "games/doudizhu/session/DouDizhuTableGame.h"

#include <utility>

namespace zv {

CardTableGame douDizhuTableGame(DouDizhuServices services) {
    return cardTableGame(CardGameKind::douDizhu, doudizhu::kSeats, [services](CardTableRole role) -> std::unique_ptr<CardTableSession> {
        DouDizhuOptions options;
        options.table = std::move(role.table);
        options.port = std::move(role.port);
        return std::make_unique<DouDizhuSession>(std::move(options), services);
    });
}

}  // namespace zv
