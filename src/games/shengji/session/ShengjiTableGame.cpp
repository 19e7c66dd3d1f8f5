/*
 * Builds the table description whose stored function turns a lobby's role into a new Shengji
 * session.
 */
#include "games/shengji/session/ShengjiTableGame.h"

#include <utility>

namespace zv {

CardTableGame shengjiTableGame(ShengjiServices services) {
    return cardTableGame(CardGameKind::shengji, shengji::kSeats,
                         [services](CardTableRole role) -> std::unique_ptr<CardTableSession> {
                             ShengjiOptions options;
                             // The role arrives by value, so its table and port can be moved on;
                             // each session gets its own copy of the services.
                             options.table = std::move(role.table);
                             options.port = std::move(role.port);
                             options.goal = shengjiGoalFromRaw(role.goal).value_or(ShengjiGoal::quick);
                             return std::make_unique<ShengjiSession>(std::move(options), services);
                         });
}

}  // namespace zv
