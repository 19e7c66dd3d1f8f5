// The Chinese-poker row widgets in a real window: which places hold cards
// and which stay empty, where taps go (a card keeps its own, an empty place
// is the row's), the keyboard and the screen reader, the result mark, the
// highlight and the miniature boards.

#include "../ChinesePokerTestSupport.h"
#include "../../../support/ViewEngine.h"

#include "games/chinesepoker/view/CPRowTexts.h"
#include "games/chinesepoker/view/CPViews.h"
#include "platform/Preferences.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zv::testing {
namespace cp_row_view_test {

using cptest::board;
using cptest::cards;

// Each test loads a few lines of QML into a shown window, finds the parts by objectName, and
// compares their text, colours and geometry after real mouse and key events. show() sets root,
// window and widget, which the click, text and colour helpers then read, so it has to run before
// them. showRow() passes the cards through the context property testCards, and setting that
// property again swaps the cards of a live row. This search is depth first, takes a parent before
// its children and skips hidden items, so its results follow the order of the item tree.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
    if (!item) return;
    if (item->objectName() == name && item->isVisible()) out << item;
    for (QQuickItem* child : item->childItems()) collect(child, name, out);
}

// An empty list means that nothing visible has the name, or that root is null, which collect()
// accepts.
QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    collect(root, name, out);
    return out;
}

// Null stands for both missing and hidden, so one call is enough to check that a mark or a name is
// not on show.
QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    const QList<QQuickItem*> found = itemsNamed(root, name);
    return found.isEmpty() ? nullptr : found.front();
}

// A base class rather than fixture members, because the ViewEngine base is built from settings and
// bases are built before members. Inside, prefs has to stay above settings: the store is
// initialised from *prefs, and it is destroyed before it.
struct Settings {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
};

// The order of the bases matters: Settings is complete when ViewEngine receives the store. root
// owns the whole window; window and widget only point into it and are stale as soon as root is
// reset or replaced.
struct CPRowViewTest : ::testing::Test, Settings, ViewEngine {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* widget = nullptr;

    // The QML modules are registered before any component is compiled, since the import lines in
    // show() must find them.
    CPRowViewTest() : ViewEngine(settings) {
        ui::registerKit();
        ui::registerTable();
        ui::registerChinesePoker();
    }
    // The window is destroyed first and deferred deletions are then forced through, so that
    // warnings raised during teardown are in the list when it is checked. The list is still alive
    // here, as the bases are destroyed after this body.
    ~CPRowViewTest() override {
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // A QML warning left in the list fails the test even if all its own checks passed.
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    // `body` (a CPRowView or CPMiniRows with id w) in a shown window.
    void show(const QString& body) {
        QQmlComponent component(&engine);
        // The alias makes the item with id w readable from C++ as a property of the window, so a
        // body without that id does not load.
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.ChinesePoker\n"
                                         "Window { width: 520; height: 200; visible: true\n"
                                         "  property alias widget: w\n"
                                         "  %1\n"
                                         "}")
                              .arg(body)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/cp-test/Rows.qml")));
        // The new window is created before reset() destroys the old one. Item pointers taken from
        // an earlier show() dangle from here on.
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        // Mouse events and geometry mean little until the window system has really shown the
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        widget = root->property("widget").value<QQuickItem*>();
        ASSERT_TRUE(widget);
    }

    // A row view of `row` over `codes`, the rest set by `extra`.
    void showRow(int row, const char* codes, const QString& extra = QString()) {
        // Set before the component is created: the binding to testCards would otherwise meet an
        // unknown name and log a warning, which fails the test.
        engine.rootContext()->setContextProperty(QStringLiteral("testCards"), ui::cpCardList(cards(codes)));
        show(QStringLiteral("CPRowView { id: w; x: 10; y: 10; width: 480; row: %1; cw: 40; cards: testCards; %2 }")
                 .arg(row)
                 .arg(extra));
    }

