/*
 * Turns a ThirteenSession into the texts, lists and flags that a Thirteen table screen shows, and
 * the screen's taps into calls on that session. The getters read the session at each call, and
 * setSession() follows its signals so that the screen hears of changes. Rules that need only a
 * game, a settlement or a width take it as a parameter, so they can be looked at without a
 * session. The actions test the same conditions that enable their controls, so a tap that comes
 * too late does nothing. A refusal from the session goes back to it as a notice, which the status
 * line shows before anything else.
 */
#include "games/chinesepoker/view/ThirteenTableModel.h"

#include "games/chinesepoker/Thirteen.h"
#include "games/chinesepoker/view/CPRowTexts.h"
#include "records/FannedRows.h"
#include "platform/AppLanguage.h"
#include "stores/SoundManager.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace zv::ui {

namespace {

QString text(const char* english) { return QCoreApplication::translate("ZanvikCards", english); }

QString qs(const std::string& value) { return QString::fromStdString(value); }

// Thirteen cards face down in 3/5/5: what an opponent shows before it has set.
QVariantList placeholderBoard() {
    // Which card stands here does not matter: seats() marks a board face down as long as its seat
    // has no arrangement, so this one is not shown.
    const QVariantMap back = cpCardMap(Card{2, Suit::clubs});
    QVariantList board;
    for (const CP::Row row : CP::kAllRows) {
        QVariantList cards;
        for (std::size_t i = 0; i < CP::capacity(row); ++i) cards.append(back);
        board.append(QVariant(cards));
    }
    return board;
}

// Not 3/5/5, or out of order: a foul by the rows' values alone.
bool foulByValue(const CP::Arrangement& rows) { return !CP::isComplete(rows) || !CP::isInOrder(rows); }

}  // namespace

ThirteenTableModel::ThirteenTableModel(QObject* parent) : CardTableModel(parent) {}

void ThirteenTableModel::setSession(ThirteenSession* session) {
    // When replaceSession() declines, nothing more is followed and no change is announced.
    if (!replaceSession(session)) return;
    if (session) {
        // The braced list deduces one pointer-to-member type, so all the signals in it must have
        // the same signature. A getter that comes to read another session field needs that field's
        // signal here too, or its binding may keep an old value.
        for (auto signal : {&ThirteenSession::stageChanged, &ThirteenSession::handChanged,
                            &ThirteenSession::rowsChanged, &ThirteenSession::selectedChanged,
                            &ThirteenSession::scoresChanged, &ThirteenSession::roundChanged,
                            &ThirteenSession::noticeChanged, &ThirteenSession::revealedChanged,
                            &ThirteenSession::thinkingChanged, &ThirteenSession::namesChanged,
                            &ThirteenSession::watchChanged, &ThirteenSession::gameChanged,
                            &ThirteenSession::canConfirmChanged})
            follow(session, signal);
    }
    // Sent for a null session as well, so that bindings drop the old table's values and take the
    // empty ones.
    emit sessionChanged();
    emit changed();
}

QString ThirteenTableModel::soloLeaveMessage() const { return text("The running score will be lost."); }

// ---- Helpers ------------------------------------------------------------------

bool ThirteenTableModel::arranging() const {
    return session() && session()->stage() == ThirteenSession::Stage::arranging;
}

bool ThirteenTableModel::revealed(int seat) const { return session() && session()->revealed().count(seat) > 0; }

// Also false without a session, because revealed() is then false for seat 0.
bool ThirteenTableModel::allRevealed() const {
    for (int seat = 0; seat < ThirteenSession::kSeats; ++seat)
        if (!revealed(seat)) return false;
    return true;
}

// A missing session or a seat outside the list gives an empty name. The sign is tested before the
// cast, which would turn a negative seat into a huge index.
QString ThirteenTableModel::seatName(int seat) const {
    const std::vector<std::string> names = session() ? session()->names() : std::vector<std::string>{};
    return seat >= 0 && static_cast<std::size_t>(seat) < names.size() ? qs(names[static_cast<std::size_t>(seat)])
                                                                        : QString();
}

// ---- Frame ----------------------------------------------------------------------

QString ThirteenTableModel::title() const { return text("Thirteen"); }

QString ThirteenTableModel::chineseTitle() const { return QStringLiteral("十三水"); }

