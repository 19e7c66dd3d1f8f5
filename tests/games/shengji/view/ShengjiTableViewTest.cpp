// The Shengji table screen in a real window over a live table on the manual
// clock: a deal declared, buried and led with the keyboard alone through the
// buttons and the hand, the held trick's winner clear of every card, the
// trump chooser's suits, the deal summary's way on for the person and for a
// guest, and the hand standing whole in the smallest window.

#include "ShengjiViewFixture.h"
#include "../../../support/RunningWork.h"
#include "../../../support/ViewEngine.h"

#include "games/shengji/view/ShengjiViews.h"
#include "platform/AppLanguage.h"
#include "ui/kit/HandModel.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace zv::testing {
namespace shengji_table_view_test {

using namespace shengji_view_fixture;

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// Where an item lies on the screen, leaving out its own scale (a play
// growing in).
QRectF placeOf(QQuickItem* item) { return item->parentItem()->mapRectToScene(QRectF(item->position(), item->size())); }

struct ShengjiTableView : ShengjiViewFixture, ViewEngine {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* table = nullptr;
    ShengjiTableModel* screenModel = nullptr;

    ShengjiTableView() : ViewEngine(settings) {
        ui::registerKit();
        ui::registerTable();
        ui::registerShengji();
    }
    ~ShengjiTableView() override { hide(); }

    void hide() {
        root.reset();
        window = nullptr;
        table = nullptr;
        screenModel = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The table screen over `made` in a shown window of that size.
    void show(std::unique_ptr<ShengjiSession> made, int width = 1100, int height = 780) {
        hide();
        close();
        session = std::move(made);
        engine.rootContext()->setContextProperty(QStringLiteral("testSession"), session.get());
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Shengji\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias table: t\n"
                                         "  ShengjiTable { id: t; anchors.fill: parent; session: testSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/shengji-test/Table.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        screenModel = table->property("model").value<ShengjiTableModel*>();
        ASSERT_TRUE(screenModel);
        settle();
    }

    void settle() {
        clock.advance(0);
        QCoreApplication::processEvents();
    }

    QQuickItem* item(const QString& name) const { return findItem(table, name); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, k, modifiers);
        settle();
    }
    // Shift+Tab from where the keyboard is until it is on the named item.
    bool backTo(const QString& name) {
        for (int i = 0; i < 12 && window->activeFocusItem() != item(name); ++i) key(Qt::Key_Backtab, Qt::ShiftModifier);
        return window->activeFocusItem() == item(name);
    }
    bool forwardTo(const QString& name) {
        for (int i = 0; i < 12 && window->activeFocusItem() != item(name); ++i) key(Qt::Key_Tab);
        return window->activeFocusItem() == item(name);
    }

    // Picks exactly the hand's cards `wanted` with Home, the arrow keys and Space.
    void pickWithKeys(const std::vector<Card>& wanted) {
        QQuickItem* hand = item(QStringLiteral("handView"));
        auto* fan = hand->property("model").value<ui::HandModel*>();
        ASSERT_TRUE(fan);
        std::vector<Card> shown;
        for (const auto& handItem : fan->items()) shown.push_back(handItem.card);
        const QStringList ids = idsOf(wanted, shown);
        ASSERT_EQ(ids.size(), static_cast<qsizetype>(wanted.size()));
        for (int i = 0; i < fan->count(); ++i) {
            if (fan->isPicked(i) == ids.contains(fan->ids()[i])) continue;
            key(Qt::Key_Home);
            for (int step = 0; step < i; ++step) key(Qt::Key_Right);
            ASSERT_EQ(window->activeFocusItem(), item(QStringLiteral("handCard%1").arg(i)));
            key(Qt::Key_Space);
        }
    }

    QString text(const QString& name, const char* property = "text") const {
        QQuickItem* found = item(name);
        return found ? found->property(property).toString() : QString();
    }

    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }
};

