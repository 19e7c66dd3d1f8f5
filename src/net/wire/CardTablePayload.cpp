/*
 * Writes and reads the fields that surround a card game's round, as one flat object to which the
 * game adds its own keys. Snapshot and saved table share the tally code through their common base
 * and then handle what each adds. The readers fill the caller's object step by step, so it is only
 * to be used when they return normally.
 */
#include "net/wire/CardTablePayload.h"

#include "net/wire/PayloadJson.h"

namespace zv {

namespace {

void writeTally(nlohmann::json& out, const CardTableTally& tally) {
    out["names"] = tally.names;
    out["scores"] = tally.scores;
    out["round"] = tally.round;
    if (tally.settlement) out["settlement"] = *tally.settlement;
}

void readTally(const nlohmann::json& in, std::size_t seats, CardTableTally& tally) {
    json::asObject(in);
    tally.names = readTextList(json::requireKey(in, "names"));
    tally.scores = readIntegerList(json::requireKey(in, "scores"));
    tally.round = json::requireInt64(in, "round");
    // An absent settlement leaves the member as it was, so the caller passes a freshly constructed
    // object.
    if (const auto* v = json::findKey(in, "settlement")) tally.settlement = readIntegerList(*v);
    requireShape(tally.names.size() == seats, "one name per seat expected");
    requireShape(tally.scores.size() == seats, "one score per seat expected");
    requireShape(tally.round >= 1, "round below 1");
    requireShape(!tally.settlement || tally.settlement->size() == seats, "one score change per seat expected");
}

}  // namespace

nlohmann::json tableFieldsJson(const CardTableSnapshotFields& fields) {
    nlohmann::json out = nlohmann::json::object();
    writeTally(out, fields);
    if (fields.banner) out["banner"] = *fields.banner;
    if (fields.watching) out["watching"] = *fields.watching;
    // An empty list is written as an empty array, which the reader accepts as no flags.
    if (fields.bots) out["bots"] = *fields.bots;
    return out;
}

nlohmann::json tableFieldsJson(const CardTableSavedFields& fields) {
    nlohmann::json out = nlohmann::json::object();
    writeTally(out, fields);
    out["roundsWon"] = fields.roundsWon;
    return out;
}

void readTableFields(const nlohmann::json& in, std::size_t seats, CardTableSnapshotFields& fields) {
    readTally(in, seats, fields);
    if (const auto* v = json::findKey(in, "banner")) fields.banner = v->get<BannerInfo>();
    fields.watching = json::optionalBool(in, "watching");
    if (const auto* v = json::findKey(in, "bots")) fields.bots = readFlagList(*v);
    // No flags at all, or one per seat.
    requireShape(!fields.bots || fields.bots->empty() || fields.bots->size() == seats,
                 "one computer flag per seat expected");
}

void readTableFields(const nlohmann::json& in, std::size_t seats, CardTableSavedFields& fields) {
    readTally(in, seats, fields);
    fields.roundsWon = json::requireInt64(in, "roundsWon");
    // Needs the round that readTally has just read: in round 3, 0 to 3 rounds won pass and 4 is
    // refused.
    requireShape(fields.roundsWon >= 0 && fields.roundsWon <= fields.round, "rounds won out of range");
}

}  // namespace zv
