#include "../session/DouDizhuFixture.h"

#include "games/doudizhu/view/DouDizhuTableModel.h"
#include "games/doudizhu/view/DouDizhuViews.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "stores/PaletteObject.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zv::Card;
using zv::DouDizhuSession;
using zv::doudizhu::Phase;
using zv::ui::DouDizhuTableModel;

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// A Dou Dizhu table screen in a real window, over a seeded solo session whose
// every delay runs on the manual clock.
struct DouDizhuTableView : zv::testing::DouDizhuFixture {
    QQmlEngine engine;
    QStringList warnings;
    zv::PaletteObject palette;
    QTemporaryDir pictures;
    std::unique_ptr<zv::ImageCatalog> images;
    std::unique_ptr<zv::IconRegistry> icons;
    std::unique_ptr<DouDizhuSession> session;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* table = nullptr;
    DouDizhuTableModel* model = nullptr;

    DouDizhuTableView() {
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerDouDizhu();
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setOutputWarningsToStandardError(false);
        images = std::make_unique<zv::ImageCatalog>(pictures.path());
        icons = std::make_unique<zv::IconRegistry>(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
        engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
        engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
        engine.rootContext()->setContextProperty(QStringLiteral("icons"), icons.get());
        engine.rootContext()->setContextProperty(QStringLiteral("settings"), &settings);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
    }

    ~DouDizhuTableView() override {
        close();
        if (session) session->stop();
        session.reset();
    }

    void close() {
        root.reset();
        window = nullptr;
        table = nullptr;
        model = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    void open(std::unique_ptr<DouDizhuSession> made, int width = 1100, int height = 780) {
        session = std::move(made);
        engine.rootContext()->setContextProperty(QStringLiteral("testSession"), session.get());
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.DouDizhu\n"
                                         "Window { width: %1; height: %2; visible: true\n"
                                         "  property alias table: t\n"
                                         "  DouDizhuTable { id: t; anchors.fill: parent; session: testSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/doudizhu-test/Table.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        model = table->property("model").value<DouDizhuTableModel*>();
        ASSERT_TRUE(model);
    }

    QQuickItem* item(const QString& name) const { return findItem(table, name); }

    void settle() {
        clock.advance(0);
        QCoreApplication::processEvents();
    }

    bool toHumanTurn() {
        const bool reached = runUntil([this] { return session->isHumanTurn() || session->settlement().has_value(); });
        settle();
        return reached && session->isHumanTurn();
    }

    // Presses a button as its click would.
    void press(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        ASSERT_TRUE(target->isEnabled()) << name.toStdString();
        QMetaObject::invokeMethod(target, "clicked");
        settle();
    }

    QString statusText() const { return item(QStringLiteral("statusLine"))->property("text").toString(); }
    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(DouDizhuTableView, BidsPlaysAndFinishesARoundThroughTheButtonsWithoutWarnings) {
    for (const auto& size : {std::pair{1100, 780}, std::pair{560, 720}}) {
        SCOPED_TRACE(size.first);
        warnings.clear();
        scriptedComputers = true;
        decks.push_back(zv::testing::quietDeck());
        open(solo(), size.first, size.second);
        ASSERT_TRUE(session->isStarted()) << "the screen starts its table";
        ASSERT_TRUE(toHumanTurn());
        ASSERT_EQ(session->game().phase, Phase::bidding);
        EXPECT_TRUE(item(QStringLiteral("bidButtons"))->isVisible());
        EXPECT_EQ(statusText(), QStringLiteral("Bid 1, 2 or 3 to be the landlord, or pass"));

        press(QStringLiteral("bidButton3"));
        ASSERT_EQ(session->game().landlord, 0);
        ASSERT_TRUE(toHumanTurn());
        EXPECT_TRUE(item(QStringLiteral("actionButtons"))->isVisible());
        EXPECT_EQ(item(QStringLiteral("handView"))->property("cards").toList().size(), 20);
        EXPECT_EQ(statusText(), QStringLiteral("Your lead. Play anything."));
        EXPECT_FALSE(item(QStringLiteral("playButton"))->isEnabled());

        // Pick the lowest card the way the hand does, then play it.
        const auto hand = session->game().hands[0];
        const std::string lowest = *zv::ui::HandItem::idsForCards(std::vector<Card>{hand.front()}, hand).begin();
        item(QStringLiteral("handView"))->setProperty("selected", QStringList{QString::fromStdString(lowest)});
        settle();
        EXPECT_EQ(model->selected(), QStringList{QString::fromStdString(lowest)});
        press(QStringLiteral("playButton"));
        EXPECT_EQ(session->game().hands[0].size(), 19u);
        EXPECT_TRUE(model->selected().isEmpty());

        playOutAsHuman(*session, true);
        settle();
        ASSERT_TRUE(session->settlement().has_value());
        EXPECT_TRUE(item(QStringLiteral("roundPanel"))->property("shown").toBool());
        EXPECT_EQ(statusText(), QStringLiteral("Round over"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return item(QStringLiteral("nextRoundButton"))->isVisible(); }));
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
        close();
        EXPECT_FALSE(session->isStopped()) << "a table given to the screen is its creator's to stop";
        session->stop();
    }
}

TEST_F(DouDizhuTableView, AWatchedTableHasNoButtonsAndOffersOnlyTheMenu) {
    open(watched(), 560, 720);
    settle();
    EXPECT_EQ(item(QStringLiteral("buttonRows"))->height(), 0);
    ASSERT_TRUE(runUntil([this] { return session->settlement().has_value(); }));
    settle();
    EXPECT_TRUE(item(QStringLiteral("roundPanel"))->property("shown").toBool());
    // The panel fades in.
    EXPECT_TRUE(QTest::qWaitFor([this] { return item(QStringLiteral("menuButton"))->isVisible(); }));
    EXPECT_FALSE(item(QStringLiteral("nextRoundButton"))->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
