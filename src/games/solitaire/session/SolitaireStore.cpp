/*
 * Turns solitaire records, the deal in progress and the remembered choice of variant and mode into
 * preference values and back. Records are read once, in the constructor, then held in memory and
 * written back as a whole, while deals and choices go to the preferences on each call. A value
 * that cannot be decoded is put on hold, and its key is not written again until the hold reports
 * it kept aside. Without preferences, reads give nothing or the default and writes do nothing.
 */
#include "games/solitaire/session/SolitaireStore.h"

#include "platform/Preferences.h"

#include <array>
#include <utility>

namespace zv {

namespace {

// These texts are what is stored, so changing one makes an already remembered mode read back as
// random.
constexpr std::array<std::pair<SolitaireMode, std::string_view>, 3> kModes{{
    {SolitaireMode::random, "random"},
    {SolitaireMode::winnable, "winnable"},
    {SolitaireMode::daily, "daily"},
}};

// Only data() of the raw value is passed on, so that text must end in a null character.
QString choiceKey(CardGameKind kind, const char* what) {
    return QStringLiteral("zvc.solitaire.") + QString::fromUtf8(rawValue(kind).data()) + QLatin1Char('.') +
           QLatin1String(what);
}

// A count, a time or a score: an integer that is not negative.
std::optional<std::int64_t> countOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // The parser stores non-negative integers as unsigned, so this case comes first:
    // 9223372036854775808 is refused here instead of turning negative in the cast.
    if (it->is_number_unsigned()) {
        if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(it->get<std::uint64_t>());
    }
    const std::int64_t value = it->get<std::int64_t>();
    if (value < 0) return std::nullopt;
    return value;
}

// All five counts must be valid; a single missing, negative or fractional one rejects the whole
// entry.
std::optional<SolitaireRecordEntry> decodeEntry(const nlohmann::json& item) {
    if (!item.is_object()) return std::nullopt;
    const auto wins = countOf(item, "wins");
    const auto played = countOf(item, "played");
    const auto bestSeconds = countOf(item, "bestSeconds");
    const auto bestMoves = countOf(item, "bestMoves");
    const auto bestScore = countOf(item, "bestScore");
    if (!wins || !played || !bestSeconds || !bestMoves || !bestScore) return std::nullopt;
    // The values are matched by position and share one type, so reordering the struct's fields
    // would mix them up without a compile error.
    return SolitaireRecordEntry{*wins, *played, *bestSeconds, *bestMoves, *bestScore};
}

}  // namespace

std::string_view modeText(SolitaireMode mode) noexcept {
    for (const auto& [value, text] : kModes)
        if (value == mode) return text;
    return "random";
}

std::optional<SolitaireMode> solitaireModeFromText(std::string_view text) noexcept {
    for (const auto& [value, name] : kModes)
        if (name == text) return value;
    return std::nullopt;
}

// Counts the win as a played deal too, and flags only strict improvements: with a best of 90
// seconds, another win in 90 sets no time flag.
SolitaireRecordBreaks recordWin(SolitaireRecordEntry& entry, std::int64_t seconds, std::int64_t moves,
                                std::int64_t score) noexcept {
    SolitaireRecordBreaks breaks;
    if (entry.wins < INT64_MAX) ++entry.wins;
    if (entry.played < INT64_MAX) ++entry.played;
    // Zero means no best time yet, so a win in 0 seconds is stored as 1 to keep it from reading as
    // unset.
    if (entry.bestSeconds == 0 || seconds < entry.bestSeconds) {
        entry.bestSeconds = std::max<std::int64_t>(seconds, 1);
        breaks.time = true;
    }
    if (entry.bestMoves == 0 || moves < entry.bestMoves) {
        entry.bestMoves = moves;
        breaks.moves = true;
    }
    if (score > entry.bestScore) {
        entry.bestScore = score;
        breaks.score = true;
    }
    return breaks;
}

std::string solitaireRecordsKey(CardGameKind kind, std::string_view variantKey) {
    return std::string(rawValue(kind)) + "." + std::string(variantKey);
}

std::optional<DecodedSolitaireRecords> decodeSolitaireRecords(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto entries = value.find("entries");
    if (entries == value.end() || !entries->is_object()) return std::nullopt;
    DecodedSolitaireRecords decoded;
    for (const auto& [key, item] : entries->items()) {
        // A bad entry costs only itself; clearing the flag tells the caller that something was
        // left out.
        if (const auto entry = decodeEntry(item))
            decoded.records.entries[key] = *entry;
        else
            decoded.complete = false;
    }
    return decoded;
}

