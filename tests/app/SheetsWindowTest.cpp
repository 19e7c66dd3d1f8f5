// The venue's sheets in the application window: each opens from the venue,
// its changes reach the stores and the preferences file at once, and a
// fresh store reading that file (as after a restart) finds them.

#include "app/AppInfo.h"
#include "app/Application.h"
#include "app/RootView.h"
#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "games/bigtwo/view/BigTwoReplayGame.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/Updater.h"
#include "records/HandHistory.h"
#include "records/ReplayStore.h"
#include "stores/CasinoStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QAccessible>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// Loads the application's root view and works its sheets through object names: a test opens a
// sheet, finds a control, sends the signal a user's action would cause, then looks at the stores
// and the view. itemNamed carries most lookups, going depth first through visual children from the
// root itself and giving null when nothing matches. The shared stores live as long as the process,
// so SetUp puts a few values back before loading and some tests undo their own changes.
// Persistence is checked by building second stores on the same preferences file. QML warnings are
// collected from loading onwards.
QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = itemNamed(child, name)) return found;
    return nullptr;
}

// A store of every setting read afresh from the preferences file.
struct Reread {
    // Declared before the settings, which are built from it. Nothing waits before the reading, so
    // a change still held only in memory would show up as an old value.
    zv::Preferences file{zv::Preferences::standard().filePath()};
    zv::SettingsStore settings{file};
};

// Member order matters here: members are built from top to bottom and destroyed in reverse, so the
// engine and its views go first, while the objects they were given still exist.
struct SheetsWindowTest : ::testing::Test {
    // Time stands still unless a test advances it, so a delayed step happens exactly when the test
    // asks for it.
    zv::ManualScheduler clock;
    zv::Updater updater;
    zv::AppInfo appInfo{&updater};
    // The function runs while the fixture is being built and takes the address of the clock, which
    // therefore has to stay declared above.
    zv::RootView rootView{[this] {
        zv::RootServices services;
        services.scheduler = &clock;
        return services;
    }()};
    // Before the engine, which may still warn while it goes away.
    QStringList warnings;
    QQmlApplicationEngine engine;
    // Borrowed from the engine, which owns its root objects. It must not be deleted here.
    QQuickWindow* window = nullptr;

    // Values are set before the view loads, so its first bindings already see them. They are set
    // for every test because an earlier one may have left others in the shared stores.
    void SetUp() override {
        zv::SettingsStore& settings = zv::SettingsStore::shared();
        // The tests compare captions and messages word for word, so the language has to be known.
        settings.setAppLanguage(QStringLiteral("en"));
        settings.setFeltStyle(QStringLiteral("jade"));
        settings.setAvatarFrame(QStringLiteral("none"));
        settings.setSoloClock(30);
        // With no progress the bronze frame is locked, the daily bonus is unclaimed and XP starts
        // at 0, on which the style and rewards tests rely.
        zv::ProgressStore::shared().reset();
        // Connected before loading, so that warnings raised while the root view is being created
        // are collected too.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
        zv::exposeToViews(engine, appInfo, rootView, QString());
        engine.load(zv::rootViewUrl());
        // A root view that fails to load leaves this list empty. A fatal failure in SetUp makes
        // the test framework skip the test's body, so the tests can use window unchecked.
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
    }
    // Runs even when SetUp failed, so it uses only rootView and not the window. The sheet closes
    // while the engine is still alive.
    void TearDown() override { rootView.closeSheet(); }

