/*
 * Turns a running Pineapple session into what the table screen shows, and the screen's taps into
 * calls on the session. On a session change the whole state is copied into a scene; free functions
 * over that scene decide texts, tags and what is enabled, and the model's getters hand their
 * answers to QML. Seat 0's unplaced cards go to a tray list that is updated row by row rather than
 * reset. Card sizes are worked out apart from the scene, from the measurements the screen sets.
 * Actions go straight to the session and do not edit the scene.
 */
#include "games/chinesepoker/view/PineappleTableModel.h"

#include "core/CardGames.h"
#include "games/chinesepoker/OFC.h"
#include "games/chinesepoker/view/CPRowTexts.h"
#include "platform/base/Text.h"
#include "stores/SoundManager.h"
#include "ui/kit/CardArt.h"

#include <algorithm>
#include <iterator>

namespace zv::ui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

constexpr std::int64_t kSeats = PineappleSession::kSeats;

// The pointer leads into the scene and lasts no longer than it does. A seat out of range gives
// null, which is also what an empty scene (no session) gives for seat 0, so callers check before
// use.
const PineappleGame::Seat* seatOf(const PineappleScene& scene, std::int64_t seat) {
    if (seat < 0 || seat >= static_cast<std::int64_t>(scene.game.seats.size())) return nullptr;
    return &scene.game.seats[static_cast<std::size_t>(seat)];
}

std::string nameOf(const PineappleScene& scene, std::int64_t seat) {
    if (seat < 0 || seat >= static_cast<std::int64_t>(scene.names.size())) return {};
    return scene.names[static_cast<std::size_t>(seat)];
}

// Nothing until the hand has a result, so that "no result yet" stays distinct from a net of 0.
std::optional<std::int64_t> netOf(const PineappleScene& scene, std::int64_t seat) {
    if (!scene.game.result || seat < 0 || seat >= static_cast<std::int64_t>(scene.game.result->size()))
        return std::nullopt;
    return (*scene.game.result)[static_cast<std::size_t>(seat)];
}

bool turnIs(const PineappleScene& scene, std::int64_t seat) { return scene.game.turn && *scene.game.turn == seat; }

// The switch has no default so that a compiler can warn when a tone is added; the return after it
// covers a value outside the enumeration.
QString toneName(pineapple_view::Tone tone) {
    switch (tone) {
        case pineapple_view::Tone::gold: return QStringLiteral("gold");
        case pineapple_view::Tone::green: return QStringLiteral("green");
        case pineapple_view::Tone::coral: return QStringLiteral("coral");
    }
    return QStringLiteral("gold");
}

}  // namespace

// ---- Sizes --------------------------------------------------------------------

