/*
 * Drives a SettingsStore over a Preferences object made fresh for each test, and checks both what
 * the store answers and what lands under its keys. A store meets the stored values when it is
 * built, falls back to defaults for those it cannot read, and afterwards writes on assignment. Two
 * things outlive a store, the static music hook and the shared Localization, so the fixture puts
 * them back after each test. Tests that need a restart build a second store over the same
 * preferences. Translated texts come from a small in-memory translator, which must stay alive
 * while it is installed.
 */
#include "stores/SettingsStore.h"

#include "platform/AppLanguage.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace zv {
namespace {

// Translates a few texts without a table file.
class FakeTranslator : public QTranslator {
public:
    explicit FakeTranslator(std::map<QByteArray, QString> texts) : texts_(std::move(texts)) {}
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        // The lookup uses the source text alone; context, disambiguation and count are ignored, so
        // one entry serves whichever class asks for that text.
        const auto it = texts_.find(QByteArray(sourceText));
        // A null string tells Qt that this translator has no answer, so the search goes on and
        // ends with the source text itself. That is why a test has to list only the texts it cares
        // about.
        return it == texts_.end() ? QString() : it->second;
    }
    // With no file loaded the base class would report itself empty, and Qt then skips the
    // language-change notice when the translator is installed.
    bool isEmpty() const override { return false; }

private:
    std::map<QByteArray, QString> texts_;
};

// The test framework builds a new fixture for each test, so keys written by one test are not seen
// by the next. Stores are locals of the tests and are gone before TearDown runs.
class SettingsStoreTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The hook is static and may hold references to locals of the test that has just ended; a
        // later music change would call into them.
        SettingsStore::setMusicHook({});
        // Removed while the object still exists, and before the language is applied again, so that
        // the reset below does not look texts up in it.
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
        // Localization is shared by the whole process. Tests here leave it at "fr" or "de", which
        // would otherwise carry over into the next test.
        Localization::shared().apply(AppLanguage::system);
    }

    // Calling this twice in a test imitates a restart, because both stores work on the same
    // preferences. Those must outlive the store, since its setters write to them.
    std::unique_ptr<SettingsStore> makeStore() { return std::make_unique<SettingsStore>(*prefs_); }

    void installTranslator(std::map<QByteArray, QString> texts) {
        translator_ = std::make_unique<FakeTranslator>(std::move(texts));
        // Qt keeps only the bare pointer and does not take ownership, which is why the fixture
        // holds the translator.
        QCoreApplication::installTranslator(translator_.get());
    }

    std::unique_ptr<Preferences> prefs_ = Preferences::temporary();
    std::unique_ptr<FakeTranslator> translator_;
};

// Uses the typed accessors, so a default is compared as an enumerator and not as its stored text
// or number.
TEST_F(SettingsStoreTest, DefaultsWithEmptyPreferences) {
    const auto store = makeStore();
    EXPECT_EQ(store->difficultyValue(), Difficulty::normal);
    EXPECT_EQ(store->speedValue(), SettingsStore::Speed::normal);
    EXPECT_TRUE(store->coachOn());
    EXPECT_FALSE(store->largeCards());
    EXPECT_EQ(store->feltStyleValue(), FeltStyle::jade);
    EXPECT_EQ(store->cardBackValue(), CardBackStyle::lacquer);
    EXPECT_FALSE(store->fourColor());
    EXPECT_EQ(store->avatarFrameValue(), AvatarFrame::none);
    // No symbol is an empty optional here, whereas the text property reports the same state as an
    // empty string.
    EXPECT_EQ(store->avatarSymbolValue(), std::nullopt);
    EXPECT_EQ(store->avatarHue(), 0);
    EXPECT_FALSE(store->useGamePhoto());
    EXPECT_EQ(store->soloClock(), 30);
    EXPECT_FALSE(store->recordGames());
    EXPECT_TRUE(store->showDealer());
    EXPECT_TRUE(store->soundOn());
    EXPECT_TRUE(store->musicOn());
    EXPECT_TRUE(store->hapticsOn());
    EXPECT_EQ(store->playerName(), QStringLiteral("You"));
    EXPECT_EQ(store->appLanguageValue(), AppLanguage::system);
    EXPECT_EQ(store->multiplayerName(), QString());
    // Reading writes nothing.
    for (const char* key : SettingsStore::kKeys) EXPECT_FALSE(prefs_->contains(QString::fromLatin1(key))) << key;
}