    // A negative x stands for the centre of the item; otherwise the point is in the item's own
    // coordinates. The click is sent to the window at the mapped scene position, so whatever lies
    // on top there gets it, which need not be the item passed in.
    void click(QQuickItem* item, QPointF at = {-1, -1}) {
        const QPointF local = at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(local).toPoint());
        QCoreApplication::processEvents();
    }

    QString textOf(const QString& name) const {
        QQuickItem* item = itemNamed(widget, name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    // The item must be on show: the lookup result is used directly, without the fallback of
    // textOf().
    QColor colorOf(const QString& name) const { return itemNamed(widget, name)->property("color").value<QColor>(); }
};

// Channels may be rounded when a colour is stored, so each may differ by less than 0.01. An alpha
// of 0.7 held in eight bits becomes 179/255, about 0.702, and still matches.
bool near(const QColor& a, double r, double g, double b, double alpha) {
    const auto close = [](double x, double y) { return std::abs(x - y) < 0.01; };
    return close(a.redF(), r) && close(a.greenF(), g) && close(a.blueF(), b) && close(a.alphaF(), alpha);
}

TEST_F(CPRowViewTest, AnUnfinishedMiddleRowShowsItsCardsThenEmptyPlacesAndNoName) {
    showRow(1, "Ah Kd", QStringLiteral("showName: true"));
    const QList<QQuickItem*> filled = itemsNamed(widget, QStringLiteral("rowCard"));
    ASSERT_EQ(filled.size(), 2);
    // A middle row has five places, so two cards leave 5 - 2 = 3 empty ones.
    EXPECT_EQ(itemsNamed(widget, QStringLiteral("emptySlot")).size(), 3);
    // Left to right in list order, overlapping by 0.28 of a card.
    EXPECT_NEAR(filled[1]->x() - filled[0]->x(), 0.72 * 40, 0.01);
    // The name was asked for, but two cards do not fill the row: the property is empty and the
    // label itself is not shown.
    EXPECT_EQ(widget->property("handName").toString(), QString());
    EXPECT_EQ(textOf(QStringLiteral("handName")), QStringLiteral("<none>"));
    EXPECT_EQ(textOf(QStringLiteral("rowCaption")), QStringLiteral("MIDDLE"));
}

TEST_F(CPRowViewTest, AFullRowIsNamedAndAFrontRunOnlyByItsHighCard) {
    showRow(1, "2h 7h 9h Jh Kh", QStringLiteral("showName: true"));
    EXPECT_EQ(textOf(QStringLiteral("handName")), QStringLiteral("King-high Flush"));
    // Until the next line swaps the cards, the front row holds five of them, a count that does not
    // fit it. The checks therefore wait until both changes are in.
    widget->setProperty("row", 0);
    engine.rootContext()->setContextProperty(QStringLiteral("testCards"), ui::cpCardList(cards("Qh Jh Th")));
    QCoreApplication::processEvents();
    EXPECT_EQ(textOf(QStringLiteral("handName")), QStringLiteral("Queen-high"));
    EXPECT_EQ(itemsNamed(widget, QStringLiteral("rowCard")).size(), 3);
    EXPECT_EQ(itemsNamed(widget, QStringLiteral("emptySlot")).size(), 0);
    // Only the switch changes here; the row stays full, so the label disappears for this reason
    // alone.
    widget->setProperty("showName", false);
    EXPECT_EQ(textOf(QStringLiteral("handName")), QStringLiteral("<none>"));
}

TEST_F(CPRowViewTest, AFaceDownRowShowsBacksAndIsStillNamed) {
    showRow(2, "4c 5d 6h 7s", QStringLiteral("faceDown: true; showName: true"));
    const QList<QQuickItem*> filled = itemsNamed(widget, QStringLiteral("rowCard"));
    ASSERT_EQ(filled.size(), 4);
    EXPECT_EQ(itemsNamed(widget, QStringLiteral("emptySlot")).size(), 1);
    for (QQuickItem* place : filled) {
        // The card is taken as the second child of its place, so this check depends on the order
        // of the children in the QML of the row.
        QQuickItem* card = place->childItems().at(1);
        EXPECT_TRUE(card->property("showsBack").toBool());
        // A face-down place does not just cover its card: the card item reports that it has none.
        EXPECT_FALSE(card->property("hasCard").toBool());
    }
    // The fifth card completes the row, and the straight is named although the backs are still up.
    engine.rootContext()->setContextProperty(QStringLiteral("testCards"), ui::cpCardList(cards("4c 5d 6h 7s 8c")));
    QCoreApplication::processEvents();
    EXPECT_EQ(textOf(QStringLiteral("handName")), QStringLiteral("Eight-high Straight"));
}

TEST_F(CPRowViewTest, ACardKeepsItsTapsAndAnEmptyPlaceGivesItsToTheRow) {
    showRow(1, "Ah Kd", QStringLiteral("rowTappable: true"));
    // The widget is known here only as a QQuickItem, so its signals are spied on by their text
    // signature; a QML var argument arrives as a QVariant.
    QSignalSpy rowTaps(widget, SIGNAL(tapRow()));
    QSignalSpy cardTaps(widget, SIGNAL(tapCard(QVariant)));
    // No card action: tapping a card does nothing at all, not even a row tap.
    click(itemsNamed(widget, QStringLiteral("rowCard")).front(), {4, 20});
    EXPECT_EQ(rowTaps.size(), 0);
    EXPECT_EQ(cardTaps.size(), 0);
    click(itemsNamed(widget, QStringLiteral("emptySlot")).back());
    EXPECT_EQ(rowTaps.size(), 1);
    // The caption and the padding are the row's too.
    click(widget, {3, 3});
    EXPECT_EQ(rowTaps.size(), 2);

    widget->setProperty("cardsTappable", true);
    // The second card lies over the first where they overlap.
    click(itemsNamed(widget, QStringLiteral("rowCard")).back(), {4, 20});
    // The cards are 40 wide and 28.8 apart, so x 4 on the second card is also x 32.8 on the first,
    // inside both. Just one signal may come, from the upper card.
    ASSERT_EQ(cardTaps.size(), 1);
    const QVariantMap tapped = cardTaps.front().front().toMap();
    // Rank 13 and suit 1 are the king of diamonds, the second code given to showRow().
    EXPECT_EQ(tapped.value(QStringLiteral("rank")).toInt(), 13);
    EXPECT_EQ(tapped.value(QStringLiteral("suit")).toInt(), 1);
    // The count is unchanged: a tap taken by a card does not reach the row as well.
    EXPECT_EQ(rowTaps.size(), 2);

    // A row without its action ignores taps on its empty places.
    widget->setProperty("rowTappable", false);
    click(itemsNamed(widget, QStringLiteral("emptySlot")).front());
    EXPECT_EQ(rowTaps.size(), 2);
}

TEST_F(CPRowViewTest, TheKeyboardTapsTheRowAndItsCards) {
    showRow(0, "Qs 3h", QStringLiteral("rowTappable: true; cardsTappable: true"));
    QSignalSpy rowTaps(widget, SIGNAL(tapRow()));
    QSignalSpy cardTaps(widget, SIGNAL(tapCard(QVariant)));
    // Key events go to the focused item of the window, so the window is activated and the row
    // given the focus before the first key.
    window->requestActivate();
    widget->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(rowTaps.size(), 2);
    // The first Tab moves from the row to the queen, the second to the three. Enter then taps that
    // card and leaves the row's count at 2.
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Enter);
    ASSERT_EQ(cardTaps.size(), 1);
    EXPECT_EQ(cardTaps.front().front().toMap().value(QStringLiteral("rank")).toInt(), 3);
    EXPECT_EQ(rowTaps.size(), 2);
    // The screen reader hears the caption, the cards, what is left and the hand.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    ASSERT_TRUE(reader);
    // Two of the three front places are filled, which leaves one and so the singular "place".
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("FRONT, Queen of spades, 3 of hearts, 1 empty place"));
    EXPECT_EQ(reader->role(), QAccessible::Button);
}

