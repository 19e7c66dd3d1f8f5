/*
 * Builds the records through which the application reaches Shengji and hands them to the shared
 * registries. The table record carries functions that make a session on demand, either a watched
 * match or one restored from a saved payload, so building the record starts no match. The replay
 * record names the functions that read, describe and open a stored log. Its samples are generated
 * matches, which get names and a start time before they are put into stored form.
 */
#include "games/shengji/view/ShengjiScreens.h"

#include "games/shengji/ShengjiReplayPlayer.h"
#include "games/shengji/session/ShengjiReplayStore.h"
#include "games/shengji/session/ShengjiSession.h"
#include "games/shengji/session/ShengjiTableGame.h"
#include "games/shengji/session/ShengjiWire.h"
#include "games/shengji/view/ShengjiReplayModel.h"
#include "games/shengji/view/ShengjiReplayRow.h"
#include "games/shengji/view/ShengjiViews.h"

#include <array>
#include <string>
#include <string_view>

namespace zv::ui {

namespace {

// A sample without a single play yields nothing, so the caller has to cope with an index that
// gives no stored replay.
std::optional<StoredReplay> storedSample(int index, double hoursAgo) {
    const shengji::ShengjiReplay log = shengjiSampleLog(index, hoursAgo);
    if (!log.hasAnyPlay()) return std::nullopt;
    return storedShengjiReplay(log);
}

}  // namespace

TableGame shengjiScreens() {
    TableGame game;
    game.key = std::string(rawValue(CardGameKind::shengji));
    game.screenName = QStringLiteral("shengji");
    game.screen = QStringLiteral("qrc:/ZanvikCards/Shengji/ShengjiTable.qml");
    // The match a new table plays; the root view gives the one chosen.
    game.properties = {{QStringLiteral("goal"), QStringLiteral("quick")}};
    // The watched table plays the full match.
    game.makeWatched = [](const CardTableServices& services) -> std::unique_ptr<QObject> {
        ShengjiOptions options;
        options.watch = true;
        options.goal = ShengjiGoal::full;
        return std::make_unique<ShengjiSession>(std::move(options), gameServices<ShengjiServices>(services));
    };
    // The session is built with the saved match's goal before the payload is read into it. If
    // restoring fails, the new session is destroyed here and the caller gets null, not a
    // half-filled table.
    game.resume = [](const CardTableServices& services, const Bytes& payload,
                     std::string_view goal) -> std::unique_ptr<QObject> {
        ShengjiOptions options;
        // A goal text that names no known goal falls back to the quick match.
        options.goal = shengjiGoalFromRaw(goal).value_or(ShengjiGoal::quick);
        auto session = std::make_unique<ShengjiSession>(std::move(options), gameServices<ShengjiServices>(services));
        if (!session->restore(payload)) return nullptr;
        return session;
    };
    // Answers by decoding the payload alone, without building a session, so it needs no services.
    game.restores = [](std::string_view payload) { return shengji::decodeSaved(payload).has_value(); };
    game.stop = stopSession<ShengjiSession>;
    // The table at the scenes of a match (ShengjiReference).
    const QString gallery = QStringLiteral("qrc:/ZanvikCards/Shengji/ShengjiGallery.qml");
    // Each scene gives one page, named after it: "bury" becomes "shengji-bury", with the bare word
    // passed on as the gallery's property.
    for (const char* scene : {"declare", "trump", "bury", "trick", "lasttrick", "summary", "matchover"})
        game.referencePages.push_back({QStringLiteral("shengji-") + QLatin1String(scene), gallery,
                                       {{QStringLiteral("scene"), QLatin1String(scene)}}});
    // The replay screen on a match of computer players: mid-trick, at the
    // first deal's outcome, as a guest recorded it, and with its help open.
    const QString replayGallery = QStringLiteral("qrc:/ZanvikCards/Shengji/ShengjiReplayGallery.qml");
    game.referencePages.push_back({QStringLiteral("shengji-replay-gallery"), replayGallery, {}});
    game.referencePages.push_back(
        {QStringLiteral("shengji-replay-outcome"), replayGallery, {{QStringLiteral("frame"), QStringLiteral("outcome")}}});
    game.referencePages.push_back(
        {QStringLiteral("shengji-replay-partial"), replayGallery, {{QStringLiteral("partial"), true}}});
    game.referencePages.push_back(
        {QStringLiteral("shengji-replay-help"), replayGallery, {{QStringLiteral("help"), true}}});
    return game;
}

shengji::ShengjiReplay shengjiSampleLog(int index, double hoursAgo) {
    static const std::array<std::array<const char*, 4>, 3> kTables{{
        {"You", "Mei", "Hao", "Lin"},
        {"You", "Wei", "Lan", "Bao"},
        {"You", "Odette", "Kenji", "Mara"},
    }};
    // The remainder is shifted so that a negative index also lands in 0…2, because it picks an
    // entry of kTables: -1 gives ((-1) + 3) % 3 = 2, and 4 gives 1.
    const int kind = ((index % 3) + 3) % 3;
    const int deals = kind == 0 ? 2 : (kind == 1 ? 1 : 3);
    // The seed follows the index itself, not the kind, so samples 0 and 3 share table names and
    // deal count but start from seeds 11 and 14.
    shengji::ShengjiReplay log = shengji::sampleReplay(static_cast<std::uint64_t>(11 + index), deals, kind == 1);
    const auto& names = kTables[static_cast<std::size_t>(kind)];
    dressSampleLog(log, "6D2F8A4C-1B3E-4F5A-8C7D-", index, {names.begin(), names.end()}, hoursAgo);
    return log;
}

ReplayGame shengjiReplayGame() {
    ReplayGame game;
    game.kind = CardGameKind::shengji;
    game.readHeader = readShengjiReplayHeader;
    game.describeRow = history::shengjiRowFromJson;
    game.screen = QStringLiteral("qrc:/ZanvikCards/Shengji/ShengjiReplayScreen.qml");
    game.open = CardReplayModel::opener(ShengjiReplayModel::staticMetaObject);
    game.sample = storedSample;
    return game;
}

void registerShengjiGame() {
    registerShengji();
    registerReplayGame(shengjiReplayGame());
    registerCardTableGame(shengjiTableGame());
    registerTableGame(shengjiScreens());
}

}  // namespace zv::ui
