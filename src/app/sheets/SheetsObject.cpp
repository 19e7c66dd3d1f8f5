/*
 * Collects figures from the stores and hands them to QML as maps, lists and finished texts in the
 * interface language. Store signals and language changes meet in bump, whose counter makes the
 * bindings that read it evaluate again. One table, statTabList, drives the tabs, the played and
 * won figures and the rows by game, so these agree on order and content. Counts leave as doubles,
 * the number type of QML, and pass through whole() before they are added or formatted again. The
 * settings part maps stored values onto the options on offer, with a default for unknown ones.
 */
#include "app/sheets/SheetsObject.h"

#include "app/sheets/SheetFigures.h"
#include "app/venue/VenueRoom.h"
#include "core/Achievements.h"
#include "core/CardGames.h"
#include "core/Cosmetics.h"
#include "core/Difficulty.h"
#include "core/Levels.h"
#include "platform/AppLanguage.h"
#include "platform/Preferences.h"
#include "platform/base/Saturating.h"
#include "platform/base/Text.h"
#include "records/HandHistory.h"
#include "records/ReplayStore.h"
#include "stores/CardGameStore.h"
#include "stores/CasinoStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

namespace zv {

namespace {

// The key under which the choice is saved; with another key, choices already saved would no longer
// be found.
const QString kDealerChoiceKey = QStringLiteral("zvc.dealerWho");
const QString kToday = QStringLiteral("today");

// Passes the length along, since a string_view need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// The pattern is translated before the arguments go in, so a translation may place %1 and %2 in
// another order.
QString filled(const char* pattern, std::initializer_list<std::string_view> args) {
    return QString::fromStdString(fillIn(tr(pattern), args));
}

// A QML number as a whole 64-bit value: rounded, NaN as 0, inside ±9.2e18.
std::int64_t whole(double value) {
    // Needed before the clamp: NaN compares false with both bounds, so it would pass through and
    // reach llround, which has no defined result for it.
    if (std::isnan(value)) return 0;
    // The bounds lie just inside the 64-bit limit of about 9.22e18, so llround cannot overflow; an
    // infinity ends up on a bound.
    return static_cast<std::int64_t>(std::llround(std::clamp(value, -9.2e18, 9.2e18)));
}

// "—" before the first game, else "12 of 30 · 40%".
QString playedLine(std::int64_t played, std::int64_t won) {
    if (played <= 0) return QStringLiteral("—");
    const QLocale locale;
    // The parameters come as played, won, but the text names the won games first.
    return filled("%1 of %2 · %3", {locale.toString(static_cast<qlonglong>(won)).toStdString(),
                                     locale.toString(static_cast<qlonglong>(played)).toStdString(),
                                     zv::winRateText(played, won).toStdString()});
}

QVariantMap option(const QVariant& value, const QString& label) {
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}

// One tab of the statistics sheet. A tab without a title must have at least one kind, because
// tabTitle then takes the title of the first. `kinds` is empty for the overview and for Hold'em,
// whose figures do not come from the card-game records.
struct StatTab {
    const char* key;
    const char* title;  // for the tabs of one kind: none, the kind's own title
    std::vector<CardGameKind> kinds;
};

// The order here is the order of the tabs and of the overview's rows. The table is built once and
// never changes, so the pointers findTab returns stay valid. Titles are held in English and
// translated at each call of tabTitle, which lets them follow a language change.
const std::vector<StatTab>& statTabList() {
    static const std::vector<StatTab> tabs = {
        {"overview", englishText("Overview"), {}},
        {"holdem", englishText("Texas Hold'em"), {}},
        {"blackjack", nullptr, {CardGameKind::blackjack}},
        {"shengji", nullptr, {CardGameKind::shengji}},
        {"douDizhu", nullptr, {CardGameKind::douDizhu}},
        {"bigTwo", nullptr, {CardGameKind::bigTwo}},
        {"thirteen", nullptr, {CardGameKind::thirteen}},
        {"pineapple", nullptr, {CardGameKind::pineapple}},
        {"solitaire",
         englishText("Solitaire"),
         {CardGameKind::solitaire, CardGameKind::freecell, CardGameKind::spider}},
    };
    return tabs;
}

// Null for an unknown key; playedAndWon then reports zeros.
const StatTab* findTab(const QString& key) {
    for (const StatTab& tab : statTabList())
        if (key == QLatin1String(tab.key)) return &tab;
    return nullptr;
}

// Matches by prefix, so a longer code that begins with "zh-Hans" counts as simplified too.
bool simplifiedChinese() { return Localization::shared().currentLanguageCode().startsWith(QLatin1String("zh-Hans")); }

QString tabTitle(const StatTab& tab) {
    if (tab.title) return localized(tab.title);
    return QString::fromStdString(title(tab.kinds.front()));
}

// The overview is no game, so it repeats its interface title. Hold'em has no kind to ask, and the
// solitaire tab covers three games, where the first kind's name would stand for just one of them;
// both names are therefore written out here. The other tabs have exactly one kind.
QString tabChinese(const StatTab& tab) {
    const std::string_view key = tab.key;
    if (key == "overview") return tabTitle(tab);
    if (key == "holdem") return simplifiedChinese() ? QStringLiteral("德州扑克") : QStringLiteral("德州撲克");
    if (key == "solitaire") return simplifiedChinese() ? QStringLiteral("纸牌接龙") : QStringLiteral("紙牌接龍");
    return qs(chineseTitle(tab.kinds.front(), Localization::shared().currentLanguageCode().toStdString()));
}

// Works for felts, card backs and avatar frames alike: each needs overloads of rawValue, title and
// unlockLevel. The entries keep the order of the list passed in.
template <typename Item>
QVariantList cosmeticList(const Item& all) {
    QVariantList out;
    for (auto item : all)
        out << QVariantMap{{QStringLiteral("raw"), qs(rawValue(item))},
                           {QStringLiteral("title"), QString::fromStdString(title(item))},
                           {QStringLiteral("level"), unlockLevel(item)}};
    return out;
}

}  // namespace

// The shared store is only asked for where the caller left a pointer null, so a caller can supply
// some stores and leave the rest.
SheetsObject::SheetsObject(SheetStores stores, QObject* parent)
    : QObject(parent),
      stats_(stores.stats ? stores.stats : &StatsStore::shared()),
      casino_(stores.casino ? stores.casino : &CasinoStore::shared()),
      cardGames_(stores.cardGames ? stores.cardGames : &CardGameStore::shared()),
      progress_(stores.progress ? stores.progress : &ProgressStore::shared()),
      hands_(stores.hands ? stores.hands : &HandHistoryStore::shared()),
      replays_(stores.replays ? stores.replays : &ReplayStore::shared()) {
    connect(stats_, &StatsStore::statsChanged, this, &SheetsObject::bump);
    connect(casino_, &CasinoStore::chipsChanged, this, &SheetsObject::bump);
    connect(casino_, &CasinoStore::peakChipsChanged, this, &SheetsObject::bump);
    connect(cardGames_, &CardGameStore::recordsChanged, this, &SheetsObject::bump);
    connect(progress_, &ProgressStore::dataChanged, this, &SheetsObject::bump);
    connect(hands_, &HandHistoryStore::changed, this, &SheetsObject::bump);
    // The texts are put together at each call, so after a language change it is enough that the
    // bindings ask again.
    connect(&Localization::shared(), &Localization::languageChanged, this, &SheetsObject::bump);
}

// Called by the QML engine to make the singleton. A context property that is not set, or holds an
// object of another type, comes out of the casts as null, and the constructor then takes the
// shared store. The hand history and the replays are left null here, so they are the shared ones.
SheetsObject* SheetsObject::create(QQmlEngine* qmlEngine, QJSEngine*) {
    SheetStores stores;
    if (qmlEngine) {
        QQmlContext* context = qmlEngine->rootContext();
        const auto object = [context](const char* name) {
            return context->contextProperty(QString::fromLatin1(name)).value<QObject*>();
        };
        stores.stats = qobject_cast<StatsStore*>(object("stats"));
        stores.casino = qobject_cast<CasinoStore*>(object("casino"));
        stores.cardGames = qobject_cast<CardGameStore*>(object("cardGames"));
        stores.progress = qobject_cast<ProgressStore*>(object("progress"));
    }
    return new SheetsObject(stores);
}

void SheetsObject::bump() {
    // Raised before the signal, so bindings that evaluate during the emit already read the new
    // number.
    ++revision_;
    emit revisionChanged();
}

// The QPointer turns null when its store is destroyed, for instance a context object that goes
// before this one. The shared store then answers instead of a dangling pointer.
StatsStore& SheetsObject::stats() const { return stats_ ? *stats_ : StatsStore::shared(); }
CasinoStore& SheetsObject::casino() const { return casino_ ? *casino_ : CasinoStore::shared(); }
CardGameStore& SheetsObject::cardGames() const { return cardGames_ ? *cardGames_ : CardGameStore::shared(); }
ProgressStore& SheetsObject::progress() const { return progress_ ? *progress_ : ProgressStore::shared(); }
// hands_ and replays_ are plain pointers without that fallback: a store passed in for them must
// outlive this object.
HandHistoryStore& SheetsObject::hands() const { return *hands_; }
ReplayStore& SheetsObject::replays() const { return *replays_; }

// ---- Settings ------------------------------------------------------------------------------

QString SheetsObject::dealerChoice() const {
    const std::optional<QString> stored = Preferences::standard().string(kDealerChoiceKey);
    // A stored empty text reads the same as no stored value.
    return stored && !stored->isEmpty() ? *stored : kToday;
}

void SheetsObject::setDealerChoice(const QString& choice) {
    // Equality alone is not enough to skip the write: with nothing stored, dealerChoice() already
    // answers "today", and choosing "today" must still store it.
    if (choice == dealerChoice() && Preferences::standard().contains(kDealerChoiceKey)) return;
    // Stored before the signal, because listeners read the choice back through dealerChoice().
    Preferences::standard().setString(kDealerChoiceKey, choice.isEmpty() ? kToday : choice);
    emit dealerChoiceChanged();
}

QVariantList SheetsObject::languages() const {
    QVariantList out;
    for (AppLanguage language : kAllAppLanguages) {
        const QString code = qs(rawValue(language));
        // The value is the raw code that shownLanguage also returns, so a view can match the two.
        // A language without a display name is labelled "System".
        QVariantMap row = option(code, displayName(language).value_or(localized("System")));
        // Each language's own name in its own Han forms, whatever the interface language.
        if (language == AppLanguage::zhHans || language == AppLanguage::zhHant || language == AppLanguage::ja ||
            language == AppLanguage::ko)
            row.insert(QStringLiteral("family"), QStringLiteral("Noto Sans CJK ") + hanFace(code));
        out << row;
    }
    return out;
}

// The values are the raw numbers that shownDifficulty returns, so its result matches one of these
// rows.
QVariantList SheetsObject::difficultyOptions() const {
    return {option(difficultyRaw(Difficulty::easy), localized("Friendly")),
            option(difficultyRaw(Difficulty::normal), localized("Regular")),
            option(difficultyRaw(Difficulty::hard), localized("Sharp"))};
}

QVariantList SheetsObject::paceOptions() const {
    QVariantList out;
    for (auto speed : {SettingsStore::Speed::slow, SettingsStore::Speed::normal, SettingsStore::Speed::fast})
        out << option(static_cast<int>(speed), SettingsStore::label(speed));
    return out;
}

// The labels are tied to kClockChoices by position, 120 being "2 minutes": a change to that array
// needs the same change here.
QVariantList SheetsObject::clockOptions() const {
    return {option(kClockChoices[0], localized("30 seconds")), option(kClockChoices[1], localized("60 seconds")),
            option(kClockChoices[2], localized("2 minutes"))};
}

QString SheetsObject::difficultyBlurb(int raw) const {
    // An unknown number becomes normal before the switch, and normal leaves the switch for the
    // text at the end.
    switch (difficultyFromRaw(raw).value_or(Difficulty::normal)) {
        case Difficulty::easy: return localized("Loose, makes mistakes. Good for learning.");
        case Difficulty::hard: return localized("Careful about odds, bluffs when it pays.");
        case Difficulty::normal: break;
    }
    return localized("Solid, mixed styles.");
}

// Going from raw to enum and back leaves a known value as it is and turns an unknown one into
// normal. shownPace and shownLanguage work the same way, with normal and system as their defaults.
int SheetsObject::shownDifficulty(int raw) const {
    return difficultyRaw(difficultyFromRaw(raw).value_or(Difficulty::normal));
}

int SheetsObject::shownPace(int raw) const {
    return static_cast<int>(SettingsStore::speedFromRaw(raw).value_or(SettingsStore::Speed::normal));
}

int SheetsObject::shownClock(int seconds) const { return clockChoice(seconds); }

QString SheetsObject::shownLanguage(const QString& raw) const {
    return qs(rawValue(appLanguageFromRaw(raw.toStdString()).value_or(AppLanguage::system)));
}

int SheetsObject::replayCount() const {
    // Held until the size has been read, so a change made under the same mutex cannot happen
    // halfway through.
    std::lock_guard<std::mutex> hold(replays().lock());
    // Capped before the cast, as a size_t can exceed what an int holds.
    return static_cast<int>(std::min<std::size_t>(replays().all().size(), std::numeric_limits<int>::max()));
}

int SheetsObject::unstarredHandCount() const {
    return static_cast<int>(std::min<std::size_t>(hands().unstarredCount(), std::numeric_limits<int>::max()));
}

// The save comes after the records are replaced, so that the empty list is what gets saved.
void SheetsObject::clearHistory() {
    replays().deleteAll();
    hands().setRecords({});
    hands().save();
}

// The play-style figures are not reset here: they are worked out from the recorded hands, which
// clearHistory empties.
void SheetsObject::resetStatistics() {
    stats().reset();
    cardGames().reset();
    casino().reset();
}

void SheetsObject::resetProgress() { progress().reset(); }

// ---- Statistics ------------------------------------------------------------------------------

QVariantList SheetsObject::statTabs() const {
    QVariantList out;
    for (const StatTab& tab : statTabList()) {
        QStringList kinds;
        // These raw values are what gameRecord, kindTitle and kindChinese take as their argument.
        for (CardGameKind kind : tab.kinds) kinds << qs(rawValue(kind));
        out << QVariantMap{{QStringLiteral("key"), QString::fromLatin1(tab.key)},
                           {QStringLiteral("title"), tabTitle(tab)},
                           {QStringLiteral("chinese"), tabChinese(tab)},
                           {QStringLiteral("kinds"), kinds}};
    }
    return out;
}

// Hold'em is read from the statistics store, a card-game tab from the records of its kinds. The
// solitaire tab adds up three: 10, 5 and 3 played give 18. The overview has no kinds and an
// unknown key no tab, so both give zeros.
QVariantMap SheetsObject::playedAndWon(const QString& key) const {
    std::int64_t played = 0;
    std::int64_t won = 0;
    if (const StatTab* tab = findTab(key)) {
        if (key == QLatin1String("holdem")) {
            played = stats().handsPlayed();
            won = stats().handsWon();
        }
        for (CardGameKind kind : tab->kinds) {
            const CardGameRecord record = cardGames().record(kind);
            played = saturatingAdd(played, record.played);
            won = saturatingAdd(won, record.won);
        }
    }
    // A double holds whole numbers exactly up to 2^53, about 9.0e15; larger counts lose their last
    // digits.
    return {{QStringLiteral("played"), static_cast<double>(played)}, {QStringLiteral("won"), static_cast<double>(won)}};
}

// Adds up the tabs through playedAndWon. Each card game in the table belongs to one tab, so none
// is counted twice.
QVariantMap SheetsObject::totals() const {
    std::int64_t played = 0;
    std::int64_t won = 0;
    for (const StatTab& tab : statTabList()) {
        if (std::string_view(tab.key) == "overview") continue;
        const QVariantMap figures = playedAndWon(QString::fromLatin1(tab.key));
        played = saturatingAdd(played, whole(figures.value(QStringLiteral("played")).toDouble()));
        won = saturatingAdd(won, whole(figures.value(QStringLiteral("won")).toDouble()));
    }
    return {{QStringLiteral("played"), static_cast<double>(played)}, {QStringLiteral("won"), static_cast<double>(won)}};
}

// Gives "—" for the overview and for unknown keys, because playedAndWon reports 0 played for them.
QString SheetsObject::tabLine(const QString& tab) const {
    const QVariantMap figures = playedAndWon(tab);
    return playedLine(whole(figures.value(QStringLiteral("played")).toDouble()),
                      whole(figures.value(QStringLiteral("won")).toDouble()));
}

QVariantList SheetsObject::byGameRows() const {
    QVariantList out;
    for (const StatTab& tab : statTabList()) {
        const QString key = QString::fromLatin1(tab.key);
        if (key == QLatin1String("overview")) continue;
        // Takes in Hold'em, which has no kinds, as well as the tabs of one game; for these the row
        // key and the tab key are the same.
        if (tab.kinds.size() <= 1) {
            out << QVariantMap{{QStringLiteral("key"), key},
                               {QStringLiteral("tab"), key},
                               {QStringLiteral("title"), tabTitle(tab)},
                               {QStringLiteral("chinese"), tabChinese(tab)},
                               {QStringLiteral("line"), tabLine(key)}};
            continue;
        }
        const std::string language = Localization::shared().currentLanguageCode().toStdString();
        for (CardGameKind kind : tab.kinds) {
            const CardGameRecord record = cardGames().record(kind);
            // Here the two keys differ: the row is keyed by its game, while `tab` still names the
            // shared tab, "solitaire".
            out << QVariantMap{{QStringLiteral("key"), qs(rawValue(kind))},
                               {QStringLiteral("tab"), key},
                               {QStringLiteral("title"), QString::fromStdString(title(kind))},
                               {QStringLiteral("chinese"), qs(chineseTitle(kind, language))},
                               {QStringLiteral("line"), playedLine(record.played, record.won)}};
        }
    }
    return out;
}

// An unknown raw value gives an empty text, here and in kindChinese.
QString SheetsObject::kindTitle(const QString& kind) const {
    const std::optional<CardGameKind> parsed = cardGameKindFromRaw(kind.toStdString());
    return parsed ? QString::fromStdString(title(*parsed)) : QString();
}

QString SheetsObject::kindChinese(const QString& kind) const {
    const std::optional<CardGameKind> parsed = cardGameKindFromRaw(kind.toStdString());
    return parsed ? qs(chineseTitle(*parsed, Localization::shared().currentLanguageCode().toStdString())) : QString();
}

QVariantMap SheetsObject::gameRecord(const QString& kind) const {
    const std::optional<CardGameKind> parsed = cardGameKindFromRaw(kind.toStdString());
    // An unknown kind never reaches the store; a default record takes its place.
    const CardGameRecord record = parsed ? cardGames().record(*parsed) : CardGameRecord{};
    return {{QStringLiteral("played"), static_cast<double>(record.played)},
            {QStringLiteral("won"), static_cast<double>(record.won)},
            {QStringLiteral("points"), static_cast<double>(record.points)},
            {QStringLiteral("bestPoints"), static_cast<double>(record.bestPoints)}};
}

// The zv:: is needed here and in signedText: without it the name would find this member first, and
// the call would repeat itself without end.
QString SheetsObject::winRateText(double played, double won) const { return zv::winRateText(whole(played), whole(won)); }

QString SheetsObject::signedText(double value) const { return zv::signedText(whole(value)); }

QString SheetsObject::grouped(double value) const { return QLocale().toString(static_cast<qlonglong>(whole(value))); }

QString SheetsObject::handsWonText() const {
    const std::int64_t played = stats().handsPlayed();
    const std::int64_t won = stats().handsWon();
    // Shows 0 when winRatePercent gives no value.
    const int percent = winRatePercent(played, won).value_or(0);
    return grouped(static_cast<double>(won)) + QStringLiteral("  (") + QString::number(percent) + QStringLiteral("%)");
}

QString SheetsObject::bestFinishText() const {
    // A place of 0 or below stands for no finish to show.
    if (stats().bestPlace() <= 0) return QStringLiteral("—");
    return filled("Place %1 of %2",
                  {std::to_string(stats().bestPlace()), std::to_string(stats().bestPlacePlayers())});
}

QVariantMap SheetsObject::playStyle() const {
    const PlayStyleStats figures = playStyleStats(hands().records());
    QVariantList rows;
    // Takes the English label and translates it, so the calls below pass the untranslated text.
    const auto row = [&rows](const char* label, const QString& value) {
        rows << QVariantMap{{QStringLiteral("label"), localized(label)}, {QStringLiteral("value"), value}};
    };
    // The same limit of 10 hands as in playStyleVerdict; the two must change together, or the rows
    // would appear beside the request to play more hands.
    if (figures.hands >= 10) {
        const QLocale locale;
        row(englishText("Hands analysed"), locale.toString(static_cast<qlonglong>(figures.hands)));
        row(englishText("Hands you play"), ratePercentText(figures.vpipRate));
        row(englishText("Raise before the flop"), ratePercentText(figures.pfrRate));
        row(englishText("See the flop"), ratePercentText(figures.sawFlopRate));
        row(englishText("Raises per call after the flop"),
            figures.raisesPerCall ? ratioText(*figures.raisesPerCall) : QStringLiteral("—"));
        const int showdownPercent = static_cast<int>(std::llround(figures.showdownWinRate * 100.0));
        // The second figure is the number of showdowns, not of wins: 2 won of 3 reads "67% of 3".
        // Without showdowns the rate is 0, and a dash is shown rather than a misleading 0%.
        row(englishText("Showdowns won"), figures.showdowns == 0
                                 ? QStringLiteral("—")
                                 : filled("%1 of %2", {percentText(showdownPercent, locale).toStdString(),
                                                       std::to_string(figures.showdowns)}));
    }
    return {{QStringLiteral("hands"), static_cast<double>(figures.hands)},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("verdict"), playStyleVerdict(figures)}};
}