TEST_F(CPRowViewTest, TheMarkAndTheHighlightTakeTheirColours) {
    showRow(2, "4c 5d 6h 7s 8c", QStringLiteral("showName: true"));
    // No result has been set yet, which is not the same as a result of zero: there is no mark at
    // all.
    EXPECT_FALSE(itemNamed(widget, QStringLiteral("resultMark")));
    widget->setProperty("result", 2);
    EXPECT_EQ(textOf(QStringLiteral("resultMark")), QStringLiteral("+2"));
    EXPECT_TRUE(near(colorOf(QStringLiteral("resultMark")), 0.3, 0.82, 0.52, 1));
    widget->setProperty("result", -3);
    EXPECT_EQ(textOf(QStringLiteral("resultMark")), QStringLiteral("-3"));
    EXPECT_TRUE(near(colorOf(QStringLiteral("resultMark")), 0.94, 0.40, 0.36, 1));
    widget->setProperty("result", 0);
    EXPECT_EQ(textOf(QStringLiteral("resultMark")), QStringLiteral("="));
    EXPECT_TRUE(near(colorOf(QStringLiteral("resultMark")), 1, 1, 1, 0.7));
    // An invalid QVariant reaches QML as undefined and takes the mark away again, where 0 showed
    // an equals sign.
    widget->setProperty("result", QVariant());
    EXPECT_FALSE(itemNamed(widget, QStringLiteral("resultMark")));

    EXPECT_TRUE(near(colorOf(QStringLiteral("rowCaption")), 0.97, 0.79, 0.34, 0.7));
    EXPECT_TRUE(near(colorOf(QStringLiteral("rowBackground")), 0, 0, 0, 0.18));
    EXPECT_TRUE(near(colorOf(QStringLiteral("handName")), 1, 1, 1, 0.9));
    // Both are set together to show how they combine: the caption rises from alpha 0.7 to 1 in
    // spite of dim, while the hand name falls from 0.9 to 0.5.
    widget->setProperty("highlight", true);
    widget->setProperty("dim", true);
    EXPECT_TRUE(near(colorOf(QStringLiteral("rowCaption")), 1, 0.92, 0.62, 1));
    EXPECT_TRUE(near(colorOf(QStringLiteral("rowBackground")), 0.97, 0.79, 0.34, 0.14));
    EXPECT_TRUE(near(colorOf(QStringLiteral("handName")), 1, 1, 1, 0.5));
}