// Looks properties up by name at run time, as QML does, so a renamed or unannounced property fails
// here although the C++ accessors still compile.
TEST_F(SettingsStoreTest, EveryPreferenceIsABindableProperty) {
    const auto store = makeStore();
    const QMetaObject* meta = store->metaObject();
    const char* const writable[] = {"difficulty", "speed",        "coachOn",     "largeCards",   "feltStyle",
                                    "cardBack",   "fourColor",    "avatarFrame", "avatarSymbol", "avatarHue",
                                    "useGamePhoto", "soloClock",  "recordGames", "showDealer",   "soundOn",
                                    "musicOn",    "hapticsOn",    "playerName",  "appLanguage",  "multiplayerName"};
    for (const char* name : writable) {
        const int index = meta->indexOfProperty(name);
        // An unknown name gives -1. The assertion ends the test there, as the checks that follow
        // would only describe an invalid property.
        ASSERT_GE(index, 0) << name;
        EXPECT_TRUE(meta->property(index).isWritable()) << name;
        EXPECT_TRUE(meta->property(index).hasNotifySignal()) << name;
    }
    // These two are computed from other settings, so they cannot be assigned, but they still need
    // a signal for bindings to follow a change of name.
    for (const char* name : {"displayName", "multiplayerDisplayName"}) {
        const int index = meta->indexOfProperty(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_FALSE(meta->property(index).isWritable()) << name;
        EXPECT_TRUE(meta->property(index).hasNotifySignal()) << name;
    }
}

// One stored value and what the store reads from it, seen through the
// property QML binds to.
struct ReadCase {
    const char* key;
    // Kept as a QVariant because the stored type matters as well as the value: the number 2 and
    // the text "2" are separate cases.
    QVariant stored;
    const char* property;
    QVariant expected;
};

// Google Test finds this function through the namespace of ReadCase. Printing the type keeps cases
// apart in a failure: the number 2 shows as "zvc.speed = 2 (int)", the text as "zvc.speed = 2
// (QString)".
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.key << " = " << c.stored.toString().toStdString() << " (" << c.stored.typeName() << ")";
}

class SettingsStoreReadTest : public SettingsStoreTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsStoreReadTest, ReadsTheStoredValue) {
    const ReadCase& c = GetParam();
    // Stored before the store is built, so that the value is met on loading and not through a
    // setter, which follows different rules for bad values.
    prefs_->setObject(QString::fromLatin1(c.key), c.stored);
    const auto store = makeStore();
    EXPECT_EQ(store->property(c.property), c.expected);
}

