#pragma once
// The links of tables played with people nearby: a host publishes its table
// over DNS-SD and takes guests' TCP connections; a browser lists the tables
// it finds and joins one with a guest link.
//
// Connections carry frames (NearbyFrames.h). A guest opens with its hello
// (display name and peer key); an open host with 6 or fewer guests connected
// answers with its own hello, which is what tells the guest it is connected;
// a closed or full host closes the connection. A connection that has not
// said hello 30 s after it was made is closed, as is one that sends a frame
// over the limit or a hello that does not read; other connections never
// notice. Each guest is named on the host by a peer string derived from its
// peer key, which no other device can claim without knowing that key; its
// display name is only shown. A guest names its host by the found table's id.
//
// Every report reaches the owner as one main-thread job on the scheduler, in
// the order the events happened (Links.h).

#include "net/Links.h"
#include "net/NearbyFrames.h"
#include "net/NearbyInfo.h"
#include "platform/Dnssd.h"
#include "platform/Scheduler.h"

#include <QHostAddress>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace zv {

class Preferences;

inline constexpr double kNearbyInvitationSeconds = 30;

// One framed connection; reports through its owner's callbacks. Main thread.
class NearbyConnection {
public:
    explicit NearbyConnection(QTcpSocket* socket);
    ~NearbyConnection();
    NearbyConnection(const NearbyConnection&) = delete;
    NearbyConnection& operator=(const NearbyConnection&) = delete;

    // A whole frame; a frame over the limit breaks the stream.
    std::function<void(std::string frame)> onFrame;
    std::function<void()> onBroken;
    std::function<void()> onClosed;

    void sendFrame(std::string_view payload);
    void close();
    QTcpSocket* socket() const { return socket_; }

private:
    void readAvailable();

    QTcpSocket* socket_;
    FrameReader reader_;
    bool closed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class MultipeerHostLink final : public HostLink, public std::enable_shared_from_this<MultipeerHostLink> {
public:
    // An open table accepts a guest while no more than this many are connected.
    static constexpr std::size_t kMaxConnectedWhenAccepting = 6;

    static std::shared_ptr<MultipeerHostLink> make(LocalPeer me, std::unique_ptr<DnssdAdvertiser> advertiser,
                                                   Scheduler& scheduler = Scheduler::shared(),
                                                   const QHostAddress& listenAddress = QHostAddress::Any);
    ~MultipeerHostLink() override;

    void send(const NetMessage& message, const std::string& peer) override;
    void disconnect() override;
    void setOpen(bool open, const std::map<std::string, std::string>& info) override;
    void refreshAdvertising() override;

    std::uint16_t port() const;
    bool isOpen() const { return open_; }
    const DiscoveryInfo& lastInfo() const { return lastInfo_; }
    std::size_t connectedCount() const;
    // The display name a connected guest gave in its hello.
    std::optional<std::string> displayNameOf(const std::string& peer) const;

    // The peer string of a guest with this peer key.
    static std::string peerFromKey(std::string_view key);

private:
    struct Guest;
    MultipeerHostLink(LocalPeer me, std::unique_ptr<DnssdAdvertiser> advertiser, Scheduler& scheduler);
    void listen(const QHostAddress& address);
    void accept();
    void frameFrom(std::uint64_t id, std::string frame);
    void drop(std::uint64_t id);
    void report(std::function<void(MultipeerHostLink&)> job);

    LocalPeer me_;
    std::unique_ptr<DnssdAdvertiser> advertiser_;
    Scheduler& scheduler_;
    std::unique_ptr<QTcpServer> server_;
    std::map<std::uint64_t, std::unique_ptr<Guest>> guests_;
    std::uint64_t nextId_ = 1;
    bool open_ = false;
    bool ended_ = false;
    DiscoveryInfo lastInfo_;
};

class MultipeerGuestLink final : public PeerLink, public std::enable_shared_from_this<MultipeerGuestLink> {
public:
    // Connects to the host at this address and says hello; the host is
    // named `hostID` in every report.
    static std::shared_ptr<MultipeerGuestLink> connect(const LocalPeer& me, std::string hostID,
                                                       const QHostAddress& address, std::uint16_t port,
                                                       Scheduler& scheduler = Scheduler::shared());
    ~MultipeerGuestLink() override;

    void send(const NetMessage& message, const std::string& peer) override;
    void disconnect() override;

    const std::string& hostID() const { return hostID_; }
    bool accepted() const { return accepted_; }

private:
    MultipeerGuestLink(std::string hostID, Scheduler& scheduler);
    void frame(std::string frame);
    void lost();
    void report(std::function<void(MultipeerGuestLink&)> job);

    std::string hostID_;
    Scheduler& scheduler_;
    std::unique_ptr<NearbyConnection> connection_;
    Task answerTimer_;
    bool accepted_ = false;
    bool ended_ = false;
};

// The nearby tables found on the local network, one per host name, sorted by
// name; a host seen on several interfaces or protocols is listed once, with
// the information it resolved to last.
class MultipeerBrowser : public QObject {
    Q_OBJECT
public:
    explicit MultipeerBrowser(std::unique_ptr<DnssdBrowser> browser, LocalPeer me,
                              Scheduler& scheduler = Scheduler::shared(), QObject* parent = nullptr);
    ~MultipeerBrowser() override;

    const std::vector<FoundTable>& tables() const { return tables_; }
    bool searching() const { return searching_; }
    // Why looking failed, in the user's language.
    const std::optional<std::string>& error() const { return error_; }
    const LocalPeer& me() const { return me_; }

    void start();
    void stop();
    // A link to the table's host, or nothing when the host is gone or
    // looking has stopped.
    std::shared_ptr<MultipeerGuestLink> join(const FoundTable& table);

signals:
    void tablesChanged();
    void searchingChanged();
    void errorChanged();

private:
    struct Entry {
        DnssdResolved resolved;
        std::uint64_t sequence = 0;
    };
    void resolved(const DnssdResolved& service);
    void removed(const DnssdService& service);
    void problem(DnssdProblem problem);
    void rebuild();
    void setSearching(bool searching);

    std::unique_ptr<DnssdBrowser> browser_;
    LocalPeer me_;
    Scheduler& scheduler_;
    std::map<DnssdService, Entry> entries_;
    std::uint64_t sequence_ = 0;
    std::vector<FoundTable> tables_;
    bool searching_ = false;
    bool looking_ = false;
    std::optional<std::string> error_;
    std::shared_ptr<MultipeerGuestLink> link_;
};

// What the application uses to make nearby links: this device's name and
// key from the preferences, the Avahi daemon, the shared scheduler.
std::shared_ptr<MultipeerHostLink> makeNearbyHostLink(Preferences& preferences);
std::unique_ptr<MultipeerBrowser> makeNearbyBrowser(Preferences& preferences, QObject* parent = nullptr);

// The problem texts, in English (the key of their translations).
inline constexpr std::string_view kNearbyServiceMissingHostText =
    "Others cannot see this table: nearby tables need the Avahi service (avahi-daemon) running on this computer.";
inline constexpr std::string_view kNearbyAdvertisingFailedText =
    "Others cannot see this table. Check that the Avahi service is running and that this computer is on the same "
    "local network as the other players.";
inline constexpr std::string_view kNearbyServiceMissingBrowseText =
    "Nearby tables need the Avahi service (avahi-daemon), which is not running on this computer.";
inline constexpr std::string_view kNearbySearchFailedText =
    "Could not search for tables. Check that the Avahi service is running and that this computer is on the same "
    "local network as the other players.";

}  // namespace zv
