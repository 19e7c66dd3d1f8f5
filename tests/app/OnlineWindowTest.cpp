// Online play in the application window, over a scripted account: the host's
// matchmaker lists the friends and Play sets up the table's lobby; a failure
// shows its text and "Back to Menu"; a friend's invitation is answered in its
// dialog and Join opens online play as a guest.

#include "app/AppInfo.h"
#include "app/Application.h"
#include "app/RootView.h"
#include "app/venue/VenueRoom.h"
#include "holdem/session/OnlineModel.h"
#include "net/GameCenter.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "platform/Updater.h"
#include "stores/SettingsStore.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace zv;

// Searches depth first and returns the first match, the root itself included. It follows
// childItems(), the visual tree, because QObject::findChild follows object ownership, and items
// made by a delegate or shown in a popup need not be owned by the item they appear in. A null root
// gives null, so lookups can be nested and only the final result checked.
QQuickItem* onlineItemNamed(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = onlineItemNamed(child, name)) return found;
    return nullptr;
}

// A match with nobody in it: sends report success and go nowhere, and the delegate is dropped, so
// nothing arrives from it unless a test calls the other objects itself. The disconnect count is
// its only record.
struct WindowMatch final : OnlineMatch {
    int disconnects = 0;
    std::vector<OnlinePlayer> players() const override { return {}; }
    bool send(const std::string&, const std::vector<OnlinePlayer>&, std::string*) override { return true; }
    void disconnect() override { ++disconnects; }
    void setDelegate(std::weak_ptr<OnlineMatchDelegate>) override {}
};

// Does nothing by itself. Requests are recorded and their callbacks kept, and a test plays the
// server by calling a kept callback or one of the account's own, such as onFriends, onConnected or
// onFailed.
struct WindowAccount final : OnlineAccount {
    std::string me = "ann@example.org";
    std::vector<MatchReady> hosting;
    std::vector<std::string> invited;
    std::vector<OnlineInvitation> accepted;
    std::vector<MatchReady> joining;
    void connect() override {}
    void drop() override {}
    void close() override {}
    // The callback is kept, not called, so a test can look at the state between asking for a room
    // and being in it.
    void hostMatch(MatchReady ready) override { hosting.push_back(std::move(ready)); }
    void invite(const std::shared_ptr<OnlineMatch>&, const std::string& who, const std::string&) override {
        invited.push_back(who);
    }
    // Both lists grow together: joining[0] is the callback for accepted[0].
    void accept(const OnlineInvitation& invitation, MatchReady ready) override {
        accepted.push_back(invitation);
        joining.push_back(std::move(ready));
    }
    void decline(const OnlineInvitation&, const std::string&) override {}
    // Keyed by the friend's address. A second request for the same friend replaces the first
    // callback.
    std::map<std::string, PhotoReady> photos;
    void loadPhoto(const std::string& who, PhotoReady done) override { photos[who] = std::move(done); }
    const std::string& address() const override { return me; }
    int roomLimit() const override { return 0; }
};

// Members are destroyed in reverse order of declaration, so what others point to is declared
// first: the clock, secrets and account outlive the service, the service outlives the root view,
// and the engine with its window goes before all of these. Keep that order when adding members.
struct OnlineWindowTest : ::testing::Test {
    // The root view takes its time from this clock, so waits pass only when a test moves it, and
    // no test sleeps through a timeout.
    ManualScheduler clock;
    Updater updater;
    AppInfo appInfo{&updater};
    MemorySecretStore secrets;
    // Shared with the service through makeAccount, so the tests hold the very object whose
    // callbacks the service listens to.
    std::shared_ptr<WindowAccount> account = std::make_shared<WindowAccount>();
    std::unique_ptr<GameCenter> center;
    std::unique_ptr<RootView> rootView;
    // Declared before the engine because the warnings handler appends to it, possibly while the
    // engine is being destroyed.
    QStringList warnings;
    QQmlApplicationEngine engine;
    // Belongs to the engine as its root object; never delete it here.
    QQuickWindow* window = nullptr;

