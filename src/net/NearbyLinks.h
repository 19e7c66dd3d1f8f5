#pragma once
// The links of tables played with people nearby: a host publishes its table
// over DNS-SD and takes guests' TCP connections; a browser lists the tables
// it finds and joins one with a guest link.
//
// Connections carry frames (NearbyFrames.h). A guest opens with its hello
// (display name and peer key); an open host with 6 or fewer guests at its
// table answers with its own hello, which is what tells the guest it is
// connected; a closed or full host closes the connection. Each guest is
// named on the host by a peer string derived from its peer key, which no
// other device can claim without knowing that key; its display name is only
// shown. A guest names its host by the found table's id.
//
// Anyone can make up a key, so a hello earns a connection nothing. It is at
// the table once the table has let it in: sent it a lobby, a game state or
// the news that the game started, which a table sends only to the guests of
// its lobby, its players and its watchers. Until then it is waiting:
// - it is closed 30 s after it was made, and again 30 s after the table
//   heard it `leave` or sent it `hostClosed`, unless it is let in (again) by
//   then;
// - waiting connections are few: twice the places left at the table (7
//   guests, less those at it) and two more; a newcomer beyond that closes
//   the oldest waiting connection;
// - its first frame holds at most 4 KiB.
// A frame over the limit or a hello that does not read also closes its
// connection; other connections never notice.
//
// Every report reaches the owner in the order the events happened, handed
// over by one main-thread job on the scheduler at a time (Links.h). A
// connection whose messages wait unhandled is not read meanwhile: at most
// kMaxQueuedMessages of its messages (or 1 MiB of them) wait at any time,
// and its bytes wait in the kernel, which in turn slows the sender.

#include "net/Links.h"
#include "net/NearbyFrames.h"
#include "net/NearbyInfo.h"
#include "platform/Dnssd.h"
#include "platform/Scheduler.h"
#include "platform/base/Text.h"

#include <QHostAddress>
#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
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

    // Bytes taken from the socket at a time, and the most Qt keeps read
    // ahead for us: the rest waits in the kernel.
    static constexpr qint64 kReadChunkBytes = 64 * 1024;
    // The most bytes that may wait to be sent to a peer. A peer that stops
    // reading while the table goes on holds them here; past this it is cut
    // off (reported as broken, from the event loop) rather than let this
    // side's memory grow without end. Eight full frames.
    static constexpr qint64 kMaxUnsentBytes = 8 * static_cast<qint64>(kMaxFrameBytes);

    // A whole frame; a frame over the limit breaks the stream.
    std::function<void(std::string frame)> onFrame;
    std::function<void()> onBroken;
    std::function<void()> onClosed;

    void sendFrame(std::string_view payload);
    void close();
    // Stops reading (also from inside onFrame); resume() reads on, from the
    // event loop.
    void pause() { paused_ = true; }
    void resume();
    bool paused() const { return paused_; }
    QTcpSocket* socket() const { return socket_; }

private:
    void readAvailable();
    void cutOff();

    QTcpSocket* socket_;
    FrameReader reader_{kMaxFirstFrameBytes};
    bool closed_ = false;
    bool paused_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Reports on their way to a link's owner, in order. One scheduler job at a
// time hands over everything waiting. A message counts against the
// connection it came from until it has been handed over; a connection with
// too much waiting is paused, and resumed once all of it is handed over.
class NearbyReports {
public:
    static constexpr std::size_t kMaxQueuedMessages = 64;
    static constexpr std::size_t kMaxQueuedBytes = kMaxFrameBytes;

    explicit NearbyReports(Scheduler& scheduler) : scheduler_(scheduler) {}

    // A report without a connection's message (a connection made or lost, a
    // problem). `keepAlive` lives until the report's job has run.
    void report(std::shared_ptr<void> keepAlive, std::function<void()> job);
    // A message from `connection`, of `bytes` received bytes.
    void message(std::shared_ptr<void> keepAlive, NearbyConnection& connection, std::uint64_t id,
                 std::size_t bytes, std::function<void()> job);
    // The connection is gone: its waiting messages are still handed over.
    void forget(std::uint64_t id);
    // Messages received and not yet handed over.
    std::size_t queuedMessages() const { return queued_; }

private:
    struct Waiting {
        std::uint64_t from = 0;  // 0: no connection's message
        std::size_t bytes = 0;
        std::function<void()> job;
    };
    struct Share {
        NearbyConnection* connection = nullptr;
        std::size_t messages = 0;
        std::size_t bytes = 0;
    };
    void push(std::shared_ptr<void> keepAlive, Waiting waiting);
    void handOver();
    void release(std::uint64_t id, std::size_t bytes);

    Scheduler& scheduler_;
    std::deque<Waiting> waiting_;
    std::map<std::uint64_t, Share> shares_;
    std::size_t queued_ = 0;
    bool scheduled_ = false;
};

class MultipeerHostLink final : public HostLink, public std::enable_shared_from_this<MultipeerHostLink> {
public:
    // An open table accepts a guest while no more than this many are at it.
    static constexpr std::size_t kMaxConnectedWhenAccepting = 6;
    // Waiting connections: this many per place left at the table, and these
    // few more for watchers and for guests who come back.
    static constexpr std::size_t kWaitingPerPlace = 2;
    static constexpr std::size_t kSpareWaiting = 2;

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
    // Connections that said hello, at the table or not.
    std::size_t connectedCount() const;
    // Connections the table has let in.
    std::size_t joinedCount() const;
    // Connections not (or no longer) let in, and the most of them kept.
    std::size_t waitingCount() const { return guests_.size() - joinedCount(); }
    std::size_t waitingLimit() const;
    // Messages received and not yet handed to the owner.
    std::size_t queuedMessages() const { return reports_.queuedMessages(); }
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
    // At the table, or waiting again with a new deadline.
    void setJoined(std::uint64_t id, Guest& guest, bool joined);
    void report(std::function<void(MultipeerHostLink&)> job);

    LocalPeer me_;
    std::unique_ptr<DnssdAdvertiser> advertiser_;
    Scheduler& scheduler_;
    NearbyReports reports_;
    std::unique_ptr<QTcpServer> server_;
    // By id, which grows with every connection: the oldest come first.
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
    // Messages received and not yet handed to the owner.
    std::size_t queuedMessages() const { return reports_.queuedMessages(); }

private:
    MultipeerGuestLink(std::string hostID, Scheduler& scheduler);
    void frame(std::string frame);
    void lost();
    void report(std::function<void(MultipeerGuestLink&)> job);

    std::string hostID_;
    Scheduler& scheduler_;
    NearbyReports reports_;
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
inline constexpr std::string_view kNearbyServiceMissingHostText = englishText(
    "Others cannot see this table: nearby tables need the Avahi service (avahi-daemon) running on this computer.");
inline constexpr std::string_view kNearbyAdvertisingFailedText = englishText(
    "Others cannot see this table. Check that the Avahi service is running and that this computer is on the same "
    "local network as the other players.");
inline constexpr std::string_view kNearbyServiceMissingBrowseText =
    englishText("Nearby tables need the Avahi service (avahi-daemon), which is not running on this computer.");
inline constexpr std::string_view kNearbyUnavailableText =
    englishText("Nearby tables are not available: a part of this program is missing. Installing it again may help.");
inline constexpr std::string_view kNearbySearchFailedText = englishText(
    "Could not search for tables. Check that the Avahi service is running and that this computer is on the same "
    "local network as the other players.");

}  // namespace zv