namespace pineapple_sizes {

// Between the limits the width follows the table: 400 wide gives 24.8. Below about 210 it stays at
// 13, and above about 774 at 48.
double miniCardWidth(double tableWidth) { return std::clamp(0.062 * tableWidth, 13.0, 48.0); }

// A table 400 wide gives 32.8; the limits 26 and 64 are reached at about 317 and 780.
double rowCardWidth(double tableWidth) { return std::clamp(0.082 * tableWidth, 26.0, 64.0); }

namespace {

constexpr double kPadding = 8;   // the felt's content from its edges
constexpr double kColumnGap = 10;

// An opponent's column: its miniature board (five cards, each over 0.3 of
// the one before), never narrower than its plate.
double opponentColumn(double mini) { return std::max(3.8 * mini, 64.0); }
// Seat 0's rows: caption, places, and room for the longest names of a hand
// (two lines of ten name sizes).
double personColumn(double row) { return 24 + 1.35 * row + 3.88 * row + 10 * std::max(0.27 * row, 9.0); }
// From its plate down: 4, three miniature rows 2 apart, 4, and the row of
// pending cards (kept free whether or not it shows), 4 above it.
double opponentHeight(double plate, double mini) { return plate + 4 + 3 * 1.4 * mini + 4 + 4 + 1.12 * mini; }
// Its plate, 5, and three rows each 4 higher than its cards, 5 apart.
double personHeight(double plate, double row) { return plate + 5 + 3 * (1.4 * row + 4) + 10; }

bool stackedFits(double height, double plate, double mini, double row) {
    // The column's spacing 8, the least room between 4, and 8 again.
    return kPadding + opponentHeight(plate, mini) + 8 + 4 + 8 + personHeight(plate, row) + kPadding <= height;
}

// One opponent column stands on each side of the person's rows, so widths add up while heights
// take the taller of the two. At full size a table 700 wide has mini 43.4 and row 57.4 and needs
// about 366 for the sides plus 479 for the middle, 845 in all, so the cards must shrink.
bool sideFits(double width, double height, double plate, double mini, double row) {
    return 2 * (kPadding + opponentColumn(mini) + kColumnGap) + personColumn(row) <= width &&
           kPadding + std::max(opponentHeight(plate, mini), personHeight(plate, row)) + kPadding <= height;
}

// The largest share of the widths (to 1/1024) for which the layout fits.
template <typename Fits>
double largestScale(Fits fits, double mini, double row) {
    // Full size is tried first, because the halving below approaches 1 without ever reaching it.
    if (fits(mini, row)) return 1;
    double low = 0;
    double high = 1;
    // Ten halvings narrow the range to 1/1024. This relies on fits being monotone: once a scale is
    // too large, every larger one must be too.
    for (int step = 0; step < 10; ++step) {
        const double middle = (low + high) / 2;
        (fits(middle * mini, middle * row) ? low : high) = middle;
    }
    // The low end is the last scale that was seen to fit, so rounding never lands on one that does
    // not. It is 0 when none of the scales tried fitted.
    return low;
}

}  // namespace

// Works out the largest scale for each of the two arrangements and takes the one that allows
// bigger cards. For 400 by 700 with a plate of 40, mini is 24.8 and row 32.8; stacked needs about
// 425 of height, so its scale is 1 and it is chosen. Each opponent then gets (400 - 16 - 10) / 2 =
// 187 and the person 384.
FeltLayout feltLayout(double tableWidth, double tableHeight, double plate) {
    const double mini = miniCardWidth(tableWidth);
    const double row = rowCardWidth(tableWidth);
    FeltLayout layout;
    // Before the screen has reported a height nothing can be tested for fit, so the arrangement
    // and scale keep the defaults of FeltLayout.
    if (tableHeight > 0) {
        const double stacked = largestScale(
            [&](double m, double r) { return stackedFits(tableHeight, plate, m, r); }, mini, row);
        const double side = largestScale(
            [&](double m, double r) { return sideFits(tableWidth, tableHeight, plate, m, r); }, mini, row);
        // A tie goes to the stacked arrangement, including the common one where both fit at full
        // size.
        layout.sideBySide = side > stacked;
        layout.scale = std::max(stacked, side);
    }
    // The smallest widths are applied after scaling and win over the fit: on a very small table
    // the cards stay at 13 and 26 even if the layout then needs more room than there is.
    layout.mini = std::max(13.0, layout.scale * mini);
    layout.row = std::max(26.0, layout.scale * row);
    if (layout.sideBySide) {
        // The opponent columns take just what their cards need at the final size and the person
        // gets the rest. The floor at 0 keeps a narrow table from giving a negative width.
        layout.opponentWidth = opponentColumn(layout.mini);
        layout.personWidth = std::max(0.0, tableWidth - 2 * (kPadding + layout.opponentWidth + kColumnGap));
    } else {
        layout.opponentWidth = std::max(0.0, (tableWidth - 2 * kPadding - kColumnGap) / 2);
        layout.personWidth = std::max(0.0, tableWidth - 2 * kPadding);
    }
    return layout;
}

// Sized so that seven cards and 32 of spacing fill the width: 361 gives (361 - 32) / 7 = 47. The
// limits are reached at 270 and 368.
double trayCardWidth(double contentWidth) { return std::clamp((contentWidth - 32) / 7, 34.0, 48.0); }

// Up to six cards lie 6 apart. From seven on the spacing is negative, so the cards overlap and
// each shows a share of its width, at most 0.55. With 14 cards in 360 the tray card is 46.9 wide,
// the share is 300 / (14 * 46.9) = 0.46, and the spacing about -25.4.
double traySpacing(double contentWidth, double trayCard, std::int64_t pending) {
    // The test on the card width also keeps the division below from dividing by zero.
    if (pending < 7 || trayCard <= 0) return 6;
    const double shown = (contentWidth - 60) / (static_cast<double>(pending) * trayCard);
    return -(1 - std::min(shown, 0.55)) * trayCard;
}

}  // namespace pineapple_sizes

