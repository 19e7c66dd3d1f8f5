/*
 * Builds the hosts and lobbies of one scene in the constructor and keeps them until the destructor
 * takes them down. The scene string picks the branch; a string that no branch names gets the card
 * table with a guest and a computer player. Members a scene does not use stay null, and the
 * getters then return null. In the scenes with a hub, the host is added under hostID first, and
 * each guest then names that id and sends its join.
 */
#include "ui/lobby/LobbyGallery.h"

#include "holdem/session/GuestLobby.h"
#include "holdem/session/TableHost.h"
#include "net/CardGuestLobby.h"
#include "net/CardTableHost.h"
#include "net/LoopbackHub.h"
#include "ui/lobby/JoinModel.h"

namespace zv {
namespace {

// A browser that reports the tables it was given as soon as it starts.
class ListedTables : public DnssdBrowser {
public:
    // Reports synchronously, from inside start, so onResolved has to be set before start is
    // called. The argument is ignored.
    void start(const std::string&) override {
        const TxtRecord common{{"ver", "2"}};
        const auto table = [&](const std::string& id, TxtRecord txt) {
            txt.insert(common.begin(), common.end());
            onResolved(DnssdResolved{{1, 0, id}, "127.0.0.1", 9, std::move(txt)});
        };
        table("Ann ~7Q2F", {{"table", "Friday Night"}, {"host", "Ann"}, {"mode", "sng"}, {"seats", "6"}, {"joined", "3"}});
        table("Bo ~K3LM", {{"table", "Bo's Big Two"}, {"host", "Bo"}, {"game", "bigTwo"}, {"goal", "quick"},
                           {"seats", "4"}, {"joined", "4"}, {"live", "1"}, {"bots", "2"}});
        table("Cy ~P0RT", {{"table", "Lunch Break"}, {"host", "Cy"}, {"mode", "cash"}, {"seats", "9"}, {"joined", "9"},
                           {"live", "1"}});
        // Goes past the table helper, so this record alone lacks the "ver" entry.
        TxtRecord old{{"table", "Old Friends"}, {"host", "Dee"}, {"game", "douDizhu"}, {"seats", "3"}, {"joined", "1"}};
        onResolved(DnssdResolved{{1, 0, "Dee ~9XYZ"}, "127.0.0.1", 9, old});
    }
    void stop() override {}
};

}  // namespace

LobbyGallery::LobbyGallery(const QString& scene, QObject* parent) : QObject(parent) {
    JoinModelServices services;
    services.playerName = [] { return std::string("Bo"); };
    services.makeBrowser = [] {
        return std::make_unique<MultipeerBrowser>(std::make_unique<ListedTables>(),
                                                  LocalPeer{"Bo ~K3LM", std::string(32, 'b')});
    };
    // Made for each scene, so joinObject is never null, but told to search at once only for
    // "join".
    join_ = std::make_unique<JoinModel>(scene == QLatin1String("join"), services);
    if (scene == QLatin1String("join")) return;

    hub_ = LoopbackHub::make();
    const std::string hostID = "Ann ~7Q2F";
    if (scene == QLatin1String("poker-host")) {
        pokerHost_ = std::make_unique<TableHost>(hub_->addHost(hostID), "Ann");
        pokerGuest_ = std::make_unique<GuestLobby>(hub_->addGuest("bo"), hostID, "Bo", false);
        pokerGuest_->sendJoin();
        return;
    }
    if (scene == QLatin1String("online-host")) {
        // Friends online: no countdown, and two of them already seated.
        pokerHost_ = std::make_unique<TableHost>(hub_->addHost(hostID), "Ann", std::string("Ann's Table"));
        pokerHost_->setOnline(true);
        pokerHost_->setWaitMinutes(0);
        pokerGuest_ = std::make_unique<GuestLobby>(hub_->addGuest("bo"), hostID, "Bo", false);
        pokerGuest_->sendJoin();
        secondGuest_ = std::make_unique<GuestLobby>(hub_->addGuest("dana"), hostID, "Dana", false);
        secondGuest_->sendJoin();
        return;
    }
    host_ = std::make_unique<CardTableHost>(CardGameKind::bigTwo, "quick", hub_->addHost(hostID), "Ann");
    host_->setTableName("Friday Night");
    if (scene == QLatin1String("watch")) {
        // A running table of the host and computer players, with a watcher.
        host_->start();
        guest_ = std::make_unique<CardGuestLobby>(hub_->addGuest("bo"), hostID, "Bo", true,
                                                  CardTableHint{CardGameKind::bigTwo, "quick"});
        guest_->sendJoin();
        return;
    }
    guest_ = std::make_unique<CardGuestLobby>(hub_->addGuest("bo"), hostID, "Bo", false,
                                              CardTableHint{CardGameKind::bigTwo, "quick"});
    guest_->sendJoin();
    // Seats are named by index with the host at 0, so 2 is the seat across from the host at a
    // table of four.
    host_->fillSeatWithBot(2);
    if (scene == QLatin1String("guest")) {
        // The deal is put off by 0.3 s, which gives the guest's join time to get through first.
        // The gallery may be gone by then: the QPointer turns null with the host, and the step
        // does nothing.
        Scheduler::shared().detach(0.3, [host = QPointer<CardTableHost>(host_.get())] {
            if (host) host->start();
        });
    }
}

// Guests leave while their host still exists, and only then does the host close. Each pointer is
// checked because a scene fills just some of them. The members are destroyed after this body in
// reverse order of declaration, so hub_ goes last.
LobbyGallery::~LobbyGallery() {
    if (secondGuest_) secondGuest_->leave();
    if (pokerGuest_) pokerGuest_->leave();
    if (pokerHost_) pokerHost_->close();
    if (guest_) guest_->leave();
    if (host_) host_->close();
}

QObject* LobbyGallery::hostObject() const { return host_.get(); }
QObject* LobbyGallery::guestObject() const { return guest_.get(); }
QObject* LobbyGallery::joinObject() const { return join_.get(); }
QObject* LobbyGallery::pokerHostObject() const { return pokerHost_.get(); }

}  // namespace zv