    void SetUp() override {
        // The tests compare whole English sentences, so the language is fixed before any text is
        // made.
        SettingsStore::shared().setAppLanguage(QStringLiteral("en"));
        Preferences& prefs = Preferences::standard();
        // The address and its password are stored before the service is built, since the account's
        // callbacks are used straight after its construction.
        prefs.setString(GameCenter::kAddressKey, "ann@example.org");
        secrets.write("ann@example.org", "pw", nullptr);
        GameCenterServices services;
        services.preferences = &prefs;
        services.secrets = &secrets;
        // Each request gets the same account, so a test that signs in again from the settings
        // sheet can go on answering through the pointer it already has.
        services.makeAccount = [this](const XmppSettings&) { return account; };
        center = std::make_unique<GameCenter>(services);
        // Each test therefore begins signed in with two friends, bo before cy. A test that needs a
        // failed sign-in reports it afterwards with onFailed.
        account->onFriends({"bo@example.org", "cy@example.org"});
        account->onConnected();
        RootServices root;
        root.scheduler = &clock;
        root.online = center.get();
        rootView = std::make_unique<RootView>(root);
        // Connected before the load so that warnings raised while the views are being created are
        // caught too. The tests end by expecting the list to be empty, which turns a broken
        // binding into a test failure.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
        // Must come before load(): bindings are evaluated during the load and need the objects
        // they name.
        exposeToViews(engine, appInfo, *rootView, QString());
        engine.load(rootViewUrl());
        // load() returns nothing, so a root view that fails to load shows up only as a missing
        // root object. A fatal failure here keeps the test body from running with a null window.
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
    }
    // The window (the engine) goes before the root view and the service.
    void TearDown() override { Preferences::standard().remove(GameCenter::kAddressKey); }

