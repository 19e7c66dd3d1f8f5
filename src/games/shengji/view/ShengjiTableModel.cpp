/*
 * Turns the state of a ShengjiSession and its ShengjiGame into the texts, flags and lists the
 * table screen shows, and passes the player's choices back to the session. The reading methods
 * compute their answer from the session on each call; the model itself keeps little more than the
 * last phase seen and whether a suggestion is pending. Seat 0 is the near seat, addressed as "you"
 * when the session has a seated player there. Without a session the readings fall back to empty or
 * default values. Actions use the same legal options and picked cards that the readings show.
 */
#include "games/shengji/view/ShengjiTableModel.h"
#include "games/shengji/view/ShengjiReplayModel.h"

#include "records/view/HistoryRows.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/HandSelection.h"
#include "ui/kit/PlayGuideTracker.h"
#include "platform/AppLanguage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace zv::ui {

using shengji::ShengjiGame;
using Phase = ShengjiGame::Phase;
using DeclKind = ShengjiGame::DeclKind;

namespace {

// The English sentence is itself the key of the translation, so rewording one in this file also
// means changing its entry in the translations; without a match Qt returns the English.
QString text(const char* english) { return QCoreApplication::translate("ZanvikCards", english); }

QString qs(const std::string& value) { return QString::fromStdString(value); }
// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

QString levelText(std::int64_t level) { return qs(history::levelRankText(level)); }

QVariantMap pill(const QString& label, const char* symbol, const char* tint) {
    return {{QStringLiteral("text"), label},
            {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
            {QStringLiteral("tint"), QString::fromLatin1(tint)}};
}

QVariantMap row(const QString& label, const QString& value) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

// Both phases accept declarations, so the header, the prompt, the buttons and the countdown treat
// them as one.
bool dealingOrDeclaring(const ShengjiGame& game) {
    return game.phase == Phase::dealing || game.phase == Phase::declaring;
}

// A seat's entry of a four-entry list (hands, names); the views rely on four
// of each, but a short list reads as empty rather than out of range.
template <class List>
const typename List::value_type* entry(const List& list, std::int64_t seat) {
    // The result points into the list itself and is null for a seat the list lacks, so callers
    // test it and use it before the game changes.
    if (seat < 0 || static_cast<std::size_t>(seat) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(seat)];
}

// Takes the cards by value, so sorting them for the screen leaves the order in the game's own
// hands and plays alone.
std::vector<Card> sortedForDisplay(const ShengjiGame& game, std::vector<Card> cards) {
    game.rules().sortForDisplay(cards);
    return cards;
}

// The seat of the banker's team, for a trick's winner: the banker's side
// when there is no banker yet.
bool onBankerSide(const ShengjiGame& game, std::int64_t seat) {
    // Partners sit opposite, so seats of equal parity form a team: with the banker at seat 3, seat
    // 1 is on the banker's side and seats 0 and 2 are the attackers.
    return !game.bankerSeat || (seat % 2) == (*game.bankerSeat % 2);
}

}  // namespace

ShengjiTableModel::ShengjiTableModel(QObject* parent) : ShengjiTableModel(Scheduler::shared(), parent) {}

ShengjiTableModel::ShengjiTableModel(Scheduler& scheduler, QObject* parent) : HandTableModel(scheduler, parent) {}

ShengjiTableModel::~ShengjiTableModel() = default;

void ShengjiTableModel::setSession(ShengjiSession* session) {
    if (session == this->session()) return;
    // Resets the remembered phase so that keptSelection() takes the new session's first phase as a
    // starting point, not as a change.
    lastPhase_ = -1;
    // A suggestion still pending from the old session will be ignored by the callback in hint(),
    // which then leaves the flag as it is. Without this reset the hint button would stay disabled
    // at the new table.
    setHinting(false);
    setRoundSession(session);
    if (session) {
        // The declare line and countdown, the match winner and the more-time
        // offer have signals of their own.
        follow(session, &ShengjiSession::declareChanged);
        follow(session, &ShengjiSession::matchChanged);
        follow<CardRoundSession>(session, &CardRoundSession::moreTimeOfferedChanged);
    }
}

// ---- Reading: the frame -------------------------------------------------------

const ShengjiGame* ShengjiTableModel::game() const { return session() ? &session()->game() : nullptr; }

QString ShengjiTableModel::seatName(std::int64_t seat) const {
    // A seat outside the list, or no session at all, gives an empty name, so callers may pass a
    // seat without checking it first.
    const QStringList names = session() ? session()->namesList() : QStringList();
    return seat >= 0 && seat < names.size() ? names[static_cast<int>(seat)] : QString();
}

QString ShengjiTableModel::title() const {
    // Only the full goal reads "to Ace"; any other goal, and a model without a session, gets the
    // shorter title.
    if (session() && session()->goal() == ShengjiGoal::full) return text("Shengji · to Ace");
    return text("Shengji · to 6");
}

QString ShengjiTableModel::chineseTitle(const QString& languageCode) {
    // Every language code that does not start with zh-Hans gets the traditional characters, and
    // that includes codes that are not Chinese.
    return languageCode.startsWith(QLatin1String("zh-Hans")) ? QStringLiteral("升级 · 拖拉机")
                                                              : QStringLiteral("升級 · 拖拉機");
}

QString ShengjiTableModel::dealLine() const {
    // game() is non-null only while there is a session, so this test, here and in the methods
    // below, also covers the direct uses of session().
    if (!game()) return {};
    return text("Deal %1 · levels %2 – %3")
        .arg(QString::number(session()->dealNumber()), levelText(game()->teamLevel[0]), levelText(game()->teamLevel[1]));
}

QString ShengjiTableModel::guideKey() const {
    if (!game()) return {};
    const ShengjiGame& g = *game();
    // The key joins seven parts of the position, so it differs as soon as one of them does. Each
    // arg() fills the lowest marker still left, which is why the calls must stay in the order of
    // %1 to %7.
    return QStringLiteral("%1-%2-%3-%4-%5-%6-%7")
        .arg(g.turn)
        .arg(g.plays.size())
        .arg(g.playedCards.size())
        .arg(session()->phaseText())
        .arg(g.hands[0].size())
        .arg(session()->isHumanToPlay() ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(session()->heldTrick() ? QStringLiteral("true") : QStringLiteral("false"));
}

QString ShengjiTableModel::phase() const { return session() ? session()->phaseText() : QString(); }

QVariantList ShengjiTableModel::headerPills() const {
    QVariantList out;
    if (!game()) return out;
    const ShengjiGame& g = *game();
    out.append(pill(text("Level %1").arg(levelText(g.level)), "arrow.up.circle.fill", "gold"));
    // While declarations are open the list ends with the declaration pill; the trump, banker and
    // points pills belong to the later phases.
    if (dealingOrDeclaring(g)) {
        if (!g.declaration) {
            out.append(pill(text("No trump yet"), "", "dimWhite"));
            return out;
        }
        const std::int64_t seat = g.declaration->seat;
        // Seat 0 is "you" only with a seated player. At a watched table the same seat is shown by
        // its name.
        const QString who = seat == 0 && session()->isSeatedPlayer() ? text("you") : seatName(seat);
        if (g.declaration->suit) {
            out.append(pill(text("%1 declared by %2").arg(qs(suitSymbol(*g.declaration->suit)), who), "", "lightGold"));
        } else {
            out.append(pill(text("No trump, declared by %1").arg(who), "", "lightGold"));
        }
        return out;
    }
    if (g.trump) {
        out.append(pill(text("Trump %1").arg(qs(suitSymbol(*g.trump))), "", isRed(*g.trump) ? "red" : "lightGold"));
    } else {
        out.append(pill(text("No trump suit"), "", "lightGold"));
    }
    // The points pill depends on the banker too, because without one no side is the attackers yet.
    // It turns red on reaching the target: 75 gives a white "75/80", 80 a red "80/80".
    if (g.bankerSeat) {
        const QString banker = *g.bankerSeat == 0 && session()->isSeatedPlayer()
                                   ? text("Banker: you")
                                   : text("Banker: %1").arg(seatName(*g.bankerSeat));
        out.append(pill(banker, "flag.fill", "white"));
        out.append(pill(QStringLiteral("%1/80").arg(g.attackerPoints), "bolt.fill", g.attackerPoints >= 80 ? "red" : "white"));
    }
    return out;
}

QString ShengjiTableModel::soloLeaveMessage() const { return text("Your progress in the match will be lost."); }

// ---- Reading: the hand ----------------------------------------------------------

QVariantList ShengjiTableModel::myHand() const { return session() ? session()->handCards() : QVariantList(); }

bool ShengjiTableModel::handHidden() const { return session() && session()->isWatching(); }

bool ShengjiTableModel::handEnabled() const {
    // A hand that is hidden, or whose deal is finished, cannot be picked from; in the other phases
    // it can, even when it is not the player's turn.
    return game() && game()->phase != Phase::finished && !handHidden();
}

QVariantList ShengjiTableModel::trumpMarks() const {
    QVariantList out;
    if (!game()) return out;
    const bool hidden = handHidden();
    const ShengjiGame& g = *game();
    // One flag is added per card in the order of ownHand(), so a flag belongs to the card at the
    // same index. A hidden hand keeps its length but has every flag false, which gives nothing
    // away about its cards.
    for (const Card& card : session()->ownHand()) {
        // Ranks above 14 are the jokers. With level 5 and hearts as trump, the marks fall on both
        // kinds of joker, every five and every heart, but not on the King of spades.
        const bool trump = card.rank > 14 || card.rank == g.level || (g.trump && card.suit == *g.trump);
        out.append(!hidden && trump);
    }
    return out;
}

std::vector<Card> ShengjiTableModel::declarableCardList() const {
    std::vector<Card> out;
    if (!game() || !session()->isSeatedPlayer() || !dealingOrDeclaring(*game())) return out;
    const ShengjiGame& g = *game();
    for (const auto& option : g.legalDeclarations(0)) {
        std::optional<Card> card;
        switch (option.kind) {
            case DeclKind::smallJokers: card = Card::smallJoker(); break;
            case DeclKind::bigJokers: card = Card::bigJoker(); break;
            case DeclKind::single:
            case DeclKind::pair:
                // The card is the level card in the option's suit, so a single and a pair in one
                // suit lead to the same card. The search below keeps that card from being listed
                // twice.
                if (option.suit) card = Card{g.level, *option.suit};
                break;
        }
        if (card && std::find(out.begin(), out.end(), *card) == out.end()) out.push_back(*card);
    }
    return out;
}

QVariantList ShengjiTableModel::declarableCards() const { return CardRoundSession::cardList(declarableCardList()); }

QVariantList ShengjiTableModel::declarableFlags() const {
    QVariantList out;
    if (!session()) return out;
    // Cards are compared by value, so when the hand holds both copies of a declarable card, both
    // are flagged.
    const std::vector<Card> glowing = declarableCardList();
    for (const Card& card : session()->ownHand())
        out.append(std::find(glowing.begin(), glowing.end(), card) != glowing.end());
    return out;
}

QStringList ShengjiTableModel::keptSelection(const QStringList& selected, bool handResized) {
    const int phase = game() ? static_cast<int>(game()->phase) : -1;
    // A change of phase drops the whole selection, so cards picked for one purpose, such as
    // burying, are not carried into the next. A remembered value of -1 means no phase has been
    // seen yet and never counts as a change.
    const bool phaseMoved = lastPhase_ >= 0 && phase != lastPhase_;
    lastPhase_ = phase;
    if (phaseMoved) return {};
    // With the hand's size unchanged the picks are returned as they are; the comparison by id is
    // needed only when cards came or went.
    if (!handResized || !session()) return selected;
    // Cards left the hand (or joined it): what is still in it stays picked.
    std::set<std::string> present;
    for (const HandItem& item : HandItem::list(session()->ownHand())) present.insert(item.id);
    QStringList kept;
    for (const QString& id : selected)
        if (present.count(id.toStdString())) kept.append(id);
    return kept;
}

// ---- Reading: the prompt ------------------------------------------------------------

QString ShengjiTableModel::notice() const {
    return session() && session()->notice() ? qs(*session()->notice()) : QString();
}

bool ShengjiTableModel::lastTrick() const {
    if (!game()) return false;
    const ShengjiGame& g = *game();
    // The test for an empty table must come before plays.front() is read, and it also means that
    // the answer is false until someone has led.
    if (g.phase != Phase::playing || g.plays.empty()) return false;
    const auto* leaderHand = entry(g.hands, g.plays.front().seat);
    // The led cards have already left the leader's hand, so an empty hand here means the leader
    // put down everything. The others must then match that number with all they have left.
    return leaderHand && leaderHand->empty();
}

QString ShengjiTableModel::statusText() const {
    if (!game()) return {};
    // A notice from the session outranks every prompt, whatever the phase.
    if (session()->notice()) return qs(*session()->notice());
    const ShengjiGame& g = *game();
    const bool seatedHere = session()->isSeatedPlayer();
    const bool bankerHere = g.bankerSeat && *g.bankerSeat == 0;
    const QString bankerName = g.bankerSeat ? seatName(*g.bankerSeat) : QString();
    switch (g.phase) {
        case Phase::dealing:
        case Phase::declaring: return declareExplainer();
        case Phase::choosingTrump:
            if (session()->isHumanToChooseTrump()) return text("Nobody declared. You are the banker: pick the trump suit.");
            // Reached when seat 0 is the banker but the session is not waiting for the human, so
            // the computer is choosing in the player's place. The kitty and playing phases make
            // the same distinction.
            if (bankerHere && seatedHere) return text("Autopilot is playing for you\u2026");
            return text("%1 is choosing the trump suit\u2026").arg(bankerName);
        case Phase::kitty:
            if (session()->isHumanToBury()) return text("You took the bottom. Put 8 cards back (tap to pick).");
            if (bankerHere && seatedHere) return text("Autopilot is playing for you\u2026");
            return text("%1 is burying the bottom\u2026").arg(bankerName);
        case Phase::playing: {
            // While a finished trick is held on the table the prompt is empty, and
            // trickWinnerText() says who took it.
            if (session()->heldTrick()) return {};
            const bool toPlay = session()->isHumanToPlay();
            if (lastTrick()) {
                return toPlay ? text("Last trick: everyone's cards are shown. All of yours go.")
                              : text("Last trick: everyone's cards are shown.");
            }
            if (toPlay) {
                // When the guide finds the play forced, its notice replaces the general advice
                // below, for leading as well as for following.
                if (guide()) {
                    if (const std::optional<QString> forced = forcedPlayNotice(*guide())) return *forced;
                }
                if (g.plays.empty()) return text("Your lead: a single, pair, tractor, or a throw of top cards");
                // The first play sets how many cards everyone must put down: after a led pair the
                // prompt asks for 2 cards. Reading it is valid because the empty table was handled
                // just above.
                const std::size_t led = g.plays.front().cards.size();
                return localizedPlural("Play %n cards. Follow the suit led if you can.",
                                       "Play 1 card. Follow the suit led if you can.", static_cast<std::int64_t>(led));
            }
            if (g.turn == 0 && seatedHere) return text("Autopilot is playing for you\u2026");
            return text("%1 is thinking\u2026").arg(seatName(g.turn));
        }
        case Phase::finished: return text("Deal over");
    }
    return {};
}

QString ShengjiTableModel::declareExplainer() const {
    if (!game() || !dealingOrDeclaring(*game())) return {};
    const ShengjiGame& g = *game();
    const bool seatedHere = session()->isSeatedPlayer();
    // Whether the player can declare comes from the game's list of legal options, which takes the
    // standing declaration into account; the texts below only choose words for the result.
    const bool canDeclare = seatedHere && !g.legalDeclarations(0).empty();
    const QString level = levelText(g.level);
    if (!g.declaration) {
        return canDeclare ? text("You hold a %1: declare it to name the trump suit.").arg(level)
                          : text("Nobody has declared yet. Anyone holding a %1 may name the trump suit.").arg(level);
    }
    const ShengjiGame::Declaration& made = *g.declaration;
    const QString standing =
        made.suit ? text("%1 is trump").arg(qs(suitSymbol(*made.suit))) : text("No trump");
    // The player's own declaration is handled before canDeclare is looked at, so someone who could
    // still strengthen it is told that it stands and is not invited to overturn it.
    if (made.seat == 0 && seatedHere) return text("%1, declared by you. Others can overturn it with a pair.").arg(standing);
    const QString who = seatName(made.seat);
    // Both values go into one arg() call, which fills the markers in a single pass. With two
    // chained calls, a name containing "%2" would be taken for a marker.
    if (canDeclare) return text("%1 declared. %2. You can overturn it.").arg(who, standing);
    if (made.kind == DeclKind::bigJokers) return text("%1 declared. %2. Nothing beats it.").arg(who, standing);
    return text("%1 declared. %2. Only a higher pair can overturn it.").arg(who, standing);
}

// ---- Reading: the controls --------------------------------------------------------------

QString ShengjiTableModel::controls() const {
    if (!game()) return QStringLiteral("none");
    // The order of the tests decides the bar: a watched table shows its own controls in every
    // phase, before the player's choices are considered.
    if (session()->watch()) return QStringLiteral("watch");
    // The declare bar needs at least one legal option. Without one, dealing and declaring fall
    // through to the phase test below and show no controls.
    if (dealingOrDeclaring(*game()) && !declareButtons().isEmpty()) return QStringLiteral("declare");
    if (session()->isHumanToBury()) return QStringLiteral("bury");
    if (game()->phase != Phase::playing) return QStringLiteral("none");
    // The play bar stays up through the whole playing phase, also during other seats' turns;
    // hintEnabled() and playEnabled() decide which of its buttons respond.
    return QStringLiteral("play");
}

QVariantList ShengjiTableModel::declareButtons() const {
    QVariantList out;
    if (!game() || !session()->isSeatedPlayer()) return out;
    const ShengjiGame& g = *game();
    const bool standing = g.declaration.has_value();
    const QString level = levelText(g.level);
    const auto options = g.legalDeclarations(0);
    for (std::size_t index = 0; index < options.size(); ++index) {
        const auto& option = options[index];
        // Joker options have no suit and leave this text empty. With level 5 and hearts, a single
        // shows "5♥" and a pair "5♥ 5♥".
        const QString card = option.suit ? level + qs(suitSymbol(*option.suit)) : QString();
        QString title;
        QString detail;
        switch (option.kind) {
            case DeclKind::single:
                title = standing ? text("Overturn") : text("Declare");
                detail = card;
                break;
            case DeclKind::pair:
                title = standing ? text("Overturn with a pair") : text("Declare with a pair");
                detail = card + QLatin1Char(' ') + card;
                break;
            case DeclKind::smallJokers:
                title = text("No trump, small jokers");
                detail = QStringLiteral("JK JK");
                break;
            case DeclKind::bigJokers:
                title = text("No trump, big jokers");
                detail = QStringLiteral("JK JK");
                break;
        }
        // The key identifies the option when declare() is called later, while the index is only
        // its place in this list, which may differ once the options have changed.
        out.append(QVariantMap{{QStringLiteral("key"), qs(option.optionKey())},
                               {QStringLiteral("index"), static_cast<int>(index)},
                               {QStringLiteral("title"), title},
                               {QStringLiteral("detail"), detail},
                               {QStringLiteral("style"), option.kind == DeclKind::single ? QStringLiteral("call")
                                                                                          : QStringLiteral("gold")}});
    }
    return out;
}

int ShengjiTableModel::pickedCount() const { return static_cast<int>(selectedCardList().size()); }

QString ShengjiTableModel::buryText() const {
    return text("Bury %1/%2").arg(pickedCount()).arg(static_cast<int>(shengji::kKittySize));
}

// The count must match exactly, so picking one card too many makes the button unavailable just as
// one too few does.
bool ShengjiTableModel::buryReady() const { return pickedCount() == static_cast<int>(shengji::kKittySize); }

// A pending suggestion blocks a second request until the answer arrives or the session changes.
bool ShengjiTableModel::hintEnabled() const { return session() && session()->isHumanToPlay() && !hinting_; }

bool ShengjiTableModel::clearEnabled() const { return !selected().isEmpty(); }

// Any pick enables the button here, legal or not; playable() is the method that asks the game's
// rules about particular cards.
bool ShengjiTableModel::playEnabled() const { return session() && session()->isHumanToPlay() && pickedCount() > 0; }

bool ShengjiTableModel::moreTimeOffered() const { return session() && session()->moreTimeOffered(); }

bool ShengjiTableModel::playable(const std::vector<Card>& cards) const {
    return game() && game()->checkPlay(cards, 0) == shengji::PlayCheck::acceptable;
}

bool ShengjiTableModel::chooserShown() const { return session() && session()->isHumanToChooseTrump(); }

QVariantList ShengjiTableModel::chooserSuits() {
    QVariantList out;
    for (const Suit suit : kAllSuits) {
        out.append(QVariantMap{{QStringLiteral("suit"), static_cast<int>(suitRaw(suit))},
                               {QStringLiteral("symbol"), qs(suitSymbol(suit))},
                               {QStringLiteral("red"), isRed(suit)}});
    }
    return out;
}

// ---- Reading: the table area ----------------------------------------------------------

QVariantList ShengjiTableModel::seatPlates() const {
    QVariantList out;
    if (!game()) return out;
    const ShengjiGame& g = *game();
    // Starts at seat 1 because seat 0 is the near hand, which has its own readings.
    for (std::int64_t seat = 1; seat < shengji::kSeats; ++seat) {
        bool turn = false;
        // No plate is marked during the pause on a finished trick, although the game's turn may
        // already name the next leader.
        if (g.phase == Phase::playing) turn = g.turn == seat && !session()->heldTrick();
        // Burying is the banker's work, so the mark follows the banker and not the turn. A missing
        // banker compares equal to no seat.
        if (g.phase == Phase::kitty) turn = g.bankerSeat == seat;
        const auto* hand = entry(g.hands, seat);
        out.append(QVariantMap{
            {QStringLiteral("seat"), static_cast<int>(seat)},
            {QStringLiteral("name"), seatName(seat)},
            {QStringLiteral("cardsLeft"), hand ? static_cast<int>(hand->size()) : 0},
            {QStringLiteral("isTurn"), turn},
            {QStringLiteral("tag"), g.bankerSeat == seat ? text("BANKER") : QString()},
            {QStringLiteral("detail"), seat == 2 ? text("Your partner") : QString()},
        });
    }
    return out;
}

QVariantList ShengjiTableModel::trickShown() const {
    QVariantList out;
    if (!game()) return out;
    const ShengjiGame& g = *game();
    const auto& held = session()->heldTrick();
    // A held trick takes precedence over the game's current plays, so the finished cards stay in
    // view with their winner until the session lets go of them.
    const std::vector<shengji::SJRules::Play>& plays = held ? held->plays : g.plays;
    std::optional<std::int64_t> winner;
    if (held) {
        winner = held->winner;
    } else if (!g.plays.empty()) {
        // In an unfinished trick this is the seat winning so far, so the highlight can move as
        // further cards are played. The rules are asked only when there is at least one play.
        winner = g.rules().trickWinner(g.plays);
    }
    for (const auto& play : plays) {
        out.append(QVariantMap{
            {QStringLiteral("seat"), static_cast<int>(play.seat)},
            {QStringLiteral("cards"), CardRoundSession::cardList(sortedForDisplay(g, play.cards))},
            {QStringLiteral("highlighted"), winner == play.seat},
        });
    }
    return out;
}

bool ShengjiTableModel::trickWinnerShown() const { return session() && session()->heldTrick().has_value(); }

QString ShengjiTableModel::trickWinnerText() const {
    if (!trickWinnerShown()) return {};
    const std::int64_t winner = session()->heldTrick()->winner;
    if (winner == 0 && session()->isSeatedPlayer()) return text("You take it");
    return text("%1 takes it").arg(seatName(winner));
}

int ShengjiTableModel::trickPoints() const {
    return trickWinnerShown() ? static_cast<int>(session()->heldTrick()->points) : 0;
}

QString ShengjiTableModel::trickBadge() const {
    // At least one point implies a held trick, and with it a session and a game, so the next line
    // can read them without further tests.
    if (trickPoints() < 1) return {};
    return onBankerSide(*game(), session()->heldTrick()->winner) ? QStringLiteral("banker") : QStringLiteral("attackers");
}

QString ShengjiTableModel::trickBadgeText() const {
    const QString badge = trickBadge();
    if (badge.isEmpty()) return {};
    const QString points = QString::number(trickPoints());
    // Only points for the attackers carry a plus, since theirs is the running total in the header.
    // With the banker at seat 1, a trick of 15 shows "+15" when seat 2 wins it and "15" when seat
    // 3 does.
    return badge == QLatin1String("attackers") ? QStringLiteral("+%1").arg(points) : points;
}

bool ShengjiTableModel::countdownShown() const { return game() && dealingOrDeclaring(*game()); }

bool ShengjiTableModel::dealing() const { return game() && game()->phase == Phase::dealing; }

int ShengjiTableModel::dealtCards() const { return game() ? static_cast<int>(game()->dealt) : 0; }

QString ShengjiTableModel::dealingText() const {
    if (!dealing()) return {};
    // The total of 100 is four hands of 25 cards; the remaining 8 of the two decks' 108 cards form
    // the bottom.
    return text("Dealing\u2026 %1/100").arg(game()->dealt);
}

QString ShengjiTableModel::lastCallText() const {
    if (!game() || game()->phase != Phase::declaring) return {};
    const std::optional<std::int64_t> seconds = session()->declareSecondsLeft();
    // Without a running countdown the line shows the same call and leaves out the seconds.
    if (!seconds) return text("Last chance to declare");
    return text("Last chance to declare · %1s").arg(*seconds);
}

QString ShengjiTableModel::declareLine() const {
    if (!countdownShown()) return {};
    return session()->declareLineText();
}

QVariantList ShengjiTableModel::openHands() const {
    QVariantList out;
    if (!game()) return out;
    const ShengjiGame& g = *game();
    for (std::int64_t seat = 1; seat < shengji::kSeats; ++seat) {
        const auto* hand = entry(g.hands, seat);
        out.append(QVariantMap{
            {QStringLiteral("seat"), static_cast<int>(seat)},
            {QStringLiteral("name"), seatName(seat)},
            {QStringLiteral("cards"),
             CardRoundSession::cardList(hand ? sortedForDisplay(g, *hand) : std::vector<Card>{})},
        });
    }
    return out;
}

// ---- Reading: the deal summary -------------------------------------------------------

bool ShengjiTableModel::summaryShown() const {
    // Both conditions are needed: the session decides when the settlement may be shown, and the
    // outcome is what levelsRows() fills the card from.
    return session() && session()->hasSettlement() && game()->outcome.has_value();
}

bool ShengjiTableModel::ourTeamWon() const { return game() && game()->outcome && game()->outcome->winningTeam == 0; }

bool ShengjiTableModel::matchOver() const { return session() && session()->matchWinner().has_value(); }

bool ShengjiTableModel::replayOffered() const {
    return summaryShown() && ShengjiReplayModel::recordingWatchable(session());
}

QString ShengjiTableModel::summaryIcon() const {
    return ourTeamWon() ? QStringLiteral("trophy.fill") : QStringLiteral("flag.checkered");
}

QString ShengjiTableModel::summaryTitle() const {
    if (!session()) return {};
    // The match result outranks the deal's. Team 0 is the near side, seats 0 and 2, so a winner of
    // 0 is announced as "you".
    if (matchOver()) return *session()->matchWinner() == 0 ? text("You win the match!") : text("They win the match");
    return ourTeamWon() ? text("Your team wins the deal") : text("Their team wins the deal");
}

QVariantList ShengjiTableModel::levelsRows() const {
    QVariantList out;
    if (!game() || !game()->outcome) return out;
    const ShengjiGame::Outcome& outcome = *game()->outcome;
    const QString points = QString::number(outcome.attackerPoints);
    out.append(row(text("Attackers' points"),
                   outcome.bonusPoints >= 1 ? text("%1  (%2 from the bottom)").arg(points).arg(outcome.bonusPoints)
                                            : points));
    out.append(row(text("Banker side"), outcome.bankerHeld ? text("held on") : text("was broken")));
    // A deal can end without a gain for either side; the row then says so and names no team.
    if (outcome.levelsGained < 1) {
        out.append(row(text("Levels"), text("no change")));
    } else {
        const QStringList labels = session()->partnerLabels();
        const QString label = outcome.winningTeam >= 0 && outcome.winningTeam < labels.size()
                                  ? labels[static_cast<int>(outcome.winningTeam)]
                                  : QString();
        out.append(row(label, localizedPlural("+%n levels", "+1 level", outcome.levelsGained)));
    }
    out.append(row(text("Levels now"),
                   text("%1 (you) · %2 (them)").arg(levelText(outcome.teamLevel[0]), levelText(outcome.teamLevel[1]))));
    // Once the match is won there is no further deal, so the next banker's row is left out.
    if (!matchOver()) {
        const bool mine = outcome.nextBanker == 0 && session()->isSeatedPlayer();
        out.append(row(text("Next banker"), mine ? text("You") : seatName(outcome.nextBanker)));
    }
    return out;
}

QString ShengjiTableModel::bottomNote() const {
    if (!game() || game()->bonusPoints < 1) return {};
    const std::int64_t worth = shengji::cardPoints(game()->bottom);
    // Also protects the division below from a bottom without points.
    if (worth < 1) return {};
    // The bonus is the bottom's worth times 2 × the cards of the winning
    // play's largest part: 2 for a single, 4 for a pair, 8 or 12 for tractors.
    const std::int64_t times = game()->bonusPoints / worth;
    if (times == 2)
        return localizedPlural("The bottom was worth %n points: doubled by the last trick.",
                               "The bottom was worth 1 point: doubled by the last trick.", worth);
    // The plural helper fills in the worth for %n and leaves %1 for the arg() that follows, so
    // both markers must survive in each translation.
    return localizedPlural("The bottom was worth %n points, multiplied by %1 by the last trick.",
                           "The bottom was worth 1 point, multiplied by %1 by the last trick.", worth)
        .arg(times);
}

QString ShengjiTableModel::summaryButtonText() const {
    if (!showsNextButton()) return text("Waiting for the host\u2026");
    return matchOver() ? text("New Match") : text("Next Deal");
}

// Only a guest waits for the host; with no session the button is shown.
bool ShengjiTableModel::showsNextButton() const { return !(session() && session()->isGuest()); }

// ---- Actions -------------------------------------------------------------------------

void ShengjiTableModel::declare(const QString& key) {
    if (!game() || !session()->isSeatedPlayer()) return;
    const std::string wanted = key.toStdString();
    // The key is looked up among the options legal now, not those on show when the button was
    // drawn. If the option has been overtaken in the meantime, the tap does nothing.
    for (const auto& option : game()->legalDeclarations(0)) {
        if (option.optionKey() != wanted) continue;
        session()->declare(option);
        return;
    }
}

void ShengjiTableModel::chooseTrump(int suit) {
    // The number arrives from the screen, so values outside the accepted range are dropped before
    // they reach the session.
    if (!session() || suit < -1 || suit > 3) return;
    session()->chooseTrumpSuit(suit);
}

void ShengjiTableModel::setHinting(bool hinting) {
    // An unchanged value emits nothing, so setSession() can reset the flag without causing
    // needless updates.
    if (hinting_ == hinting) return;
    hinting_ = hinting;
    emit hintingChanged();
    emit changed();
}

void ShengjiTableModel::hint() {
    if (!session() || hinting_) return;
    // The flag is raised before the session is asked. If the answer came back within the call and
    // the order were reversed, the flag would be set after its reset and stay on.
    setHinting(true);
    QPointer<ShengjiTableModel> self(this);
    QPointer<ShengjiSession> asked(session());
    session()->suggest([self, asked](std::optional<std::vector<Card>> cards) {
        // The answer may come after the model or the session is gone, or after another session
        // took over. It is then ignored entirely, flag included, because the flag may by now
        // belong to a request made to the new session.
        if (!self || !asked || self->session() != asked) return;
        self->setHinting(false);
        // The ids are worked out from the hand as it is when the answer arrives. An answer without
        // cards leaves the player's own selection alone.
        if (cards) self->setSelected(selectionList(HandItem::idsForCards(*cards, asked->ownHand())));
    });
}

QString ShengjiTableModel::bury() {
    if (!session()) return {};
    const std::optional<std::string> problem = session()->buryPicked(selectedCardList());
    // A refusal returns its text and keeps the picks, so the player can correct them. The
    // selection is cleared only after the session accepts, and an empty result means success.
    if (problem) return qs(*problem);
    clear();
    return {};
}

void ShengjiTableModel::moreTime() {
    if (session()) session()->moreTime();
}

void ShengjiTableModel::nextDeal() {
    // Picks from the finished deal are dropped before the new hand is dealt.
    clear();
    if (session()) session()->startNextDeal();
}

// ---- Layout numbers -----------------------------------------------------------------

double ShengjiTableModel::handCardWidth(double columnWidth, int cards) {
    const double room = columnWidth - 24;
    // The hand is measured as one full card plus half a card for each further one, counting at
    // most 17. A column of 390 with 25 cards gives 366 / (1 + 0.5 × 16), about 40.7. With 10 cards
    // the result is about 66.5 and is cut to 54. In a narrow column the lower limit of 40 wins,
    // even if the row then needs more room.
    const int k = cards < 3 ? 1 : std::min(cards, 17) - 1;
    return std::clamp(room / (1 + 0.5 * k), 40.0, 54.0);
}

// The width follows the area between its limits: 400 gives 30, 200 is raised to 20 and 600 is cut
// to 32.
double ShengjiTableModel::miniCardWidth(double areaWidth) { return std::clamp(0.075 * areaWidth, 20.0, 32.0); }

QPointF ShengjiTableModel::trickPoint(int seat, double width, double height, double cardWidth) {
    const double c = cardWidth;
    switch (seat) {
        case 0: return {0.5 * width, height - 0.7 * c - 24};
        // Seats 1 and 3 mirror each other around the middle. With a width of 400 and cards of 30
        // they stand at 150 and 250. At a width of 300 the inner limit applies and gives 126 and
        // 174, which keeps each at least 0.8 card widths from the centre line.
        case 1: return {std::min(1.8 * c + 96, 0.5 * width - 0.8 * c), 0.5 * height + 8};
        case 2: return {0.5 * width, 0.7 * c + 124};
        case 3: return {std::max(0.5 * width + 0.8 * c, width - 96 - 1.8 * c), 0.5 * height + 8};
        default: return {0.5 * width, 0.5 * height};
    }
}

}  // namespace zv::ui