nlohmann::json encodeSolitaireRecords(const SolitaireRecords& records) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, e] : records.entries)
        entries[key] = {{"wins", e.wins},
                        {"played", e.played},
                        {"bestSeconds", e.bestSeconds},
                        {"bestMoves", e.bestMoves},
                        {"bestScore", e.bestScore}};
    return nlohmann::json{{"entries", std::move(entries)}};
}

SolitaireStore::SolitaireStore(Preferences* preferences) : preferences_(preferences) {
    if (!preferences_) return;
    const QString key = QString::fromLatin1(kRecordsKey);
    if (!preferences_->contains(key)) return;
    std::optional<DecodedSolitaireRecords> decoded;
    // With exceptions off, broken text parses to a discarded value, which is no object and so
    // decodes to nothing.
    if (const auto data = preferences_->data(key))
        decoded = decodeSolitaireRecords(nlohmann::json::parse(data->constBegin(), data->constEnd(), nullptr, false));
    if (decoded) records_ = std::move(decoded->records);
    // The next write replaces the whole value, so entries skipped in decoding would be lost unless
    // the stored original is held first.
    if (!decoded || !decoded->complete) unreadableRecords_.hold(*preferences_, key);
}

SolitaireStore& SolitaireStore::shared() {
    static SolitaireStore store(&Preferences::standard());
    return store;
}

void SolitaireStore::writeRecords() {
    // While this refuses, new records live only in memory.
    if (!preferences_ || !unreadableRecords_.keptAside()) return;
    const std::string text = encodeSolitaireRecords(records_).dump();
    preferences_->setData(QString::fromLatin1(kRecordsKey), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

QString SolitaireStore::dealKey(CardGameKind kind) {
    return QStringLiteral("zvc.solitaire.save.") + QString::fromUtf8(rawValue(kind).data()) + QStringLiteral(".v1");
}

// Nothing means no stored deal, while a null value means one exists but cannot be parsed, so the
// caller can keep it aside.
std::optional<nlohmann::json> SolitaireStore::savedDeal(CardGameKind kind) const {
    if (!preferences_) return std::nullopt;
    const auto data = preferences_->data(dealKey(kind));
    if (!data) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(data->constBegin(), data->constEnd(), nullptr, false);
    if (value.is_discarded()) return nlohmann::json();  // present but unreadable: null
    return value;
}

bool SolitaireStore::mayWriteDeal(CardGameKind kind) {
    // Uses find, not the index operator, so that asking does not create a hold for the kind.
    const auto held = unreadableDeals_.find(kind);
    return held == unreadableDeals_.end() || held->second.keptAside();
}

void SolitaireStore::saveDeal(CardGameKind kind, const nlohmann::json& saved) {
    if (!preferences_ || !mayWriteDeal(kind)) return;
    const std::string text = saved.dump();
    preferences_->setData(dealKey(kind), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

void SolitaireStore::clearDeal(CardGameKind kind) {
    // Removal passes the same check as saving, since it too would destroy a deal not yet kept
    // aside.
    if (preferences_ && mayWriteDeal(kind)) preferences_->remove(dealKey(kind));
}

void SolitaireStore::keepDealAside(CardGameKind kind) {
    // Indexing creates the kind's hold on first use; from then on mayWriteDeal consults it.
    if (preferences_) unreadableDeals_[kind].hold(*preferences_, dealKey(kind));
}

// The key is returned as stored, without a check that such a variant exists.
std::optional<std::string> SolitaireStore::rememberedVariant(CardGameKind kind) const {
    if (!preferences_) return std::nullopt;
    const auto text = preferences_->string(choiceKey(kind, "variant"));
    if (!text) return std::nullopt;
    return text->toStdString();
}

SolitaireMode SolitaireStore::rememberedMode(CardGameKind kind) const {
    if (!preferences_) return SolitaireMode::random;
    const auto text = preferences_->string(choiceKey(kind, "mode"));
    if (!text) return SolitaireMode::random;
    return solitaireModeFromText(text->toStdString()).value_or(SolitaireMode::random);
}

void SolitaireStore::remember(CardGameKind kind, std::string_view variantKey, SolitaireMode mode) {
    if (!preferences_) return;
    // Named so that it lives until both strings are set; an unnamed temporary would end on this
    // line.
    Preferences::Batch batch(*preferences_);
    preferences_->setString(choiceKey(kind, "variant"), QString::fromUtf8(variantKey.data(), static_cast<qsizetype>(variantKey.size())));
    preferences_->setString(choiceKey(kind, "mode"), QString::fromUtf8(modeText(mode).data()));
}

}  // namespace zv
