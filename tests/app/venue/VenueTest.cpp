/*
 * Checks the venue from its plain functions up to its QML screens: room names, the win-rate badge,
 * the two doors, the toolbar, the shop fronts and the room backdrop. The view tests share a
 * fixture that puts real stores into a QML engine, builds a window from a piece of QML text and
 * finds items in it by object name. Input goes in as mouse or key events or as changes to a store,
 * and the results are read from item geometry, properties and signals. Warnings from the engine
 * pile up in one list, which most view tests require to be empty at their end.
 */
#include "app/venue/VenueRoom.h"
#include "app/venue/VenueViews.h"
#include "platform/AppLanguage.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "ui/kit/PictureProvider.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/base/Text.h"
#include "stores/CasinoStore.h"
#include "stores/PaletteObject.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/progress/ProgressViews.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using zv::VenueRoom;

// ---- The room vocabulary -------------------------------------------------

TEST(VenueRoom, RawValuesRoundTripAndNothingElseNamesARoom) {
    // Goes through the full room list, so a room added there without a matching raw name fails
    // here.
    for (VenueRoom room : zv::kAllVenueRooms) EXPECT_EQ(zv::venueRoomFromRaw(zv::rawValue(room)), room);
    EXPECT_EQ(zv::rawValue(VenueRoom::cardRoom), "cardRoom");
    EXPECT_EQ(zv::rawValue(VenueRoom::westernHall), "westernHall");
    // Near misses on purpose: wrong case, a leading or trailing space, and the empty text. The
    // match has to be exact, with no trimming.
    for (const char* text : {"", "CardRoom", "cardroom", "westernHall ", " cardRoom", "poker", "westernhall"})
        EXPECT_FALSE(zv::venueRoomFromRaw(text).has_value()) << text;
}

TEST(VenueRoom, ViewsGetNothingForAnUnknownRoom) {
    zv::VenueRooms rooms;
    EXPECT_EQ(rooms.all(), (QStringList{QStringLiteral("cardRoom"), QStringLiteral("westernHall")}));
    // An unknown room is no error for a view: it gets empty texts and fully transparent colours,
    // so nothing is drawn for it.
    for (const QString& unknown : {QString(), QStringLiteral("lobby"), QStringLiteral("CardRoom")}) {
        EXPECT_TRUE(rooms.title(unknown).isEmpty());
        EXPECT_TRUE(rooms.blurb(unknown).isEmpty());
        EXPECT_EQ(rooms.accent(unknown).alpha(), 0);
        EXPECT_EQ(rooms.topShade(unknown).alpha(), 0);
    }
    EXPECT_EQ(rooms.title(QStringLiteral("cardRoom")), QStringLiteral("Card Room"));
    EXPECT_EQ(rooms.title(QStringLiteral("westernHall")), QStringLiteral("Vadedod Ored Ireze"));
    EXPECT_NE(rooms.accent(QStringLiteral("cardRoom")), rooms.accent(QStringLiteral("westernHall")));
}

// ---- The hands badge -----------------------------------------------------

