/*
 * Tests how a language choice becomes a code, a typeface for Han characters, translated texts and
 * number formats. The fixture's tests go through Localization::shared(), where apply() switches
 * the language and text(), tr(), trPlural() and Qt's own translate() then answer in it. That
 * object and QLocale's default belong to the whole process, so the fixture returns to the system
 * choice after each test. The English text is itself the key of a lookup, so what has no
 * translation reads as English.
 */
#include "platform/AppLanguage.h"

#include "platform/base/Text.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using zv::AppLanguage;
using zv::Localization;

namespace {

TEST(AppLanguageTest, RawValuesMatchExactlyAndRoundTrip) {
    for (AppLanguage language : zv::kAllAppLanguages)
        EXPECT_EQ(zv::appLanguageFromRaw(zv::rawValue(language)), language);
    EXPECT_EQ(zv::rawValue(AppLanguage::zhHans), "zh-Hans");
    // Matching is exact: another case, a trailing space or a language that is not offered gives no
    // value instead of a nearest guess.
    for (const char* other : {"pt", "ZH-HANS", "zh-hans", "En", "", "system "})
        EXPECT_FALSE(zv::appLanguageFromRaw(other).has_value()) << other;
    // The system choice is not a language and so has no name of its own to show.
    EXPECT_FALSE(zv::displayName(AppLanguage::system).has_value());
    EXPECT_EQ(zv::displayName(AppLanguage::zhHant), QStringLiteral("繁體中文"));
    EXPECT_EQ(zv::appLanguageLocale(AppLanguage::fr).language(), QLocale::French);
    EXPECT_EQ(zv::appLanguageLocale(AppLanguage::zhHant).script(), QLocale::TraditionalHanScript);
}

// Han characters take the interface language's face; where the language
// has none (en, fr, de, es), the face of the text's own forms, and the
// Chinese titles there are in traditional forms.
TEST(AppLanguageTest, HanFaceFollowsTheLanguageElseTheTextsForms) {
    using zv::HanForms;
    struct Case {
        const char* code;
        const char* face;            // for a text in the language's title forms
        const char* simplifiedText;  // for a text in simplified forms
        const char* traditionalText; // for a text in traditional forms
    };
    const Case cases[] = {
        {"zh-Hans", "SC", "SC", "SC"}, {"zh-Hant", "TC", "TC", "TC"}, {"ja", "JP", "JP", "JP"},
        {"ko", "KR", "KR", "KR"},      {"en", "TC", "SC", "TC"},      {"de", "TC", "SC", "TC"},
        {"fr", "TC", "SC", "TC"},      {"es", "TC", "SC", "TC"},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        // Without forms given, the language's title forms decide: en has traditional titles and
        // gets TC, the same as when traditional is asked for. For zh-Hans, zh-Hant, ja and ko the
        // forms change nothing.
        EXPECT_EQ(zv::hanFace(code), QLatin1String(c.face)) << c.code;
        EXPECT_EQ(zv::hanFace(code, HanForms::simplified), QLatin1String(c.simplifiedText)) << c.code;
        EXPECT_EQ(zv::hanFace(code, HanForms::traditional), QLatin1String(c.traditionalText)) << c.code;
    }
    EXPECT_EQ(zv::chineseTitleForms(QStringLiteral("zh-Hans")), HanForms::simplified);
    for (const char* code : {"zh-Hant", "ja", "ko", "en", "de"})
        EXPECT_EQ(zv::chineseTitleForms(QString::fromLatin1(code)), HanForms::traditional) << code;
}

struct LocalizationTest : ::testing::Test {
    Localization& l = Localization::shared();
    // The language list is set first because apply(system) picks from it; the other way round the
    // choice would rest on the list the test left behind.
    void TearDown() override {
        l.setSystemLanguagesForTesting({QStringLiteral("en-US")});
        l.apply(AppLanguage::system);
    }
};

TEST_F(LocalizationTest, EveryShippedLanguageHasATable) {
    for (AppLanguage language : zv::kAllAppLanguages) {
        // The system choice stands for another language, and English needs no table because its
        // texts are the keys.
        if (language == AppLanguage::system || language == AppLanguage::en) continue;
        const QString code = QString::fromLatin1(zv::rawValue(language).data());
        EXPECT_TRUE(Localization::hasTable(code)) << code.toStdString();
    }
}

TEST_F(LocalizationTest, ChoosingALanguageSwitchesEveryLookup) {
    QSignalSpy changed(&l, &Localization::languageChanged);
    l.apply(AppLanguage::zhHans);
    EXPECT_EQ(l.currentLanguageCode(), QStringLiteral("zh-Hans"));
    EXPECT_TRUE(l.currentLanguageCode().startsWith(QStringLiteral("zh-Hans")));
    // The marker stays in place: text() translates, and filling in the value is left to the
    // caller.
    EXPECT_EQ(l.text("Version %1"), QStringLiteral("版本 %1"));
    EXPECT_EQ(zv::tr("Solid, mixed styles."), "稳健，风格多样。");  // code without Qt sees it too
    EXPECT_EQ(l.text("A text nobody translated"), QStringLiteral("A text nobody translated"));

    l.apply(AppLanguage::zhHant);
    EXPECT_FALSE(l.currentLanguageCode().startsWith(QStringLiteral("zh-Hans")));
    EXPECT_EQ(l.text("Version %1"), QStringLiteral("版本 %1"));
    // Both Chinese tables give the same text for "Version %1", so this one shows that the
    // traditional table is in use.
    EXPECT_EQ(l.text("Solid, mixed styles."), QStringLiteral("穩健，風格多樣。"));

    l.apply(AppLanguage::en);
    EXPECT_EQ(l.currentLanguageCode(), QStringLiteral("en"));
    EXPECT_EQ(l.text("Solid, mixed styles."), QStringLiteral("Solid, mixed styles."));
    // One signal for each of the three apply() calls.
    EXPECT_EQ(changed.count(), 3);
}

// Texts that sat next to one another where two branches added theirs.
TEST_F(LocalizationTest, NeighbouringTextsOfATableAreEachTranslated) {
    l.apply(AppLanguage::ja);
    EXPECT_EQ(l.text("Deal"), QStringLiteral("配る"));
    EXPECT_EQ(l.text("You are %1 in chips."), QStringLiteral("チップ数で%1です。"));
    l.apply(AppLanguage::de);
    // The form for many comes first, then the one for 1. 52 takes the first, and unlike text()
    // this call puts the number in.
    EXPECT_EQ(zv::localizedPlural("%n cards in the shoe", "1 card in the shoe", 52),
              QStringLiteral("52 Karten im Schlitten"));
    EXPECT_EQ(l.text("Push"), QStringLiteral("Unentschieden"));
    EXPECT_EQ(l.text("Felt"), QStringLiteral("Filz"));
}

// A counted text reads the same whether QML (qsTr with a count) or C++
// (trPlural) asks for it: English takes the comment for one, a table its
// own forms (French counts 0 as one), and a text a table lacks reads as
// English, the form for one included.
TEST_F(LocalizationTest, CountedTextsTakeTheFormForTheirCount) {
    // Zero is where the languages part: English and German give "0 rounds" and "0 Runden", French
    // "0 manche". A text with %1 in place of %n still has its form chosen by the count but keeps
    // its markers, as "%1 hand · %2 won" does for 1.
    const struct {
        AppLanguage language;
        const char* other;
        const char* one;
        std::int64_t count;
        const char* expected;
    } rows[] = {
        {AppLanguage::en, "%n rounds", "1 round", 1, "1 round"},
        {AppLanguage::en, "%n rounds", "1 round", 0, "0 rounds"},
        {AppLanguage::en, "%n rounds", "1 round", 2, "2 rounds"},
        {AppLanguage::en, "%1 hands · %2 won", "%1 hand · %2 won", 1, "%1 hand · %2 won"},
        {AppLanguage::fr, "%n rounds", "1 round", 0, "0 manche"},
        {AppLanguage::fr, "%n rounds", "1 round", 1, "1 manche"},
        {AppLanguage::fr, "%n rounds", "1 round", 2, "2 manches"},
        {AppLanguage::de, "%n rounds", "1 round", 0, "0 Runden"},
        {AppLanguage::de, "%n rounds", "1 round", 1, "1 Runde"},
        {AppLanguage::de, "%n untranslated things", "1 untranslated thing", 1, "1 untranslated thing"},
        {AppLanguage::en, "They rise every %n hands.", "They rise every hand.", 1, "They rise every hand."},
        {AppLanguage::fr, "Out of %n players", "Out of 1 player", 0, "Sur 0 joueur"},
        {AppLanguage::de, "%1 · in progress · %n computer players could be replaced · host %2",
         "%1 · in progress · 1 computer player could be replaced · host %2", 1,
         "%1 · läuft · 1 Computerspieler könnte ersetzt werden · Gastgeber %2"},
        {AppLanguage::de, "%n untranslated things", "1 untranslated thing", 3, "3 untranslated things"},
    };
    for (const auto& row : rows) {
        l.apply(row.language);
        const QString expected = QString::fromUtf8(row.expected);
        const std::string what = std::string(zv::rawValue(row.language)) + " " + row.other + " " +
                                 std::to_string(row.count);
        // The English form for one travels as translate()'s disambiguation argument, where qsTr
        // puts its comment. The count is narrowed because translate() takes an int, while the rows
        // hold 64 bits.
        EXPECT_EQ(QCoreApplication::translate(zv::kTranslationContext, row.other, row.one, static_cast<int>(row.count)),
                  expected)
            << what;
        EXPECT_EQ(zv::trPlural(row.other, row.one, row.count), row.expected) << what;
    }
    // A text without a count, or without an English form for one, is left alone.
    l.apply(AppLanguage::en);
    EXPECT_EQ(QCoreApplication::translate(zv::kTranslationContext, "Deal", nullptr, 1), QStringLiteral("Deal"));
    EXPECT_EQ(QCoreApplication::translate(zv::kTranslationContext, "Deal", "", 1), QStringLiteral("Deal"));
    // No count is given here, so the comment is a plain comment and must not be shown as the form
    // for one.
    EXPECT_EQ(QCoreApplication::translate(zv::kTranslationContext, "Deal", "a comment"), QStringLiteral("Deal"));
}

TEST_F(LocalizationTest, NumbersAreWrittenTheWayTheChosenLanguageWritesThem) {
    const struct {
        AppLanguage language;
        const char* count;
    } rows[] = {{AppLanguage::de, "12.345"},
                {AppLanguage::en, "12,345"},
                {AppLanguage::fr, "12\u202F345"},
                {AppLanguage::es, "12.345"},
                {AppLanguage::ja, "12,345"}};
    for (const auto& row : rows) {
        l.apply(row.language);
        // A default-built QLocale shows what apply() set for the whole process. French separates
        // thousands with U+202F, a narrow no-break space.
        EXPECT_EQ(QLocale().toString(12345), QString::fromUtf8(row.count)) << zv::rawValue(row.language);
        EXPECT_EQ(QLocale(), zv::appLanguageLocale(row.language)) << zv::rawValue(row.language);
    }
    // The system setting writes numbers the system's way, whatever it shows.
    l.setSystemLanguagesForTesting({QStringLiteral("ja-JP")});
    l.apply(AppLanguage::system);
    EXPECT_EQ(QLocale(), QLocale::system());
}

TEST_F(LocalizationTest, TheSystemChoiceFollowsTheUsersPreferredLanguages) {
    l.setSystemLanguagesForTesting({QStringLiteral("ja-JP"), QStringLiteral("en-US")});
    // French comes first, so that the Japanese found below can come from nothing but the
    // apply(system) that follows.
    l.apply(AppLanguage::fr);
    l.apply(AppLanguage::system);
    EXPECT_EQ(l.currentLanguageCode(), QStringLiteral("ja"));
    EXPECT_EQ(l.bundleCode(), QStringLiteral("ja"));

    // The region decides the script: zh-TW names none and gets traditional Chinese.
    l.setSystemLanguagesForTesting({QStringLiteral("zh-TW")});
    l.apply(AppLanguage::system);
    EXPECT_EQ(l.currentLanguageCode(), QStringLiteral("zh-Hant"));

    // Portuguese is not offered, so the next in the list is tried, and de-AT matches de without
    // its region.
    l.setSystemLanguagesForTesting({QStringLiteral("pt-BR"), QStringLiteral("de-AT")});
    l.apply(AppLanguage::system);
    EXPECT_EQ(l.currentLanguageCode(), QStringLiteral("de"));

    // With nothing in the list that matches, the code falls back to en, bundleCode() has no value
    // and lookups return their keys.
    l.setSystemLanguagesForTesting({QStringLiteral("pt-BR")});
    l.apply(AppLanguage::system);
    EXPECT_EQ(l.currentLanguageCode(), QStringLiteral("en"));
    EXPECT_FALSE(l.bundleCode().has_value());
    EXPECT_EQ(l.text("Version %1"), QStringLiteral("Version %1"));
}

}  // namespace
