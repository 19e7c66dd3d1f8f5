/*
 * Turns the state of a BlackjackSession into the maps and texts the table screen draws, and passes
 * the player's choices back to it. The readings ask the session when they are called, and
 * setSession() follows its changed signal. While cards are being dealt, dealtCount() decides how
 * many of them dealer() and seats() may show, so the screen fills up card by card although the
 * round already holds them. Without a session the readings are empty, zero or false.
 */
#include "games/twentyone/view/BlackjackTableModel.h"

#include "platform/base/Saturating.h"
#include "platform/base/Text.h"
#include "ui/kit/TableSizes.h"

#include <QLocale>

#include <span>

#include <algorithm>
#include <limits>
#include <string>

namespace zv::ui {

namespace {

using twentyone::BJAction;
using twentyone::BJResult;
using Stage = twentyone::BlackjackStage;

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString num(std::int64_t value) { return QString::number(value); }
QString trq(std::string_view english) { return qs(zv::tr(english)); }
// The arguments go in after the translation, so a language can put its placeholders in another
// order.
QString fill(std::string_view english, std::initializer_list<std::string_view> args) {
    return qs(zv::fillIn(zv::tr(english), args));
}

QVariantMap cardMap(const Card& card, bool faceDown = false) {
    return QVariantMap{{QStringLiteral("rank"), static_cast<int>(card.rank)},
                       {QStringLiteral("suit"), static_cast<int>(card.suit)},
                       {QStringLiteral("faceDown"), faceDown}};
}

// The value of the dealer's up card as the status line names it.
std::int64_t upCardValue(const Card& card) { return twentyone::cardPoints(card); }

// Returns English text that is not yet translated; showHint() passes it through trq().
std::string_view hintText(BJAction action) {
    switch (action) {
        case BJAction::hit: return englishText("Basic strategy says: hit.");
        case BJAction::stand: return englishText("Basic strategy says: stand.");
        case BJAction::doubleDown: return englishText("Basic strategy says: double down.");
        case BJAction::split: return englishText("Basic strategy says: split.");
        case BJAction::surrender: return englishText("Basic strategy says: surrender.");
    }
    return "";
}

// In these two stages seatStake() reads the bets being placed and not the round's hands, other
// players can be shown as choosing, and leaving asks no question.
bool betweenRounds(Stage stage) { return stage == Stage::betting || stage == Stage::settled; }

}  // namespace

BlackjackTableModel::BlackjackTableModel(QObject* parent) : CardTableModel(parent) {}

// Nothing is announced when replaceSession() returns false. A null session is allowed: there is
// nothing to follow then, but both signals still go out so that the screen reads the empty values.
void BlackjackTableModel::setSession(BlackjackSession* session) {
    if (!replaceSession(session)) return;
    if (session) follow(session, &BlackjackSession::changed);
    emit sessionChanged();
    emit changed();
}

void BlackjackTableModel::appear() {
    if (session()) session()->start();
}

void BlackjackTableModel::disappear() {
    if (session()) session()->stop();
}

// Seat 1, the middle of the three, is the player's own, but not at a table that is only being
// watched.
bool BlackjackTableModel::seatIsOwn(std::int64_t seat) const {
    return seat == 1 && session() && !session()->isWatching() && !watched();
}

// Counts how often the seat occurs among the first dealt() entries of the deal order; dealer()
// passes -1 for the dealer. If the order is 0, 1, 2, -1, 0 and so on, then after 5 cards seat 0
// has two and the dealer one. Outside the dealing stage the largest value means no limit, so
// callers have to cap it by the cards there are.
std::int64_t BlackjackTableModel::dealtCount(std::int64_t seat) const {
    if (!session() || !session()->round()) return 0;
    if (session()->stage() != Stage::dealing) return std::numeric_limits<std::int64_t>::max();
    const auto& order = session()->round()->dealOrder;
    // The clamp keeps the end of the counted range inside the deal order, whatever count the
    // session reports.
    const auto upTo = static_cast<std::size_t>(std::clamp<std::int64_t>(session()->dealt(), 0,
                                                                        static_cast<std::int64_t>(order.size())));
    return std::count(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(upTo), seat);
}

std::int64_t BlackjackTableModel::seatStake(std::int64_t seat) const {
    if (!session() || seat < 0 || seat >= BlackjackSession::kSeats) return 0;
    const auto index = static_cast<std::size_t>(seat);
    if (betweenRounds(session()->stage())) {
        const auto& ready = session()->readyFlags();
        const auto& bets = session()->bets();
        // A bet shows as a stake only once its seat is ready; until then the seat reads 0.
        return index < ready.size() && index < bets.size() && ready[index] ? bets[index] : 0;
    }
    const auto& round = session()->round();
    if (!round || index >= round->seats.size()) return 0;
    std::int64_t sum = 0;
    // After a split the seat's hands are added up, so bets of 10 and 20 give 30. The sum stops at
    // the limit of the type and does not overflow.
    for (const auto& hand : round->seats[index].hands) sum = saturatingAdd(sum, hand.bet);
    return sum;
}

// A soft hand that can still change shows both values: an ace and a six read "7/17". Once the hand
// is finished, or at 21, only the higher value is left.
QString BlackjackTableModel::totalText(const twentyone::HandTotal& total, bool finished) {
    if (total.soft && total.total < 21 && !finished) return num(total.total - 10) + QLatin1Char('/') + num(total.total);
    return num(total.total);
}

double BlackjackTableModel::cardWidth(double areaWidth, double areaHeight, bool largeCards) {
    // A share of the felt, but only so large that the rules printed under the
    // dealer's cards keep their place above the side seats' columns (centred
    // 0.71 of the way down, their tops 0.63 w + 56 above that); the cards
    // under the dealer end 0.84 d + 1.45 w + 12 down, and the rules need 44
    // points with their margins, 8 more for the rounding of text heights.
    const double wanted = std::min(0.085 * areaWidth, 0.1 * areaHeight);
    // The room solved for the card width w. The 2.08 is 0.63 + 1.45, and the 120 is 56 + 12 + 44 +
    // 8 from the distances above, so a change to the layout has to change both. A felt of 800 by
    // 500 has a dealer of 180 and room for (355 - 151.2 - 120) / 2.08, about 40.3, which is less
    // than the wanted 50.
    const double room = (0.71 * areaHeight - 0.84 * dealerSize(areaWidth, areaHeight) - 120) / 2.08;
    // A felt with no room for the rules still gets cards of 40, or 0.085 of a
    // narrow felt's width.
    const double least = std::min(40.0, 0.085 * areaWidth);
    // The least width wins over the room, and the large-card factor is applied after both. The
    // outer clamp then holds the result between 24 and 64 in every case.
    return std::clamp(std::max(least, std::min(wanted, room)) * largeCardFactor(largeCards), 24.0, 64.0);
}

double BlackjackTableModel::dealerSize(double areaWidth, double areaHeight) {
    // 0.3 of the width up to 170, and on a tall felt up to 0.36 of its height.
    return std::clamp(std::min(0.3 * areaWidth, std::max(170.0, 0.36 * areaHeight)), 110.0, 220.0);
}

// As the amount carries its own minus, only the winning texts write a sign.
QString BlackjackTableModel::resultLabel(const BJResult& result) {
    const std::string net = std::to_string(result.net);
    switch (result.outcome) {
        case BJResult::Outcome::blackjack: return fill("BLACKJACK +%1", {net});
        case BJResult::Outcome::win: return fill("WIN +%1", {net});
        case BJResult::Outcome::push: return trq("PUSH");
        case BJResult::Outcome::lose: return fill("LOSE %1", {net});
        case BJResult::Outcome::bust: return fill("BUST %1", {net});
        case BJResult::Outcome::surrender: return fill("SURRENDER %1", {net});
    }
    return {};
}

QVariantMap BlackjackTableModel::dealer() const {
    QVariantMap out;
    if (!session() || !session()->round()) return out;
    const auto& round = *session()->round();
    const std::int64_t o = dealtCount(-1);
    const bool dealing = session()->stage() == Stage::dealing;
    // During the deal the deal order sets how many cards are out; afterwards the session's own
    // count does, which lets the dealer's cards appear one at a time.
    const std::int64_t shown = dealing ? o : session()->dealerShown();
    const std::int64_t count = static_cast<std::int64_t>(round.dealer.size());
    const std::int64_t visible = std::clamp<std::int64_t>(shown, 0, count);
    // The hole card stays down until the round has revealed it and the session has shown two
    // cards. The second test keeps it covered when the round is already ahead of the screen.
    const bool holeDown = round.holeHidden || session()->dealerShown() < 2;
    // Keeps a place for the hole card. After the deal o is the largest value, so with only one
    // card shown there are still two slots: the up card and a back.
    const std::int64_t slotCount = std::max(visible, std::min<std::int64_t>(o, 2));
    QVariantList cards;
    for (std::int64_t i = 0; i < slotCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The back is sent with rank and suit 0 and not with the real card, so the hidden face
        // does not reach the view.
        if (i == 1 && holeDown) {
            cards.append(QVariantMap{{QStringLiteral("faceDown"), true}, {QStringLiteral("rank"), 0},
                                     {QStringLiteral("suit"), 0}});
        } else if (i < count && (!dealing || i < o)) {
            cards.append(cardMap(round.dealer[index]));
        }
    }
    out.insert(QStringLiteral("cards"), cards);
    // No total is shown before the dealer's first card has landed.
    if (o >= 1 && count > 0) {
        // With the hole card down only the up card counts, so the total cannot betray it.
        // Otherwise the total follows the cards shown and grows with each one.
        const std::size_t upTo = holeDown ? 1 : static_cast<std::size_t>(std::max<std::int64_t>(visible, 1));
        const auto total = twentyone::handTotal(std::span<const Card>(round.dealer.data(), std::min(upTo, round.dealer.size())));
        // Done drawing, and every card turned.
        const bool finished = round.phase.is(twentyone::BlackjackRound::Phase::Kind::settled) && !holeDown &&
                              !dealing && visible >= count;
        out.insert(QStringLiteral("total"), totalText(total, finished));
        out.insert(QStringLiteral("totalDim"), holeDown);
    }
    return out;
}

QVariantList BlackjackTableModel::seats() const {
    QVariantList out;
    if (!session()) return out;
    const auto& names = session()->names();
    const auto& ready = session()->readyFlags();
    const auto& isBot = session()->seatIsBot();
    const Stage stage = session()->stage();
    const auto& round = session()->round();
    // There is an entry for each seat of the table, even an empty one. The names, flags and
    // results are separate lists that may be shorter than the table, hence the size tests before
    // they are read.
    for (std::int64_t seat = 0; seat < BlackjackSession::kSeats; ++seat) {
        const auto index = static_cast<std::size_t>(seat);
        const bool own = seatIsOwn(seat);
        const bool acting = stage == Stage::playing && round && round->phase.is(twentyone::BlackjackRound::Phase::Kind::playing) &&
                            round->phase.seat == seat;
        const QString name = index < names.size() ? qs(names[index]) : QString();
        QVariantList hands;
        if (round && index < round->seats.size()) {
            const std::int64_t dealt = dealtCount(seat);
            const auto& seatHands = round->seats[index].hands;
            const auto& results = session()->resultsBySeat();
            for (std::size_t k = 0; k < seatHands.size(); ++k) {
                const auto& hand = seatHands[k];
                // During the deal this is the number of cards the seat has received so far. Later
                // dealtCount() returns the largest value and the hand's own size decides.
                const std::size_t visible = std::min<std::size_t>(
                    hand.cards.size(), static_cast<std::size_t>(std::max<std::int64_t>(dealt, 0)));
                QVariantList cards;
                for (std::size_t i = 0; i < visible; ++i) cards.append(cardMap(hand.cards[i]));
                QVariantMap view;
                view.insert(QStringLiteral("cards"), cards);
                view.insert(QStringLiteral("active"), acting && round->phase.hand == static_cast<std::int64_t>(k));
                // There is room for one tag, and a doubled hand takes it before a surrendered one.
                view.insert(QStringLiteral("tag"), hand.doubled ? QStringLiteral("×2")
                                                   : hand.surrendered ? trq("SURR") : QString());
                if (visible > 0) {
                    const auto total = twentyone::handTotal(std::span<const Card>(hand.cards.data(), visible));
                    // Both cards must be visible, so "BJ" does not appear before the second card
                    // has been dealt. A 21 made after a split is an ordinary total.
                    const bool natural = !hand.fromSplit && hand.cards.size() == 2 && visible == 2 && total.total == 21;
                    // No further card: the hand is done, or the round has
                    // gone on to the dealer.
                    const bool finished = visible == hand.cards.size() &&
                                          (hand.isDone() || stage == Stage::dealer || stage == Stage::settled);
                    view.insert(QStringLiteral("total"), natural ? trq("BJ") : totalText(total, finished));
                    view.insert(QStringLiteral("totalKind"), natural ? QStringLiteral("blackjack")
                                                             : total.total > 21 ? QStringLiteral("bust")
                                                                                : QStringLiteral("plain"));
                }
                // A result is shown only for a hand with a stake, and only when the session holds
                // one at the same position.
                if (stage == Stage::settled && hand.bet > 0 && index < results.size() && k < results[index].size()) {
                    const BJResult& result = results[index][k];
                    view.insert(QStringLiteral("result"), resultLabel(result));
                    view.insert(QStringLiteral("resultTone"), qs(std::string(twentyone::outcomeText(result.outcome))));
                }
                hands.append(view);
            }
        }
        // Marks another person at the table who has not settled on a bet yet: a named seat that is
        // neither a computer player nor the player's own.
        const bool choosing = betweenRounds(stage) && !own && index < isBot.size() && !isBot[index] &&
                              index < ready.size() && !ready[index] && !name.isEmpty();
        std::int64_t stake = seatStake(seat);
        // Once the round is settled, seatStake() reports the bet for the next round; for the
        // player's own seat that is left out here.
        if (own && stage == Stage::settled) stake = 0;
        out.append(QVariantMap{{QStringLiteral("name"), name},
                               {QStringLiteral("isMe"), own},
                               {QStringLiteral("acting"), acting},
                               {QStringLiteral("stake"), static_cast<double>(stake)},
                               {QStringLiteral("choosing"), choosing},
                               {QStringLiteral("hands"), hands}});
    }
    return out;
}

// The first text that applies wins: a notice, then waiting for a seat, then watching, and only
// then the stage of the round. A notice therefore covers everything else for as long as the
// session keeps it.
QString BlackjackTableModel::statusText() const {
    if (!session()) return {};
    const BlackjackSession& s = *session();
    if (s.notice()) return qs(*s.notice());
    if (s.seatQueued()) return trq("You sit down at the next round.");
    if (s.isWatching()) return trq("You are watching");
    const auto& round = s.round();
    const bool playingPhase = round && round->phase.is(twentyone::BlackjackRound::Phase::Kind::playing);
    // Reads through round, so it may be called only when playingPhase is true. A negative seat
    // becomes a huge index in the cast, fails the size test and leaves the name empty.
    auto decidingName = [&]() -> QString {
        const auto seat = static_cast<std::size_t>(round->phase.seat);
        const QString name = seat < s.names().size() ? qs(s.names()[seat]) : QString();
        return qs(zv::fillIn(zv::tr("%1 is deciding…"), {name.toStdString()}));
    };
    // A watched table has no player to address, so its texts avoid "you", and a settled round
    // shows no text.
    if (watched()) {
        switch (s.stage()) {
            case Stage::betting:
            case Stage::dealing: return trq("Dealing…");
            case Stage::insurance: return trq("Insurance?");
            case Stage::playing: return playingPhase ? decidingName() : QString();
            case Stage::dealer: return trq("The dealer plays");
            case Stage::settled: return {};
        }
        return {};
    }
    switch (s.stage()) {
        case Stage::betting:
            return s.canRefill() ? trq("Out of chips. Take a refill.") : trq("Tap chips to bet, then Deal.");
        case Stage::dealing: return trq("Dealing…");
        case Stage::insurance:
            return trq("The dealer shows an ace. Insurance costs half your bet and pays 2 to 1.");
        case Stage::playing: {
            // The phase's hand number is used only while a hand is being played, and a negative
            // one is read as 0.
            const auto hand = static_cast<std::size_t>(std::max<std::int64_t>(0, playingPhase ? round->phase.hand : 0));
            // A guest's round comes from its host: read only what is there.
            if (s.isMyTurn() && playingPhase && !round->dealer.empty() && round->seats.size() > 1 &&
                hand < round->seats[1].hands.size()) {
                const auto& seat = round->seats[1];
                const auto& cards = seat.hands[hand].cards;
                const std::string total = std::to_string(twentyone::handTotal(cards).total);
                const std::string up = std::to_string(upCardValue(round->dealer.front()));
                // The hand is numbered only after a split, counting from 1: at index 1 with 15
                // against a ten the text is "Hand 2: you have 15 against a 10".
                if (seat.hands.size() < 2) return fill("You have %1 against a %2", {total, up});
                return fill("Hand %1: you have %2 against a %3", {std::to_string(hand + 1), total, up});
            }
            return playingPhase ? decidingName() : QString();
        }
        case Stage::dealer: return trq("The dealer plays");
        case Stage::settled: {
            std::int64_t net = 0;
            // The hands of a split are added together, so +10 and -10 come to 0 and read as a
            // push.
            for (const auto& result : s.results()) net = saturatingAdd(net, result.net);
            if (net > 0)
                return qs(zv::trPlural("You won %n chips. Deal again?", "You won 1 chip. Deal again?", net));
            if (net < 0) {
                // Negating the lowest 64-bit value would overflow, so that loss is given as the
                // largest value instead.
                const std::int64_t lost = net == std::numeric_limits<std::int64_t>::min()
                                              ? std::numeric_limits<std::int64_t>::max()
                                              : -net;
                return qs(zv::trPlural("You lost %n chips. Deal again?", "You lost 1 chip. Deal again?", lost));
            }
            return trq("Push. Deal again?");
        }
    }
    return {};
}

// True exactly when statusText() shows a notice, so the warning look and the text go together.
bool BlackjackTableModel::statusWarning() const { return session() && session()->notice().has_value(); }

qint64 BlackjackTableModel::chips() const { return session() && session()->chips() ? session()->chips()->chips() : 0; }

QString BlackjackTableModel::subtitle() const {
    if (!session()) return {};
    // The shoe is put together first because a watched table shows nothing else; the chips belong
    // to the player.
    const std::string shoe = zv::trPlural("%n cards in the shoe", "1 card in the shoe", session()->cardsLeft());
    if (watched()) return qs(shoe);
    // One count to a text: the chips and the shoe are translated apart.
    const std::string chipsText =
        zv::fillIn(zv::trPlural("%1 chips", "%1 chip", chips()), {QLocale().toString(chips()).toStdString()});
    return qs(chipsText + " · " + shoe);
}

// Names the set of controls the screen shows under the table; the empty string means none.
// Watching is tested before waiting, so a watcher gets "blank" and not "waiting" between rounds.
QString BlackjackTableModel::controls() const {
    if (!session() || watched()) return {};
    const BlackjackSession& s = *session();
    switch (s.stage()) {
        case Stage::betting:
        case Stage::settled:
            if (s.isWatching()) return QStringLiteral("blank");
            if (s.waitingForOthers()) return QStringLiteral("waiting");
            return QStringLiteral("betting");
        case Stage::insurance:
            // A round is required as well as the offer, because insuranceCost() takes the price
            // from the round and would show 0 without it.
            return s.insuranceOffered() && s.round() ? QStringLiteral("insurance") : QStringLiteral("blank");
        case Stage::dealing:
        case Stage::playing:
        case Stage::dealer: return QStringLiteral("play");
    }
    return {};
}

// The texts come from actionText(), and act() turns the chosen one back with actionFromText(), so
// the screen has to return them unchanged.
QStringList BlackjackTableModel::actions() const {
    QStringList out;
    if (!session() || !session()->isMyTurn()) return out;
    for (BJAction action : session()->myActions()) out.append(qs(std::string(twentyone::actionText(action))));
    return out;
}

// Half the bet of the first hand in seat 1, rounded down: a bet of 15 costs 7. The value is capped
// before it is narrowed to int.
int BlackjackTableModel::insuranceCost() const {
    if (!session() || !session()->round()) return 0;
    const auto& seats = session()->round()->seats;
    if (seats.size() < 2 || seats[1].hands.empty()) return 0;
    return static_cast<int>(std::min<std::int64_t>(seats[1].hands.front().bet / 2, std::numeric_limits<int>::max()));
}

QString BlackjackTableModel::soloLeaveMessage() const {
    return session() ? trq("The chips on the table are lost.") : QString();
}

// Leaving asks only from the deal until the dealer has finished, when the player has chips on the
// table. A watcher has nothing to lose and is not asked.
bool BlackjackTableModel::leaveAsks() const {
    if (!session() || session()->isWatching() || watched()) return false;
    return !betweenRounds(session()->stage());
}

// A text that names no action is ignored. If the session refuses the move, its reason becomes the
// notice that statusText() shows first.
void BlackjackTableModel::act(const QString& action) {
    if (!session()) return;
    const auto parsed = twentyone::actionFromText(action.toStdString());
    if (!parsed) return;
    if (const auto refusal = session()->humanAct(*parsed)) session()->showNotice(qs(*refusal));
}

// The advice appears as a notice in the status line; when the session has none to give, the line
// stays as it is.
void BlackjackTableModel::showHint() {
    if (!session()) return;
    if (const auto advice = session()->hint()) session()->showNotice(trq(hintText(*advice)));
}

void BlackjackTableModel::moreTime() {
    if (session()) session()->moreTime();
}

}  // namespace zv::ui