// The large number 1 << 40 tells conversions apart. Its low 32 bits are 0, so plain truncation
// would give speed 0, a valid value; the expected 1 shows that the number is judged out of range.
// For the clock the same number is held at the largest int, 2147483647. A clock of -5 passes
// unchanged, so only zero is replaced. The text "junk" turns sound off although its default is on:
// an unreadable boolean counts as false and does not fall back to the default.
INSTANTIATE_TEST_SUITE_P(
    SettingsStoreRead, SettingsStoreReadTest,
    ::testing::Values(
        // Pace and strength: 0…2, anything else normal; texts go through the integer conversion.
        ReadCase{"zvc.speed", 0, "speed", 0}, ReadCase{"zvc.speed", 2, "speed", 2}, ReadCase{"zvc.speed", 7, "speed", 1},
        ReadCase{"zvc.speed", -1, "speed", 1}, ReadCase{"zvc.speed", QStringLiteral("2"), "speed", 2},
        ReadCase{"zvc.speed", qlonglong(1) << 40, "speed", 1}, ReadCase{"zvc.difficulty", 2, "difficulty", 2},
        ReadCase{"zvc.difficulty", 0, "difficulty", 0}, ReadCase{"zvc.difficulty", 3, "difficulty", 1},
        ReadCase{"zvc.difficulty", -5, "difficulty", 1},
        // Enumerations stored as text match exactly.
        ReadCase{"zvc.felt", QStringLiteral("ember"), "feltStyle", QStringLiteral("ember")},
        ReadCase{"zvc.felt", QStringLiteral("Jade"), "feltStyle", QStringLiteral("jade")},
        ReadCase{"zvc.felt", QStringLiteral("Midnight"), "feltStyle", QStringLiteral("jade")},
        ReadCase{"zvc.felt", QStringLiteral("velvet"), "feltStyle", QStringLiteral("jade")},
        ReadCase{"zvc.felt", 3, "feltStyle", QStringLiteral("jade")},
        ReadCase{"zvc.cardBack", QStringLiteral("ink"), "cardBack", QStringLiteral("ink")},
        ReadCase{"zvc.cardBack", QStringLiteral("ink "), "cardBack", QStringLiteral("lacquer")},
        ReadCase{"zvc.frame", QStringLiteral("ruby"), "avatarFrame", QStringLiteral("ruby")},
        ReadCase{"zvc.frame", QStringLiteral("Gold"), "avatarFrame", QStringLiteral("none")},
        ReadCase{"zvc.language", QStringLiteral("zh-Hant"), "appLanguage", QStringLiteral("zh-Hant")},
        ReadCase{"zvc.language", QStringLiteral("FR"), "appLanguage", QStringLiteral("system")},
        // The clock: a stored 0 gives 30; other values as stored.
        ReadCase{"zvc.soloClock", 0, "soloClock", 30}, ReadCase{"zvc.soloClock", 45, "soloClock", 45},
        ReadCase{"zvc.soloClock", QStringLiteral("0"), "soloClock", 30},
        ReadCase{"zvc.soloClock", -5, "soloClock", -5},
        ReadCase{"zvc.soloClock", qlonglong(1) << 40, "soloClock", std::numeric_limits<int>::max()},
        ReadCase{"zvc.avatarHue", 7, "avatarHue", 7}, ReadCase{"zvc.avatarHue", QStringLiteral("12"), "avatarHue", 12},
        // Booleans through the stored-settings conversion.
        ReadCase{"zvc.coach", false, "coachOn", false}, ReadCase{"zvc.coach", QStringLiteral("no"), "coachOn", false},
        ReadCase{"zvc.coach", 0, "coachOn", false}, ReadCase{"zvc.sound", QStringLiteral("junk"), "soundOn", false},
        ReadCase{"zvc.dealer", false, "showDealer", false}, ReadCase{"zvc.music", false, "musicOn", false},
        ReadCase{"zvc.haptics", false, "hapticsOn", false}, ReadCase{"zvc.largeCards", true, "largeCards", true},
        ReadCase{"zvc.fourColor", QStringLiteral("yes"), "fourColor", true},
        ReadCase{"zvc.gamePhoto", 1, "useGamePhoto", true}, ReadCase{"zvc.recordGames", true, "recordGames", true},
        ReadCase{"zvc.recordGames", QStringLiteral("false"), "recordGames", false},
        // Names and the symbol: the stored text; numbers read as text.
        ReadCase{"zvc.name", QStringLiteral(" Ann "), "playerName", QStringLiteral(" Ann ")},
        ReadCase{"zvc.name", 12, "playerName", QStringLiteral("12")},
        ReadCase{"zvc.mpName", QStringLiteral("Bo"), "multiplayerName", QStringLiteral("Bo")},
        ReadCase{"zvc.avatarSymbol", QStringLiteral("star.fill"), "avatarSymbol", QStringLiteral("star.fill")},
        ReadCase{"zvc.avatarSymbol", QVariantList{1, 2}, "avatarSymbol", QString()}));