// A deal played with the keyboard alone: the declare button for the 2♥ has
// the keyboard or Shift+Tab reaches it from the hand, and Return declares; once the bottom
// is taken, Suggest picks eight cards and Bury buries them; then Space picks
// the T♠ in the hand, Play leads it and the keyboard comes back to the hand.
// The finished trick stays on the felt with Mei's winner label, clear of
// every play, and a screen reader hears the trick's winner.
TEST_F(ShengjiTableView, ADealIsDeclaredBuriedAndLedWithTheKeyboardAlone) {
    for (const auto& size : {std::pair{1100, 780}, std::pair{560, 720}}) {
        SCOPED_TRACE(size.first);
        warnings.clear();
        ASSERT_NO_FATAL_FAILURE(show(withDeal(playDeal()), size.first, size.second));
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(session->isStarted()) << "the screen starts its table";
        QQuickItem* hand = item(QStringLiteral("handView"));
        ASSERT_TRUE(hand);

        const Decl hearts{0, DeclKind::single, Suit::hearts};
        ASSERT_TRUE(runUntil([&] { return offers(*session, hearts); }));
        settle();
        ASSERT_TRUE(item(QStringLiteral("declareButtons"))->isVisible());
        const QStringList keys = valuesOf(screenModel->declareButtons(), QStringLiteral("key"));
        const QString button = QStringLiteral("declareButton%1").arg(keys.indexOf(QStringLiteral("1-♥")));
        QAccessibleInterface* declare = QAccessible::queryAccessibleInterface(item(button));
        ASSERT_TRUE(declare);
        EXPECT_EQ(declare->text(QAccessible::Name), QStringLiteral("Declare, 2♥"));
        // The keyboard is on the first declare button, or reaches it from the hand.
        ASSERT_TRUE(window->activeFocusItem() == item(button) || backTo(button));
        key(Qt::Key_Return);
        EXPECT_EQ(session->game().declaration, hearts);
        EXPECT_TRUE(hand->hasActiveFocus()) << "the keyboard goes back to the hand";

        ASSERT_TRUE(runUntil([&] { return session->isHumanToBury(); }));
        settle();
        ASSERT_TRUE(item(QStringLiteral("buryButtons"))->isVisible());
        ASSERT_TRUE(backTo(QStringLiteral("suggestButton")));
        key(Qt::Key_Return);
        EXPECT_EQ(screenModel->pickedCount(), 8);
        EXPECT_EQ(text(QStringLiteral("buryButton")), QStringLiteral("Bury 8/8"));
        ASSERT_TRUE(forwardTo(QStringLiteral("buryButton")));
        key(Qt::Key_Space);
        ASSERT_EQ(session->game().phase, ShengjiPhase::playing);
        ASSERT_TRUE(session->isHumanToPlay());
        EXPECT_TRUE(hand->hasActiveFocus());
        EXPECT_TRUE(item(QStringLiteral("playButtons"))->isVisible());
        EXPECT_FALSE(item(QStringLiteral("playButton"))->isEnabled()) << "nothing picked yet";

        const std::size_t before = session->game().hands[0].size();
        ASSERT_NO_FATAL_FAILURE(pickWithKeys(cards("Ts")));
        EXPECT_EQ(screenModel->pickedCount(), 1);
        ASSERT_TRUE(backTo(QStringLiteral("playButton")));
        key(Qt::Key_Return);
        EXPECT_EQ(session->game().hands[0].size(), before - 1) << "the T♠ was led";
        EXPECT_TRUE(hand->hasActiveFocus()) << "the keyboard is back on the hand";
        EXPECT_TRUE(item(QStringLiteral("trickPlay0"))->property("hasCards").toBool());

        // The trick of 25 points goes to seat 1, an attacker.
        ASSERT_TRUE(runUntil([&] { return session->heldTrick().has_value(); }));
        settle();
        QQuickItem* winner = item(QStringLiteral("trickWinner"));
        ASSERT_TRUE(winner->isVisible());
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(winner);
        ASSERT_TRUE(said);
        EXPECT_EQ(said->text(QAccessible::Name),
                  QStringLiteral("%1 takes it, +25").arg(QString::fromStdString(session->names()[1])));
        for (int seat = 0; seat < 4; ++seat) {
            QQuickItem* play = item(QStringLiteral("trickPlay%1").arg(seat));
            ASSERT_TRUE(play->property("hasCards").toBool()) << seat;
            EXPECT_FALSE(placeOf(winner).intersects(placeOf(play))) << "the label over seat " << seat << "'s play";
            EXPECT_TRUE(placeOf(item(QStringLiteral("tableArea"))).contains(placeOf(play))) << seat;
        }
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
        hide();
        EXPECT_FALSE(session->isStopped()) << "a table given to the screen is its creator's to stop";
    }
}