// ---- The scene ----------------------------------------------------------------

PineappleScene PineappleScene::of(const PineappleSession& session) {
    // Everything is taken in one go, so the rules below read one consistent moment and need no
    // session. A field added to the scene must be filled here, or it keeps its default.
    PineappleScene scene;
    scene.game = session.game();
    scene.watching = session.isWatchedTable();
    scene.settled = session.settled();
    scene.thinking = session.thinking();
    scene.myTurn = session.isHumanTurn();
    scene.canFinish = session.canFinish();
    scene.notice = session.notice();
    scene.selected = session.selected();
    scene.names = session.seatNames();
    scene.hand = session.hand();
    scene.scores = session.scores();
    scene.fantasyNext = session.fantasyNext();
    return scene;
}

// ---- The screen's rules -------------------------------------------------------

namespace pineapple_view {

std::string subtitle(const PineappleScene& scene) {
    const std::string hand = std::to_string(scene.hand);
    if (scene.watching) return fillIn(tr("Hand %1"), {hand});
    const std::int64_t score = scene.scores.empty() ? 0 : scene.scores.front();
    return fillIn(tr("Hand %1 · you %2"), {hand, signedPoints(score)});
}

// The order of the tests is the priority: a notice hides everything else, then thinking, then the
// end of the hand, then whose turn it is. Notices and thinking are skipped on a watched table,
// which goes on naming the seat that is placing.
std::string statusText(const PineappleScene& scene) {
    if (scene.notice && !scene.watching) return *scene.notice;
    if (scene.thinking && !scene.watching) return tr("Thinking…");
    if (scene.settled) return tr("Hand over");
    if (!scene.myTurn) {
        if (!scene.game.turn) return {};
        // Seat 0 has the turn but the person does not, so at a played table the computer is moving
        // for them.
        if (*scene.game.turn == 0 && !scene.watching) return tr("Autopilot is placing for you…");
        return fillIn(tr("%1 is placing…"), {nameOf(scene, *scene.game.turn)});
    }
    const PineappleGame::Seat* mine = seatOf(scene, 0);
    // Fantasyland is tested before the round, since its fourteen cards are set at once and the
    // texts for five or three cards would be wrong.
    if (mine && mine->fantasyland) return tr("Fantasyland: set thirteen of your fourteen cards and throw one away.");
    if (scene.game.round != 0) {
        // In the later streets the throw-away may already be done; with no discard due the text
        // asks just for the cards still to be placed.
        if (!mine || mine->discardsDue < 1) return tr("Place the remaining cards.");
        return tr("Place two cards and throw one away.");
    }
    return tr("Place all five cards.");
}

bool statusWarning(const PineappleScene& scene) { return scene.notice.has_value(); }

// A seat that does not exist counts as fouled. resultCapsule and scoreDetail rely on this: they
// use the seat without a null check once this has returned false.
bool boardFouled(const PineappleScene& scene, std::int64_t seat) {
    const PineappleGame::Seat* s = seatOf(scene, seat);
    return !s || CP::fouls(s->rows);
}

bool inFantasyland(const PineappleScene& scene, std::int64_t seat) {
    const PineappleGame::Seat* s = seatOf(scene, seat);
    return s && s->fantasyland;
}

Tag opponentTag(const PineappleScene& scene, std::int64_t seat) {
    // Once settled, the tag carries the hand's net points instead of the state: coral for a loss,
    // green for a gain or for 0. Without a result it stays blank.
    if (scene.settled) {
        const std::optional<std::int64_t> net = netOf(scene, seat);
        if (!net) return {{}, Tone::green};
        return {signedPoints(*net), *net < 0 ? Tone::coral : Tone::green};
    }
    if (inFantasyland(scene, seat)) return {tr("Fantasyland"), Tone::gold};
    if (turnIs(scene, seat)) return {tr("Placing…"), Tone::gold};
    return {{}, Tone::gold};
}

Tag personTag(const PineappleScene& scene) {
    if (!scene.settled && inFantasyland(scene, 0)) return {tr("Fantasyland"), Tone::gold};
    return {{}, Tone::gold};
}

// At a watched table seat 0 is a computer player and myTurn cannot speak for it, so its turn is
// read from the game as for the opponents.
bool personIsTurn(const PineappleScene& scene) {
    if (scene.watching) return turnIs(scene, 0) && !scene.game.result;
    return scene.myTurn;
}

bool opponentIsTurn(const PineappleScene& scene, std::int64_t seat) {
    return turnIs(scene, seat) && !scene.game.result;
}

// A Fantasyland board is laid out in private: it stays face down until its owner is done, so its
// cards cannot be read early.
bool boardFaceDown(const PineappleScene& scene, std::int64_t seat) {
    const PineappleGame::Seat* s = seatOf(scene, seat);
    return s && s->fantasyland && !s->done;
}

// Counts the unplaced cards drawn as backs beside a board. A person's own cards lie open in the
// tray and give 0, while seat 0 of a watched table is counted like the others.
std::int64_t pendingBacks(const PineappleScene& scene, std::int64_t seat) {
    const PineappleGame::Seat* s = seatOf(scene, seat);
    if (!s || scene.settled || s->fantasyland) return 0;
    if (seat == 0 && !scene.watching) return 0;
    return static_cast<std::int64_t>(s->pending.size());
}

std::optional<Capsule> resultCapsule(const PineappleScene& scene, std::int64_t seat) {
    if (!scene.settled) return std::nullopt;
    if (boardFouled(scene, seat)) return Capsule{tr("Foul"), true};
    // Not null here, because a missing seat was already answered as a foul above.
    const PineappleGame::Seat* s = seatOf(scene, seat);
    return Capsule{fillIn(tr("Royalties %1"), {std::to_string(OFC::royalties(s->rows))}), false};
}

// Marks the rows that could take the picked card: with a card selected on the person's turn, each
// row that still has room lights up.
bool rowHighlighted(const PineappleScene& scene, CP::Row row) {
    const PineappleGame::Seat* mine = seatOf(scene, 0);
    return scene.myTurn && scene.selected && mine && mine->rows.hasRoom(row);
}

// The hand's name waits until the row is full, since a partly filled row can still become
// something else.
bool rowShowsName(const PineappleScene& scene, CP::Row row) {
    const PineappleGame::Seat* mine = seatOf(scene, 0);
    return mine && mine->rows.row(row).size() == CP::capacity(row);
}

// Adds up seat 0's points for one row over its duels with the other seats; winning the row by 1
// against one and losing it by 1 to the other gives 0. Nothing is returned before the hand has a
// result.
std::optional<std::int64_t> rowResult(const PineappleScene& scene, CP::Row row) {
    if (!scene.game.result) return std::nullopt;
    std::int64_t sum = 0;
    const auto r = static_cast<std::size_t>(CP::rowRaw(row));
    if (!scene.game.duels.empty()) {
        const auto& mine = scene.game.duels.front();
        // Starts at 1 because entry 0 would be the seat against itself. Duels that are not filled
        // in are skipped and add nothing.
        for (std::size_t j = 1; j < mine.size() && j < static_cast<std::size_t>(kSeats); ++j)
            if (mine[j]) sum += mine[j]->rows[r];
    }
    return sum;
}

// Compares cards, not places. The answer decides which cards of the board can still be taken back.
bool placedThisTurn(const PineappleScene& scene, const Card& card) {
    const PineappleGame::Seat* mine = seatOf(scene, 0);
    if (!mine) return false;
    return std::any_of(mine->placedThisTurn.begin(), mine->placedThisTurn.end(),
                       [&](const PineappleGame::Placement& placement) { return placement.card == card; });
}

bool ready(const PineappleScene& scene) { return scene.myTurn && !scene.thinking; }

bool controlsShown(const PineappleScene& scene) { return !scene.settled && !scene.watching; }

double controlsGap(const PineappleScene& scene) { return scene.watching ? 6 : 38; }

// Depends on the discards still due, so the button is absent on the first street, if no discard is
// due there, and goes away once the card is thrown.
bool throwAwayShown(const PineappleScene& scene) {
    const PineappleGame::Seat* mine = seatOf(scene, 0);
    return scene.myTurn && mine && mine->discardsDue > 0;
}

bool throwAwayEnabled(const PineappleScene& scene) { return throwAwayShown(scene) && scene.selected.has_value(); }

// Leaving asks first when there is something to lose. In hand 1, round 0 there is not yet, so it
// does not ask; from round 1 of that hand, or in hand 2, it does, except while the hand is
// settled.
bool leaveAsks(const PineappleScene& scene) {
    if (scene.watching || scene.settled) return false;
    return !(scene.hand == 1 && scene.game.round == 0);
}

bool resultsShown(const PineappleScene& scene) { return scene.settled && scene.game.result.has_value(); }

std::string resultsTitle(const PineappleScene& scene) {
    if (scene.watching) return fillIn(tr("Hand %1"), {std::to_string(scene.hand)});
    // A missing net counts as 0 and reads as an even hand.
    const std::int64_t net = netOf(scene, 0).value_or(0);
    if (net > 0) return tr("You win the hand");
    if (net == 0) return tr("Even hand");
    return tr("You lose the hand");
}

// Joins the parts that apply, as in "Royalties 9 · Fantasyland". A foul is shown alone, and a
// board with no royalties and no Fantasyland to come gives an empty text.
std::string scoreDetail(const PineappleScene& scene, std::int64_t seat) {
    if (boardFouled(scene, seat)) return tr("Foul");
    std::string detail;
    const int royalties = OFC::royalties(seatOf(scene, seat)->rows);
    if (royalties >= 1) detail = fillIn(tr("Royalties %1"), {std::to_string(royalties)});
    const bool fantasyland = seat >= 0 && seat < static_cast<std::int64_t>(scene.fantasyNext.size()) &&
                             scene.fantasyNext[static_cast<std::size_t>(seat)];
    if (fantasyland) {
        if (!detail.empty()) detail += " \u00B7 ";
        detail += tr("Fantasyland");
    }
    return detail;
}

}  // namespace pineapple_view

// ---- The tray -----------------------------------------------------------------

int PineappleTrayModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent has no rows of its own, as Qt's list models require.
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QVariant PineappleTrayModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const Card& card = cards_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case rankRole: return static_cast<int>(card.rank);
        case suitRole: return static_cast<int>(suitRaw(card.suit));
        // With nothing selected the empty optional equals no card, so no row is marked.
        case selectedRole: return selected_ == card;
        case spokenRole: return spokenName(card);
        case keyRole: return static_cast<qlonglong>(card.id());
        default: return {};
    }
}

QHash<int, QByteArray> PineappleTrayModel::roleNames() const {
    // These are the names QML delegates use; the selected state goes by "picked" there, so
    // renaming one here breaks the delegates without a compile error.
    return {{rankRole, "rank"}, {suitRole, "suit"}, {selectedRole, "picked"}, {spokenRole, "spoken"}, {keyRole, "key"}};
}

// Brings the rows to the new cards with single removals, moves and insertions, so a view can keep
// and animate the cards that stay. From A B C to C A D: B is removed, C moves to the front, A
// already matches, and D is inserted at the end.
void PineappleTrayModel::update(const std::vector<Card>& next, const std::optional<Card>& selected) {
    const int before = count();
    const auto holds = [](const std::vector<Card>& list, const Card& card) {
        return std::find(list.begin(), list.end(), card) != list.end();
    };
    // Runs from the back so that a removal does not shift the rows still to be looked at.
    for (int i = count() - 1; i >= 0; --i) {
        if (holds(next, cards_[static_cast<std::size_t>(i)])) continue;
        beginRemoveRows({}, i, i);
        cards_.erase(cards_.begin() + i);
        endRemoveRows();
    }
    // After step i the first i + 1 rows equal the new ones. The search therefore starts at i and
    // cannot pull a card out of the part already in order.
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (i < cards_.size() && cards_[i] == next[i]) continue;
        const auto found = std::find(cards_.begin() + static_cast<std::ptrdiff_t>(std::min(i, cards_.size())),
                                     cards_.end(), next[i]);
        const int to = static_cast<int>(i);
        if (found != cards_.end()) {
            const int from = static_cast<int>(std::distance(cards_.begin(), found));
            // The card was found beyond the target row, so this is always a move towards the
            // front, never the move onto itself that Qt refuses. The rotation makes the same
            // change in the vector, shifting the cards between by one.
            beginMoveRows({}, from, from, {}, to);
            std::rotate(cards_.begin() + to, found, found + 1);
            endMoveRows();
        } else {
            beginInsertRows({}, to, to);
            cards_.insert(cards_.begin() + to, next[i]);
            endInsertRows();
        }
    }
    // Rows left over here are repeats: a card held twice before and once now passes the removal
    // above, which asks just whether the card still occurs.
    if (cards_.size() > next.size()) {
        beginRemoveRows({}, static_cast<int>(next.size()), count() - 1);
        cards_.resize(next.size());
        endRemoveRows();
    }
    // Done after the rows are in place, so the indexes are final. Just the card that lost the mark
    // and the one that gained it are reported, and the new selection is stored first because views
    // read it back during the signal.
    if (selected != selected_) {
        const std::optional<Card> old = selected_;
        selected_ = selected;
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            if (cards_[i] != old && cards_[i] != selected) continue;
            const QModelIndex at = index(static_cast<int>(i));
            emit dataChanged(at, at, {selectedRole});
        }
    }
    if (count() != before) emit countChanged();
}