// One changed setting causes the whole set to be saved, including settings nobody touched.
TEST_F(SettingsStoreTest, AChangeWritesAllTwentyKeys) {
    // Neither this 7 nor the "Jade" below can be read, so the store starts with 1 and "jade" in
    // their place.
    prefs_->setInteger(QStringLiteral("zvc.speed"), 7);
    prefs_->setString(QStringLiteral("zvc.felt"), QStringLiteral("Jade"));
    const auto store = makeStore();
    // The default is false, so this is a real change and sets off the save.
    store->setFourColor(true);

    for (const char* key : SettingsStore::kKeys) {
        // The avatar symbol is none, so its key stays absent.
        EXPECT_EQ(prefs_->contains(QString::fromLatin1(key)), QByteArray(key) != "zvc.avatarSymbol") << key;
    }
    EXPECT_TRUE(prefs_->boolean(QStringLiteral("zvc.fourColor")));
    // Unreadable values are replaced by what the store holds.
    EXPECT_EQ(prefs_->object(QStringLiteral("zvc.speed")), QVariant(qlonglong(1)));
    // The capital letter is gone: what was saved is the enumerator the store fell back to, not the
    // text it had found.
    EXPECT_EQ(prefs_->string(QStringLiteral("zvc.felt")), QStringLiteral("jade"));
    EXPECT_EQ(prefs_->integer(QStringLiteral("zvc.difficulty")), 1);
    EXPECT_EQ(prefs_->integer(QStringLiteral("zvc.soloClock")), 30);
    EXPECT_TRUE(prefs_->boolean(QStringLiteral("zvc.coach")));
    EXPECT_EQ(prefs_->string(QStringLiteral("zvc.name")), QStringLiteral("You"));
    EXPECT_EQ(prefs_->string(QStringLiteral("zvc.language")), QStringLiteral("system"));
    // The loop above has shown that the key exists, so an empty multiplayer name is stored as
    // empty text, unlike an absent symbol, which has no key.
    EXPECT_EQ(prefs_->string(QStringLiteral("zvc.mpName")), QString());

    // Once a symbol is chosen, the one key that was missing appears too.
    store->setAvatarSymbol(QStringLiteral("crown"));
    for (const char* key : SettingsStore::kKeys) EXPECT_TRUE(prefs_->contains(QString::fromLatin1(key))) << key;
}

TEST_F(SettingsStoreTest, EveryPreferenceSurvivesARestart) {
    // Each value differs from its default, so a setting that was not saved, or not read back,
    // cannot pass by accident.
    const std::vector<std::pair<const char*, QVariant>> values{
        {"difficulty", 2},
        {"speed", 0},
        {"coachOn", false},
        {"largeCards", true},
        {"feltStyle", QStringLiteral("amethyst")},
        {"cardBack", QStringLiteral("midnight")},
        {"fourColor", true},
        {"avatarFrame", QStringLiteral("silver")},
        {"avatarSymbol", QStringLiteral("flame")},
        {"avatarHue", 5},
        {"useGamePhoto", true},
        {"soloClock", 60},
        {"recordGames", true},
        {"showDealer", false},
        {"soundOn", false},
        {"musicOn", false},
        {"hapticsOn", false},
        {"playerName", QStringLiteral("Mei")},
        {"appLanguage", QStringLiteral("ja")},
        {"multiplayerName", QStringLiteral("Mei M.")},
    };
    {
        const auto store = makeStore();
        // setProperty returns false for a name that is not a declared property, which catches a
        // misspelled entry in the table.
        for (const auto& [name, value] : values) EXPECT_TRUE(store->setProperty(name, value)) << name;
        // A second pass after all assignments, so that a setter that disturbs another property is
        // noticed.
        for (const auto& [name, value] : values) EXPECT_EQ(store->property(name), value) << name;
    }
    const auto restarted = makeStore();
    for (const auto& [name, value] : values) EXPECT_EQ(restarted->property(name), value) << name;
}

TEST_F(SettingsStoreTest, AvatarSymbolNoneRemovesTheKey) {
    auto store = makeStore();
    store->setAvatarSymbolValue(QStringLiteral("star"));
    EXPECT_EQ(prefs_->string(QStringLiteral("zvc.avatarSymbol")), QStringLiteral("star"));
    // An empty text given to the string setter means no symbol, and the key is removed instead of
    // being stored empty.
    store->setAvatarSymbol(QString());
    EXPECT_FALSE(prefs_->contains(QStringLiteral("zvc.avatarSymbol")));
    EXPECT_EQ(store->avatarSymbolValue(), std::nullopt);
    // The first store is destroyed before the next is built, so the answer below comes from the
    // preferences.
    store.reset();
    EXPECT_EQ(makeStore()->avatarSymbolValue(), std::nullopt);
}