    // Asks for the current screen anew at each call instead of keeping a pointer, which could go
    // stale when the screen changes.
    QQuickItem* venue() const {
        auto* screens = window->findChild<QQuickItem*>(QStringLiteral("screens"));
        return screens ? screens->property("current").value<QQuickItem*>() : nullptr;
    }
    // The open sheet of that object name and its content, or null.
    QObject* sheet(const char* name) const { return window->findChild<QObject*>(QLatin1String(name)); }
    // A popup is not an item itself, so the search starts at its content item. A closed sheet and
    // a missing control both give null, which callers check before use.
    QQuickItem* inSheet(const char* sheetName, const char* item) const {
        QObject* popup = sheet(sheetName);
        return popup ? itemNamed(popup->property("contentItem").value<QQuickItem*>(), QLatin1String(item)) : nullptr;
    }
    // Sends the signal itself and no mouse event, so position, visibility and a disabled state do
    // not hold it back. A null button fails the test, but the assertion leaves only this function
    // and the caller carries on.
    static void click(QObject* button) {
        ASSERT_NE(button, nullptr);
        // Sender and receivers share one thread, so the handlers have run by the time this
        // returns, and the tests can check results on the next line.
        QMetaObject::invokeMethod(button, "clicked");
    }
    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(SheetsWindowTest, TheToolbarOpensEachSheetAndItsDoneButtonClosesIt) {
    const struct {
        const char* tool;
        zv::RootView::MenuSheet sheet;
        const char* name;
    } cases[] = {{"tool_settings", zv::RootView::MenuSheet::settings, "settingsSheet"},
                 {"tool_stats", zv::RootView::MenuSheet::stats, "statsSheet"},
                 {"tool_style", zv::RootView::MenuSheet::style, "styleSheet"}};
    for (const auto& c : cases) {
        click(itemNamed(venue(), QLatin1String(c.tool)));
        ASSERT_EQ(rootView.sheet(), c.sheet) << c.tool;
        QObject* popup = sheet(c.name);
        ASSERT_NE(popup, nullptr) << c.name;
        // A popup's opened turns true only once its enter transition has ended, while visible is
        // true from the start of it. Either one proves that the sheet came up.
        EXPECT_TRUE(popup->property("opened").toBool() || popup->property("visible").toBool()) << c.name;
        QObject* chrome = popup->property("chrome").value<QObject*>();
        ASSERT_NE(chrome, nullptr);
        click(chrome->property("doneButton").value<QObject*>());
        // Runs whatever the click posted before the state is checked and the next sheet is opened.
        QCoreApplication::processEvents();
        EXPECT_FALSE(rootView.sheet().has_value()) << c.name;
    }
    // The rewards open from the player's card, not from the toolbar.
    EXPECT_EQ(itemNamed(venue(), QStringLiteral("tool_rewards")), nullptr);
    // The card announces a request through a signal of its own name, so click() would not reach
    // it. The rewards sheet stays open until TearDown.
    QMetaObject::invokeMethod(itemNamed(venue(), QStringLiteral("profileCard")), "openRequested");
    EXPECT_EQ(rootView.sheet(), zv::RootView::MenuSheet::rewards);
    EXPECT_NE(sheet("rewardsSheet"), nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(SheetsWindowTest, SettingsChangedInTheSheetAreStoredAtOnceAndReadBackAfterARestart) {
    rootView.openSheet(zv::RootView::MenuSheet::settings);
    QQuickItem* clockControl = inSheet("settingsSheet", "clockControl");
    ASSERT_NE(clockControl, nullptr);
    // The argument type must match the signal's signature or the call finds no method: QVariant
    // for the segmented choices, bool for the toggle, int for the picker rows.
    QMetaObject::invokeMethod(clockControl, "activated", Q_ARG(QVariant, QVariant(120)));
    QQuickItem* music = inSheet("settingsSheet", "musicToggle");
    ASSERT_NE(music, nullptr);
    QMetaObject::invokeMethod(music, "toggled", Q_ARG(bool, false));
    QQuickItem* difficulty = inSheet("settingsSheet", "difficultyControl");
    QMetaObject::invokeMethod(difficulty, "activated", Q_ARG(QVariant, QVariant(2)));
    QQuickItem* name = inSheet("settingsSheet", "nameField");
    ASSERT_NE(name, nullptr);
    name->setProperty("text", QStringLiteral("Ada Lovelace"));
    // Setting the text from code does not send textEdited, which a text field keeps for editing by
    // the user, so it is sent by hand.
    QMetaObject::invokeMethod(name, "textEdited");
    QQuickItem* dealer = inSheet("settingsSheet", "dealerPicker");
    ASSERT_NE(dealer, nullptr) << "the bundled dealers offer the picker";
    // Rows count from 0 and the first one names no dealer, so row 3 is the third name, stored as
    // "lan".
    QMetaObject::invokeMethod(dealer, "activated", Q_ARG(int, 3));  // On duty today, Mei, Wei, Lan, Bao

    Reread after;
    EXPECT_EQ(after.settings.soloClock(), 120);
    EXPECT_FALSE(after.settings.musicOn());
    EXPECT_EQ(after.settings.difficulty(), 2);
    EXPECT_EQ(after.settings.playerName(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(after.file.string(QStringLiteral("zvc.dealerWho")), QStringLiteral("lan"));
    // The controls must follow the store as well, so the sheet shows the new values without being
    // reopened.
    EXPECT_EQ(clockControl->property("selection").toInt(), 120);
    EXPECT_EQ(dealer->property("currentIndex").toInt(), 3);
    // SetUp leaves the music switch alone, so it is turned on again here for later tests.
    zv::SettingsStore::shared().setMusicOn(true);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(SheetsWindowTest, TheDefaultNameShowsAsThePlaceholderInTheInterfaceLanguage) {
    // Set explicitly because another test stores a different name. The stored word stays "You" in
    // every language; only what the field shows is translated.
    zv::SettingsStore::shared().setPlayerName(QStringLiteral("You"));
    zv::SettingsStore::shared().setAppLanguage(QStringLiteral("de"));
    rootView.openSheet(zv::RootView::MenuSheet::settings);
    QQuickItem* name = inSheet("settingsSheet", "nameField");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), QString());
    EXPECT_EQ(name->property("placeholderText").toString(), QStringLiteral("Du"));
    // Changes the language while the sheet is open, so the placeholder has to be translated again
    // on the spot.
    zv::SettingsStore::shared().setAppLanguage(QStringLiteral("en"));
    EXPECT_EQ(name->property("placeholderText").toString(), QStringLiteral("You"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(SheetsWindowTest, AClockValueFromADamagedFileShowsTheDefaultChoice) {
    // 45 is not among the choices the control offers. The control must show 30 while the store
    // keeps 45, so opening the sheet does not overwrite the file's value.
    zv::SettingsStore::shared().setSoloClock(45);
    rootView.openSheet(zv::RootView::MenuSheet::settings);
    QQuickItem* clockControl = inSheet("settingsSheet", "clockControl");
    ASSERT_NE(clockControl, nullptr);
    EXPECT_EQ(clockControl->property("selection").toInt(), 30);
    EXPECT_EQ(zv::SettingsStore::shared().soloClock(), 45);  // nothing is written by drawing
}

TEST_F(SheetsWindowTest, ResettingStatisticsFromTheSettingsSheetPutsTheChipsBackTo1000) {
    // Any amount other than 1000 would do; it makes the reset visible.
    zv::CasinoStore::shared().setChips(40);
    rootView.openSheet(zv::RootView::MenuSheet::settings);
    // This only brings up the question. The chips change when the dialog's own button is clicked
    // below.
    click(inSheet("settingsSheet", "resetStatsButton"));
    QQuickItem* dialog = inSheet("settingsSheet", "resetStatsDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("presented").toBool());
    // The comma is the English way of grouping digits, which holds because SetUp chose English.
    EXPECT_TRUE(dialog->property("message").toString().contains(QStringLiteral("1,000")));
    click(inSheet("settingsSheet", "confirmResetStats"));
    EXPECT_EQ(zv::CasinoStore::shared().chips(), 1000);
    zv::Preferences reread(zv::Preferences::standard().filePath());
    zv::CasinoStore afterRestart(reread);
    EXPECT_EQ(afterRestart.chips(), 1000);
}

// The recording section counts the stored replays of all games and the
// hands that are not starred, afresh each time the sheet opens.
TEST_F(SheetsWindowTest, TheRecordingNoticesCountWhatIsStoredEachTimeTheSheetOpens) {
    zv::ReplayStore& replays = zv::ReplayStore::shared();
    zv::HandHistoryStore& hands = zv::HandHistoryStore::shared();
    const std::vector<zv::HandRecord> handsBefore = hands.records();
    // Replays may already be stored, so the expected counts are relative to this number. The hands
    // are replaced as a whole, so theirs can be exact.
    const int replaysBefore = static_cast<int>(replays.allLocked().size());
    const auto record = [](const char* id, bool starred) {
        zv::HandRecord hand;
        hand.id = id;
        hand.favorite = starred;
        return hand;
    };
    hands.setRecords({record("5B0C2E7A-1D4F-4C1A-9E7B-2A8D3F6C9B10", false),
                      record("7C1D3F8B-2E5A-4D2B-8F8C-3B9E4A7DAC21", true)});
    const zv::bigtwo::Replay first = zv::ui::bigTwoSampleLog(30, 2.0);
    const zv::bigtwo::Replay second = zv::ui::bigTwoSampleLog(31, 1.0);
    zv::saveBigTwo(replays, first);

    // A missing notice gives -1 for both numbers, so it fails the comparison with a readable
    // message instead of crashing on null.
    const auto notice = [this](const char* name) {
        QQuickItem* item = inSheet("settingsSheet", name);
        return item ? std::pair{item->property("count").toInt(), item->property("cap").toInt()} : std::pair{-1, -1};
    };
    rootView.openSheet(zv::RootView::MenuSheet::settings);
    EXPECT_EQ(notice("gamesNotice"), std::pair(replaysBefore + 1, 20));
    // Two hands are stored and one is starred, which leaves 1. With the third, unstarred hand
    // added further down the count becomes 2.
    EXPECT_EQ(notice("handsNotice"), std::pair(1, 50));
    EXPECT_TRUE(inSheet("settingsSheet", "handsNotice")->property("hands").toBool());
    EXPECT_FALSE(inSheet("settingsSheet", "gamesNotice")->property("hands").toBool());
    rootView.closeSheet();
    QCoreApplication::processEvents();
    // processEvents does not carry out deferred deletions, so they are sent explicitly. Otherwise
    // the old sheet could still be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Makes sure that the second opening builds a new sheet, since the test is about counts taken
    // afresh.
    ASSERT_EQ(sheet("settingsSheet"), nullptr);

    zv::saveBigTwo(replays, second);
    hands.setRecords({record("5B0C2E7A-1D4F-4C1A-9E7B-2A8D3F6C9B10", false),
                      record("7C1D3F8B-2E5A-4D2B-8F8C-3B9E4A7DAC21", true),
                      record("9D2E4A9C-3F6B-4E3C-9A9D-4CAF5B8EBD32", false)});
    rootView.openSheet(zv::RootView::MenuSheet::settings);
    EXPECT_EQ(notice("gamesNotice"), std::pair(replaysBefore + 2, 20));
    EXPECT_EQ(notice("handsNotice"), std::pair(2, 50));

    // Takes out only the two replays added here and puts the former hands back, because both
    // stores are shared with the other tests.
    replays.remove(zv::CardGameKind::bigTwo, first.id);
    replays.remove(zv::CardGameKind::bigTwo, second.id);
    hands.setRecords(handsBefore);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(SheetsWindowTest, TheStyleSheetChoosesOpenItemsIgnoresLockedOnesAndKeepsTheChoice) {
    rootView.openSheet(zv::RootView::MenuSheet::style);
    click(inSheet("styleSheet", "felt_midnight"));
    // Clicked after midnight on purpose: if the locked felt were accepted, the final check would
    // read ember instead of midnight.
    click(inSheet("styleSheet", "felt_ember"));  // opens at level 15
    click(inSheet("styleSheet", "back_jade"));
    click(inSheet("styleSheet", "frame_bronze"));  // opens at level 2
    EXPECT_EQ(zv::SettingsStore::shared().avatarFrame(), QStringLiteral("none"));
    QQuickItem* bronze = inSheet("styleSheet", "frame_bronze");
    ASSERT_NE(bronze, nullptr);
    EXPECT_TRUE(bronze->property("locked").toBool());
    EXPECT_EQ(bronze->property("caption").toString(), QStringLiteral("Level 2"));

    // Added while the sheet is open. The same frame item must unlock in place, and the click that
    // was ignored before must now be accepted.
    zv::ProgressStore::shared().addXP(100);  // level 2
    EXPECT_FALSE(bronze->property("locked").toBool());
    click(bronze);
    click(inSheet("styleSheet", "hue_5"));
    click(inSheet("styleSheet", "picture_cat.fill"));

    Reread after;
    EXPECT_EQ(after.settings.feltStyle(), QStringLiteral("midnight"));
    EXPECT_EQ(after.settings.cardBack(), QStringLiteral("jade"));
    EXPECT_EQ(after.settings.avatarFrame(), QStringLiteral("bronze"));
    EXPECT_EQ(after.settings.avatarHue(), 5);
    EXPECT_EQ(after.settings.avatarSymbol(), QStringLiteral("cat.fill"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(SheetsWindowTest, AClaimedBonusShowsClaimedAndSurvivesARestartAndOpenStyleLeadsToTheStyleSheet) {
    rootView.openSheet(zv::RootView::MenuSheet::rewards);
    QQuickItem* claim = inSheet("rewardsSheet", "claimButton");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->property("text").toString(), QStringLiteral("Claim +30"));
    click(claim);
    // isVisible() takes the parents into account, so this is about what is really shown and not
    // just the button's own flag.
    EXPECT_FALSE(claim->isVisible());
    EXPECT_TRUE(inSheet("rewardsSheet", "claimedLabel")->isVisible());
    zv::Preferences reread(zv::Preferences::standard().filePath());
    zv::ProgressStore afterRestart(reread, clock);
    EXPECT_EQ(afterRestart.data().lastBonusDay, zv::ProgressStore::shared().today());
    // Progress started at 0, so the 30 promised on the button is the whole total.
    EXPECT_EQ(afterRestart.xp(), 30);

    click(inSheet("rewardsSheet", "openStyleButton"));
    QCoreApplication::processEvents();
    // Between the two sheets there is a moment with none: the rewards close first and the style
    // sheet follows after the delay.
    EXPECT_FALSE(rootView.sheet().has_value());
    // The manual clock has to be moved by the full delay, or the style sheet would not open.
    clock.advance(zv::RootView::kOpenStyleDelay);
    EXPECT_EQ(rootView.sheet(), zv::RootView::MenuSheet::style);
    EXPECT_NE(sheet("styleSheet"), nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(SheetsWindowTest, TheStatisticsTabsShowEachGamesOwnSections) {
    rootView.openSheet(zv::RootView::MenuSheet::stats);
    QObject* stats = sheet("statsSheet");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->property("tab").toString(), QStringLiteral("overview"));
    click(inSheet("statsSheet", "byGame_solitaire"));
    EXPECT_EQ(stats->property("tab").toString(), QStringLiteral("solitaire"));
    for (const char* kind : {"game_solitaire", "game_freecell", "game_spider"})
        EXPECT_NE(inSheet("statsSheet", kind), nullptr) << kind;
    click(inSheet("statsSheet", "tab_blackjack"));
    EXPECT_NE(inSheet("statsSheet", "game_blackjack"), nullptr);
    // itemNamed finds hidden items too, so null means that the other tab's section is gone from
    // the tree and not merely out of sight.
    EXPECT_EQ(inSheet("statsSheet", "game_spider"), nullptr);
    // FreeCell and Spider have rows of their own in the overview, which open the solitaire tab.
    click(inSheet("statsSheet", "tab_overview"));
    click(inSheet("statsSheet", "byGame_spider"));
    // The row for Spider leads to the shared solitaire tab, as there is one tab for all three
    // patience games.
    EXPECT_EQ(stats->property("tab").toString(), QStringLiteral("solitaire"));
    click(inSheet("statsSheet", "tab_overview"));
    ASSERT_NE(inSheet("statsSheet", "byGame_freecell"), nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(SheetsWindowTest, ChoosingALanguageChangesTheSettingsSheetsOwnTextsAtOnce) {
    rootView.openSheet(zv::RootView::MenuSheet::settings);
    QQuickItem* difficulty = inSheet("settingsSheet", "difficultyControl");
    QQuickItem* languages = inSheet("settingsSheet", "languagePicker");
    ASSERT_NE(difficulty, nullptr);
    ASSERT_NE(languages, nullptr);
    // Reads the options anew at each call, so it follows a change of language. A missing entry
    // gives an empty text instead of an error.
    const auto firstLabel = [difficulty] {
        return difficulty->property("options").toList().value(0).toMap().value(QStringLiteral("label")).toString();
    };
    EXPECT_EQ(firstLabel(), QStringLiteral("Friendly"));
    QMetaObject::invokeMethod(languages, "activated", Q_ARG(int, 6));  // System, English, 简体中文, 繁體中文, 日本語, Français, Deutsch
    EXPECT_EQ(zv::SettingsStore::shared().appLanguage(), QStringLiteral("de"));
    // The sheet has not been reopened, so the label changed through its binding alone.
    EXPECT_EQ(firstLabel(), QStringLiteral("Freundlich"));
    EXPECT_EQ(languages->property("currentIndex").toInt(), 6);
    zv::SettingsStore::shared().setAppLanguage(QStringLiteral("en"));
    EXPECT_EQ(firstLabel(), QStringLiteral("Friendly"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The language menu draws each language's own name in its own Han forms,
// whatever the interface language: 简体中文 never in Japanese forms.
TEST_F(SheetsWindowTest, TheLanguageMenuDrawsEachNameInItsOwnHanForms) {
    rootView.openSheet(zv::RootView::MenuSheet::settings);
    QQuickItem* languages = inSheet("settingsSheet", "languagePicker");
    ASSERT_NE(languages, nullptr);
    const auto familyOf = [languages](int row) {
        QVariant font;
        // Parameters and results of a QML function without declared types are QVariant, so both
        // sides of the call are wrapped.
        QMetaObject::invokeMethod(languages, "rowFont", Q_RETURN_ARG(QVariant, font), Q_ARG(QVariant, row));
        return font.value<QFont>().family();
    };
    // The control's own family, read once under English. Rows 1 and 8 must keep it under every
    // language tried below.
    const QString plain = languages->property("font").value<QFont>().family();
    // Japanese and Simplified Chinese prefer different Han forms, so a row that followed the
    // interface language would fail under at least one of them.
    for (const char* code : {"ja", "zh-Hans", "de"}) {
        SCOPED_TRACE(code);
        zv::SettingsStore::shared().setAppLanguage(QString::fromLatin1(code));
        // System, English, 简体中文, 繁體中文, 日本語, Français, Deutsch, 한국어, Español
        EXPECT_EQ(familyOf(1), plain);
        EXPECT_EQ(familyOf(2), QStringLiteral("Noto Sans CJK SC"));
        EXPECT_EQ(familyOf(3), QStringLiteral("Noto Sans CJK TC"));
        EXPECT_EQ(familyOf(4), QStringLiteral("Noto Sans CJK JP"));
        EXPECT_EQ(familyOf(7), QStringLiteral("Noto Sans CJK KR"));
        EXPECT_EQ(familyOf(8), plain);
    }
    zv::SettingsStore::shared().setAppLanguage(QStringLiteral("en"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// A screen reader meets the settings sheet as a dialog named "Settings" and
// its fields and choices by their captions, in the interface language.
TEST_F(SheetsWindowTest, TheSettingsSheetAndItsFieldsAreNamedInTheInterfaceLanguage) {
    rootView.openSheet(zv::RootView::MenuSheet::settings);
    QObject* settingsSheet = sheet("settingsSheet");
    ASSERT_NE(settingsSheet, nullptr);
    // The popup has no item of its own to query, but its background lies directly in the item that
    // stands for the dialog.
    auto* background = settingsSheet->property("background").value<QQuickItem*>();
    ASSERT_TRUE(background && background->parentItem());
    // An object without an accessible interface gives "(none)", which matches no expected name and
    // shows up plainly in the failure.
    const auto nameOf = [](QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    const struct {
        const char* language;
        // The first name is the dialog's own. The other five follow the order of items below,
        // hence the i + 1 in the comparison.
        const char* names[6];
    } rows[] = {
        {"en", {"Settings", "Name", "Address", "Password", "Difficulty", "Pace"}},
        {"de", {"Einstellungen", "Name", "Adresse", "Passwort", "Schwierigkeit", "Tempo"}},
    };
    const char* items[] = {"nameField", "onlineAddressField", "onlinePasswordField", "difficultyControl", "paceControl"};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        // The sheet stays open through both languages, so the names must change on the existing
        // fields.
        zv::SettingsStore::shared().setAppLanguage(QString::fromLatin1(row.language));
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(background->parentItem());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->text(QAccessible::Name), QString::fromUtf8(row.names[0]));
        for (int i = 0; i < 5; ++i) {
            QQuickItem* field = inSheet("settingsSheet", items[i]);
            ASSERT_NE(field, nullptr) << items[i];
            EXPECT_EQ(nameOf(field), QString::fromUtf8(row.names[i + 1])) << items[i];
        }
    }
    zv::SettingsStore::shared().setAppLanguage(QStringLiteral("en"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