// ---- The model ----------------------------------------------------------------

PineappleTableModel::PineappleTableModel(QObject* parent)
    : CardTableModel(parent), tray_(new PineappleTrayModel(this)) {}

// Follows the session's signals for the values the scene copies. The direct call at the end shows
// the new table at once, or clears the screen when the session is null, without waiting for a
// first signal.
void PineappleTableModel::setSession(PineappleSession* session) {
    if (!replaceSession(session)) return;
    if (session) {
        follow(session, &PineappleSession::gameChanged);
        follow(session, &PineappleSession::scoresChanged);
        follow(session, &PineappleSession::handChanged);
        follow(session, &PineappleSession::noticeChanged);
        follow(session, &PineappleSession::selectedChanged);
        follow(session, &PineappleSession::fantasyNextChanged);
        follow(session, &PineappleSession::settledChanged);
        follow(session, &PineappleSession::thinkingChanged);
        follow(session, &PineappleSession::namesChanged);
        follow(session, &PineappleSession::watchChanged);
    }
    emit sessionChanged();
    sessionStateChanged();
}

void PineappleTableModel::sessionStateChanged() {
    // The scene and tray must be renewed before the signals go out, as QML reads the properties
    // again while handling them. The tray spacing has its own signal because it depends on the
    // number of cards in the tray.
    refresh();
    emit changed();
    emit traySpacingChanged();
}