// Assigning differs from loading: a stored 7 is read as the default, but an assigned 3 leaves the
// present value alone.
TEST_F(SettingsStoreTest, ValuesOutsideTheirCasesAreIgnored) {
    const auto store = makeStore();
    // Starting from values other than the defaults separates the two outcomes: an ignored
    // assignment leaves 2, a fallback would give 1.
    store->setSpeed(2);
    store->setFeltStyle(QStringLiteral("ember"));
    // The spies are attached after the two valid assignments, so their counts cover the rejected
    // ones only.
    QSignalSpy speedSpy(store.get(), &SettingsStore::speedChanged);
    QSignalSpy feltSpy(store.get(), &SettingsStore::feltStyleChanged);
    for (int raw : {3, -1, 100}) store->setSpeed(raw);
    store->setDifficulty(9);
    for (const char* raw : {"Jade", "", "ember "}) store->setFeltStyle(QString::fromLatin1(raw));
    store->setCardBack(QStringLiteral("gold"));
    // "ink" is a valid card back but not a frame, so each setting checks against its own list.
    store->setAvatarFrame(QStringLiteral("ink"));
    store->setAppLanguage(QStringLiteral("english"));
    // A cast can put any number into an enumeration, so the typed setters have to check the range
    // as the raw ones do.
    store->setSpeedValue(static_cast<SettingsStore::Speed>(5));
    store->setFeltStyleValue(static_cast<FeltStyle>(40));
    EXPECT_EQ(store->speedValue(), SettingsStore::Speed::fast);
    EXPECT_EQ(store->difficultyValue(), Difficulty::normal);
    EXPECT_EQ(store->feltStyleValue(), FeltStyle::ember);
    EXPECT_EQ(store->cardBackValue(), CardBackStyle::lacquer);
    EXPECT_EQ(store->avatarFrameValue(), AvatarFrame::none);
    EXPECT_EQ(store->appLanguageValue(), AppLanguage::system);
    EXPECT_EQ(speedSpy.count(), 0);
    EXPECT_EQ(feltSpy.count(), 0);
    EXPECT_EQ(prefs_->integer(QStringLiteral("zvc.speed")), 2);
    EXPECT_EQ(prefs_->string(QStringLiteral("zvc.felt")), QStringLiteral("ember"));
}

TEST_F(SettingsStoreTest, AChangeIsPublishedOnceAndAnEqualAssignmentOnlySaves) {
    const auto store = makeStore();
    QSignalSpy spy(store.get(), &SettingsStore::soloClockChanged);
    store->setSoloClock(45);
    EXPECT_EQ(spy.count(), 1);
    store->setSoloClock(45);
    // The value was already 45, so nothing is announced, and bindings are not evaluated again for
    // nothing.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(prefs_->integer(QStringLiteral("zvc.soloClock")), 45);
    // Another program's edit is overwritten by the next assignment.
    prefs_->setInteger(QStringLiteral("zvc.soloClock"), 99);
    // The store still holds 45, so this assignment changes nothing in memory; it writes all the
    // same, and the 99 disappears.
    store->setSoloClock(45);
    EXPECT_EQ(prefs_->integer(QStringLiteral("zvc.soloClock")), 45);
}

struct NameCase {
    QString stored;
    QString shown;
};

TEST_F(SettingsStoreTest, DisplayNameIsTrimmedAndYouIsLocalised) {
    // "Player" is translated as well, so a fallback to the wrong word would show as "Joueur" and
    // not go unnoticed.
    installTranslator({{"You", QStringLiteral("Vous")}, {"Player", QStringLiteral("Joueur")}});
    const auto store = makeStore();
    const NameCase cases[] = {
        {QStringLiteral("  Ann \n"), QStringLiteral("Ann")},
        {QStringLiteral("\tLi Wei\r\n"), QStringLiteral("Li Wei")},
        {QStringLiteral("   "), QStringLiteral("Vous")},
        {QString(), QStringLiteral("Vous")},
        {QStringLiteral("You"), QStringLiteral("Vous")},
        {QStringLiteral(" You\n"), QStringLiteral("Vous")},
        {QStringLiteral("you"), QStringLiteral("you")},
    };
    for (const NameCase& c : cases) {
        // The default word is recognised after trimming: " You\n" becomes "You" and then "Vous".
        // The comparison respects case, so "you" is taken for a chosen name and shown as it is.
        store->setPlayerName(c.stored);
        EXPECT_EQ(store->displayName(), c.shown) << c.stored.toStdString();
        // Trimming applies to what is shown; the stored name keeps its spaces.
        EXPECT_EQ(store->playerName(), c.stored);
    }
}

