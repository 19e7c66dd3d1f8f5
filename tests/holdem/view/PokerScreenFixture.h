/*
 * Puts a QML poker table in a real window and drives it as a player would, with clicks looked up
 * by object name. A test first stores its table driver in `driver`, then calls open(), which
 * builds the scene and fills the pointers that item(), click() and runTo() rely on. Table time
 * moves by the manual clock while Qt's own events are pumped separately, so both must be served
 * before a result is checked.
 */
#pragma once
// The fixture of the poker screen's window tests.

#include "../session/SessionFixture.h"
#include "../../support/ViewEngine.h"

#include "app/sheets/SheetsViews.h"
#include "holdem/session/TableFXModel.h"
#include "holdem/view/PokerControlsModel.h"
#include "holdem/view/PokerViews.h"
#include "holdem/view/ScriptedTableDriver.h"
#include "holdem/view/StreetTable.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "stores/PaletteObject.h"
#include "ui/kit/KitInfo.h"
#include "ui/kit/PictureProvider.h"
#include "ui/progress/ProgressViews.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zv::testing {

// Searches depth first through visual children, the item itself included, so the first match wins
// when names repeat. A null item or an absent name gives nullptr.
inline QQuickItem* findNamed(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findNamed(child, name)) return found;
    return nullptr;
}

// The poker screen in a real window over a table driver, every delay on the
// manual clock.
struct PokerScreen : zv::testing::SessionFixture, zv::testing::ViewEngine {
    // Declared before the root and left alone by close(), so the driver outlives the scene and a
    // test can still read its calls afterwards.
    std::unique_ptr<QObject> driver;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* table = nullptr;
    TableFXModel* fx = nullptr;
    zv::ui::PokerControlsModel* model = nullptr;

    PokerScreen() : ViewEngine(settings) {
        zv::ui::registerKit();
        zv::ui::registerTable();
        zv::ui::registerProgress();
        zv::ui::registerSheets();
        zv::ui::registerPoker();
    }

    // Runs before members and bases are destroyed, so the scene goes while its driver and engine
    // still exist.
    ~PokerScreen() override { close(); }

    void close() {
        root.reset();
        window = nullptr;
        table = nullptr;
        // Deferred deletions are sent explicitly because processEvents() alone does not run them
        // outside an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    void open(QObject* tableDriver) {
        // Set before create(), since the table's driver binding looks this name up. The context
        // takes no ownership.
        engine.rootContext()->setContextProperty(QStringLiteral("testDriver"), tableDriver);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Poker\n"
                          "Window { width: 1100; height: 780; visible: true\n"
                          "  property alias table: t\n"
                          "  PokerTable { id: t; anchors.fill: parent; driver: testDriver }\n"
                          "}",
                          QUrl(QStringLiteral("qrc:/poker-test/Screen.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        table = root->property("table").value<QQuickItem*>();
        ASSERT_TRUE(table);
        fx = table->property("fx").value<TableFXModel*>();
        model = table->property("model").value<zv::ui::PokerControlsModel*>();
        ASSERT_TRUE(fx && model);
    }

    QQuickItem* item(const char* name) const { return findNamed(table, QString::fromLatin1(name)); }

    void settle() {
        clock.advance(0);
        QCoreApplication::processEvents();
    }

    void click(const char* name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name;
        ASSERT_TRUE(target->isVisible()) << name;
        // mouseClick() wants window coordinates: a 100 by 40 button at (20, 10) is pressed at (70,
        // 30).
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    // Runs the table until it waits for the local player with the deal
    // finished (the controls are live), or until the hand is over.
    template <class Done>
    bool runTo(Done&& done) {
        // Reads fx, so open() must have succeeded. A condition that is always true simply waits
        // out the deal.
        const bool reached = runUntil([&] { return done() && !fx->dealing(); });
        settle();
        return reached;
    }
};

}  // namespace zv::testing