// ---- Rewards and style -----------------------------------------------------------------------

QVariantMap SheetsObject::levelLines() const {
    // XP below zero counts as zero, so both the level and the line start from a valid amount.
    const std::int64_t xp = std::max<std::int64_t>(0, progress().xp());
    const LevelProgress level = levelProgress(xp);
    const QLocale locale;
    // `span` less `into` is what the next level still needs: 120 into a span of 300 leaves 180.
    // The next level's number is worked out in 64 bits, so adding one cannot overflow an int.
    QVariantMap out{{QStringLiteral("level"), level.level},
                    {QStringLiteral("xpLine"),
                     filled("%1 XP in all · %2 to level %3",
                            {locale.toString(static_cast<qlonglong>(xp)).toStdString(),
                             locale.toString(static_cast<qlonglong>(level.span - level.into)).toStdString(),
                             std::to_string(static_cast<std::int64_t>(level.level) + 1)})}};
    // At the last title there is no next one, and the key is left out of the map instead of being
    // set empty.
    if (const std::optional<int> next = nextLevelTitle(levelTitleIndex(level.level)))
        out.insert(QStringLiteral("nextRank"),
                   filled("Next rank: %1, at level %2",
                          {levelTitleName(*next), std::to_string(levelTitleFirstLevel(*next))}));
    const Belt belt = beltForLevel(level.level);
    if (belt != Belt::black) {
        // The dereference relies on the raw numbers of the belts being consecutive with black as
        // the last: each belt below black then has a successor. A belt added above black would
        // need the test changed.
        const Belt next = *beltFromRaw(beltRaw(belt) + 1);
        out.insert(QStringLiteral("nextBelt"),
                   QVariantMap{{QStringLiteral("text"), filled("Next belt: %1, at level %2",
                                                               {beltName(next), std::to_string(beltFirstLevel(next))})},
                               {QStringLiteral("belt"), beltRaw(next)}});
    }
    return out;
}

QVariantList SheetsObject::upcoming(int count) const {
    QVariantList out;
    for (const UpcomingUnlock& item : upcomingUnlocks(levelForXP(progress().xp()))) {
        // Tested before the append, so a count of 0 or less gives an empty list. The unlocks come
        // sorted by level, so the ones kept are the nearest.
        if (out.size() >= count) break;
        out << QVariantMap{{QStringLiteral("level"), item.level},
                           {QStringLiteral("label"), item.label},
                           {QStringLiteral("levelText"), filled("Level %1", {std::to_string(item.level)})}};
    }
    return out;
}

QVariantList SheetsObject::achievements() const {
    QVariantList out;
    const auto& earned = progress().data().achievements;
    for (const Achievement& entry : Achievement::all())
        out << QVariantMap{{QStringLiteral("id"), qs(entry.id)},
                           {QStringLiteral("title"), QString::fromStdString(Achievement::title(entry.id))},
                           {QStringLiteral("detail"), QString::fromStdString(Achievement::detail(entry.id))},
                           {QStringLiteral("icon"), qs(entry.icon)},
                           {QStringLiteral("earned"), earned.count(entry.id) > 0}};
    return out;
}

// Counts catalogue entries rather than the size of the stored collection: a stored id that the
// catalogue lacks is left out, and the number agrees with the `earned` flags of achievements().
int SheetsObject::earnedCount() const {
    const auto& earned = progress().data().achievements;
    return static_cast<int>(std::count_if(Achievement::all().begin(), Achievement::all().end(),
                                          [&earned](const Achievement& entry) { return earned.count(entry.id) > 0; }));
}