TEST_F(SettingsStoreTest, MultiplayerDisplayNameFallsBackToPlayerInEveryLanguage) {
    // A translation for the fallback word is on offer, and the expected "Player" shows that the
    // multiplayer name does not use it.
    installTranslator({{"Player", QStringLiteral("Joueur")}});
    const auto store = makeStore();
    const NameCase cases[] = {
        {QStringLiteral("   "), QStringLiteral("Player")},
        {QString(), QStringLiteral("Player")},
        {QStringLiteral("\n Bo \t"), QStringLiteral("Bo")},
    };
    for (const NameCase& c : cases) {
        store->setMultiplayerName(c.stored);
        EXPECT_EQ(store->multiplayerDisplayName(), c.shown) << c.stored.toStdString();
    }
}

TEST_F(SettingsStoreTest, LanguageChangeSavesThenApplies) {
    const auto store = makeStore();
    // Empty until the signal arrives, so a signal that was not sent cannot be mistaken for one
    // that found the key empty.
    std::optional<QString> storedWhenApplied;
    // Reads the key from inside the signal, which records the order of events: were the language
    // applied before the save, "fr" would not be there yet.
    const auto connection = QObject::connect(&Localization::shared(), &Localization::languageChanged, [&] {
        storedWhenApplied = prefs_->string(QStringLiteral("zvc.language"));
    });
    QSignalSpy nameSpy(store.get(), &SettingsStore::displayNameChanged);
    store->setAppLanguage(QStringLiteral("fr"));
    // The lambda refers to locals of this test, while Localization lives on and is given another
    // language in TearDown. Left connected, it could be called after those locals are gone.
    QObject::disconnect(connection);
    EXPECT_EQ(Localization::shared().currentLanguageCode(), QStringLiteral("fr"));
    EXPECT_EQ(storedWhenApplied, QStringLiteral("fr"));
    EXPECT_EQ(store->appLanguage(), QStringLiteral("fr"));
    // The localised "You" may differ now.
    EXPECT_GE(nameSpy.count(), 1);
}

// Building the store is enough to switch the language; no setter is called.
TEST_F(SettingsStoreTest, ConstructionAppliesTheStoredLanguage) {
    prefs_->setString(QStringLiteral("zvc.language"), QStringLiteral("de"));
    const auto store = makeStore();
    EXPECT_EQ(Localization::shared().currentLanguageCode(), QStringLiteral("de"));
}

TEST_F(SettingsStoreTest, MusicHookRunsAfterTheSave) {
    const auto store = makeStore();
    store->setMusicOn(false);  // no hook installed: nothing else happens

    std::vector<std::pair<bool, bool>> calls;  // (wanted, stored at the time)
    SettingsStore::setMusicHook([&](bool wanted) {
        calls.emplace_back(wanted, prefs_->boolean(QStringLiteral("zvc.music")));
    });
    store->setMusicOn(true);
    store->setMusicOn(false);
    // A hook that ran before the save would have recorded {true, false} for the first call,
    // because false was stored just before.
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
    // Other preferences leave the music alone.
    store->setSoundOn(false);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SettingsStoreTest, SpeedLabels) {
    EXPECT_EQ(SettingsStore::label(SettingsStore::Speed::slow), QStringLiteral("Slow"));
    EXPECT_EQ(SettingsStore::label(SettingsStore::Speed::normal), QStringLiteral("Normal"));
    EXPECT_EQ(SettingsStore::label(SettingsStore::Speed::fast), QStringLiteral("Fast"));
    // The label is looked up at each call and not kept, so it follows a translator installed
    // later.
    installTranslator({{"Fast", QStringLiteral("Rapide")}});
    EXPECT_EQ(SettingsStore::label(SettingsStore::Speed::fast), QStringLiteral("Rapide"));
}

}  // namespace
}  // namespace zv