// The points are seat 0's running score over the rounds, not its net of this one. They are left
// out while watching, when seat 0 is not the person's.
QString ThirteenTableModel::subtitle() const {
    if (!session()) return {};
    const QString round = QString::number(session()->round());
    if (watched()) return text("Round %1").arg(round);
    return text("Round %1 · you %2").arg(round, qs(signedPoints(session()->scores()[0])));
}

QString ThirteenTableModel::stage() const { return session() ? session()->stageName() : QString(); }

// Asks only when there is something to lose. Round 1 with empty rows leaves at once, even with
// cards picked; from round 2 on it asks before any card is placed, because a running score exists
// by then. At the showdown it does not ask.
bool ThirteenTableModel::leaveAsks() const {
    if (!session() || watched()) return false;
    if (session()->stage() == ThirteenSession::Stage::showdown) return false;
    if (session()->round() == 1 && session()->rows().cardCount() == 0) return false;
    return true;
}

// ---- The felt ---------------------------------------------------------------------

namespace {

// The lists of a game may be shorter than the table; a seat beyond the end counts as having no
// special hand.
std::optional<Thirteen::Special> specialOf(const ThirteenGame& game, std::size_t seat) {
    return seat < game.specials.size() ? game.specials[seat] : std::nullopt;
}

// Returns a reference into the game, valid only as long as the game's arrangements stay as they
// are. The static empty value gives a seat beyond the end something lasting to refer to.
const std::optional<CP::Arrangement>& arrangementOf(const ThirteenGame& game, std::size_t seat) {
    static const std::optional<CP::Arrangement> none;
    return seat < game.arrangements.size() ? game.arrangements[seat] : none;
}

}  // namespace

// Until its seat is revealed the tag tells only that the seat has set its cards. Afterwards it is
// the seat's net for the round, or empty while there is no result.
QString ThirteenTableModel::seatTag(const ThirteenGame& game, bool revealed, int seat) {
    if (seat < 0) return {};
    const auto at = static_cast<std::size_t>(seat);
    if (revealed) {
        if (game.result && at < game.result->net.size()) return qs(signedPoints(game.result->net[at]));
        return {};
    }
    return arrangementOf(game, at) ? text("Set") : QString();
}

bool ThirteenTableModel::seatTagBad(const ThirteenGame& game, int seat) {
    if (seat < 0) return false;
    const auto at = static_cast<std::size_t>(seat);
    return game.result && at < game.result->net.size() && game.result->net[at] < 0;
}

// A special hand comes before a foul, so the foul test is reached only by seats without one; that
// is why it is given no special.
QString ThirteenTableModel::seatNote(const ThirteenGame& game, bool revealed, int seat) {
    if (seat < 0 || !revealed) return {};
    const auto at = static_cast<std::size_t>(seat);
    if (const auto special = specialOf(game, at)) return qs(std::string(Thirteen::chineseTitle(*special)));
    if (const auto& rows = arrangementOf(game, at); rows && Thirteen::isFoul(*rows, std::nullopt))
        return QStringLiteral("倒水");
    return {};
}

// Gives one map for each seat, in seat order. The board holds the seat's real cards as soon as it
// has set them, and faceDown stays true until the seat is revealed as well, so a view must heed
// faceDown and not judge by the board alone.
QVariantList ThirteenTableModel::seats() const {
    QVariantList out;
    if (!session()) return out;
    const ThirteenGame& game = session()->game();
    for (int seat = 0; seat < ThirteenSession::kSeats; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        const bool shown = revealed(seat);
        const std::optional<CP::Arrangement>& set = arrangementOf(game, at);
        const std::optional<Thirteen::Special> special = specialOf(game, at);
        const bool foul = shown && set && Thirteen::isFoul(*set, special);
        const QString name = seatName(seat);
        const QString tag = seatTag(game, shown, seat);
        const QString note = seatNote(game, shown, seat);
        // The text to be spoken replaces the Chinese note with words in the interface language. A
        // note stands for either a special hand or a foul, so without a special it can only be
        // "Foul".
        QStringList spoken{name};
        if (!tag.isEmpty()) spoken << tag;
        if (!note.isEmpty()) spoken << (special ? qs(Thirteen::title(*special)) : text("Foul"));
        out.append(QVariantMap{
            {QStringLiteral("name"), name},
            {QStringLiteral("tag"), tag},
            {QStringLiteral("tagBad"), seatTagBad(game, seat)},
            {QStringLiteral("revealed"), shown},
            {QStringLiteral("placeholder"), !set.has_value()},
            {QStringLiteral("board"), set ? cpBoardList(*set) : placeholderBoard()},
            {QStringLiteral("faceDown"), !(set && shown)},
            {QStringLiteral("foul"), foul},
            {QStringLiteral("note"), note},
            {QStringLiteral("noteBad"), !special && foul},
            {QStringLiteral("spoken"), spoken.join(QStringLiteral(", "))},
        });
    }
    return out;
}