QString SheetsObject::streakText(double streak) const {
    // Rounded first, so 0.4 still asks to start a streak, while 0.5 counts as one day.
    const std::int64_t days = whole(streak);
    if (days < 1) return localized("Start a streak");
    return localizedPlural("%n-day streak", "1-day streak", days);
}

QVariantList SheetsObject::felts() const { return cosmeticList(kAllFeltStyles); }
QVariantList SheetsObject::cardBacks() const { return cosmeticList(kAllCardBackStyles); }
QVariantList SheetsObject::frames() const { return cosmeticList(kAllAvatarFrames); }

QStringList SheetsObject::avatarSymbols() const {
    return {QStringLiteral("pawprint.fill"), QStringLiteral("hare.fill"),       QStringLiteral("tortoise.fill"),
            QStringLiteral("bird.fill"),     QStringLiteral("cat.fill"),        QStringLiteral("dog.fill"),
            QStringLiteral("fish.fill"),     QStringLiteral("ladybug.fill"),    QStringLiteral("leaf.fill"),
            QStringLiteral("flame.fill"),    QStringLiteral("bolt.fill"),       QStringLiteral("moon.stars.fill"),
            QStringLiteral("crown.fill"),    QStringLiteral("star.fill"),       QStringLiteral("figure.martial.arts"),
            QStringLiteral("mountain.2.fill")};
}

// In C++ the remainder keeps the sign of the dividend, hence the added 8: -3 gives -3, then 5. The
// second remainder brings values that were not negative back into 0 to 7: 11 gives 3, then 11,
// then 3.
int SheetsObject::hueIndex(int stored) const { return ((stored % 8) + 8) % 8; }

}  // namespace zv