TEST_F(CPRowViewTest, AMiniBoardOutlinesMissingCardsAndDimsAFoul) {
    engine.rootContext()->setContextProperty(QStringLiteral("testBoard"),
                                             ui::cpBoardList(board("Kh Kd", "Ks Kc 9d 5h 3s", "2c 3c")));
    show(QStringLiteral("CPMiniRows { id: w; cw: 20; rows: testBoard }"));
    const QList<QQuickItem*> lines = itemsNamed(widget, QStringLiteral("miniRow"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(itemsNamed(lines[0], QStringLiteral("miniCard")).size(), 2);
    // Two cards in a front line of three leave one outline; the back line below has 5 - 2 = 3.
    EXPECT_EQ(itemsNamed(lines[0], QStringLiteral("miniSlot")).size(), 1);
    EXPECT_EQ(itemsNamed(lines[1], QStringLiteral("miniCard")).size(), 5);
    EXPECT_EQ(itemsNamed(lines[2], QStringLiteral("miniCard")).size(), 2);
    EXPECT_EQ(itemsNamed(lines[2], QStringLiteral("miniSlot")).size(), 3);
    // Front above middle above back, 2 apart, each line centred.
    EXPECT_LT(lines[0]->y(), lines[1]->y());
    // One line is 28 high at a card width of 20, and the gap of 2 comes on top, so the lines start
    // 30 apart.
    EXPECT_NEAR(lines[1]->y() - lines[0]->y(), 28 + 2, 0.01);
    EXPECT_NEAR(lines[0]->x() + lines[0]->width() / 2, widget->width() / 2, 0.5);

    // Looks the cards up afresh on each call, so it holds no pointers across a property change.
    // Outlined places are not counted.
    const auto dimmedCards = [&] {
        int count = 0;
        for (QQuickItem* place : itemsNamed(widget, QStringLiteral("miniCard")))
            count += place->childItems().at(1)->property("dimmed").toBool() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(dimmedCards(), 0);
    widget->setProperty("foul", true);
    // The board holds 2 + 5 + 2 = 9 cards, and a foul dims them in all three lines.
    EXPECT_EQ(dimmedCards(), 9);
    widget->setProperty("faceDown", true);
    // Turning the board face down must not lift the dimming.
    EXPECT_EQ(dimmedCards(), 9);
    EXPECT_TRUE(itemsNamed(widget, QStringLiteral("miniCard")).front()->childItems().at(1)->property("showsBack").toBool());
}

// The reference page is no screen of the program, so no screen tour opens
// it: each of its pages is built here, and a warning fails it.
TEST_F(CPRowViewTest, TheReferencePageBuildsEachOfItsPages) {
    for (const char* page : {"rows", "frame", "results"}) {
        show(QStringLiteral("CPRowsGallery { id: w; anchors.fill: parent; page: \"%1\" }").arg(QLatin1String(page)));
        // Gives bindings and delayed work time to run, so that late warnings still count for this
        // page.
        QTest::qWait(50);
        // The rows page is recognised by its cards, the other two by the top bar of the table
        // frame. The std::string makes this a comparison of characters, not of pointers.
        EXPECT_FALSE(itemsNamed(widget, page == std::string("rows") ? QStringLiteral("rowCard") : QStringLiteral("topBar"))
                         .isEmpty())
            << page;
        // The window goes before the warnings are read, so those from its teardown are charged to
        // the page that caused them.
        root.reset();
        EXPECT_TRUE(warnings.isEmpty()) << page << ": " << warnings.join(QLatin1Char('\n')).toStdString();
        // Without this, the warnings of one page would be reported again for the next page and
        // once more by the destructor.
        warnings.clear();
    }
}

}  // namespace cp_row_view_test
}  // namespace zv::testing
