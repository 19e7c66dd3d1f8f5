// The friends model: the sign-in wait on the manual clock, what each way a
// load ends publishes, the pictures of friends, and the ticked friends.
#include "app/online/FriendsModel.h"

#include "platform/ManualScheduler.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace zv {
namespace {

using Status = FriendsModel::Status;

// An online service under the test's control.
struct FakeFriends {
    // The flags are read when the model asks, not copied into the source, so a test can change
    // them in the middle of a wait and the next check sees the new value.
    bool signedIn = false;
    bool hasAccount = true;
    bool signInFailed = false;
    int signedInChecks = 0;
    int friendLoads = 0;
    std::vector<OnlinePlayer> list;
    std::optional<std::string> error;
    // The callbacks are kept per friend id in the order they were asked for, so a test can answer
    // them late, out of order, or after the model is gone.
    std::map<std::string, std::vector<std::function<void(const std::string&)>>> photoAsks;

    // The lambdas hold this object's address, so it must outlive the models' use of the source and
    // stay where it is.
    FriendsSource source() {
        FriendsSource s;
        s.signedIn = [this] { ++signedInChecks; return signedIn; };
        s.hasAccount = [this] { return hasAccount; };
        s.signInFailed = [this] { return signInFailed; };
        // The answer comes within the call, so a model that is signed in can finish its whole load
        // before load() returns.
        s.loadFriends = [this](FriendsSource::FriendsReady done) {
            ++friendLoads;
            done(list, error);
        };
        s.loadPhoto = [this](const std::string& id, std::function<void(const std::string&)> done) {
            photoAsks[id].push_back(std::move(done));
        };
        return s;
    }
};

// PNG keeps the pixels exactly, so a test can compare a decoded pixel with the colour filled in
// here.
std::string pngOf(QColor color) {
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toStdString();
}

struct FriendsModelTest : ::testing::Test {
    ManualScheduler clock;
    FakeFriends fake;
};

TEST_F(FriendsModelTest, SignedInLoadsAtOnceFriendsBeforeStatusThenAsksForEachPicture) {
    fake.signedIn = true;
    fake.list = {{"bo@example.org", "bo"}, {"cy@example.org", "cy"}};
    FriendsModel model(fake.source(), &clock);
    std::vector<std::string> order;
    // Connected before load(), because both signals are sent within that call. The order matters
    // to a listener: when it hears of ready, the list must already be there.
    QObject::connect(&model, &FriendsModel::friendsChanged, [&] { order.push_back("friends"); });
    QObject::connect(&model, &FriendsModel::statusChanged, [&] { order.push_back("status"); });
    model.load();
    // No pause at all: everything happened within the call.
    EXPECT_EQ(clock.pendingCount(), 0u);
    EXPECT_EQ(model.status(), Status::ready);
    EXPECT_EQ(order, (std::vector<std::string>{"friends", "status"}));
    ASSERT_EQ(model.friends().size(), 2u);
    EXPECT_EQ(model.friends()[1].id, "cy@example.org");
    EXPECT_EQ(model.friends()[1].name, "cy");
    EXPECT_EQ(fake.photoAsks.size(), 2u);
    // A second load on the same model does nothing.
    model.load();
    EXPECT_EQ(fake.friendLoads, 1);
}

// The clock first stops 0.2 s into the twelfth pause, then 0.1 s more passes its end, which fits a
// pause longer than 0.2 s and at most 0.3 s. The clock runs on from case to case; each new model
// starts its wait from there.
TEST_F(FriendsModelTest, NeverSignedInEndsAfterTwelvePausesWithWhatIsMissing) {
    struct Case {
        bool hasAccount;
        bool failed;
        Status expected;
    } cases[] = {
        {true, false, Status::signedOut},
        {false, false, Status::needsPermission},  // no account set up
        {true, true, Status::denied},             // signing in failed
    };
    for (const Case& c : cases) {
        FakeFriends f;
        f.hasAccount = c.hasAccount;
        f.signInFailed = c.failed;
        FriendsModel model(f.source(), &clock);
        model.load();
        clock.advance(11 * FriendsModel::kSignInPause + 0.2);
        EXPECT_EQ(model.status(), Status::loading);
        clock.advance(0.1);
        EXPECT_EQ(model.status(), c.expected);
        EXPECT_EQ(f.signedInChecks, 13);  // twelve in the wait, one after it
        EXPECT_EQ(f.friendLoads, 0);
        EXPECT_TRUE(model.friends().empty());
    }
}

TEST_F(FriendsModelTest, SignInDuringTheWaitLoadsWithoutFurtherPauses) {
    fake.list = {{"bo@example.org", "bo"}};
    FriendsModel model(fake.source(), &clock);
    model.load();
    clock.advance(0.9);
    EXPECT_EQ(model.status(), Status::loading);
    // Nothing tells the model of the sign-in. It finds out at its next check, so it stays loading
    // until the pause it is in has ended.
    fake.signedIn = true;
    clock.advance(0.15);  // the check at 1.0 s finds it and the rest follow at once
    EXPECT_EQ(model.status(), Status::ready);
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(FriendsModelTest, ListErrorsAndAnEmptyList) {
    struct Case {
        std::optional<std::string> error;
        Status expected;
        std::string failure;
    } cases[] = {
        {std::string("The server said no."), Status::failed, "The server said no."},
        {std::string(), Status::needsPermission, ""},
        {std::nullopt, Status::empty, ""},
    };
    for (const Case& c : cases) {
        FakeFriends f;
        f.signedIn = true;
        f.error = c.error;
        // A friend is delivered together with each error, so the empty list expected below shows
        // that an error wins over names that came with it.
        if (c.error) f.list = {{"bo@example.org", "bo"}};
        FriendsModel model(f.source(), &clock);
        model.load();
        EXPECT_EQ(model.status(), c.expected);
        EXPECT_EQ(model.failure(), c.failure);
        EXPECT_TRUE(model.friends().empty());
        EXPECT_TRUE(f.photoAsks.empty());
    }
}

TEST_F(FriendsModelTest, APictureGoesToTheFirstFriendWithItsIdAndABadOneKeepsTheInitials) {
    fake.signedIn = true;
    fake.list = {{"bo@example.org", "bo"}, {"bo@example.org", "bo again"}, {"cy@example.org", "cy"}};
    FriendsModel model(fake.source(), &clock);
    model.load();
    ASSERT_EQ(fake.photoAsks["bo@example.org"].size(), 2u);
    // Two rows share this id, so it was asked for twice. Answering the second ask still fills row
    // 0, since the picture goes by the id and not by which ask it answers.
    fake.photoAsks["bo@example.org"][1](pngOf(Qt::red));
    EXPECT_EQ(model.friends()[0].photo.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(model.friends()[0].photoUrl.startsWith("data:image/png;base64,"));
    EXPECT_TRUE(model.friends()[1].photo.isNull());
    // Not a picture: nothing changes.
    fake.photoAsks["cy@example.org"][0]("not a picture");
    EXPECT_TRUE(model.friends()[2].photo.isNull());
    EXPECT_EQ(model.friendRows()[2].toMap().value("photo").toString(), QString());
}

TEST_F(FriendsModelTest, APictureAfterTheModelIsGoneChangesNothing) {
    fake.signedIn = true;
    fake.list = {{"bo@example.org", "bo"}};
    auto model = std::make_unique<FriendsModel>(fake.source(), &clock);
    model->load();
    model.reset();
    fake.photoAsks["bo@example.org"][0](pngOf(Qt::red));  // must not touch the freed model
    SUCCEED();
}

TEST_F(FriendsModelTest, ClosingTheSheetDuringTheWaitEndsItAtOnceAndTheLoadStillFinishes) {
    FriendsModel model(fake.source(), &clock);
    model.load();
    clock.advance(0.5);
    // After half a second only a few checks have been made. cancel() skips the pauses that are
    // left but still makes the remaining checks, hence 13 at once. An account exists and signing
    // in did not fail, so the wait ends in signedOut.
    model.cancel();
    EXPECT_EQ(model.status(), Status::signedOut);
    EXPECT_EQ(fake.signedInChecks, 13);
    clock.advance(5);  // the pause it was in ends nothing more
    EXPECT_EQ(fake.signedInChecks, 13);
}

TEST_F(FriendsModelTest, TickingTogglesAndTheInvitedPlayersFollowTheListOrder) {
    fake.signedIn = true;
    fake.list = {{"bo@example.org", "bo"}, {"cy@example.org", "cy"}, {"dee@example.org", "dee"}};
    FriendsModel model(fake.source(), &clock);
    model.load();
    model.toggle("dee@example.org");
    model.toggle("bo@example.org");
    model.toggle("cy@example.org");
    model.toggle("cy@example.org");  // twice: unticked
    model.toggle("gone@example.org");  // no such friend: counted, never invited
    // The count covers each ticked id: two friends and the unknown one make 3. The addresses and
    // players follow the friends list instead, so they are 2, in list order although the last
    // friend was ticked first.
    EXPECT_EQ(model.selectedCount(), 3);
    EXPECT_FALSE(model.isSelected("cy@example.org"));
    EXPECT_EQ(model.selectedAddresses(), (QStringList{"bo@example.org", "dee@example.org"}));
    const std::vector<OnlinePlayer> players = model.selectedPlayers();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].displayName, "bo");
}

}  // namespace
}  // namespace zv
