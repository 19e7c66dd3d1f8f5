/*
 * Turns one TableState into the texts and figures a view can draw as they are. The seats are first
 * condensed into a Standing of counts, average and rank, which rankLine then puts into words; the
 * blind and prize texts come from the mode's structure instead and are empty when it has none.
 * tournamentInfo calls all of these and gathers the results in one map, returning early for a cash
 * table. Nothing is kept between calls, so a map goes stale as soon as the state changes.
 */
#include "holdem/view/TournamentInfo.h"

#include "holdem/GameMode.h"
#include "platform/AppLanguage.h"
#include "platform/base/Saturating.h"

#include <QLocale>
#include <QVariantList>

#include <algorithm>

namespace zv::poker {

namespace {

// Grouped as the default locale writes it, so 12500 reads 12,500 in US English, while number()
// below gives bare digits.
QString chips(std::int64_t amount) { return QLocale().toString(static_cast<qint64>(amount)); }
QString number(std::int64_t value) { return QString::number(static_cast<qint64>(value)); }

// The prize multiplier of a jackpot table.
std::optional<std::int64_t> multiplierOf(const TableState& state) {
    // An empty result is what the callers below use to pick the plain prize wording and to leave
    // the tier list empty.
    if (!state.jackpot) return std::nullopt;
    return state.jackpot->multiplier;
}

// The XP pool before the multiplier. The subtitle prints it beside the total from xpPool, so the
// sentence adds up only while both use the same base.
constexpr std::int64_t kJackpotBaseXP = 60;

}  // namespace

// Counting the bet keeps a player's standing from dropping when chips move from stack to bet: 1400
// behind and 100 bet is still 1500.
std::int64_t seatChips(const SeatInfo& seat) { return saturatingAdd(seat.stack, seat.bet); }

// A seat with a place is out of the tournament: it counts towards seatCount but not towards the
// live seats, the average or the ranking.
Standing standing(const TableState& state) {
    Standing out;
    out.seatCount = static_cast<std::int64_t>(state.seats.size());
    std::vector<const SeatInfo*> live;
    for (const SeatInfo& seat : state.seats)
        if (!seat.place) live.push_back(&seat);
    out.liveSeats = static_cast<std::int64_t>(live.size());
    // The average of many large stacks: divide before adding, carrying the
    // remainders, so the sum never has to fit in 64 bits.
    if (!live.empty()) {
        // With 10, 5 and 6 chips, the quotients 3 + 1 + 2 give 6 and the remainders 1 + 2 + 0 give
        // 3, so the average is 6 + 3 / 3 = 7, the same as 21 / 3.
        const auto n = static_cast<std::int64_t>(live.size());
        std::int64_t quotient = 0;
        std::int64_t remainder = 0;
        for (const SeatInfo* seat : live) {
            const std::int64_t c = seatChips(*seat);
            quotient = saturatingAdd(quotient, c / n);
            remainder += c % n;  // |remainder| < n * n, small
        }
        out.average = saturatingAdd(quotient, remainder / n);
    }
    // mySeat is a position in seats here and is matched against seat ids below, so chips and rank
    // describe one seat only where ids equal positions. Without a valid position myChips stays 0.
    if (state.mySeat && *state.mySeat >= 0 && static_cast<std::uint64_t>(*state.mySeat) < state.seats.size())
        out.myChips = seatChips(state.seats[static_cast<std::size_t>(*state.mySeat)]);
    if (state.mySeat) {
        // Equal stacks keep their seat order and still get different ranks: two leaders on 1500
        // each are 1st and 2nd. A player who is out is not in the list, so the rank stays empty.
        std::stable_sort(live.begin(), live.end(),
                         [](const SeatInfo* a, const SeatInfo* b) { return seatChips(*a) > seatChips(*b); });
        for (std::size_t i = 0; i < live.size(); ++i)
            if (live[i]->id == *state.mySeat) out.myRank = static_cast<std::int64_t>(i) + 1;
    }
    return out;
}

QString rankLine(const TableState& state, const Standing& s) {
    // There is no rank for a viewer without a seat or for one already knocked out.
    if (!s.myRank) return {};
    if (state.mode.isCash() && s.seatCount < 2) return {};
    const QString place = QString::fromStdString(ordinalPlace(*s.myRank));
    // An average below one chip is nothing to compare with, so only the place is told.
    if (s.average < 1) return localized("You are %1 in chips.").arg(place);
    // Strictly less: a stack equal to the average falls through to the last sentence.
    if (s.myChips < s.average) return localized("You are %1 in chips · below the average.").arg(place);
    return localized("You are %1 in chips · above the average.").arg(place);
}

QString blindsTimingText(const TableState& state) {
    const auto structure = state.mode.structure();
    if (!structure) return {};
    const std::int64_t hpl = handsPerLevel(*structure);
    // A hand number of 0 is treated as hand 1, so the level is looked up for a hand that exists.
    const int level = state.mode.levelIndex(std::max<std::int64_t>(state.handNumber, 1));
    const auto& schedule = BlindLevel::schedule();
    // One count to a text: the sentences are translated apart, and joined
    // by a space unless the first ends with a full-width stop.
    const QString rise = localizedPlural("They rise every %n hands.", "They rise every hand.", hpl);
    QString when;
    // The last level has no successor, and reading one would run past the end of the schedule.
    if (static_cast<std::size_t>(level) + 1 >= schedule.size()) {
        when = localized("They stay as they are now.");
    } else {
        const BlindLevel next = schedule[static_cast<std::size_t>(level) + 1];
        // Both wordings leave %1 and %2 open, so the next level's blinds are filled in once,
        // below.
        when = state.handsUntilBlinds == 1
                   ? localized("Next hand they go to %1 / %2.")
                   : localizedPlural("In %n hands they go to %1 / %2.", "In 1 hand they go to %1 / %2.",
                                     state.handsUntilBlinds);
        when = when.arg(number(next.small), number(next.big));
    }
    return rise + (rise.endsWith(QChar(0x3002)) ? QString() : QStringLiteral(" ")) + when;
}

QString prizesSubtitle(const TableState& state) {
    const auto structure = state.mode.structure();
    if (!structure) return {};
    const auto seats = static_cast<std::int64_t>(state.seats.size());
    const auto multiplier = multiplierOf(state);
    const std::int64_t pool = xpPool(seats, *structure, multiplier);
    if (!multiplier) return localized("Play-money prizes are XP. %1 XP in all.").arg(number(pool));
    return localized("Jackpot ×%1: the %2 XP pool becomes %3 XP. A spin this big comes up 1 in %4.")
        .arg(number(*multiplier), number(kJackpotBaseXP), number(pool), number(Jackpot::oddsOneIn(*multiplier)));
}

QVariantMap tournamentInfo(const TableState& state) {
    const Standing s = standing(state);
    const bool cash = state.mode.isCash();
    QVariantMap out;
    out[QStringLiteral("title")] = QString::fromStdString(state.mode.title());
    out[QStringLiteral("cash")] = cash;
    // A cash table shows just its number of seats; a tournament shows, say, "4 of 6".
    out[QStringLiteral("playersLeft")] =
        cash ? number(s.seatCount) : localized("%1 of %2").arg(number(s.liveSeats), number(s.seatCount));
    out[QStringLiteral("myChips")] = chips(s.myChips);
    out[QStringLiteral("average")] = chips(s.average);
    out[QStringLiteral("rankLine")] = rankLine(state, s);

    // The cash map ends here without the prize, tier, payout and level keys, so a reader has to
    // check "cash" before using those.
    if (cash) {
        out[QStringLiteral("cashText")] =
            localized("Blinds stay at %1 / %2. Rebuy for %3 when you run out. Nothing is paid out; play as long as you like.")
                .arg(number(state.smallBlind), number(state.bigBlind), chips(kCashStartingChips));
        return out;
    }
    // For a mode that is not cash yet has no structure, the payouts and levels are worked out as
    // standard, while the two subtitles stay empty.
    const TournamentStructure structure = state.mode.structure().value_or(TournamentStructure::standard);
    const auto multiplier = multiplierOf(state);
    const auto seats = static_cast<std::int64_t>(state.seats.size());

    out[QStringLiteral("prizesSubtitle")] = prizesSubtitle(state);
    out[QStringLiteral("jackpot")] = multiplier.has_value();
    QVariantList tiers;
    if (multiplier) {
        // The XP is the multiplier times the base, so a multiplier of 25 gives 25 * 60 = 1500 XP.
        // The note is decided here by the 25 limit, apart from xpPayouts, so a change to who gets
        // paid must be made in both.
        for (const Jackpot::Tier& tier : Jackpot::kTiers)
            tiers.append(QVariantMap{
                {QStringLiteral("multiplier"), tier.multiplier},
                {QStringLiteral("label"), localized("×%1").arg(tier.multiplier)},
                {QStringLiteral("note"), tier.multiplier < 25 ? localized("winner takes all") : localized("top three paid")},
                {QStringLiteral("xp"), localized("%1 XP").arg(number(std::int64_t{tier.multiplier} * kJackpotBaseXP))},
                {QStringLiteral("odds"), localized("1 in %1").arg(Jackpot::oddsOneIn(tier.multiplier))},
                {QStringLiteral("current"), tier.multiplier == *multiplier},
            });
    }
    out[QStringLiteral("tiers")] = tiers;
    QVariantList payouts;
    for (const XpPayout& payout : xpPayouts(seats, structure, multiplier))
        payouts.append(QVariantMap{
            {QStringLiteral("place"), payout.place},
            {QStringLiteral("placeText"), QString::fromStdString(ordinalPlace(payout.place))},
            {QStringLiteral("xp"), localized("+%1 XP").arg(number(payout.xp))},
        });
    out[QStringLiteral("payouts")] = payouts;

    out[QStringLiteral("blindsSubtitle")] = blindsTimingText(state);
    const std::int64_t hpl = handsPerLevel(structure);
    const int current = state.mode.levelIndex(std::max<std::int64_t>(state.handNumber, 1));
    QVariantList levels;
    const auto& schedule = BlindLevel::schedule();
    // Hand ranges are 1-based and follow on without gaps: at 8 hands a level, index 2 is "Level
    // 3", hands 17 to 24. A row that is neither current nor past is still to come.
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i);
        levels.append(QVariantMap{
            {QStringLiteral("label"), localized("Level %1").arg(number(index + 1))},
            {QStringLiteral("blinds"), localized("%1 / %2").arg(number(schedule[i].small), number(schedule[i].big))},
            {QStringLiteral("hands"), localized("hands %1–%2").arg(number(index * hpl + 1), number(index * hpl + hpl))},
            {QStringLiteral("current"), index == current},
            {QStringLiteral("past"), index < current},
        });
    }
    out[QStringLiteral("levels")] = levels;
    return out;
}

}  // namespace zv::poker