// Adds up seat 0's points in this row against seats 1 to 3: 1, -1 and 1 make 1. Duels that are
// absent or lack three row values are passed over. If none counts, the answer is nothing rather
// than 0, which keeps an undecided row apart from an even one.
std::optional<std::int64_t> ThirteenTableModel::rowResult(const Thirteen::Settlement& result, CP::Row row) {
    if (result.duels.empty()) return std::nullopt;
    const auto index = static_cast<std::size_t>(CP::rowRaw(row));
    std::optional<std::int64_t> sum;
    const auto& mine = result.duels[0];
    for (std::size_t seat = 1; seat < mine.size() && seat < 4; ++seat) {
        const auto& duel = mine[seat];
        if (!duel || duel->rows.size() != 3) continue;
        sum = sum.value_or(0) + duel->rows[index];
    }
    return sum;
}

// A special hand wins by itself, so the order of its rows is of no account and they are not
// dimmed. Other rows dim when they are not filled 3/5/5 or are out of order.
bool ThirteenTableModel::rowsDim(const ThirteenGame& game, const CP::Arrangement& rows) {
    if (specialOf(game, 0)) return false;
    return foulByValue(rows);
}

// hasRoom() is not told how many cards are picked, so a highlighted row may still refuse them; the
// session's tapRow() decides.
bool ThirteenTableModel::rowHighlight(CP::Row row) const {
    return arranging() && !session()->selected().empty() && session()->rows().hasRoom(row);
}

QVariantList ThirteenTableModel::rows() const {
    QVariantList out;
    if (!session()) return out;
    const bool showdown = session()->stage() == ThirteenSession::Stage::showdown;
    const bool dim = showdown && rowsDim(session()->game(), session()->rows());
    const auto& settled = session()->game().result;
    // The row results add up all three opponents, so they wait until every seat is revealed; shown
    // earlier they would tell of hands still face down. The test for a result also guards the
    // dereference in the loop.
    const bool marked = showdown && allRevealed() && settled;
    for (const CP::Row row : CP::kAllRows) {
        const std::optional<std::int64_t> result = marked ? rowResult(*settled, row) : std::nullopt;
        out.append(QVariantMap{
            {QStringLiteral("cards"), cpCardList(session()->rows().row(row))},
            {QStringLiteral("highlight"), rowHighlight(row)},
            {QStringLiteral("dim"), dim},
            {QStringLiteral("result"), result ? QVariant(static_cast<qlonglong>(*result)) : QVariant()},
        });
    }
    return out;
}

// A watched table goes through the arranging stage too, but its rows belong to a computer player
// and take no taps.
bool ThirteenTableModel::rowsInteractive() const { return arranging() && !watched(); }

QString ThirteenTableModel::rulesLine() const {
    if (!arranging()) return {};
    // The foul is looked at first, so its warning takes the place of the line about a special
    // hand.
    if (session()->rowsFoul())
        return text("These rows are a foul (倒水): the back must beat the middle and the middle the front.");
    const ThirteenGame& game = session()->game();
    if (!game.specials.empty() && game.specials[0]) {
        const Thirteen::Special special = *game.specials[0];
        return text("Special hand: %1 · %2. It wins by itself; confirm when ready.")
            .arg(qs(Thirteen::title(special)), qs(std::string(Thirteen::chineseTitle(special))));
    }
    return {};
}

// True in just the case where rulesLine() gives the foul text, so the line about a special hand
// does not get the warning look.
bool ThirteenTableModel::rulesWarning() const { return arranging() && session()->rowsFoul(); }

// ---- The bottom panel ---------------------------------------------------------------

