/*
 * Converts core card and banner values into string-keyed maps for the views, and posts a finished
 * round to the record and progress stores. The two map builders only read their argument, while
 * the round report changes both stores and saves the progress last.
 */
#include "net/CardSessionSupport.h"

#include "core/Missions.h"
#include "net/wire/CardLobby.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace zv {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

std::string hexColour(const Rgba& colour) {
    // Clamped first, so out-of-range colour values still give two hex digits; adding 0.5 rounds,
    // so 0.5 becomes 128 and prints as 80.
    auto channel = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(colour.r), channel(colour.g), channel(colour.b));
    return text;
}

}  // namespace

QVariantMap cardForViews(const Card& card) {
    return QVariantMap{{QStringLiteral("rank"), static_cast<qlonglong>(card.rank)},
                       {QStringLiteral("suit"), static_cast<int>(suitRaw(card.suit))},
                       {QStringLiteral("label"), qs(card.label())}};
}

QVariantMap bannerForViews(const GameBanner& banner) {
    return QVariantMap{{QStringLiteral("id"), qs(banner.id)},
                       {QStringLiteral("text"), qs(banner.text)},
                       {QStringLiteral("icon"), qs(banner.icon)},
                       {QStringLiteral("tint"), qs(std::string(rawValue(BannerInfo::fromGameBanner(banner).tint)))},
                       {QStringLiteral("color"), qs(hexColour(banner.tint))}};
}

void reportCardRound(CardGameStore& records, ProgressStore& progress, CardGameKind kind, bool won,
                     std::int64_t points) {
    records.recordGame(kind, won, points);
    // Rolled before the advances below, so this round counts toward the missions that stand after
    // the roll. A win then advances both kinds, a loss only the first.
    progress.rollMissions();
    progress.addXP(won ? 24 : 8);
    progress.advanceMission(MissionKind::playHands, 1);
    if (won) progress.advanceMission(MissionKind::winHands, 1);
    progress.save();
}

}  // namespace zv