TEST(HandsBadge, WinRateIsAWholePercentWithHalvesAwayFromZero) {
    struct Case {
        std::int64_t played, won;
        std::optional<int> percent;
    };
    // 1 of 8 is 12.5 and gives 13, 1 of 200 is 0.5 and gives 1, 4 of 1000 is 0.4 and gives 0. 9
    // wins in 5 hands would be 180 and is held at 100. In the last row 2^61 times 100 does not fit
    // in 64 bits, so the rate cannot be worked out by a plain 64-bit multiplication first.
    const std::vector<Case> cases = {
        {0, 0, std::nullopt}, {-3, 1, std::nullopt},  // nothing before the first hand
        {8, 1, 13},                                   // 12.5 goes up
        {3, 2, 67},   {3, 1, 33},   {1, 1, 100}, {200, 1, 1},  // 0.5 goes up
        {1000, 4, 0}, {7, 0, 0},
        {5, 9, 100},  {5, -2, 0},  // impossible stored counts stay inside 0…100
        {std::int64_t{1} << 62, std::int64_t{1} << 61, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zv::winRatePercent(c.played, c.won), c.percent) << c.played << " / " << c.won;
}

TEST(HandsBadge, FiguresFollowTheLocale) {
    struct Case {
        std::int64_t played, won;
        QLocale locale;
        QString text;
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    // The locale decides the thousands separator and the space before the percent sign: a no-break
    // space in German, a narrow one in French. One hand takes the singular, and no hands give an
    // empty text, not "0 hands".
    const std::vector<Case> cases = {
        {8, 1, english, QStringLiteral("8 hands · 13% won")},
        {1, 1, english, QStringLiteral("1 hand · 100% won")},
        {3, 2, english, QStringLiteral("3 hands · 67% won")},
        {1234, 617, english, QStringLiteral("1,234 hands · 50% won")},
        {1234, 617, german, QStringLiteral("1.234 hands · 50\u00A0% won")},
        {8, 1, french, QStringLiteral("8 hands · 13\u202F% won")},
        {0, 0, english, QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(zv::handsBadgeText(c.played, c.won, c.locale), c.text) << c.played;
}

// ---- The views -----------------------------------------------------------

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    // Accepting null lets a search start from the result of another one, as in findItem(door(...),
    // ...), and simply come back null.
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    // Goes depth first and stops at the first match. Where a name occurs more than once, as with
    // the figures on the two doors, start the search at the right parent.
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// Goes on below a match too, and adds parents before their children and siblings in child order,
// so the list has a fixed order that tests can compare.
void findAll(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
    if (!item) return;
    if (item->objectName() == name) out << item;
    for (QQuickItem* child : item->childItems()) findAll(child, name, out);
}

// Mapping to the scene takes the item's transforms into account, and the result can be used
// directly as a window position for mouse events.
QPointF centreInScene(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

// The venue's views in a real window over stores on temporary preferences.
struct VenueViews : ::testing::Test {
    std::unique_ptr<zv::Preferences> prefs = zv::Preferences::temporary();
    zv::ManualScheduler scheduler;
    zv::SettingsStore settings{*prefs};
    zv::StatsStore stats{*prefs};
    zv::CasinoStore casino{*prefs};
    zv::ProgressStore progress{*prefs, scheduler};
    zv::PaletteObject palette;
    zv::ImageCatalog images{QStringLiteral(ZVC_SOURCE_DIR "/resources/images")};
    zv::IconRegistry icons{QStringLiteral(ZVC_SOURCE_DIR "/resources/icons")};
    // Declared below the stores, palette and image objects because its context holds bare pointers
    // to them; it is destroyed before they are.
    QQmlEngine engine;
    QStringList warnings;
    // Owns the window. It comes after the engine so that the QML objects never outlive the engine
    // that made them.
    std::unique_ptr<QObject> root;
    // This and the view below are borrowed from root and are valid only until the next show().
    QQuickWindow* window = nullptr;
    QQuickItem* view = nullptr;

    VenueViews() {
        // The types have to be registered before show() compiles a text that imports them.
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerProgress();
        zv::ui::registerVenue();
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Warnings go to the list filled below and not to the error stream, so that a test can
        // fail on them.
        engine.setOutputWarningsToStandardError(false);
        // These names are looked up by the QML when it is created, so they are all set here,
        // before the first show().
        QQmlContext* context = engine.rootContext();
        context->setContextProperty(QStringLiteral("theme"), &palette);
        context->setContextProperty(QStringLiteral("images"), &images);
        zv::ui::installPictures(engine, images, icons);
        context->setContextProperty(QStringLiteral("icons"), &icons);
        context->setContextProperty(QStringLiteral("settings"), &settings);
        context->setContextProperty(QStringLiteral("progress"), &progress);
        context->setContextProperty(QStringLiteral("stats"), &stats);
        context->setContextProperty(QStringLiteral("casino"), &casino);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
    }

    ~VenueViews() override {
        // The window goes first, while the engine and the stores that its bindings read still
        // exist.
        root.reset();
        // Deferred deletions are sent by name, since processEvents() alone does not carry them out
        // when no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // A window of that size showing `body` (one item, id `v`, filling it).
    void show(const QString& body, int width, int height) {
        // Destroys the previous window at once, so item pointers and spies taken from it are of no
        // use after this call and have to be fetched again.
        root.reset();
        QQmlComponent component(&engine);
        // The body is filled in last, so a percent marker inside it would not be taken by a later
        // argument.
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Venue\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias view: v\n"
                                         "  %3\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .arg(body)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/venue-test/Window.qml")));
        root.reset(component.create());
        // A failed ASSERT leaves just this helper, and the calling test runs on. That is why the
        // tests check the items they look up before using them.
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        // Clicks, hovering and measured positions need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The alias in the QML text is how C++ reaches the item with the id v; a body without that
        // id does not compile.
        view = root->property("view").value<QQuickItem*>();
        ASSERT_TRUE(view);
    }

    // The sheets argument is pasted in as QML source, so it has to be a complete array literal
    // with its brackets and quotes.
    void showVenue(int width, int height, const QString& sheets = QStringLiteral("[\"watch\"]")) {
        show(QStringLiteral("VenueScreen { id: v; anchors.fill: parent; sheets: %1 }").arg(sheets), width, height);
    }

    QQuickItem* item(const QString& name) const { return findItem(view, name); }
    QQuickItem* door(const char* room) const { return item(QStringLiteral("door_") + QLatin1String(room)); }

    // Hidden badges stay in the item tree, so they have to be filtered out here. isVisible() is
    // also false when a parent is hidden.
    QStringList visibleBadges() const {
        QList<QQuickItem*> all;
        findAll(view, QStringLiteral("badge"), all);
        QStringList out;
        for (QQuickItem* badge : all)
            if (badge->isVisible()) out << badge->property("text").toString();
        return out;
    }

    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(VenueViews, DoorsStandSideBySideFrom720PointsAndOneAboveTheOtherBelow) {
    struct Case {
        int width;
        bool sideBySide;
        double doorWidth;
    };
    // From 720 the widths follow 0.47 × (window − 112): 720 gives 0.47 × 608 = 285.76 and 900
    // gives 370.36. At 1048 this reaches 439.92, and wider windows keep that value. Below 720 the
    // doors are stacked and have the same width from 560 to 719. The pair 719 and 720 pins the
    // switch.
    const std::vector<Case> cases = {
        {720, true, 285.76}, {719, false, 395.6}, {560, false, 395.6}, {600, false, 395.6},
        {1048, true, 439.92}, {1440, true, 439.92}, {1100, true, 439.92}, {900, true, 370.36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        showVenue(c.width, 800);
        QQuickItem* cardRoom = door("cardRoom");
        QQuickItem* hall = door("westernHall");
        ASSERT_TRUE(cardRoom && hall);
        EXPECT_NEAR(cardRoom->width(), c.doorWidth, 1e-6);
        EXPECT_NEAR(hall->width(), c.doorWidth, 1e-6);
        const QPointF a = cardRoom->mapToScene(QPointF(0, 0));
        const QPointF b = hall->mapToScene(QPointF(0, 0));
        if (c.sideBySide) {
            // The Card Room on the left, tops aligned, 64 points between them.
            EXPECT_DOUBLE_EQ(a.y(), b.y());
            EXPECT_NEAR(b.x() - (a.x() + c.doorWidth), 64, 1e-6);
            // The doors turn towards opposite sides by the same angle, 9 degrees here and 6 when
            // stacked.
            EXPECT_DOUBLE_EQ(cardRoom->property("tilt").toDouble(), 9);
            EXPECT_DOUBLE_EQ(hall->property("tilt").toDouble(), -9);
        } else {
            // The Card Room on top, centred, 32 points above the hall.
            EXPECT_DOUBLE_EQ(a.x(), b.x());
            EXPECT_NEAR(a.x() + c.doorWidth / 2, c.width / 2.0, 0.51);  // centring snaps to whole points
            EXPECT_NEAR(b.y() - (a.y() + cardRoom->height()), 32, 1e-6);
            EXPECT_DOUBLE_EQ(cardRoom->property("tilt").toDouble(), 6);
            EXPECT_DOUBLE_EQ(hall->property("tilt").toDouble(), -6);
        }
    }
    // show() never empties the list, so this one check covers every width tried above.
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(VenueViews, ClickingADoorEntersItsRoom) {
    showVenue(1100, 1400);
    // These signals are declared in QML and have no C++ member to point to, so the spy needs the
    // text form.
    QSignalSpy enter(view, SIGNAL(enterRequested(QString)));
    QSignalSpy open(view, SIGNAL(openRequested(QString)));
    for (const char* room : {"westernHall", "cardRoom"}) {
        QQuickItem* d = door(room);
        ASSERT_TRUE(d);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreInScene(d).toPoint());
        ASSERT_FALSE(enter.isEmpty()) << room;
        // Taking the signal out leaves the spy empty for the next round. A click that had raised
        // two would leave one behind and upset the count of 1 after the key press.
        EXPECT_EQ(enter.takeLast().at(0).toString(), QLatin1String(room));
    }
    // Entering a room and opening a sheet are separate requests; a click on a door must not raise
    // both.
    EXPECT_TRUE(open.isEmpty());
    // From the keyboard too.
    door("westernHall")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_EQ(enter.size(), 1);
    EXPECT_EQ(enter.takeLast().at(0).toString(), QStringLiteral("westernHall"));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(VenueViews, OnlyTheSheetsThatExistGetAToolbarButtonAndEachOpensItsOwn) {
    struct Case {
        QString sheets;
        QStringList shown;
    };
    // Also the toolbar's own order, which the loop below relies on when it compares positions.
    const QStringList all = {"style", "watch", "stats", "help", "settings"};
    // The second row names its sheets in another order and adds an unknown one: the buttons keep
    // the toolbar's order and "friends" gets none. In the third, "rewards" gets no button either.
    const std::vector<Case> cases = {
        {QStringLiteral("[\"watch\"]"), {"watch"}},
        {QStringLiteral("[\"stats\", \"watch\", \"friends\"]"), {"watch", "stats"}},
        {QStringLiteral("[\"style\", \"watch\", \"stats\", \"help\", \"settings\", \"rewards\"]"), all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheets.toStdString());
        showVenue(1100, 1500, c.sheets);
        QQuickItem* toolbar = item(QStringLiteral("toolbar"));
        ASSERT_TRUE(toolbar);
        EXPECT_DOUBLE_EQ(toolbar->width(), 560);
        // Made anew for each case because showVenue() has replaced the view.
        QSignalSpy open(view, SIGNAL(openRequested(QString)));
        double lastX = -1;
        for (const QString& sheet : all) {
            QQuickItem* button = item(QStringLiteral("tool_") + sheet);
            // Fails both when a button is missing and when one appears that should not; the absent
            // ones are then skipped.
            ASSERT_EQ(button != nullptr, c.shown.contains(sheet)) << sheet.toStdString();
            if (!button) continue;
            // The shown buttons share the row in the toolbar's order.
            const double share = (560.0 - 10.0 * (c.shown.size() - 1)) / c.shown.size();
            // The gaps of 10 come off first: one button gets all 560, two get (560 − 10) / 2 = 275
            // each, and five get (560 − 40) / 5 = 104.
            EXPECT_NEAR(button->width(), share, 0.5);
            EXPECT_GE(button->height(), 64);
            const double x = button->mapToScene(QPointF(0, 0)).x();
            // Starts from -1, so the first button passes at any position inside the window and
            // each later one must lie further right.
            EXPECT_GT(x, lastX);
            lastX = x;
            QTest::mouseClick(window, Qt::LeftButton, {}, centreInScene(button).toPoint());
            ASSERT_EQ(open.size(), 1) << sheet.toStdString();
            EXPECT_EQ(open.takeFirst().at(0).toString(), sheet);
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(VenueViews, TheProfileCardOpensTheRewardsOnlyWhenThatSheetExists) {
    for (const bool rewards : {false, true}) {
        SCOPED_TRACE(rewards);
        showVenue(1100, 900, rewards ? QStringLiteral("[\"watch\", \"rewards\"]") : QStringLiteral("[\"watch\"]"));
        QQuickItem* card = item(QStringLiteral("profileCard"));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->property("clickable").toBool(), rewards);
        EXPECT_DOUBLE_EQ(card->width(), 560);
        QSignalSpy open(view, SIGNAL(openRequested(QString)));
        // Raises the card's signal directly and not by a click, so the first round shows that the
        // screen itself does not pass the request on without a rewards sheet, whatever the card's
        // clickable state.
        QMetaObject::invokeMethod(card, "openRequested");
        if (rewards) {
            ASSERT_EQ(open.size(), 1);
            EXPECT_EQ(open.at(0).at(0).toString(), QStringLiteral("rewards"));
        } else {
            EXPECT_TRUE(open.isEmpty());
        }
    }
    showVenue(600, 820);
    // The card takes the window's width less 40, up to 560: a window of 600 just reaches that
    // limit, and one of 560 leaves 520.
    EXPECT_DOUBLE_EQ(item(QStringLiteral("profileCard"))->width(), 560);
    showVenue(560, 820);
    EXPECT_DOUBLE_EQ(item(QStringLiteral("profileCard"))->width(), 520);
}

TEST_F(VenueViews, TheHandsBadgeAppearsAfterTheFirstHandAndFollowsTheStore) {
    showVenue(1100, 780);
    EXPECT_EQ(visibleBadges(), (QStringList{"Offline", "No ads", "Play money"}));
    // One win in eight hands is 12.5%, which the badge rounds up to 13%.
    stats.recordHand(true, 100, 200, std::nullopt);
    for (int i = 0; i < 7; ++i) stats.recordHand(false, -10, 40, std::nullopt);
    // The window is not built again after the hands are recorded, so the badge has to follow the
    // store's change signals.
    EXPECT_EQ(visibleBadges(), (QStringList{"Offline", "No ads", "Play money", "8 hands · 13% won"}));
    stats.reset();
    EXPECT_EQ(visibleBadges(), (QStringList{"Offline", "No ads", "Play money"}));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(VenueViews, TheChipsShowOnlyOnTheHallDoorAndFollowTheStore) {
    casino.setChips(12500);
    for (const int width : {1100, 600}) {
        SCOPED_TRACE(width);
        showVenue(width, 800);
        // Both doors contain an item of this name, so each search starts at its own door.
        QQuickItem* hallFigure = findItem(door("westernHall"), QStringLiteral("doorFigure"));
        QQuickItem* roomFigure = findItem(door("cardRoom"), QStringLiteral("doorFigure"));
        ASSERT_TRUE(hallFigure && roomFigure);
        EXPECT_TRUE(hallFigure->isVisible());
        EXPECT_FALSE(roomFigure->isVisible());
        QQuickItem* text = findItem(hallFigure, QStringLiteral("doorFigureText"));
        EXPECT_EQ(text->property("text").toString(), QStringLiteral("12,500"));
        // Changed while the window is open: the text must follow without a reload.
        casino.setChips(3);
        EXPECT_EQ(text->property("text").toString(), QStringLiteral("3"));
        // Puts the amount back so that the second width starts from the same figure.
        casino.setChips(12500);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(VenueViews, HoveringADoorBringsItCloserAndLeavingSendsItBackWithoutChangingTheTilt) {
    showVenue(1100, 1200);
    QQuickItem* cardRoom = door("cardRoom");
    QQuickItem* hall = door("westernHall");
    ASSERT_TRUE(cardRoom && hall);
    EXPECT_FALSE(cardRoom->property("hover").toBool());
    EXPECT_FALSE(hall->property("hover").toBool());

    // Goes through real mouse events, so the door's own hover handling is tested and not just its
    // bindings.
    QTest::mouseMove(window, centreInScene(hall).toPoint());
    EXPECT_TRUE(hall->property("hover").toBool());
    EXPECT_FALSE(cardRoom->property("hover").toBool());
    // Read straight after the move with no waiting, so these properties must hold their final
    // values at once.
    EXPECT_DOUBLE_EQ(hall->property("hoverScale").toDouble(), 1.025);
    EXPECT_DOUBLE_EQ(hall->property("hoverBrightness").toDouble(), 0.08);
    // Still the resting angle: hovering changes scale and brightness and leaves the turn alone.
    EXPECT_DOUBLE_EQ(hall->property("tilt").toDouble(), -9);

    // Moves from one door directly to the other, so a single event has to end one hover and start
    // the next.
    QTest::mouseMove(window, centreInScene(cardRoom).toPoint());
    EXPECT_FALSE(hall->property("hover").toBool());
    EXPECT_TRUE(cardRoom->property("hover").toBool());
    EXPECT_DOUBLE_EQ(hall->property("hoverScale").toDouble(), 1);
    EXPECT_DOUBLE_EQ(hall->property("hoverBrightness").toDouble(), 0);
    EXPECT_DOUBLE_EQ(cardRoom->property("tilt").toDouble(), 9);

    // A corner of the window that lies outside both doors.
    QTest::mouseMove(window, QPoint(5, 5));
    EXPECT_FALSE(cardRoom->property("hover").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(VenueViews, TheTurnKeepsTheAnchoredEdgeAndBringsTheFarEdgeForward) {
    showVenue(1100, 800);
    for (const char* room : {"cardRoom", "westernHall"}) {
        SCOPED_TRACE(room);
        QQuickItem* slot = findItem(door(room), QStringLiteral("shopSlot"));
        ASSERT_TRUE(slot);
        const double w = slot->width();
        const double h = slot->height();
        // The Card Room is hinged on its right edge and the hall on its left, so the two turn in
        // mirror image.
        const bool anchoredRight = std::string(room) == "cardRoom";
        // The corners are mapped into the door, which is not turned itself, so the results show
        // what the slot's transform does to them.
        const QPointF anchorTop = slot->mapToItem(door(room), QPointF(anchoredRight ? w : 0, 0));
        const QPointF anchorBottom = slot->mapToItem(door(room), QPointF(anchoredRight ? w : 0, h));
        const QPointF farTop = slot->mapToItem(door(room), QPointF(anchoredRight ? 0 : w, 0));
        const QPointF farBottom = slot->mapToItem(door(room), QPointF(anchoredRight ? 0 : w, h));
        // The anchored edge stays where it was and keeps its height.
        EXPECT_NEAR(anchorTop.x(), anchoredRight ? w : 0, 1e-3);
        EXPECT_NEAR(anchorBottom.y() - anchorTop.y(), h, 1e-3);
        // The far edge is seen nearer: taller, spread evenly about the middle.
        EXPECT_GT(farBottom.y() - farTop.y(), h * 1.05);
        // A sum of h means the top rises as far as the bottom drops: with h = 200, for example,
        // -10 and 210.
        EXPECT_NEAR(farTop.y() + farBottom.y(), h, 1e-3);
        // Both far corners share one x, so the edge stays upright and is not slanted.
        EXPECT_NEAR(farTop.x(), farBottom.x(), 1e-3);
    }
}

TEST_F(VenueViews, DoorNamesFollowALanguageChange) {
    showVenue(1100, 800);
    QQuickItem* title = findItem(door("cardRoom"), QStringLiteral("doorTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Card Room"));
    // The lookup is shared by the whole process, so it is kept here and put back below for the
    // tests that follow.
    const zv::TextLookup previous = zv::textLookup();
    // Translates this one title and returns other texts unchanged.
    zv::setTextLookup([](std::string_view english) {
        return english == "Card Room" ? std::string("Kartenraum") : std::string(english);
    });
    // Swapping the lookup tells nobody; it is this signal that makes the open view read its texts
    // again.
    emit zv::Localization::shared().languageChanged();
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Kartenraum"));
    zv::setTextLookup(previous);
    // The second signal shows that the change works in both directions on the same window.
    emit zv::Localization::shared().languageChanged();
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Card Room"));
}

TEST_F(VenueViews, EveryWindowSizeLoadsWithoutWarnings) {
    // With a hand recorded and a six-figure amount of chips, the extra badge and a long figure
    // take part in each layout as well.
    stats.recordHand(true, 100, 200, std::nullopt);
    casino.setChips(987654);
    for (const QSize size : {QSize(1100, 780), QSize(600, 820), QSize(1440, 900), QSize(560, 720)}) {
        showVenue(size.width(), size.height(), QStringLiteral("[\"style\", \"watch\", \"stats\", \"help\", \"settings\"]"));
        // Lets queued work run before the window is replaced, so that warnings raised late are
        // collected too.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// ---- The shop front ------------------------------------------------------

TEST_F(VenueViews, TheSignSitsOnEachShopsBoardAndScalesWithTheShop) {
    struct Case {
        const char* room;
        double signShare;
        QPointF centre;
        QString chinese, english;
    };
    // The shares are fractions of the shop. At a width of 440 the Card Room's sign is 0.22 × 440 =
    // 96.8 wide, with its centre at x = 0.575 × 440 = 253 and y = 0.43 × 283.87 = 122.06.
    const std::vector<Case> cases = {
        {"cardRoom", 0.22, QPointF(0.575, 0.43), QStringLiteral("棋牌室"), QStringLiteral("ZANVIK CARDS")},
        {"westernHall", 0.2, QPointF(0.5, 0.425), QStringLiteral("西洋牌館"), QStringLiteral("VADEDOD ORED IREZE")},
    };
    for (const Case& c : cases) {
        // 285.76 is the door width in a 720-point window, and 440 is just above the widest door.
        for (const double w : {440.0, 340.0, 285.76}) {
            SCOPED_TRACE(std::string(c.room) + " " + std::to_string(w));
            show(QStringLiteral("Storefront { id: v; width: %1; room: \"%2\" }").arg(w).arg(QLatin1String(c.room)), 500, 400);
            // Without a height of its own the shop front derives one from its width, at 1.55 to 1.
            EXPECT_NEAR(view->height(), w / 1.55, 1e-9);
            QQuickItem* shop = item(QStringLiteral("shop"));
            QQuickItem* sign = item(QStringLiteral("sign"));
            QQuickItem* chinese = item(QStringLiteral("chineseSign"));
            QQuickItem* english = item(QStringLiteral("englishSign"));
            ASSERT_TRUE(shop && sign && chinese && english);
            EXPECT_NEAR(sign->width(), c.signShare * w, 1e-9);
            const QPointF centre = sign->mapToItem(shop, QPointF(sign->width() / 2, sign->height() / 2));
            EXPECT_NEAR(centre.x(), c.centre.x() * w, 1e-6);
            EXPECT_NEAR(centre.y(), c.centre.y() * w / 1.55, 1e-6);
            EXPECT_EQ(chinese->property("text").toString(), c.chinese);
            EXPECT_EQ(english->property("text").toString(), c.english);
            // Sizes follow the shop; a line that does not fit shrinks (to no
            // less than half) instead of being cut.
            for (QQuickItem* line : {chinese, english}) {
                // Measures the text as laid out, after any shrinking; the half point leaves room
                // for rounding.
                EXPECT_LE(line->property("contentWidth").toDouble(), sign->width() + 0.5)
                    << line->objectName().toStdString() << " " << line->property("font").value<QFont>().pixelSize();
                EXPECT_FALSE(line->property("truncated").toBool());
            }
            // For a width of 440, 0.058 × 440 = 25.52 rounds to 26, and the smallest size allowed
            // is 12. The tolerance of one pixel allows for whole-pixel font sizes.
            EXPECT_NEAR(chinese->property("font").value<QFont>().pixelSize(), std::round(0.058 * w), 1.0);
            EXPECT_NEAR(chinese->property("minimumPixelSize").toDouble(), std::floor(0.058 * w / 2), 1.0);
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(VenueViews, AStorefrontGivenLessHeightFitsInsideIt) {
    show(QStringLiteral("Storefront { id: v; width: 400; height: 155; room: \"westernHall\" }"), 500, 400);
    QQuickItem* shop = item(QStringLiteral("shop"));
    ASSERT_TRUE(shop);
    // A width of 400 would need a height of 258, so the height of 155 decides: 155 × 1.55 =
    // 240.25.
    EXPECT_NEAR(shop->width(), 240.25, 1e-9);
    EXPECT_NEAR(shop->height(), 155, 1e-9);
    // The width left over is split evenly, which leaves 79.875 on each side.
    EXPECT_NEAR(shop->x(), (400 - 240.25) / 2, 1e-9);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// ---- The room backdrop ---------------------------------------------------

TEST_F(VenueViews, TheRoomBackdropShowsTheHallOnlyForTheHallAndFillsItsParent) {
    for (const char* room : {"cardRoom", "westernHall"}) {
        SCOPED_TRACE(room);
        // The backdrop gets no size or anchors here, so it has to fill its parent by itself.
        show(QStringLiteral("Item { id: v; anchors.fill: parent\n RoomBackdrop { room: \"%1\" } }").arg(QLatin1String(room)),
             800, 600);
        QQuickItem* backdrop = item(QStringLiteral("backdrop"));
        ASSERT_TRUE(backdrop);
        EXPECT_EQ(backdrop->property("hall").toBool(), std::string(room) == "westernHall");
        EXPECT_TRUE(backdrop->property("menu").toBool());
        EXPECT_FALSE(backdrop->property("glow").toBool());
        // The named item sits inside the backdrop's outer layer, and it is that layer which must
        // cover the 800 by 600 window.
        QQuickItem* layer = backdrop->parentItem();
        EXPECT_DOUBLE_EQ(layer->width(), 800);
        EXPECT_DOUBLE_EQ(layer->height(), 600);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