// The banker's chooser covers the table with the four suits (the red ones
// red) and "No trump suit", takes the keyboard, and goes once a suit is chosen.
TEST_F(ShengjiTableView, TheTrumpChooserOffersTheFourSuitsAndGoesOnceOneIsChosen) {
    ASSERT_NO_FATAL_FAILURE(show(withDeal(undeclarableDeal(), {}, 0), 560, 720));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(runUntil([&] { return session->isHumanToChooseTrump(); }));
    settle();
    QQuickItem* chooser = item(QStringLiteral("trumpChooser"));
    ASSERT_TRUE(chooser->property("shown").toBool());
    QStringList names;
    for (int suit = 0; suit < 4; ++suit) {
        QQuickItem* suitButton = item(QStringLiteral("suitButton%1").arg(suit));
        ASSERT_TRUE(suitButton) << suit;
        names << QAccessible::queryAccessibleInterface(suitButton)->text(QAccessible::Name);
        if (suit > 0) {
            EXPECT_GT(placeOf(suitButton).left(), placeOf(item(QStringLiteral("suitButton%1").arg(suit - 1))).right());
        }
    }
    EXPECT_EQ(names, (QStringList{"Clubs", "Diamonds", "Hearts", "Spades"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->activeFocusItem() == item(QStringLiteral("suitButton0")); }))
        << "the keyboard goes to the first suit";
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(window->activeFocusItem(), item(QStringLiteral("suitButton2")));
    key(Qt::Key_Return);
    EXPECT_EQ(session->game().trump, Suit::hearts);
    EXPECT_FALSE(chooser->property("shown").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// After a deal the summary covers the table: its rows, then Menu and Next
// Deal for the person, which starts the next deal; Menu leaves at once. A
// guest waits for the host instead.
TEST_F(ShengjiTableView, TheDealSummaryLeadsOnForThePersonAndWaitsForTheHostForAGuest) {
    const std::optional<ShengjiGame> over =
        findPosition([](const ShengjiGame& g) { return g.phase == ShengjiPhase::finished; });
    ASSERT_TRUE(over);
    Resume resume;
    resume.dealNumber = 2;
    resume.showSummary = true;
    at(*over, resume);
    ASSERT_NO_FATAL_FAILURE(show(std::move(session), 560, 720));
    QQuickItem* summary = item(QStringLiteral("dealSummary"));
    ASSERT_TRUE(summary->property("shown").toBool());
    EXPECT_EQ(text(QStringLiteral("summaryTitle")), screenModel->summaryTitle());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(summary)->text(QAccessible::Name), screenModel->summaryTitle());
    EXPECT_TRUE(item(QStringLiteral("levelsRow0"))->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("nextDealButton"))->isVisible(); }));
    EXPECT_EQ(text(QStringLiteral("nextDealButton")), QStringLiteral("Next Deal"));
    EXPECT_FALSE(item(QStringLiteral("waitingText"))->isVisible());
    // The card stands whole in the window.
    EXPECT_TRUE(QRectF(0, 0, 560, 720).contains(placeOf(item(QStringLiteral("summaryCard")))));

    QSignalSpy left(table, SIGNAL(exitRequested()));
    QMetaObject::invokeMethod(item(QStringLiteral("menuButton")), "clicked");
    EXPECT_EQ(left.count(), 1) << "Menu leaves without asking";
    EXPECT_FALSE(item(QStringLiteral("leaveDialog"))->property("presented").toBool());

    QMetaObject::invokeMethod(item(QStringLiteral("nextDealButton")), "clicked");
    settle();
    EXPECT_FALSE(session->hasSettlement());
    EXPECT_FALSE(summary->property("shown").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    hide();

    ShengjiSnapshot snapshot = snapshotOf(*over);
    snapshot.showSummary = true;
    ASSERT_NO_FATAL_FAILURE(asGuest(snapshot));
    ASSERT_NO_FATAL_FAILURE(show(std::move(session), 560, 720));
    ASSERT_TRUE(item(QStringLiteral("dealSummary"))->property("shown").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("waitingText"))->isVisible(); }));
    EXPECT_EQ(text(QStringLiteral("waitingText")), QStringLiteral("Waiting for the host…"));
    EXPECT_FALSE(item(QStringLiteral("nextDealButton"))->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The banker's 33 cards stand whole in the smallest window, the felt keeping
// at least its 250 points, and the waiting screen runs no animation; the
// title bar leaves through the leave dialog, whose message says what leaving
// costs.
TEST_F(ShengjiTableView, TheBankersHandStandsWholeInTheSmallestWindowAndLeavingAsks) {
    ASSERT_NO_FATAL_FAILURE(show(withDeal(playDeal()), 560, 690));
    ASSERT_NO_FATAL_FAILURE(toBury(*session));
    settle();
    QQuickItem* hand = item(QStringLiteral("handView"));
    auto* fan = hand->property("model").value<ui::HandModel*>();
    ASSERT_TRUE(fan);
    ASSERT_EQ(fan->count(), 33);
    const QRectF screen(0, 0, 560, 690);
    for (int i = 0; i < fan->count(); ++i) EXPECT_TRUE(screen.contains(hand->mapRectToScene(fan->restingRect(i)))) << i;
    EXPECT_GE(item(QStringLiteral("tableArea"))->height(), 250);
    EXPECT_GE(hand->property("cardWidth").toDouble(), 40);
    // Waiting for the person, the screen runs nothing once its entrances have played.
    EXPECT_TRUE(QTest::qWaitFor([this] { return runningWork(table).isEmpty(); }, 5000))
        << runningWork(table).join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(text(QStringLiteral("topBar"), "subtitle"), QStringLiteral("Deal 1 · levels 2 – 2"));
    QMetaObject::invokeMethod(item(QStringLiteral("topBar")), "leave");
    QQuickItem* dialog = item(QStringLiteral("leaveDialog"));
    ASSERT_TRUE(dialog->property("presented").toBool());
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Leave this match?"));
    EXPECT_EQ(dialog->property("message").toString(), QStringLiteral("Your progress in the match will be lost."));
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Choosing another language mid-deal redraws the table in it at once: the
// texts the table's model builds (the prompt, the header's pills, the deal
// line, the bury button) as well as the screen's own, and back again.
TEST_F(ShengjiTableView, ChangingTheLanguageMidDealRedrawsTheTableInIt) {
    QObject::connect(&Localization::shared(), &Localization::languageChanged, &engine, &QQmlEngine::retranslate);
    ASSERT_NO_FATAL_FAILURE(show(withDeal(playDeal()), 560, 720));
    ASSERT_NO_FATAL_FAILURE(toBury(*session));
    settle();
    const auto shown = [this] {
        return QStringList{text(QStringLiteral("statusLine")), text(QStringLiteral("headerPill0")),
                           text(QStringLiteral("topBar"), "subtitle"), text(QStringLiteral("buryButton")),
                           text(QStringLiteral("suggestButton"))};
    };
    const QStringList english{QStringLiteral("You took the bottom. Put 8 cards back (tap to pick)."),
                              QStringLiteral("Level 2"), QStringLiteral("Deal 1 · levels 2 – 2"),
                              QStringLiteral("Bury 0/8"), QStringLiteral("Suggest")};
    ASSERT_EQ(shown(), english);

    Localization::shared().apply(AppLanguage::de);
    settle();
    const QStringList german = shown();
    Localization::shared().apply(AppLanguage::en);
    settle();
    const QStringList back = shown();
    for (qsizetype i = 0; i < english.size(); ++i) EXPECT_NE(german[i], english[i]) << i;
    EXPECT_EQ(german[2], QStringLiteral("Runde 1 · Stufen 2 – 2"));
    EXPECT_EQ(back, english);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace shengji_table_view_test
}  // namespace zv::testing