void PineappleTableModel::refresh() {
    const PineappleSession* s = session();
    // Without a session an empty scene takes over, and with no seats in it the tray is emptied as
    // well.
    scene_ = s ? PineappleScene::of(*s) : PineappleScene{};
    const PineappleGame::Seat* mine = scene_.game.seats.empty() ? nullptr : &scene_.game.seats.front();
    tray_->update(mine ? mine->pending : std::vector<Card>{}, scene_.selected);
}

QString PineappleTableModel::soloLeaveMessage() const { return qs(zv::tr("The running score will be lost.")); }

// ---- Sizes ----------------------------------------------------------------------

void PineappleTableModel::setTableWidth(double width) {
    // An unchanged value sends no signal, which keeps a QML binding that feeds sizes back from
    // running in circles. The other size setters do the same.
    if (width == tableWidth_) return;
    tableWidth_ = width;
    emit sizesChanged();
}

void PineappleTableModel::setTableHeight(double height) {
    if (height == tableHeight_) return;
    tableHeight_ = height;
    emit sizesChanged();
}

void PineappleTableModel::setPlateHeight(double height) {
    if (height == plateHeight_) return;
    plateHeight_ = height;
    emit sizesChanged();
}

void PineappleTableModel::setContentWidth(double width) {
    if (width == contentWidth_) return;
    contentWidth_ = width;
    emit sizesChanged();
    // The spacing depends on this width as well as on the card count, and its own signal is
    // separate from the one for the sizes.
    emit traySpacingChanged();
}

double PineappleTableModel::trayCardWidth() const { return pineapple_sizes::trayCardWidth(contentWidth_); }
double PineappleTableModel::traySpacing() const {
    return pineapple_sizes::traySpacing(contentWidth_, trayCardWidth(), tray_->count());
}

// ---- Texts and states -------------------------------------------------------------