QString ThirteenTableModel::statusText() const {
    if (!session()) return {};
    // The order here is the priority: a notice hides "Thinking…", which hides the text of the
    // stage. Only the arranging stage goes on past the switch.
    if (session()->notice()) return qs(*session()->notice());
    if (session()->thinking()) return text("Thinking…");
    switch (session()->stage()) {
        case ThirteenSession::Stage::waiting: return text("Waiting for the others to set…");
        case ThirteenSession::Stage::showdown: return text("Showdown");
        case ThirteenSession::Stage::arranging: break;
    }
    // While watching nobody here can tap, so the instructions below would make no sense.
    if (watched()) return text("Waiting for the others to set…");
    if (const std::size_t picked = session()->selected().size(); picked > 0)
        return localizedPlural("Tap the row for the %n selected cards.", "Tap the row for the 1 selected card.",
                               static_cast<std::int64_t>(picked));
    return text("Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back.");
}

bool ThirteenTableModel::statusWarning() const { return session() && session()->notice().has_value(); }

// True only with a session, since arranging() requires one. The conditions for clearing,
// auto-setting and confirming test this first and then use session() without a check of their own.
bool ThirteenTableModel::handShown() const { return arranging() && !watched(); }

bool ThirteenTableModel::clearEnabled() const {
    return handShown() && (!session()->selected().empty() || session()->rows().cardCount() > 0);
}

// Off while a search is running, so that a second one is not asked for on top of it.
bool ThirteenTableModel::autoEnabled() const { return handShown() && !session()->thinking(); }

bool ThirteenTableModel::confirmEnabled() const {
    return handShown() && session()->canConfirm() && !session()->thinking();
}

double ThirteenTableModel::handGap() const { return watched() ? 6 : 38; }

// ---- Results ------------------------------------------------------------------------

bool ThirteenTableModel::resultsShown() const {
    // A result alone is not enough: the panel would give away the seats still face down, so it
    // waits for all of them. resultsTitle() relies on this test when it dereferences the result.
    return session() && session()->stage() == ThirteenSession::Stage::showdown && allRevealed() &&
           session()->game().result.has_value();
}

QString ThirteenTableModel::resultsTitle() const {
    if (!resultsShown()) return {};
    return resultsTitle(*session()->game().result, watched(), session()->round());
}

// homeRun is an optional seat. Watching, any seat's home run makes the title; otherwise only seat
// 0's does, and an empty optional does not equal 0. Another seat's home run is then titled by seat
// 0's net like any other round.
QString ThirteenTableModel::resultsTitle(const Thirteen::Settlement& result, bool watched, std::int64_t round) {
    if (watched) return result.homeRun ? text("Home run!") : text("Round %1").arg(round);
    if (result.homeRun == 0) return text("Home run!");
    const int net = result.net.empty() ? 0 : result.net[0];
    if (net > 0) return text("You win the round");
    if (net < 0) return text("You lose the round");
    return text("Even round");
}

// Shows one thing only, in this order: the special hand, the foul, the shots. The shot count takes
// the duels where this seat gained points, so with shots worth 6 and -6 it is 1, and a shot
// suffered is not counted.
QString ThirteenTableModel::scoreDetail(const ThirteenGame& game, int seat) {
    if (seat < 0) return {};
    const auto at = static_cast<std::size_t>(seat);
    const std::optional<Thirteen::Special> special = specialOf(game, at);
    if (special) return qs(Thirteen::title(*special));
    if (const auto& rows = arrangementOf(game, at); rows && Thirteen::isFoul(*rows, special)) return text("Foul");
    int shots = 0;
    if (game.result && at < game.result->duels.size()) {
        for (const auto& duel : game.result->duels[at])
            if (duel && duel->shot && duel->points > 0) ++shots;
    }
    return shots > 0 ? localizedPlural("%n shots", "1 shot", shots) : QString();
}

QVariantList ThirteenTableModel::scoreRows() const {
    QVariantList out;
    if (!session()) return out;
    const auto& result = session()->game().result;
    for (int seat = 0; seat < ThirteenSession::kSeats; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        // The delta is 0 while there is no result. The total is read without a bounds check, so
        // scores() must hold an entry for every seat.
        const int net = result && at < result->net.size() ? result->net[at] : 0;
        out.append(QVariantMap{
            {QStringLiteral("name"), seatName(seat)},
            {QStringLiteral("detail"), scoreDetail(session()->game(), seat)},
            {QStringLiteral("delta"), net},
            {QStringLiteral("total"), static_cast<qlonglong>(session()->scores()[at])},
            {QStringLiteral("highlight"), seat == 0 && !watched()},
        });
    }
    return out;
}

