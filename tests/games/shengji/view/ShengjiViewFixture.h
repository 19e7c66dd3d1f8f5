#pragma once
// The Shengji table screen's model over a session on the manual clock, and
// the three ways the tests put a table where they need it:
// - a live table dealing chosen hands (the hosting harness's deals), played
//   through the session and the model;
// - a solo match resumed at a deal built with the rules (a whole deal, any
//   phase, any level), left unstarted so that nothing moves;
// - a guest mirroring a snapshot made for it (the deal as seat 0 or a
//   spectator sees it), whose actions are written down.
// The seats are named Ann, Mei, Hao and Lin.

#include "../ShengjiGameTestSupport.h"
#include "../session/ShengjiHostHarness.h"

#include "games/shengji/ShengjiRandomPlay.h"
#include "games/shengji/session/ShengjiWire.h"
#include "games/shengji/view/ShengjiTableModel.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/HandSelection.h"

#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv::testing {
namespace shengji_view_fixture {

using namespace shengji_host_harness;
using shengji::ShengjiSaved;
using ui::ShengjiTableModel;

// What a resumed match carries besides its deal.
struct Resume {
    std::int64_t dealNumber = 1;
    bool showSummary = false;
    std::optional<std::int64_t> matchWinner;
    ShengjiGoal goal = ShengjiGoal::quick;
};

inline QStringList qStrings(const std::vector<std::string>& texts) {
    QStringList out;
    for (const auto& t : texts) out.append(QString::fromStdString(t));
    return out;
}

// The HandItem identifiers of `wanted` in `hand`, as the selection holds them.
inline QStringList idsOf(const std::vector<Card>& wanted, const std::vector<Card>& hand) {
    QStringList out;
    for (const std::string& id : ui::HandItem::idsForCards(wanted, hand)) out.append(QString::fromStdString(id));
    return out;
}

// A list of QVariantMaps' values under one key.
inline QStringList valuesOf(const QVariantList& maps, const QString& key) {
    QStringList out;
    for (const QVariant& entry : maps) out.append(entry.toMap().value(key).toString());
    return out;
}

// The cards of a {rank, suit, label} list, as labels ("7♠").
inline QStringList labelsOf(const QVariantList& cardMaps) { return valuesOf(cardMaps, QStringLiteral("label")); }

inline QStringList labelsOf(const std::vector<Card>& list) {
    QStringList out;
    for (const Card& c : list) out.append(QString::fromStdString(c.label()));
    return out;
}

// A deal dealt from `deck` (team levels `levels`, the first card to `start`,
// which is the banker when `banker`), all 100 cards out: the declaring phase.
inline ShengjiGame dealtOut(const std::vector<Card>& deck, std::array<std::int64_t, 2> levels, std::int64_t start,
                            bool banker = false) {
    ShengjiGame g = shengji::testing::newDeal(deck, levels, banker ? std::optional<std::int64_t>(start) : std::nullopt,
                                              start);
    shengji::testing::dealAll(g);
    return g;
}

// The first position of a seeded random deal (levels 4 and 7, the banker
// `banker`, or the fallback seat 1 without one) at which `when` holds, trying
// one seed after another; nothing when none of them gets there.
inline std::optional<ShengjiGame> findPosition(const std::function<bool(const ShengjiGame&)>& when,
                                               std::optional<std::int64_t> banker = 3) {
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        ShengjiGame game =
            shengji::testing::newDeal(shengji::testing::shuffledDeck(seed), {4, 7}, banker, banker.value_or(1));
        if (when(game)) return game;
        std::optional<ShengjiGame> found;
        SeededGenerator rng(seed);
        shengji::playOutRandomly(game, rng, [&](const ShengjiGame& now) {
            if (!found && when(now)) found = now;
        });
        if (found) return found;
    }
    ADD_FAILURE() << "no seeded deal reaches the position";
    return std::nullopt;
}

inline bool isLastTrick(const ShengjiGame& g) {
    return g.phase == ShengjiPhase::playing && !g.plays.empty() &&
           g.hands[static_cast<std::size_t>(g.plays.front().seat)].empty();
}

struct ShengjiViewFixture : ShengjiHostHarness {
    std::unique_ptr<ShengjiSession> session;
    std::unique_ptr<ShengjiTableModel> model;
    std::vector<Bytes> guestActions;  // what a guest session sent its host

    ~ShengjiViewFixture() override { close(); }

    void close() {
        model.reset();
        if (session) session->stop();
        session.reset();
    }

    // The model over `table`; `show` starts the table as the screen does.
    void open(std::unique_ptr<ShengjiSession> table, bool show = true) {
        close();
        session = std::move(table);
        model = std::make_unique<ShengjiTableModel>(clock);
        model->setSession(session.get());
        if (show) model->appear();
    }

    // A solo match (or, `options`, another role) resumed at `game`, not started.
    void at(const ShengjiGame& game, Resume resume = {}, ShengjiSession::Options options = {}) {
        ShengjiSaved saved;
        saved.game = game;
        saved.names = kNames;
        saved.dealNumber = resume.dealNumber;
        saved.matchWinner = resume.matchWinner;
        saved.showSummary = resume.showSummary;
        const std::optional<Bytes> bytes = shengji::encodeSaved(saved);
        ASSERT_TRUE(bytes);
        options.goal = resume.goal;
        auto table = make(std::move(options));
        ASSERT_TRUE(table->restore(*bytes)) << shengji::decodeSaved(*bytes).has_value();
        open(std::move(table), false);
    }

    // The snapshot of `whole` for seat 0 (or, `spectator`, the spectators'
    // copy with every hand hidden).
    static ShengjiSnapshot snapshotOf(const ShengjiGame& whole, bool spectator = false) {
        ShengjiSnapshot snapshot;
        snapshot.game = whole.redacted(spectator ? shengji::kSeats : 0, spectator);
        snapshot.names = kNames;
        if (spectator) snapshot.watching = true;
        return snapshot;
    }

    // A guest's session mirroring `snapshot`.
    void asGuest(const ShengjiSnapshot& snapshot) {
        ShengjiSession::Options options;
        options.port = std::make_shared<CardGuestPort>();
        options.port->sendAction = [this](const Bytes& bytes) { guestActions.push_back(bytes); };
        options.port->leave = [] {};
        open(make(std::move(options)), false);
        const std::optional<Bytes> bytes = shengji::encodeSnapshot(snapshot);
        ASSERT_TRUE(bytes);
        session->applySnapshot(*bytes);
        ASSERT_EQ(nlohmann::json(session->game()).dump(), nlohmann::json(snapshot.game).dump());
    }

    // Lets the model's guide tracker catch up with the table.
    void settle() { clock.advance(0); }

    // Plays on until seat 0 is to play, holding the hand, without a held trick.
    bool untilPersonPlays() {
        return runUntil([this] { return session->isHumanToPlay(); });
    }
};

}  // namespace shengji_view_fixture
}  // namespace zv::testing