QString PineappleTableModel::chineseTitle(const QString& languageCode) {
    const std::string_view title = zv::chineseTitle(CardGameKind::pineapple, languageCode.toStdString());
    // The length is passed along because a string view need not end in a zero byte.
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

QString PineappleTableModel::subtitle() const { return qs(pineapple_view::subtitle(scene_)); }
QString PineappleTableModel::statusText() const { return qs(pineapple_view::statusText(scene_)); }
bool PineappleTableModel::statusWarning() const { return pineapple_view::statusWarning(scene_); }
bool PineappleTableModel::ready() const { return pineapple_view::ready(scene_); }
bool PineappleTableModel::controlsShown() const { return pineapple_view::controlsShown(scene_); }
double PineappleTableModel::controlsGap() const { return pineapple_view::controlsGap(scene_); }
bool PineappleTableModel::throwAwayShown() const { return pineapple_view::throwAwayShown(scene_); }
bool PineappleTableModel::throwAwayEnabled() const { return pineapple_view::throwAwayEnabled(scene_); }
bool PineappleTableModel::leaveAsks() const { return pineapple_view::leaveAsks(scene_); }
bool PineappleTableModel::resultsShown() const { return pineapple_view::resultsShown(scene_); }
QString PineappleTableModel::resultsTitle() const { return qs(pineapple_view::resultsTitle(scene_)); }

QVariantList PineappleTableModel::opponents() const {
    QVariantList out;
    // Begins at 1, as seat 0 is drawn by person() and rows(). Without a game each opponent still
    // gets an entry with three empty rows, so the layout keeps its columns.
    for (std::int64_t seat = 1; seat < kSeats; ++seat) {
        const PineappleGame::Seat* s = seatOf(scene_, seat);
        const pineapple_view::Tag tag = pineapple_view::opponentTag(scene_, seat);
        const std::optional<pineapple_view::Capsule> capsule = pineapple_view::resultCapsule(scene_, seat);
        out.append(QVariantMap{
            {QStringLiteral("seat"), static_cast<int>(seat)},
            {QStringLiteral("name"), qs(nameOf(scene_, seat))},
            {QStringLiteral("isTurn"), pineapple_view::opponentIsTurn(scene_, seat)},
            {QStringLiteral("tag"), qs(tag.text)},
            {QStringLiteral("tone"), toneName(tag.tone)},
            {QStringLiteral("rows"), s ? cpBoardList(s->rows) : QVariantList{QVariantList{}, QVariantList{}, QVariantList{}}},
            {QStringLiteral("faceDown"), pineapple_view::boardFaceDown(scene_, seat)},
            {QStringLiteral("foul"), scene_.settled && pineapple_view::boardFouled(scene_, seat)},
            {QStringLiteral("backs"), static_cast<int>(pineapple_view::pendingBacks(scene_, seat))},
            {QStringLiteral("capsule"), capsule ? qs(capsule->text) : QString()},
            {QStringLiteral("capsuleFoul"), capsule && capsule->foul},
        });
    }
    return out;
}

QVariantMap PineappleTableModel::person() const {
    const pineapple_view::Tag tag = pineapple_view::personTag(scene_);
    const std::optional<pineapple_view::Capsule> capsule = pineapple_view::resultCapsule(scene_, 0);
    return {
        {QStringLiteral("name"), qs(nameOf(scene_, 0))},
        {QStringLiteral("isMe"), !scene_.watching},
        {QStringLiteral("isTurn"), pineapple_view::personIsTurn(scene_)},
        {QStringLiteral("tag"), qs(tag.text)},
        {QStringLiteral("backs"), static_cast<int>(pineapple_view::pendingBacks(scene_, 0))},
        {QStringLiteral("capsule"), capsule ? qs(capsule->text) : QString()},
        {QStringLiteral("capsuleFoul"), capsule && capsule->foul},
    };
}

// Gives seat 0's three rows even when there is no seat, then with no cards. A row without a result
// carries an invalid variant, which QML sees as undefined and can tell from a result of 0.
QVariantList PineappleTableModel::rows() const {
    QVariantList out;
    const PineappleGame::Seat* mine = seatOf(scene_, 0);
    const bool dim = scene_.settled && pineapple_view::boardFouled(scene_, 0);
    for (const CP::Row row : CP::kAllRows) {
        const std::vector<Card> cards = mine ? mine->rows.row(row) : std::vector<Card>{};
        // One card placed this turn makes the cards of the whole row tappable; tapRowCard then
        // checks the card itself.
        const bool takesBack = std::any_of(cards.begin(), cards.end(),
                                           [&](const Card& card) { return pineapple_view::placedThisTurn(scene_, card); });
        const std::optional<std::int64_t> result =
            scene_.settled ? pineapple_view::rowResult(scene_, row) : std::nullopt;
        out.append(QVariantMap{
            {QStringLiteral("row"), CP::rowRaw(row)},
            {QStringLiteral("cards"), cpCardList(cards)},
            {QStringLiteral("highlight"), pineapple_view::rowHighlighted(scene_, row)},
            {QStringLiteral("dim"), dim},
            {QStringLiteral("result"), result ? QVariant(static_cast<int>(*result)) : QVariant()},
            {QStringLiteral("showName"), pineapple_view::rowShowsName(scene_, row)},
            {QStringLiteral("rowTappable"), scene_.myTurn},
            {QStringLiteral("cardsTappable"), scene_.myTurn && takesBack},
        });
    }
    return out;
}

QVariantList PineappleTableModel::scoreRows() const {
    QVariantList out;
    // Must come first: the rows below read the result without checking it, and resultsShown makes
    // sure it is there.
    if (!resultsShown()) return out;
    for (std::int64_t seat = 0; seat < kSeats; ++seat) {
        const std::int64_t total = seat < static_cast<std::int64_t>(scene_.scores.size())
                                       ? scene_.scores[static_cast<std::size_t>(seat)]
                                       : 0;
        const std::int64_t delta = seat < static_cast<std::int64_t>(scene_.game.result->size())
                                       ? (*scene_.game.result)[static_cast<std::size_t>(seat)]
                                       : 0;
        out.append(QVariantMap{
            {QStringLiteral("name"), qs(nameOf(scene_, seat))},
            {QStringLiteral("detail"), qs(pineapple_view::scoreDetail(scene_, seat))},
            {QStringLiteral("delta"), static_cast<int>(delta)},
            {QStringLiteral("total"), static_cast<int>(total)},
            {QStringLiteral("highlight"), seat == 0 && !scene_.watching},
        });
    }
    return out;
}

// ---- Actions ------------------------------------------------------------------------

void PineappleTableModel::appear() {
    // A cue player set on the model replaces the shared sound manager. The shuffle is started
    // before advance, which can already change the table.
    if (playCue_) {
        playCue_(SoundCue::shuffle);
    } else {
        SoundManager::shared().play(SoundCue::shuffle, 1.0f, 0.0);
    }
    if (PineappleSession* s = session()) s->advance();
}

void PineappleTableModel::tapTrayCard(int index) {
    PineappleSession* s = session();
    const std::vector<Card>& cards = tray_->cards();
    // The index comes from QML and may be out of date after the tray has changed, so one outside
    // the list is ignored.
    if (!s || index < 0 || index >= static_cast<int>(cards.size())) return;
    const Card card = cards[static_cast<std::size_t>(index)];
    // Rank and suit are passed as plain numbers, so the session may change the tray while it
    // handles the tap.
    s->tapPending(static_cast<int>(card.rank), static_cast<int>(suitRaw(card.suit)));
}

void PineappleTableModel::tapRow(int row) {
    PineappleSession* s = session();
    if (!s) return;
    // The session answers with a text when it refuses and an empty one otherwise. The refusal is
    // set as the notice, which statusText shows ahead of everything else at a played table.
    const QString refusal = s->tapRowAt(row);
    if (!refusal.isEmpty()) s->setNoticeText(refusal);
}

void PineappleTableModel::tapRowCard(const QVariant& value) {
    PineappleSession* s = session();
    if (!s) return;
    const Card card = cpCardFromVariant(value);
    // Cards from earlier streets stay where they are: a tap on one does nothing, even in a row
    // where another card can be taken back.
    if (pineapple_view::placedThisTurn(scene_, card)) s->takeBack(card);
}

void PineappleTableModel::throwAway() {
    PineappleSession* s = session();
    if (!s) return;
    const QString refusal = s->throwAwaySelected();
    if (!refusal.isEmpty()) s->setNoticeText(refusal);
}

// Does nothing without a session, like the actions after it.
void PineappleTableModel::autoTurn() {
    if (PineappleSession* s = session()) s->autoTurn();
}

void PineappleTableModel::hint() {
    if (PineappleSession* s = session()) s->hint();
}

void PineappleTableModel::finishTurn() {
    if (PineappleSession* s = session()) s->finishTurn();
}

void PineappleTableModel::nextHand() {
    if (PineappleSession* s = session()) s->nextHand();
}

void PineappleTableModel::sitIn() {
    if (PineappleSession* s = session()) s->sitIn();
}

}  // namespace zv::ui