bool ThirteenTableModel::nextRoundShown() const { return resultsShown() && !watched(); }

// ---- Sizes --------------------------------------------------------------------------

double ThirteenTableModel::opponentCardWidth(double tableWidth) { return std::clamp(0.058 * tableWidth, 11.0, 50.0); }

// A table 500 wide gives 41. The least width holds below about 317 and the greatest above about
// 780.
double ThirteenTableModel::rowCardWidth(double tableWidth) { return std::clamp(0.082 * tableWidth, 26.0, 64.0); }

// Grows from the clamped opponent width, so it does not fall below 17.6. A table 500 wide gives
// 1.6 × 29 = 46.4, and the cap of 68 is reached at about 733.
double ThirteenTableModel::watchedCardWidth(double tableWidth) {
    return std::min(1.6 * opponentCardWidth(tableWidth), 68.0);
}

// A screen 390 wide gives 358 ÷ 8.5, about 42. The limits are reached at widths of 287 and 542.
double ThirteenTableModel::handCardWidth(double screenWidth) {
    return std::clamp((screenWidth - 32) / 8.5, 30.0, 60.0);
}

// An empty hand is measured as one card and the height has a floor of 1.4 card widths, so the
// panel does not collapse when the last card leaves the hand.
double ThirteenTableModel::handHeight(int cards, double screenWidth) {
    const double card = handCardWidth(screenWidth);
    return std::max(1.4 * card, fannedHandHeight(std::max(cards, 1), screenWidth - 32, card));
}

// ---- Actions ------------------------------------------------------------------------

void ThirteenTableModel::appear() {
    ThirteenSession* table = session();
    // A running table is left alone, so showing the screen again neither repeats the shuffle nor
    // starts a round over it. A table that disappear() has stopped passes this test and is started
    // again.
    if (!table || (table->isStarted() && !table->isStopped())) return;
    if (shuffleSound_) {
        shuffleSound_();
    } else {
        SoundManager::shared().play(SoundCue::shuffle, 1.0f, 0.0);
    }
    table->startRound();
}

void ThirteenTableModel::disappear() {
    if (session()) session()->stop();
}

void ThirteenTableModel::tapRow(int row) {
    if (!rowsInteractive()) return;
    // An empty text means that the session took the cards. Any other text is the reason for the
    // refusal and becomes the notice, which statusText() puts first.
    const QString refusal = session()->tapRow(row);
    if (!refusal.isEmpty()) session()->setNoticeText(refusal);
}

void ThirteenTableModel::takeBack(const QVariant& card) {
    if (!rowsInteractive() || !card.isValid()) return;
    const Card taken = cpCardFromVariant(card);
    // A rank of 0 stands for no card, so a value that does not describe one is dropped here.
    if (taken.rank == 0) return;
    session()->takeBack(taken);
}

void ThirteenTableModel::clear() {
    if (!clearEnabled()) return;
    // Works in two steps: with cards picked, the first call only drops the picks and leaves the
    // rows alone; the next one empties the rows.
    if (!session()->selected().empty()) {
        session()->setSelected({});
    } else {
        session()->clearRows();
    }
}

void ThirteenTableModel::autoSet() {
    // Passing false leaves the rows that were set for the person to look over and confirm.
    if (autoEnabled()) session()->autoSet(false);
}

void ThirteenTableModel::confirm() {
    // Tested again here because the state may have changed between the drawing of the button and
    // the tap.
    if (!confirmEnabled()) return;
    const QString refusal = session()->confirmRows();
    if (!refusal.isEmpty()) session()->setNoticeText(refusal);
}

void ThirteenTableModel::nextRound() {
    // Goes by the results panel, so the next round cannot be started from here before every seat
    // is revealed, nor while watching.
    if (nextRoundShown()) session()->nextRound();
}

void ThirteenTableModel::sitIn() {
    // Only a watched table has a seat to take over; at the person's own table this does nothing.
    if (session() && watched()) session()->sitIn();
}

}  // namespace zv::ui