    // Read afresh at each call, because the current item changes with navigation; an item pointer
    // from before a change of screen should not be reused. Gives null if the container is missing.
    QQuickItem* screen() const {
        auto* screens = window->findChild<QQuickItem*>(QStringLiteral("screens"));
        return screens ? screens->property("current").value<QQuickItem*>() : nullptr;
    }
    // Searches the current screen only. What a sheet shows is reached through that sheet's
    // contentItem instead.
    QQuickItem* onScreen(const char* name) const { return onlineItemNamed(screen(), QLatin1String(name)); }
    // Invokes clicked by name with no mouse event, so it needs no layout or focus, but it also
    // works on a hidden or disabled button. Tests that care check isVisible() or isEnabled()
    // first. On null the assertion leaves only this helper; the calling test goes on with a
    // failure recorded.
    static void press(QObject* button) {
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
    }
    std::string warningText() const { return warnings.join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(OnlineWindowTest, TheHostPicksFriendsInTheMatchmakerAndPlayOpensTheLobby) {
    // An empty list names nobody in advance, so the choice is left to the matchmaker. Compare the
    // failure test, which names bo here.
    rootView->inviteFriends({});
    ASSERT_EQ(rootView->screen(), RootView::Screen::online);
    // Scheduled work runs first, then the event loop, so that the views can react to what that
    // work changed.
    clock.runDue();
    QCoreApplication::processEvents();
    QObject* sheet = screen()->property("matchmakerSheet").value<QObject*>();
    ASSERT_NE(sheet, nullptr);
    // The matchmaker's Cancel is the only one while it is up.
    ASSERT_NE(onScreen("onlineCancel"), nullptr);
    EXPECT_FALSE(onScreen("onlineCancel")->isVisible());
    EXPECT_EQ(sheet->property("friends").toStringList(), (QStringList{"bo@example.org", "cy@example.org"}));
    auto* list = onlineItemNamed(sheet->property("contentItem").value<QQuickItem*>(), QStringLiteral("matchmakerFriends"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 2);
    // A QML function with untyped parameters is exposed as taking QVariant, so the argument must
    // be wrapped; a plain QString would not match and the call would fail.
    QMetaObject::invokeMethod(sheet, "toggle", Q_ARG(QVariant, QStringLiteral("cy@example.org")));
    auto* play = onlineItemNamed(sheet->property("contentItem").value<QQuickItem*>(), QStringLiteral("matchmakerPlay"));
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isEnabled());
    press(play);
    ASSERT_EQ(account->hosting.size(), 1u);
    // Answers the hosting request by hand. Only cy was ticked, so the recorded invitations must be
    // exactly cy, with bo absent.
    account->hosting[0](std::make_shared<WindowMatch>(), {});
    EXPECT_EQ(account->invited, std::vector<std::string>{"cy@example.org"});
    QCoreApplication::processEvents();
    // The table opens on the host's screen, with no countdown: an online
    // table starts only when the host presses Start.
    QQuickItem* lobby = onScreen("pokerHostLobby");
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_FALSE(onScreen("onlineStatus")->isVisible());
    // The friends are told apart from people nearby: no word of tables nearby.
    QQuickItem* subtitle = onlineItemNamed(lobby, QStringLiteral("hostSubtitle"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_TRUE(subtitle->property("text").toString().startsWith(QStringLiteral("Your online friends are connected.")));
    TableHost* host = rootView->onlineModel()->host();
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->secondsLeft().has_value());
    // Long enough for a countdown to run out, if one had been started unseen; there must still be
    // no session afterwards.
    clock.advance(600);
    QCoreApplication::processEvents();
    EXPECT_EQ(host->session(), nullptr);
    EXPECT_FALSE(host->secondsLeft().has_value());
    // Started, the game shows on the poker table screen.
    host->addBot();
    // The scripted match reports no players, so the bot is what gives the host an opponent for
    // this game.
    host->start();
    ASSERT_NE(host->session(), nullptr);
    QCoreApplication::processEvents();
    QQuickItem* table = onScreen("hostedPoker");
    ASSERT_NE(table, nullptr);
    auto* poker = table->property("item").value<QObject*>();
    ASSERT_NE(poker, nullptr);
    // Compares pointers: the view must be driven by the host's own session, not by another one in
    // the same state.
    EXPECT_EQ(poker->property("driver").value<QObject*>(), host->session());
    EXPECT_FALSE(lobby->isVisible());
    // Leaving closes the table for the friends and leaves online play.
    QMetaObject::invokeMethod(screen(), "leave");
    // The host is read after leaving, so the model has to keep it alive beyond that point.
    EXPECT_TRUE(host->closed());
    EXPECT_EQ(rootView->screen(), RootView::Screen::menu);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(OnlineWindowTest, AFailureShowsItsTextAndBackToMenuLeaves) {
    // Replaces the successful sign-in from SetUp before online play is opened.
    account->onFailed(std::string(kOnlineWrongPasswordText));
    rootView->inviteFriends({QStringLiteral("bo@example.org")});
    // Moves the clock instead of only running what is due, so work scheduled up to 10 ahead is
    // done before the screen is read.
    clock.advance(10);
    QCoreApplication::processEvents();
    QQuickItem* failure = onScreen("onlineFailure");
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->property("text").toString().toStdString(), kOnlineWrongPasswordText);
    EXPECT_FALSE(onScreen("onlineProgress")->isVisible());
    press(onScreen("onlineBack"));
    EXPECT_EQ(rootView->screen(), RootView::Screen::menu);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(OnlineWindowTest, AFriendsInvitationIsAnsweredInItsDialogAndJoinOpensOnlinePlay) {
    // Looked up in the window, not on a screen, and present before any invitation arrives; its
    // presented property tells whether it is up.
    auto* dialog = window->findChild<QQuickItem*>(QStringLiteral("invitationDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->property("presented").toBool());
    const OnlineInvitation invitation{"zvc-1@rooms.example.org", "bo@example.org", "Join my Zanvik Cards poker table!"};
    account->onInvitation(invitation);
    // Checked without running the event loop: the dialog must be up by the time the callback
    // returns.
    EXPECT_TRUE(dialog->property("presented").toBool());
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("bo@example.org invites you"));
    EXPECT_EQ(dialog->property("message").toString(), QStringLiteral("Join my Zanvik Cards poker table!"));
    press(onlineItemNamed(dialog, QStringLiteral("acceptInvitation")));
    EXPECT_FALSE(dialog->property("presented").toBool());
    ASSERT_EQ(rootView->screen(), RootView::Screen::online);
    clock.runDue();
    // Compares the whole invitation, so the room, the sender and the text must all reach the
    // account unchanged.
    EXPECT_EQ(account->accepted, std::vector<OnlineInvitation>{invitation});
    // In the room, the guest waits on the guest lobby; Leave leaves the
    // table and online play.
    ASSERT_EQ(account->joining.size(), 1u);
    // Kept in a local so that its disconnect count can still be read once the table has been left.
    auto match = std::make_shared<WindowMatch>();
    account->joining[0](match, {});
    QCoreApplication::processEvents();
    ASSERT_NE(rootView->onlineModel()->lobby(), nullptr);
    QQuickItem* lobby = onScreen("guestLobby");
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_FALSE(onScreen("onlineStatus")->isVisible());
    EXPECT_FALSE(onScreen("joinList")->isVisible());
    press(onScreen("leaveButton"));
    EXPECT_EQ(rootView->screen(), RootView::Screen::menu);
    // At least one, not exactly one: disconnecting more than once while leaving is allowed.
    EXPECT_GE(match->disconnects, 1);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(OnlineWindowTest, TheSettingsSheetSignsInWithTheAddressAndKeepsThePasswordOutOfThePreferences) {
    rootView->openSheet(RootView::MenuSheet::settings);
    QCoreApplication::processEvents();
    QObject* sheet = window->findChild<QObject*>(QStringLiteral("settingsSheet"));
    ASSERT_NE(sheet, nullptr);
    auto* content = sheet->property("contentItem").value<QQuickItem*>();
    QQuickItem* address = onlineItemNamed(content, QStringLiteral("onlineAddressField"));
    QQuickItem* password = onlineItemNamed(content, QStringLiteral("onlinePasswordField"));
    QQuickItem* state = onlineItemNamed(content, QStringLiteral("onlineAccountState"));
    ASSERT_TRUE(address && password && state);
    EXPECT_EQ(address->property("text").toString(), QStringLiteral("ann@example.org"));
    EXPECT_EQ(state->property("text").toString(), QStringLiteral("Signed in as ann@example.org."));

    address->setProperty("text", QStringLiteral("bo@example.org"));
    password->setProperty("text", QStringLiteral("a-new-secret"));
    press(onlineItemNamed(content, QStringLiteral("onlineSignInButton")));
    // All of this holds as soon as the press returns: the new address is in use, the password is
    // filed under that address, and the field is empty again.
    EXPECT_EQ(center->address(), "bo@example.org");
    EXPECT_EQ(secrets.secrets().at("bo@example.org"), "a-new-secret");
    EXPECT_EQ(password->property("text").toString(), QString());
    // The scripted connect() does nothing and no test code reports success here, so the state
    // stays at signing in.
    EXPECT_EQ(state->property("text").toString(), QStringLiteral("Signing in…"));
    // Reads the file itself, not single keys, so the password would be found under whatever key it
    // had been written.
    QFile file(Preferences::standard().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("a-new-secret"));
    rootView->closeSheet();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(OnlineWindowTest, TheSettingsSheetKeepsTheRoomServiceAndSaysWhenTablesCannotBeHosted) {
    rootView->openSheet(RootView::MenuSheet::settings);
    QCoreApplication::processEvents();
    QObject* sheet = window->findChild<QObject*>(QStringLiteral("settingsSheet"));
    ASSERT_NE(sheet, nullptr);
    auto* content = sheet->property("contentItem").value<QQuickItem*>();
    QQuickItem* field = onlineItemNamed(content, QStringLiteral("onlineRoomServiceField"));
    QQuickItem* refused = onlineItemNamed(content, QStringLiteral("onlineRoomServiceProblem"));
    QQuickItem* note = onlineItemNamed(content, QStringLiteral("onlineHostingNote"));
    ASSERT_TRUE(field && refused && note);
    // An empty field means no room service has been set by the user. The name the server reports
    // appears as the placeholder instead, as the end of this test shows.
    EXPECT_EQ(field->property("text").toString(), QString());
    EXPECT_FALSE(note->isVisible());
    // The server lists none: the sheet says what that means.
    account->onRoomService("");
    EXPECT_TRUE(note->isVisible());

    // The spaces make this an invalid name. It must be refused without touching the saved value,
    // which is still empty.
    field->setProperty("text", QStringLiteral("rooms example org"));
    press(onlineItemNamed(content, QStringLiteral("onlineSignInButton")));
    EXPECT_TRUE(refused->isVisible());
    EXPECT_EQ(center->roomService(), "");
    EXPECT_TRUE(center->signedIn());  // nothing was saved, nobody signed out

    field->setProperty("text", QStringLiteral("rooms.example.org"));
    press(onlineItemNamed(content, QStringLiteral("onlineSignInButton")));
    EXPECT_EQ(center->roomService(), "rooms.example.org");
    // Unlike the refused name, an accepted one starts a new sign-in, so the earlier answer about
    // hosting no longer counts.
    EXPECT_TRUE(center->signingIn());
    EXPECT_FALSE(note->isVisible());  // known again once signed in
    account->onConnected();
    account->onRoomService("rooms.example.org");
    EXPECT_EQ(field->property("placeholderText").toString(), QStringLiteral("rooms.example.org"));
    rootView->closeSheet();
    // This test saved a room service in the shared preferences, and TearDown removes only the
    // address. Left in place, the key would carry over into later tests.
    Preferences::standard().remove(GameCenter::kRoomServiceKey);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(OnlineWindowTest, TheHostSeesWhatBecameOfInvitationsAndDismissesIt) {
    rootView->inviteFriends({QStringLiteral("bo@example.org"), QStringLiteral("cy@example.org")});
    clock.runDue();
    QCoreApplication::processEvents();
    // Calls the model directly, bypassing the matchmaker sheet. The two friends come from
    // inviteFriends above.
    rootView->onlineModel()->play({});
    ASSERT_EQ(account->hosting.size(), 1u);
    account->hosting[0](std::make_shared<WindowMatch>(), {});
    QCoreApplication::processEvents();
    // In the lobby the notices stand under its title.
    QQuickItem* notices = onScreen("hostNotices");
    ASSERT_NE(notices, nullptr);
    EXPECT_FALSE(notices->isVisible());
    account->onDeclined("cy@example.org");
    // cy has already declined, so only bo's invitation is left to time out. The notices therefore
    // read cy, then bo: the order of events, not that of the friends list.
    clock.advance(OnlineModel::kInvitationTimeout);
    QCoreApplication::processEvents();
    EXPECT_TRUE(notices->isVisible());
    QStringList shown;
    // Children without a notice text are passed over, so helper items among the rows do no harm.
    for (QQuickItem* row : notices->childItems())
        if (QQuickItem* text = onlineItemNamed(row, QStringLiteral("notice")))
            shown << text->property("text").toString();
    EXPECT_EQ(shown, (QStringList{"cy@example.org declined your invitation.",
                                  "bo@example.org did not answer your invitation in time, so it was withdrawn."}));
    QQuickItem* first = nullptr;
    for (QQuickItem* row : notices->childItems())
        if ((first = onlineItemNamed(row, QStringLiteral("dismissNotice")))) break;
    // The first row is cy's, so of the two notices bo's should remain.
    press(first);
    QCoreApplication::processEvents();
    EXPECT_EQ(rootView->onlineModel()->notices().size(), 1);
    // Once the game runs, the one left stands over the table.
    TableHost* host = rootView->onlineModel()->host();
    host->addBot();
    host->start();
    QCoreApplication::processEvents();
    QQuickItem* over = onScreen("onlineNotices");
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->isVisible());
    // The same notice must not stand in two places: it leaves the lobby when it appears over the
    // table.
    EXPECT_FALSE(notices->isVisible());
    QMetaObject::invokeMethod(screen(), "leave");
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace

namespace {

// The friends sheet over the Vadedod room, opened from the set-up sheet's
// online invitation.
QObject* openFriendsFromTheSetUpSheet(RootView& root, QQuickWindow* window, QQuickItem* room) {
    (void)root;
    // The caller passes the current screen, which may be null. Null also comes back when the
    // set-up sheet or a visible invite button is missing, so a caller can use it to check that a
    // room offers no online invitation.
    if (!room) return nullptr;
    // A sheet closed before goes first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    room->setProperty("showSetup", true);
    QCoreApplication::processEvents();
    auto* setup = room->findChild<QObject*>(QStringLiteral("setupSheet"));
    if (!setup) return nullptr;
    QQuickItem* invite = onlineItemNamed(setup->property("contentItem").value<QQuickItem*>(),
                                         QStringLiteral("inviteOnlineButton"));
    if (!invite || !invite->isVisible()) return nullptr;
    QMetaObject::invokeMethod(invite, "clicked");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Finds the sheet by name in the whole window, so a closed one still awaiting deletion could
    // be returned in place of the new one. That is why deferred deletions are sent explicitly at
    // the start; processEvents() alone does not carry them out here.
    return window->findChild<QObject*>(QStringLiteral("friendsSheet"));
}

// Passes null through for a missing sheet as well as a missing item.
QQuickItem* inSheet(QObject* sheet, const QString& name) {
    return sheet ? onlineItemNamed(sheet->property("contentItem").value<QQuickItem*>(), name) : nullptr;
}

TEST_F(OnlineWindowTest, FriendsPickedInTheFriendsSheetAreInvitedInListOrderAndOnlinePlayOpens) {
    // Online tables are poker tables: the Card Room's set-up sheet offers none.
    rootView->enterRoom(VenueRoom::cardRoom);
    QCoreApplication::processEvents();
    EXPECT_EQ(openFriendsFromTheSetUpSheet(*rootView, window, screen()), nullptr);
    EXPECT_EQ(rootView->sheetName(), QString());
    // The helper left the set-up sheet open in the Card Room, because there was no button to
    // press. It is closed before the room is left.
    screen()->setProperty("showSetup", false);
    rootView->leaveRoom();
    rootView->enterRoom(VenueRoom::westernHall);
    QCoreApplication::processEvents();
    QObject* sheet = openFriendsFromTheSetUpSheet(*rootView, window, screen());
    ASSERT_NE(sheet, nullptr) << warningText();
    EXPECT_EQ(rootView->sheetName(), QStringLiteral("friends"));
    // The friends sheet lies over the room; picking friends is not yet a change of screen.
    EXPECT_EQ(rootView->screen(), RootView::Screen::room);
    EXPECT_TRUE(sheet->property("visible").toBool());
    EXPECT_EQ(sheet->property("status").toString(), QStringLiteral("ready"));
    QQuickItem* boRow = inSheet(sheet, QStringLiteral("friendRow_bo@example.org"));
    QQuickItem* cyRow = inSheet(sheet, QStringLiteral("friendRow_cy@example.org"));
    ASSERT_TRUE(boRow && cyRow);

    // No one ticked: no invite button. Ticking shows it with the count.
    QQuickItem* inviteButton = inSheet(sheet, QStringLiteral("inviteFriendsButton"));
    ASSERT_NE(inviteButton, nullptr);
    EXPECT_FALSE(inviteButton->isVisible());
    // Ticks cy, unticks, then ticks cy before bo. The final order of ticking is thus the reverse
    // of the list, and the recipients checked at the end, bo then cy, show that list order wins.
    press(cyRow);
    EXPECT_TRUE(inviteButton->isVisible());
    EXPECT_EQ(inviteButton->property("text").toString(), QStringLiteral("Invite 1 and start a table"));
    press(cyRow);
    EXPECT_FALSE(inviteButton->isVisible());
    press(cyRow);
    press(boRow);
    EXPECT_EQ(inviteButton->property("text").toString(), QStringLiteral("Invite 2 and start a table"));

    // Bo's picture arrives and takes the place of his initials.
    ASSERT_EQ(account->photos.count("bo@example.org"), 1u);
    // The callback takes encoded bytes, so a real PNG is made in memory; the view has to decode it
    // as it would a downloaded one.
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    account->photos["bo@example.org"](png.toStdString());
    // Looks the row up anew at each call, since the list may rebuild its rows when a picture
    // arrives and an old pointer would then dangle.
    const auto photoOf = [&](const char* id) {
        return onlineItemNamed(inSheet(sheet, QStringLiteral("friendRow_") + QLatin1String(id)),
                               QStringLiteral("friendPhoto"));
    };
    // The picture is decoded for the view on a thread of the view's own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return photoOf("bo@example.org") && photoOf("bo@example.org")->isVisible(); }));
    QQuickItem* boPhoto = photoOf("bo@example.org");
    QQuickItem* cyPhoto = onlineItemNamed(inSheet(sheet, QStringLiteral("friendRow_cy@example.org")),
                                          QStringLiteral("friendPhoto"));
    ASSERT_TRUE(boPhoto && cyPhoto);
    EXPECT_TRUE(boPhoto->isVisible());
    // No picture was delivered for cy, so only bo's row may change.
    EXPECT_FALSE(cyPhoto->isVisible());

    // Inviting closes the sheet and hosts a table for the two, in list order.
    press(inSheet(sheet, QStringLiteral("inviteFriendsButton")));
    QCoreApplication::processEvents();
    ASSERT_EQ(rootView->screen(), RootView::Screen::online);
    EXPECT_EQ(rootView->onlineModel()->recipients(), (std::vector<std::string>{"bo@example.org", "cy@example.org"}));
    EXPECT_EQ(rootView->sheetName(), QString());
    rootView->leaveOnline();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(OnlineWindowTest, TheMatchmakerChoiceInvitesNobodyAndCancelInvitesNothing) {
    rootView->enterRoom(VenueRoom::westernHall);
    QCoreApplication::processEvents();
    QObject* sheet = openFriendsFromTheSetUpSheet(*rootView, window, screen());
    ASSERT_NE(sheet, nullptr) << warningText();
    press(inSheet(sheet, QStringLiteral("friendRow_bo@example.org")));
    // The sheet's content item carries its Done button as a property, so the button is taken from
    // there and not searched for by name.
    auto* chrome = sheet->property("contentItem").value<QObject*>();
    ASSERT_NE(chrome, nullptr);
    // Done with bo ticked must only close the sheet: the room stays and no online play opens.
    press(chrome->property("doneButton").value<QObject*>());
    QCoreApplication::processEvents();
    EXPECT_EQ(rootView->screen(), RootView::Screen::room);
    EXPECT_EQ(rootView->sheetName(), QString());

    sheet = openFriendsFromTheSetUpSheet(*rootView, window, screen());
    ASSERT_NE(sheet, nullptr);
    // The new sheet starts with nobody ticked.
    EXPECT_EQ(sheet->property("picked").toInt(), 0);
    // Ticked on purpose before going to the matchmaker. The tick must be dropped, which the empty
    // recipients below confirm.
    press(inSheet(sheet, QStringLiteral("friendRow_bo@example.org")));
    press(inSheet(sheet, QStringLiteral("chooseInGameCenter")));
    QCoreApplication::processEvents();
    ASSERT_EQ(rootView->screen(), RootView::Screen::online);
    EXPECT_TRUE(rootView->onlineModel()->recipients().empty());
    rootView->leaveOnline();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(OnlineWindowTest, WithoutSignInTheFriendsSheetSaysSoAfterItsWait) {
    account->onFailed(std::string(kOnlineWrongPasswordText));
    // Opened directly, without a room, so the sheet must also work from the menu.
    rootView->openSheet(RootView::MenuSheet::friends);
    QCoreApplication::processEvents();
    QObject* sheet = window->findChild<QObject*>(QStringLiteral("friendsSheet"));
    ASSERT_NE(sheet, nullptr);
    // The failure is already known, yet the sheet first shows that it is loading; the note appears
    // only once the clock has moved.
    EXPECT_TRUE(inSheet(sheet, QStringLiteral("friendsLoading"))->isVisible());
    clock.advance(3.1);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet->property("status").toString(), QStringLiteral("denied"));
    QQuickItem* note = inSheet(sheet, QStringLiteral("friendsNoteText"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(inSheet(sheet, QStringLiteral("friendsNote"))->isVisible());
    EXPECT_EQ(note->property("text").toString(),
              QStringLiteral("Signing in to your online account failed. Check it in Settings, or pick friends in the "
                             "matchmaker below."));
    // A failed sign-in must not be a dead end: the matchmaker stays on offer, as the note's text
    // promises.
    EXPECT_TRUE(inSheet(sheet, QStringLiteral("chooseInGameCenter"))->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace
