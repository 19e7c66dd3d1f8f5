/*
 * Keeps the user's preferences in typed fields and mirrors them to Preferences under fixed string
 * keys. The constructor fills the fields straight from storage, with a default for a value that is
 * missing or does not parse, and then applies the language. Later changes go through the setters:
 * the raw ones turn a number or string into an enumeration case and hand it to the typed ones,
 * which check it and call assign. assign stores the value, emits the signal if the value differs
 * and saves the whole set. Music and language have one more step after that save: the installed
 * hook runs, or Localization is told.
 */
#include "stores/SettingsStore.h"

#include "platform/Preferences.h"

#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

namespace zv {

namespace {

// Positions in SettingsStore::kKeys, so both lists must keep the same order: kFelt is 4 and
// kKeys[4] is "zvc.felt". An entry added to one list alone shifts every later preference onto
// another one's key.
enum KeyIndex {
    kDifficulty,
    kSpeed,
    kCoach,
    kLargeCards,
    kFelt,
    kCardBack,
    kFourColor,
    kFrame,
    kAvatarSymbol,
    kAvatarHue,
    kGamePhoto,
    kSoloClock,
    kRecordGames,
    kDealer,
    kSound,
    kMusic,
    kHaptics,
    kName,
    kLanguage,
    kMpName,
};

// Accepts only a KeyIndex, so a lookup cannot run past the twenty keys as long as the enumeration
// matches kKeys.
QString key(KeyIndex index) { return QString::fromLatin1(SettingsStore::kKeys[static_cast<std::size_t>(index)]); }

// The hook lives in a function-local static, created on first use, so it can be installed before
// any store exists. It is returned by reference because setMusicHook assigns through it.
std::function<void(bool)>& musicHook() {
    static std::function<void(bool)> hook;
    return hook;
}

// Stored integers are 64-bit; the fields are int.
int clampToInt(qint64 value) {
    // Clamps while still in 64 bits, then narrows: a stored 3000000000 becomes 2147483647 instead
    // of wrapping to a negative number.
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string utf8(const QString& text) { return text.toStdString(); }

// Whether a value is one of its enumeration's cases (a value cast from an
// unchecked integer is not).
template <typename Enum, std::size_t N>
bool isCase(const std::array<Enum, N>& cases, Enum value) {
    // A linear search of the listed cases, so a case left out of its list is refused by the setter
    // that uses it.
    return std::find(cases.begin(), cases.end(), value) != cases.end();
}

// The length is passed explicitly because a string_view need not end in a null character.
QString fromRaw(std::string_view raw) {
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

}  // namespace

// The return after the switch serves a Speed cast from an integer that matches no case; such a
// value is labelled as Normal.
QString SettingsStore::label(Speed speed) {
    switch (speed) {
        case Speed::slow: return localized("Slow");
        case Speed::normal: return localized("Normal");
        case Speed::fast: return localized("Fast");
    }
    return localized("Normal");
}

// The range is tested on the full 64-bit value before the cast, so 4294967297 gives nothing rather
// than being cut down to 1.
std::optional<SettingsStore::Speed> SettingsStore::speedFromRaw(qint64 raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<Speed>(raw);
}

// Allocated once and never deleted, so the reference stays valid for code that still runs while
// the process shuts down.
SettingsStore& SettingsStore::shared() {
    static SettingsStore* store = new SettingsStore(Preferences::standard());
    return *store;
}

void SettingsStore::setMusicHook(std::function<void(bool)> hook) { musicHook() = std::move(hook); }

// Fields are set directly rather than through assign, so loading emits no preference signal and
// writes nothing back. Calling the setters here would save the defaults of fields not yet read
// over their stored values.
SettingsStore::SettingsStore(Preferences& preferences, QObject* parent) : QObject(parent), d_(preferences) {
    const auto has = [&](KeyIndex k) { return d_.contains(key(k)); };
    // Asks whether the key exists before reading it, so that a stored false is told apart from a
    // missing key. Without this, coach, dealer, sound, music and haptics could not default to on.
    const auto flag = [&](KeyIndex k, bool fallback) { return has(k) ? d_.boolean(key(k)) : fallback; };
    const auto text = [&](KeyIndex k) { return d_.string(key(k)); };

    // Two fallbacks lead to normal: a missing key, and a stored integer that is no difficulty. The
    // speed below follows the same pattern.
    difficulty_ = has(kDifficulty) ? difficultyFromRaw(d_.integer(key(kDifficulty))).value_or(Difficulty::normal)
                                   : Difficulty::normal;
    speed_ = has(kSpeed) ? speedFromRaw(d_.integer(key(kSpeed))).value_or(Speed::normal) : Speed::normal;
    coachOn_ = flag(kCoach, true);
    largeCards_ = flag(kLargeCards, false);
    feltStyle_ = feltStyleFromRaw(utf8(text(kFelt).value_or(QString()))).value_or(FeltStyle::jade);
    cardBack_ = cardBackStyleFromRaw(utf8(text(kCardBack).value_or(QString()))).value_or(CardBackStyle::lacquer);
    fourColor_ = flag(kFourColor, false);
    avatarFrame_ = avatarFrameFromRaw(utf8(text(kFrame).value_or(QString()))).value_or(AvatarFrame::none);
    avatarSymbol_ = text(kAvatarSymbol);
    // Only narrowed to int; no hue range is imposed here or in the setter.
    avatarHue_ = has(kAvatarHue) ? clampToInt(d_.integer(key(kAvatarHue))) : 0;
    useGamePhoto_ = flag(kGamePhoto, false);
    soloClock_ = has(kSoloClock) ? clampToInt(d_.integer(key(kSoloClock))) : 30;
    // A stored 0 is read as the default of 30, just like a missing key; other values are kept.
    if (soloClock_ == 0) soloClock_ = 30;
    recordGames_ = d_.boolean(key(kRecordGames));
    showDealer_ = flag(kDealer, true);
    soundOn_ = flag(kSound, true);
    musicOn_ = flag(kMusic, true);
    hapticsOn_ = flag(kHaptics, true);
    playerName_ = text(kName).value_or(QStringLiteral("You"));
    appLanguage_ = appLanguageFromRaw(utf8(text(kLanguage).value_or(QString()))).value_or(AppLanguage::system);
    multiplayerName_ = text(kMpName).value_or(QString());

    // The shown name of the local player follows the interface language.
    connect(&Localization::shared(), &Localization::languageChanged, this, &SettingsStore::displayNameChanged);
    // Runs last because it needs the language read above. It goes to Localization directly, since
    // the value came from storage and needs no save.
    Localization::shared().apply(appLanguage_);
}

SettingsStore::~SettingsStore() = default;

// The common path of every setter. The comparison must come before the move, which overwrites the
// old value. The signal goes out after the field is set but before the save, so a slot reads the
// new value while storage may still hold the old one. The save runs even when nothing changed. A
// slot that sets another preference causes a nested save, which already includes this field.
template <typename T>
void SettingsStore::assign(T& field, T value, void (SettingsStore::*changed)()) {
    const bool differs = !(field == value);
    field = std::move(value);
    if (differs) emit(this->*changed)();
    save();
}

// Raw values are written in the form the constructor parses, so a change to one side needs the
// same change on the other. The batch is a named local because it has to stay open until the last
// key is set.
void SettingsStore::save() {
    // All twenty keys, written to the file once.
    const Preferences::Batch batch(d_);
    const auto object = [&](KeyIndex k, const QString& value) { d_.setObject(key(k), QVariant(value)); };
    d_.setInteger(key(kDifficulty), difficultyRaw(difficulty_));
    // Stores 0, 1 or 2, the range speedFromRaw accepts; renumbering Speed would change the meaning
    // of values already stored.
    d_.setInteger(key(kSpeed), static_cast<int>(speed_));
    d_.setBoolean(key(kCoach), coachOn_);
    d_.setBoolean(key(kLargeCards), largeCards_);
    object(kFelt, fromRaw(rawValue(feltStyle_)));
    object(kCardBack, fromRaw(rawValue(cardBack_)));
    d_.setBoolean(key(kFourColor), fourColor_);
    object(kFrame, fromRaw(rawValue(avatarFrame_)));
    // No symbol removes the key.
    d_.setObject(key(kAvatarSymbol), avatarSymbol_ ? QVariant(*avatarSymbol_) : QVariant());
    d_.setInteger(key(kAvatarHue), avatarHue_);
    d_.setBoolean(key(kGamePhoto), useGamePhoto_);
    d_.setInteger(key(kSoloClock), soloClock_);
    d_.setBoolean(key(kRecordGames), recordGames_);
    d_.setBoolean(key(kDealer), showDealer_);
    d_.setBoolean(key(kSound), soundOn_);
    d_.setBoolean(key(kMusic), musicOn_);
    d_.setBoolean(key(kHaptics), hapticsOn_);
    object(kName, playerName_);
    object(kLanguage, fromRaw(rawValue(appLanguage_)));
    object(kMpName, multiplayerName_);
}

// ---- Raw-valued accessors ----

QString SettingsStore::feltStyle() const { return fromRaw(rawValue(feltStyle_)); }
QString SettingsStore::cardBack() const { return fromRaw(rawValue(cardBack_)); }
QString SettingsStore::avatarFrame() const { return fromRaw(rawValue(avatarFrame_)); }
QString SettingsStore::appLanguage() const { return fromRaw(rawValue(appLanguage_)); }

// The raw setters share this shape: a value that does not parse ends here, with no signal and no
// save.
void SettingsStore::setDifficulty(int raw) {
    if (const auto value = difficultyFromRaw(raw)) setDifficultyValue(*value);
}

void SettingsStore::setSpeed(int raw) {
    if (const auto value = speedFromRaw(raw)) setSpeedValue(*value);
}

void SettingsStore::setFeltStyle(const QString& raw) {
    if (const auto value = feltStyleFromRaw(utf8(raw))) setFeltStyleValue(*value);
}

void SettingsStore::setCardBack(const QString& raw) {
    if (const auto value = cardBackStyleFromRaw(utf8(raw))) setCardBackValue(*value);
}

void SettingsStore::setAvatarFrame(const QString& raw) {
    if (const auto value = avatarFrameFromRaw(utf8(raw))) setAvatarFrameValue(*value);
}

// The string form has no way to say "none", so an empty string stands for it. It becomes nullopt,
// for which save removes the key, and the getter turns it back into an empty string.
void SettingsStore::setAvatarSymbol(const QString& symbol) {
    setAvatarSymbolValue(symbol.isEmpty() ? std::nullopt : std::optional<QString>(symbol));
}

void SettingsStore::setAppLanguage(const QString& raw) {
    if (const auto value = appLanguageFromRaw(utf8(raw))) setAppLanguageValue(*value);
}

// ---- Assignments ----

void SettingsStore::setDifficultyValue(Difficulty difficulty) {
    // C++ callers reach the typed setters without the raw parsing, so the case is checked again
    // before it can be stored.
    if (!isCase(kAllDifficulties, difficulty)) return;
    assign(difficulty_, difficulty, &SettingsStore::difficultyChanged);
}

void SettingsStore::setSpeedValue(Speed speed) {
    // The speeds are listed by hand: a new one must be added here, in speedFromRaw and in label.
    if (!isCase(std::array{Speed::slow, Speed::normal, Speed::fast}, speed)) return;
    assign(speed_, speed, &SettingsStore::speedChanged);
}

void SettingsStore::setCoachOn(bool on) { assign(coachOn_, on, &SettingsStore::coachOnChanged); }
void SettingsStore::setLargeCards(bool on) { assign(largeCards_, on, &SettingsStore::largeCardsChanged); }

void SettingsStore::setFeltStyleValue(FeltStyle felt) {
    if (!isCase(kAllFeltStyles, felt)) return;
    assign(feltStyle_, felt, &SettingsStore::feltStyleChanged);
}

void SettingsStore::setCardBackValue(CardBackStyle back) {
    if (!isCase(kAllCardBackStyles, back)) return;
    assign(cardBack_, back, &SettingsStore::cardBackChanged);
}

void SettingsStore::setFourColor(bool on) { assign(fourColor_, on, &SettingsStore::fourColorChanged); }

void SettingsStore::setAvatarFrameValue(AvatarFrame frame) {
    if (!isCase(kAllAvatarFrames, frame)) return;
    assign(avatarFrame_, frame, &SettingsStore::avatarFrameChanged);
}

void SettingsStore::setAvatarSymbolValue(std::optional<QString> symbol) {
    // Takes the optional as given; only the string setter turns an empty string into nullopt.
    assign(avatarSymbol_, std::move(symbol), &SettingsStore::avatarSymbolChanged);
}

void SettingsStore::setAvatarHue(int hue) { assign(avatarHue_, hue, &SettingsStore::avatarHueChanged); }
void SettingsStore::setUseGamePhoto(bool on) { assign(useGamePhoto_, on, &SettingsStore::useGamePhotoChanged); }
void SettingsStore::setSoloClock(int seconds) { assign(soloClock_, seconds, &SettingsStore::soloClockChanged); }
void SettingsStore::setRecordGames(bool on) { assign(recordGames_, on, &SettingsStore::recordGamesChanged); }
void SettingsStore::setShowDealer(bool on) { assign(showDealer_, on, &SettingsStore::showDealerChanged); }
void SettingsStore::setSoundOn(bool on) { assign(soundOn_, on, &SettingsStore::soundOnChanged); }

// The hook runs after the save and on every call, even when the value is unchanged: setting true
// twice calls it twice with true.
void SettingsStore::setMusicOn(bool on) {
    assign(musicOn_, on, &SettingsStore::musicOnChanged);
    // Copied first: the hook may replace itself.
    if (const auto hook = musicHook()) hook(on);
}

void SettingsStore::setHapticsOn(bool on) { assign(hapticsOn_, on, &SettingsStore::hapticsOnChanged); }

// The difference is taken first because assign overwrites playerName_. displayNameChanged may be
// sent although the shown name stays the same: "Ann" and "Ann " both show as "Ann".
void SettingsStore::setPlayerName(const QString& name) {
    const bool differs = playerName_ != name;
    assign(playerName_, name, &SettingsStore::playerNameChanged);
    if (differs) emit displayNameChanged();
}

// Emits no displayNameChanged itself; the constructor's connection forwards it when Localization
// reports a language change. apply runs after the save, and also when the same language is chosen
// again.
void SettingsStore::setAppLanguageValue(AppLanguage language) {
    if (!isCase(kAllAppLanguages, language)) return;
    assign(appLanguage_, language, &SettingsStore::appLanguageChanged);
    Localization::shared().apply(language);
}

// Works like setPlayerName, but no language change is forwarded for this name because its fallback
// is a fixed word.
void SettingsStore::setMultiplayerName(const QString& name) {
    const bool differs = multiplayerName_ != name;
    assign(multiplayerName_, name, &SettingsStore::multiplayerNameChanged);
    if (differs) emit multiplayerDisplayNameChanged();
}

// ---- Shown names ----

QString SettingsStore::displayName() const {
    const QString trimmed = playerName_.trimmed();
    // "You" is also the default of playerName_, so an untouched name follows the language. The
    // match is exact after trimming: " You " is localised, "you" is shown as typed.
    if (trimmed.isEmpty() || trimmed == QLatin1String("You")) return localized("You");
    return trimmed;
}

QString SettingsStore::multiplayerDisplayName() const {
    const QString trimmed = multiplayerName_.trimmed();
    // A name made only of spaces trims to nothing and also shows as "Player".
    return trimmed.isEmpty() ? QStringLiteral("Player") : trimmed;
}

}  // namespace zv
