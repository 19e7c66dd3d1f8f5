// Texts built in C++ (catalogues, missions, the odds coach, the settings'
// labels, counted texts) come out in the interface language, as the screens'
// own texts do.

#include "core/Card.h"
#include "core/CardGames.h"
#include "core/Missions.h"
#include "holdem/Coach.h"
#include "holdem/GameMode.h"
#include "holdem/HandValue.h"
#include "holdem/session/SavedPokerGame.h"
#include "platform/AppLanguage.h"
#include "stores/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zv::AppLanguage;

// Stands in for the present in the relative-time rows, so their texts don't depend on the
// machine's clock: kNow - 300 is five minutes earlier on every run.
constexpr double kNow = 800000000.0;

struct TranslatedTexts : ::testing::Test {
    // The language belongs to one shared object that outlives the test, and the loop below ends in
    // Japanese. Without this reset, later tests in the same program would read their texts in
    // Japanese.
    void TearDown() override { zv::Localization::shared().apply(AppLanguage::en); }
};

std::string jackNineOffsuit() {
    const std::vector<zv::Card> hole = zv::Card::parseList("Jc 9d");
    return zv::preflopHandName(hole, false);
}

// The description is made from the score alone, not from the cards. Two pairs name the higher one
// first, and the odd 2 stays out of the text.
std::string kingsAndSevens() {
    const std::vector<zv::Card> cards = zv::Card::parseList("Kc Kd 7h 7s 2c");
    return zv::HandValue::localizedDescription(zv::HandValue::evaluate(cards).score);
}

TEST_F(TranslatedTexts, CppBuiltTextsFollowTheInterfaceLanguage) {
    struct Row {
        const char* what;
        // A plain function pointer, so the lambdas in the rows must capture nothing. The text is
        // built at each call, not when the table is filled, which lets one row serve three
        // languages.
        std::string (*make)();
        const char* english;
        const char* german;
        const char* japanese;
    };
    // "Heads-Up" is the same in English and German, so that row shows a change only in Japanese.
    // The two time rows cover singular and plural: 90 seconds count as 1 minute, not 2, and 300 as
    // 5.
    const Row rows[] = {
        {"mission", [] { return zv::MissionTemplate::title("win3"); }, "Win 3 hands", "Gewinne 3 Hände",
         "3ハンドに勝つ"},
        {"heads-up title", [] { return zv::GameMode::sitAndGo(2, zv::TournamentStructure::standard).title(); },
         "Heads-Up", "Heads-Up", "ヘッズアップ"},
        {"cash blurb", [] { return zv::GameMode::cash(6).blurb(); },
         "Steady blinds. Rebuy when you run out. Play as long as you like.",
         "Feste Blinds. Kauf nach, wenn du pleite bist. Spiel, so lange du willst.",
         "ブラインドは一定。チップが尽きたらリバイ。好きなだけ遊べます。"},
        {"coach advice", [] { return zv::coachSuggestion(0.1, 0.4, 50, 1); },
         "The price is too high for your chances. Folding is the safe play.",
         "Der Preis ist zu hoch für deine Chancen. Passen ist die sichere Wahl.",
         "勝つ見込みに対して値段が高すぎます。フォールドが安全です。"},
        {"hand name", jackNineOffsuit, "Jack-Nine offsuit", "Bube-Neun verschiedenfarbig", "ジャック-9 オフスート"},
        {"made hand", kingsAndSevens, "Kings and Sevens", "Könige und Siebenen", "キングと7のツーペア"},
        {"game title", [] { return zv::title(zv::CardGameKind::blackjack); }, "Twenty-One", "Einundzwanzig",
         "トゥエンティワン"},
        {"game blurb", [] { return zv::blurb(zv::CardGameKind::spider); },
         "Build whole suits from king to ace. One, two or four suits.",
         "Bilde ganze Farben vom König bis zum Ass. Eine, zwei oder vier Farben.",
         "キングからエースまで同じスートで揃えます。1、2、4スート。"},
        {"pace", [] { return zv::SettingsStore::label(zv::SettingsStore::Speed::slow).toStdString(); }, "Slow",
         "Langsam", "ゆっくり"},
        {"one minute", [] { return zv::relativeTimeText(kNow - 90, kNow); }, "1 minute ago", "vor 1 Minute", "1分前"},
        {"minutes", [] { return zv::relativeTimeText(kNow - 300, kNow); }, "5 minutes ago", "vor 5 Minuten", "5分前"},
    };
    zv::Localization& localization = zv::Localization::shared();
    for (const auto& [language, column] : {std::pair{AppLanguage::en, 0}, std::pair{AppLanguage::de, 1},
                                           std::pair{AppLanguage::ja, 2}}) {
        // Must come before the rows are made, as each text takes the language in force when it is
        // built.
        localization.apply(language);
        for (const Row& row : rows) {
            const char* expected = column == 0 ? row.english : column == 1 ? row.german : row.japanese;
            // This one line checks 11 rows in 3 languages, so the message names the row and the
            // language that failed.
            EXPECT_EQ(row.make(), expected) << row.what << " in " << zv::rawValue(language);
        }
    }
}

}  // namespace
