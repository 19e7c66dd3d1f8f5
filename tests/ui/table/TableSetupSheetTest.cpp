/*
 * Opens the table setup sheet from QML in a real window and checks what it shows, what it hands
 * over and what it writes to the settings. The fixture gives the QML engine its context objects
 * and points the sheet's data source at stores the tests fill. A test calls showSheet, works the
 * controls by method call or by real mouse and key events, then reads the choice, the emitted
 * signals or item visibility. The sheet reports a start or a cancel by signal and stays open;
 * closing it is left to its owner.
 */
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "platform/Preferences.h"
#include "platform/base/Dates.h"
#include "records/HandHistory.h"
#include "records/ReplayStore.h"
#include "stores/PaletteObject.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableSetupInfo.h"
#include "ui/table/TableViews.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Walks the visual tree depth first and returns the first match, the item itself included. It
// follows childItems and not QObject children, so only items placed in the scene are found. A null
// start gives null, which lets callers pass a lookup result straight in.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// A choice as "key=value;" pairs in key order, so maps from JS compare
// whatever number type their values came out as.
std::string describe(const QVariantMap& choice) {
    // A QVariantMap iterates in key order, so seats 6 and type poker become "seats=6;type=poker;"
    // whatever order the script set them in. A number stored as int 6 or double 6.0 prints the
    // same.
    std::string out;
    for (auto it = choice.cbegin(); it != choice.cend(); ++it)
        out += it.key().toStdString() + "=" + it.value().toString().toStdString() + ";";
    return out;
}

// The number fills the last twelve digits in hexadecimal, so 20 ends in 14. The text is 36
// characters plus the terminator and fits the buffer.
std::string uuid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012X", n);
    return text;
}

zv::StoredReplay replay(zv::CardGameKind kind, int n) {
    // Each step of n moves the time by one minute, so replays with different numbers differ in
    // both id and time.
    const double day = 788918400.0 + 60 * n;
    // The log repeats the id and time held by the StoredReplay itself, so the two agree. It has
    // one round with one play, so it is not an empty game.
    const nlohmann::json log{{"id", uuid(n)},
                             {"started", zv::iso8601Text(day)},
                             {"updated", zv::iso8601Text(day)},
                             {"rounds", nlohmann::json::array({nlohmann::json{{"plays", {"3D"}}}})}};
    return zv::StoredReplay{kind, uuid(n), day, log};
}

// Only the id, number and star are set; the tests use the star to tell apart hands that count
// towards the cap from those that do not.
zv::HandRecord hand(int n, bool starred) {
    zv::HandRecord record;
    record.id = uuid(n);
    record.handNumber = n;
    record.favorite = starred;
    return record;
}

// The sheet in a real window, over temporary settings and its own hand
// history and replay stores.
class TableSetupSheetTest : public ::testing::Test {
public:
    // The order matters: the QML types are registered, the stores put in place and the context
    // properties set before any test creates a sheet, because its bindings read them while it
    // loads.
    void SetUp() override {
        zv::ui::registerKit();
        zv::ui::registerTable();
        ASSERT_TRUE(emptyFolder.isValid());
        ASSERT_TRUE(replayFolder.isValid());
        replays = std::make_unique<zv::ReplayStore>(replayFolder.path());
        // This hook is static and receives plain pointers to members of this fixture, so TearDown
        // has to clear it before they are destroyed.
        zv::table::TableSetupInfo::useStoresForTesting(&hands, replays.get());
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Warnings are kept off the error stream and gathered in the warnings list by the
        // connection below, where tests can assert on them.
        engine.setOutputWarningsToStandardError(false);
        engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
        engine.rootContext()->setContextProperty(QStringLiteral("settings"), &settings);
        // An empty folder gives the catalogue no image files, so these tests do not depend on
        // artwork.
        images = std::make_unique<zv::ImageCatalog>(emptyFolder.path());
        engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
        icons = std::make_unique<zv::IconRegistry>(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
        engine.rootContext()->setContextProperty(QStringLiteral("icons"), icons.get());
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
    }

    // Runs before the members are destroyed, so the static hook does not outlive the stores it
    // points to.
    void TearDown() override { zv::table::TableSetupInfo::useStoresForTesting(nullptr, nullptr); }

    // Shows `body` (QML after the imports) in a window of that size.
    std::unique_ptr<QQuickView> show(const QString& body, QSize size = {700, 1000}) {
        // The view borrows the fixture's engine, so the context properties and the warning
        // connection apply to what it shows.
        auto view = std::make_unique<QQuickView>(&engine, nullptr);
        QQmlComponent component(&engine);
        const QString source =
            QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport ZanvikCards.Table\n") + body;
        // The URL is only a base for resolving names and a label for messages; the source comes
        // from the string.
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/table-test/SetupSheet.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        // A function that returns a value cannot use ASSERT, so the failure is recorded here and
        // the null return stops the caller.
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (!root) return nullptr;
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // The root already exists, so it is handed over with its component and the view has
        // nothing to load from the empty URL.
        view->setContent(QUrl(), &component, root);
        view->resize(size);
        root->setSize(size);
        view->show();
        // Mouse and key events need a window that is really on screen, so tests start only once it
        // is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }

    // A window holding one opened sheet with the given settings.
    std::unique_ptr<QQuickView> showSheet(const QString& properties) {
        // The null enter and exit transitions make opening and closing take effect at once, so
        // tests can look at the result without waiting. The alias lets C++ reach the sheet through
        // the root object.
        auto view = show(QStringLiteral("Item {\n"
                                        "  property alias sheet: s\n"
                                        "  TableSetupSheet { id: s; enter: null; exit: null; %1 }\n"
                                        "}")
                             .arg(properties));
        if (view) {
            // The sheet and content pointers refer to objects owned by the returned view. They are
            // valid only while the caller keeps that view, and the next call to showSheet replaces
            // them.
            sheet = view->rootObject()->property("sheet").value<QObject*>();
            if (sheet) QMetaObject::invokeMethod(sheet, "open");
            // Lets work queued by opening finish before the content is looked up.
            QCoreApplication::processEvents();
            content = sheet ? sheet->property("contentItem").value<QQuickItem*>() : nullptr;
        }
        return view;
    }

    // A missing item is recorded as a failure but still returned as null, so callers that go on to
    // use it must check.
    QQuickItem* item(const char* name) const {
        QQuickItem* found = findItem(content, QString::fromUtf8(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Visibility here is effective: an item inside a hidden section counts as hidden even if its
    // own flag is set. A name that does not exist fails the test and does not merely return false.
    bool shown(const char* name) const {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    // Picks a segment the way a click on it does.
    void pick(const char* picker, int index) const {
        // A QML function with an untyped parameter takes a QVariant, so the index has to be
        // wrapped to match. The assertion below leaves only this helper, not the calling test.
        QQuickItem* found = item(picker);
        ASSERT_TRUE(found);
        QMetaObject::invokeMethod(found, "choose", Q_ARG(QVariant, index));
    }
    void step(int by) const {
        QQuickItem* stepper = item("seatStepper");
        ASSERT_TRUE(stepper);
        // One call per step, as with repeated presses, so the limit is applied at each step and
        // not just to the total. A negative count decreases.
        for (int i = 0; i < std::abs(by); ++i) QMetaObject::invokeMethod(stepper, by > 0 ? "increase" : "decrease");
    }
    void press(const char* button) const {
        QQuickItem* found = item(button);
        ASSERT_TRUE(found);
        // Emits the button's signal directly, so it works wherever the sheet is scrolled to, but
        // it does not prove that a user could hit the button. The click helper below does that.
        QMetaObject::invokeMethod(found, "clicked");
    }
    // Clicks the centre of a control as the user would, scrolling it into view first.
    void click(QQuickView& view, const char* name) const {
        QQuickItem* found = item(name);
        ASSERT_TRUE(found);
        auto* flick = sheet->property("scroller").value<QQuickItem*>();
        ASSERT_TRUE(flick);
        // Measured against the visible area of the scroller, so a negative top lies above it and a
        // bottom beyond its height lies below it.
        const qreal top = found->mapToItem(flick, QPointF(0, 0)).y();
        const qreal bottom = top + found->height();
        qreal contentY = flick->property("contentY").toReal();
        // Scrolls just far enough and leaves a margin of 8. In an area 600 high, an item ending at
        // 700 moves the content by 108, so it then ends at 592.
        if (bottom > flick->height()) contentY += bottom - flick->height() + 8;
        if (top < 0) contentY += top - 8;
        flick->setProperty("contentY", contentY);
        QCoreApplication::processEvents();
        // Mapped to the scene after scrolling; a position taken earlier would send the click to
        // the old place.
        const QPointF centre = found->mapToScene(QPointF(found->width() / 2, found->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }
    // Keeps a picture of the view when ZVC_SCREENSHOT_DIR names a folder.
    static void keepPicture(QQuickView& view, const QString& name) {
        const QByteArray folder = qgetenv("ZVC_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        view.grabWindow().save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
    }
    // Read afresh from the sheet at each call, so a copy taken earlier keeps the old values for
    // comparison.
    QVariantMap choice() const { return sheet->property("choice").toMap(); }

    zv::PaletteObject palette;
    // Declared before the settings store, which is built on a reference to it.
    std::unique_ptr<zv::Preferences> preferences = zv::Preferences::temporary();
    zv::SettingsStore settings{*preferences};
    zv::HandHistoryStore hands{QString()};
    QTemporaryDir replayFolder;
    std::unique_ptr<zv::ReplayStore> replays;
    QTemporaryDir emptyFolder;
    std::unique_ptr<zv::ImageCatalog> images;
    std::unique_ptr<zv::IconRegistry> icons;
    // Declared after the palette, settings, images and icons its root context points to, so it is
    // destroyed before them.
    QQmlEngine engine;
    QStringList warnings;
    QObject* sheet = nullptr;
    QQuickItem* content = nullptr;
};

TEST_F(TableSetupSheetTest, LoadsWithoutWarningsForEveryFamilyAndSetting) {
    const struct {
        const char* body;
        bool recording;
    } rows[] = {
        {"family: 'cards'", false},
        {"family: 'cards'; canWait: true", true},
        {"family: 'western'", false},
        {"family: 'western'; canWait: true", true},
        {"family: 'western'; blackjack: true", true},
    };
    // The settings live as long as the fixture, so each row sets recording itself and does not
    // inherit it from the row before. The warnings are cleared for the same reason.
    for (const auto& row : rows) {
        warnings.clear();
        settings.setRecordGames(row.recording);
        auto view = showSheet(QString::fromUtf8(row.body));
        ASSERT_TRUE(view) << row.body;
        EXPECT_TRUE(sheet->property("visible").toBool()) << row.body;
        EXPECT_TRUE(warnings.isEmpty()) << row.body << ":\n" << warnings.join('\n').toStdString();
    }
    warnings.clear();
    auto gallery = show(QStringLiteral("TableSetupGallery {}"), {1200, 860});
    ASSERT_TRUE(gallery);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(TableSetupSheetTest, EachStartButtonHandsOverTheChoiceForTheFamilyAndOptions) {
    using Steps = std::function<void(TableSetupSheetTest&)>;
    // Each row opens a new sheet, applies its steps and states the expected choice in the form
    // describe gives, with keys in alphabetical order. Card games carry goal and kind, poker
    // carries seats, structure, tournament and variant, and the type tells them apart.
    const struct {
        const char* family;
        Steps steps;
        const char* expected;
    } rows[] = {
        {"cards", [](auto&) {}, "goal=full;kind=bigTwo;type=cards;"},
        {"cards", [](auto& t) { t.pick("cardGamePicker", 1); }, "goal=full;kind=douDizhu;type=cards;"},
        // Shengji is always the full match.
        {"cards", [](auto& t) { t.pick("cardGamePicker", 2); }, "goal=full;kind=shengji;type=cards;"},
        {"western", [](auto&) {},
         "seats=6;structure=standard;tournament=true;type=poker;variant=holdem;"},
        {"western", [](auto& t) { t.pick("pacePicker", 1); t.step(1); },
         "seats=7;structure=turbo;tournament=true;type=poker;variant=holdem;"},
        // A cash table still carries the last pace.
        {"western", [](auto& t) { t.pick("pacePicker", 2); t.pick("formatPicker", 1); t.step(-1); },
         "seats=5;structure=deep;tournament=false;type=poker;variant=holdem;"},
        // Twenty-One ignores whatever the poker options hold.
        {"western",
         [](auto& t) { t.pick("formatPicker", 1); t.pick("pacePicker", 1); t.step(2); t.pick("westernGamePicker", 1); },
         "goal=quick;kind=blackjack;type=cards;"},
        // Back to Hold'em: the poker options picked before are still there.
        {"western",
         [](auto& t) { t.pick("pacePicker", 1); t.pick("westernGamePicker", 1); t.pick("westernGamePicker", 0); },
         "seats=6;structure=turbo;tournament=true;type=poker;variant=holdem;"},
    };
    for (const auto& row : rows) {
        auto view = showSheet(QStringLiteral("family: '%1'; canWait: true").arg(QLatin1String(row.family)));
        ASSERT_TRUE(view);
        // These signals are declared in QML and have no C++ member to point at, so the spies name
        // them by text signature.
        QSignalSpy now(sheet, SIGNAL(playNow(QVariant)));
        QSignalSpy wait(sheet, SIGNAL(waitForPlayers(QVariant)));
        row.steps(*this);
        // Both buttons are pressed on the same sheet. That works only because the first press
        // leaves it open, and it shows that both hand over the same choice.
        press("playNowButton");
        press("waitButton");
        // The counts are asserted first, since the lines below read the first entry of each spy.
        ASSERT_EQ(now.size(), 1) << row.expected;
        ASSERT_EQ(wait.size(), 1) << row.expected;
        EXPECT_EQ(describe(now.at(0).at(0).toMap()), row.expected);
        EXPECT_EQ(describe(wait.at(0).at(0).toMap()), row.expected);
        // The sheet never closes itself.
        EXPECT_TRUE(sheet->property("visible").toBool()) << row.expected;
    }
}

// Other tests call the controls' functions directly; here mouse events pass through hit testing,
// so a covered or misplaced control would fail.
TEST_F(TableSetupSheetTest, ClicksOnTheControlsReachTheChoice) {
    auto view = showSheet(QStringLiteral("family: 'western'; canWait: true"));
    ASSERT_TRUE(view);
    QSignalSpy now(sheet, SIGNAL(playNow(QVariant)));
    auto* pace = item("pacePicker");
    ASSERT_TRUE(pace);
    click(*view, "pacePicker");  // the middle segment: Turbo
    auto* stepper = item("seatStepper");
    ASSERT_TRUE(stepper);
    QQuickItem* plus = findItem(stepper, QStringLiteral("plusButton"));
    ASSERT_TRUE(plus);
    // The position is taken after the click on the pace picker, because that click may have
    // scrolled the sheet.
    const QPointF plusCentre = plus->mapToScene(QPointF(plus->width() / 2, plus->height() / 2));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, plusCentre.toPoint());
    click(*view, "playNowButton");
    ASSERT_EQ(now.size(), 1);
    EXPECT_EQ(describe(now.at(0).at(0).toMap()), "seats=7;structure=turbo;tournament=true;type=poker;variant=holdem;");
}

// The rows act on one sheet, each starting from the seats the previous one left: 6, 9, 9, 2, 2, 3.
// Presses beyond a limit are not remembered: after five extra increases at 9, seven decreases lead
// to 2, not to 7.
TEST_F(TableSetupSheetTest, SeatStepperNeverLeavesTwoToNine) {
    auto view = showSheet(QStringLiteral("family: 'western'"));
    ASSERT_TRUE(view);
    QQuickItem* stepper = item("seatStepper");
    ASSERT_TRUE(stepper);
    const struct {
        int by;
        int seats;
        bool canDecrease;
        bool canIncrease;
    } rows[] = {{0, 6, true, true}, {3, 9, true, false}, {5, 9, true, false}, {-7, 2, false, true},
                {-3, 2, false, true}, {1, 3, true, true}};
    for (const auto& row : rows) {
        step(row.by);
        EXPECT_EQ(choice().value(QStringLiteral("seats")).toInt(), row.seats) << row.by;
        EXPECT_EQ(stepper->property("canDecrease").toBool(), row.canDecrease) << row.seats;
        EXPECT_EQ(stepper->property("canIncrease").toBool(), row.canIncrease) << row.seats;
        EXPECT_EQ(stepper->property("label").toString(), QStringLiteral("%1 seats").arg(row.seats));
    }
}

TEST_F(TableSetupSheetTest, WaitForPlayersIsOfferedOnlyWhenTheRoomCanWait) {
    for (bool canWait : {false, true}) {
        auto view = showSheet(QStringLiteral("family: 'cards'; canWait: %1").arg(canWait ? "true" : "false"));
        ASSERT_TRUE(view);
        QSignalSpy wait(sheet, SIGNAL(waitForPlayers(QVariant)));
        EXPECT_EQ(shown("waitButton"), canWait);
        EXPECT_TRUE(shown("playNowButton"));
        // Calls the sheet's function without the button, so hiding the button is not enough: the
        // sheet itself must refuse to signal when the room cannot wait.
        QMetaObject::invokeMethod(sheet, "startWaiting");
        EXPECT_EQ(wait.size(), canWait ? 1 : 0);
    }
}

TEST_F(TableSetupSheetTest, SectionsFollowThePick) {
    struct Shown {
        bool westernPicker, cardPicker, twentyOneBlurb, format, pace, seats, recording;
    };
    // Checks the whole set of sections each time, so one that wrongly stays visible is caught as
    // well as one that is missing. The text names the step in a failure.
    const auto expectShown = [this](const Shown& want, const char* when) {
        EXPECT_EQ(shown("westernGamePicker"), want.westernPicker) << when;
        EXPECT_EQ(shown("cardGamePicker"), want.cardPicker) << when;
        EXPECT_EQ(shown("twentyOneBlurb"), want.twentyOneBlurb) << when;
        EXPECT_EQ(shown("formatSection"), want.format) << when;
        EXPECT_EQ(shown("paceSection"), want.pace) << when;
        EXPECT_EQ(shown("seatsSection"), want.seats) << when;
        EXPECT_EQ(shown("recordingSection"), want.recording) << when;
    };
    {
        auto view = showSheet(QStringLiteral("family: 'western'"));
        ASSERT_TRUE(view);
        // The pace belongs to the tournament format only, while the recording section stays for
        // each game checked here.
        expectShown({true, false, false, true, true, true, true}, "Hold'em, Sit & Go");
        pick("formatPicker", 1);
        expectShown({true, false, false, true, false, true, true}, "Hold'em, cash table");
        // The tournament format is restored first, so that the pace section disappearing in the
        // next check is due to Twenty-One and not to the cash format.
        pick("formatPicker", 0);
        pick("westernGamePicker", 1);
        expectShown({true, false, true, false, false, false, true}, "Twenty-One");
    }
    {
        auto view = showSheet(QStringLiteral("family: 'cards'"));
        ASSERT_TRUE(view);
        expectShown({false, true, false, false, false, false, true}, "Card Room");
    }
}

TEST_F(TableSetupSheetTest, PickersShowTheCatalogueNamesAndTheChosenBlurb) {
    auto view = showSheet(QStringLiteral("family: 'cards'"));
    ASSERT_TRUE(view);
    QStringList labels;
    // Each option is a map, and its label is the text shown on the segment.
    for (const QVariant& option : item("cardGamePicker")->property("options").toList())
        labels << option.toMap().value(QStringLiteral("label")).toString();
    EXPECT_EQ(labels, (QStringList{"Big Two", "Dou Dizhu", "Shengji"}));
    // The item is kept across the next pick on purpose: its text has to change in place.
    QQuickItem* blurb = item("cardBlurb");
    EXPECT_EQ(blurb->property("text").toString(), QStringLiteral("4 players. Shed your cards first. 2 is the highest card."));
    pick("cardGamePicker", 1);
    EXPECT_EQ(blurb->property("text").toString(),
              QStringLiteral("3 players. Bid to be the landlord against two peasants. Bombs and the rocket."));

    // The new sheet is built first, then the assignment destroys the old view. The blurb pointer
    // taken above belongs to that view and must not be used from here on.
    view = showSheet(QStringLiteral("family: 'western'"));
    ASSERT_TRUE(view);
    labels.clear();
    for (const QVariant& option : item("pacePicker")->property("options").toList())
        labels << option.toMap().value(QStringLiteral("label")).toString();
    // The jackpot table is not offered here.
    EXPECT_EQ(labels, (QStringList{"Standard", "Turbo", "Deep Stack"}));
    pick("pacePicker", 1);
    EXPECT_EQ(item("paceBlurb")->property("text").toString(),
              QStringLiteral("1,000 chips. Blinds rise every 5 hands. Quick and sharp."));
}

TEST_F(TableSetupSheetTest, RecordingNoticeCountsHandsForHoldemAndReplaysOtherwise) {
    // Five hands, two of them starred, so the notice should count 3.
    hands.setRecords({hand(1, false), hand(2, true), hand(3, false), hand(4, false), hand(5, true)});
    // The two replays are of different games and share one count, so the Twenty-One row and the
    // card room row both expect 2.
    replays->save(replay(zv::CardGameKind::bigTwo, 1), true);
    replays->save(replay(zv::CardGameKind::blackjack, 2), true);
    settings.setRecordGames(true);
    const struct {
        const char* family;
        bool twentyOne;
        int count;
        int cap;
        const char* blurb;
    } rows[] = {
        {"western", false, 3, 50, "Keep every hand you play, to replay from Hand History in the Vadedod Ored Ireze."},
        {"western", true, 2, 20,
         "Keep a replay of this sitting, to watch again from Game history in the Vadedod Ored Ireze."},
        {"cards", false, 2, 20, "Keep a replay you can watch again from Game history in the Card Room."},
    };
    // Declared outside the loop so the last row's sheet is still open for the check after it.
    std::unique_ptr<QQuickView> view;
    for (const auto& row : rows) {
        view = showSheet(QStringLiteral("family: '%1'").arg(QLatin1String(row.family)));
        ASSERT_TRUE(view);
        if (row.twentyOne) pick("westernGamePicker", 1);
        QQuickItem* notice = item("recordingNotice");
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->isVisible()) << row.blurb;
        EXPECT_EQ(notice->property("count").toInt(), row.count) << row.blurb;
        EXPECT_EQ(notice->property("cap").toInt(), row.cap) << row.blurb;
        // The cap tells which store is counted: 50 for hands and 20 for replays.
        EXPECT_EQ(notice->property("hands").toBool(), row.cap == 50) << row.blurb;
        EXPECT_EQ(item("recordingBlurb")->property("text").toString(), QString::fromUtf8(row.blurb));
        keepPicture(*view, QStringLiteral("setup-recording-%1%2.png")
                               .arg(QLatin1String(row.family), row.twentyOne ? QStringLiteral("-21") : QString()));
    }
    // Switched off while the sheet is open: the notice has to follow the setting without a new
    // opening.
    settings.setRecordGames(false);
    EXPECT_FALSE(shown("recordingNotice"));
}

// Each opening reads the stores again: a game or hand kept while the sheet
// was closed counts, and the warning shows from the cap on.
TEST_F(TableSetupSheetTest, TheNoticeCountsAgainAtEachOpeningAndWarnsAtTheCap) {
    settings.setRecordGames(true);
    std::vector<zv::HandRecord> kept{hand(100, true)};  // starred: never counted
    // With the starred hand this makes 50 records but a count of 49, one short of the cap of 50.
    for (int n = 1; n <= 49; ++n) kept.push_back(hand(n, false));
    hands.setRecords(kept);
    // Nineteen replays, one short of the cap of 20.
    for (int n = 1; n <= 19; ++n) replays->save(replay(zv::CardGameKind::shengji, n), true);
    const struct {
        const char* family;
        int count;  // before one more game and one more hand are kept
    } rows[] = {{"cards", 19}, {"western", 49}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.family);
        auto view = showSheet(QStringLiteral("family: '%1'").arg(QLatin1String(row.family)));
        ASSERT_TRUE(view);
        // Looks the mark up again at each call, inside the notice, so it reports the state at that
        // moment.
        const auto full = [this] { return findItem(item("recordingNotice"), QStringLiteral("recordingFull"))->isVisible(); };
        ASSERT_TRUE(shown("recordingNotice"));
        EXPECT_EQ(item("recordingNotice")->property("count").toInt(), row.count);
        EXPECT_FALSE(full());

        // The stores change only while the sheet is closed, so the new count can come only from
        // opening it again.
        QMetaObject::invokeMethod(sheet, "close");
        replays->save(replay(zv::CardGameKind::douDizhu, 20), true);
        std::vector<zv::HandRecord> more = kept;
        // Number 50 is not used by the kept hands, which have 1 to 49 and 100, so it adds a new
        // record. The count goes from 49 to 50 and reaches the cap.
        more.push_back(hand(50, false));
        hands.setRecords(more);
        QMetaObject::invokeMethod(sheet, "open");
        QCoreApplication::processEvents();
        EXPECT_EQ(item("recordingNotice")->property("count").toInt(), row.count + 1);
        EXPECT_TRUE(full());

        // Puts both stores back, so the next row starts one below each cap again.
        replays->remove(zv::CardGameKind::douDizhu, uuid(20));
        hands.setRecords(kept);
    }
}

TEST_F(TableSetupSheetTest, RecordSwitchWritesTheSettingAtOnceAndCancelKeepsIt) {
    // The rest of the test needs recording to be off at the start, since it switches it on with a
    // click.
    ASSERT_FALSE(settings.recordGames());
    hands.setRecords({hand(1, false)});
    auto view = showSheet(QStringLiteral("family: 'western'"));
    ASSERT_TRUE(view);
    QSignalSpy cancelled(sheet, SIGNAL(cancelled()));
    EXPECT_FALSE(shown("recordingNotice"));
    // A hand finished while the sheet was closed is counted when recording is switched on.
    hands.setRecords({hand(1, false), hand(2, false)});
    click(*view, "recordSwitch");
    EXPECT_TRUE(settings.recordGames());
    ASSERT_TRUE(shown("recordingNotice"));
    // A count of 2 shows that switching on reads the store again; the count from the opening would
    // be 1.
    EXPECT_EQ(item("recordingNotice")->property("count").toInt(), 2);
    // Cancel only emits its signal. The setting was written when the switch was clicked and is not
    // rolled back.
    click(*view, "cancelButton");
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(sheet->property("visible").toBool()) << "the room closes the sheet";
    EXPECT_TRUE(settings.recordGames());
    // Works because cancelling left the sheet open, and it shows that the switch writes in both
    // directions.
    click(*view, "recordSwitch");
    EXPECT_FALSE(settings.recordGames());
}

// The chrome is recognised by the start of its class name, because QML appends a generated suffix
// to the names of its types.
TEST_F(TableSetupSheetTest, TheSheetWearsTheSheetChromeWithItsTitleAndCancelAsItsFinishingButton) {
    auto view = showSheet(QStringLiteral("family: 'western'"));
    ASSERT_TRUE(view);
    QSignalSpy cancelled(sheet, SIGNAL(cancelled()));
    // The chrome's title bar over the content, as on every other sheet.
    ASSERT_TRUE(QString::fromLatin1(content->metaObject()->className()).startsWith(QLatin1String("ZVSheetChrome")))
        << content->metaObject()->className();
    EXPECT_EQ(content->property("title").toString(), QStringLiteral("Set up a table"));
    EXPECT_EQ(content->property("doneLabel").toString(), QStringLiteral("Cancel"));
    // The chrome exposes its parts as properties, so they are reached without searching by name.
    auto* bar = content->property("bar").value<QQuickItem*>();
    auto* done = content->property("doneButton").value<QQuickItem*>();
    ASSERT_TRUE(bar && done);
    // The same object, so Cancel takes the place of the finishing button and is not an extra one
    // beside it.
    EXPECT_EQ(done, item("cancelButton"));
    // The content scrolls under the bar, which stays in place.
    auto* flick = sheet->property("scroller").value<QQuickItem*>();
    ASSERT_TRUE(flick);
    // The scroller must begin at or below the bar's lower edge; half a pixel is allowed for
    // rounding.
    EXPECT_GE(flick->mapToScene({0, 0}).y(), bar->mapToScene({0, bar->height()}).y() - 0.5);
    click(*view, "cancelButton");
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(sheet->property("visible").toBool()) << "the room closes the sheet";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(TableSetupSheetTest, EscapeAsksToCancelWithoutClosing) {
    auto view = showSheet(QStringLiteral("family: 'cards'"));
    ASSERT_TRUE(view);
    QSignalSpy cancelled(sheet, SIGNAL(cancelled()));
    // The key goes to the window, not to the sheet, so this also shows that the open sheet
    // receives it.
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(sheet->property("visible").toBool());
}

TEST_F(TableSetupSheetTest, OpeningAgainStartsFromTheInitialValues) {
    for (const char* family : {"western", "cards"}) {
        auto view = showSheet(QStringLiteral("family: '%1'").arg(QLatin1String(family)));
        ASSERT_TRUE(view);
        // Taken from the freshly opened sheet, so the comparison after reopening does not repeat
        // the default values here.
        const QVariantMap initial = choice();
        if (QLatin1String(family) == QLatin1String("western")) {
            pick("pacePicker", 2);
            pick("formatPicker", 1);
            step(3);
            // Chosen last, because it changes the choice to a card game and leaves the altered
            // poker options behind it. Reopening must reset those too, which the checks on the
            // controls show.
            pick("westernGamePicker", 1);
        } else {
            pick("cardGamePicker", 2);
        }
        // Without a real change here, the equality after reopening would prove nothing.
        EXPECT_NE(describe(choice()), describe(initial));
        QMetaObject::invokeMethod(sheet, "close");
        QMetaObject::invokeMethod(sheet, "open");
        EXPECT_EQ(describe(choice()), describe(initial)) << family;
        // The controls show the initial values again, too.
        if (QLatin1String(family) == QLatin1String("western")) {
            // The first two pickers select by boolean: false in the game picker means Hold'em, and
            // true in the format picker means the tournament.
            EXPECT_EQ(item("westernGamePicker")->property("selection").toBool(), false);
            EXPECT_EQ(item("formatPicker")->property("selection").toBool(), true);
            EXPECT_EQ(item("pacePicker")->property("selection").toString(), QStringLiteral("standard"));
            EXPECT_EQ(item("seatStepper")->property("value").toInt(), 6);
            EXPECT_TRUE(shown("paceSection"));
        } else {
            EXPECT_EQ(item("cardGamePicker")->property("selection").toString(), QStringLiteral("bigTwo"));
        }
    }
}

// Needs no window or engine, since the lookups are plain calls on the object.
TEST(TableSetupInfoTest, NamesByRawValueAndNothingForUnknownOnes) {
    zv::table::TableSetupInfo info;
    EXPECT_EQ(info.cardTitle(QStringLiteral("douDizhu")), QStringLiteral("Dou Dizhu"));
    EXPECT_EQ(info.cardBlurb(QStringLiteral("blackjack")),
              QStringLiteral("Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2."));
    EXPECT_EQ(info.structureName(QStringLiteral("deep")), QStringLiteral("Deep Stack"));
    // Lookup is exact: wrong case, a trailing space or a name of another kind gives empty text and
    // no fallback entry.
    for (const char* raw : {"", "BigTwo", "jackpot ", "poker"}) {
        EXPECT_TRUE(info.cardTitle(QString::fromUtf8(raw)).isEmpty()) << raw;
        EXPECT_TRUE(info.cardBlurb(QString::fromUtf8(raw)).isEmpty()) << raw;
        EXPECT_TRUE(info.structureName(QString::fromUtf8(raw)).isEmpty()) << raw;
        EXPECT_TRUE(info.structureBlurb(QString::fromUtf8(raw)).isEmpty()) << raw;
    }
    // The same caps the notice tests count up to; changing either one means changing the number of
    // records those tests store.
    EXPECT_EQ(info.handCap(), 50);
    EXPECT_EQ(info.replayCap(), 20);
}

}  // namespace
