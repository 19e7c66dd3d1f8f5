/*
 * Carries a table's messages over TCP between a host and its guests, and lists the tables that
 * service discovery finds. NearbyConnection cuts each socket's bytes into frames; the host and
 * guest links take the first frame as a hello and decode later ones as messages. What the owner
 * should hear is queued in NearbyReports and handed over later from a scheduler job, in order, so
 * handlers do not run inside socket callbacks. The queue also pauses a connection whose messages
 * pile up and resumes it when they are drained. The browser keeps the resolved services and opens
 * a guest link to the address it prefers.
 */
#include "net/NearbyLinks.h"

#include "platform/Preferences.h"
#include "platform/base/Text.h"

#include <QCryptographicHash>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace zv {

// ---- One connection --------------------------------------------------------

NearbyConnection::NearbyConnection(QTcpSocket* socket) : socket_(socket) {
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Qt reads ahead no more than this; what we do not take waits in the
    // kernel, which stops the sender once its own room is full.
    socket_->setReadBufferSize(kReadChunkBytes);
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { readAvailable(); });
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] {
        // The end of one connection can raise both errorOccurred and disconnected. Whichever comes
        // first sets closed_, so onClosed runs once.
        if (closed_) return;
        closed_ = true;
        if (onClosed) onClosed();
    });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this](QAbstractSocket::SocketError) {
        if (closed_) return;
        closed_ = true;
        if (onClosed) onClosed();
    });
}

NearbyConnection::~NearbyConnection() {
    closed_ = true;
    // The signals are cut before abort, which would otherwise call back into an object being
    // destroyed. The socket itself goes through deleteLater because this destructor can run inside
    // one of its own signals.
    QObject::disconnect(socket_, nullptr, nullptr, nullptr);
    socket_->abort();
    socket_->deleteLater();
}

void NearbyConnection::readAvailable() {
    // The owner may end this connection from inside onFrame.
    const std::weak_ptr<bool> alive = alive_;
    // Frames already in the reader come out before the socket is read again, so the reader gains
    // at most one chunk beyond an unfinished frame. A pause made from inside onFrame ends the loop
    // at once; whole frames left in the reader wait for resume.
    while (!closed_ && !paused_) {
        if (std::optional<std::string> frame = reader_.next()) {
            if (onFrame) onFrame(std::move(*frame));
            if (alive.expired()) return;
            continue;
        }
        // next gives nothing both for an unfinished frame and for a broken stream, so the two are
        // told apart here. closed_ is set before abort, so that the signals abort raises do not
        // report a second ending through onClosed.
        if (reader_.broken()) {
            closed_ = true;
            socket_->abort();
            if (onBroken) onBroken();
            return;
        }
        if (socket_->bytesAvailable() <= 0) return;
        const QByteArray bytes = socket_->read(kReadChunkBytes);
        reader_.append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

void NearbyConnection::resume() {
    if (!paused_) return;
    paused_ = false;
    // From the event loop: Qt announces no bytes it has already announced.
    const std::weak_ptr<bool> alive = alive_;
    // The socket outlives this object until its deferred deletion, so the queued call can still
    // arrive afterwards. It therefore tests the weak token before it touches any member.
    QMetaObject::invokeMethod(
        socket_,
        [this, alive] {
            if (!alive.expired()) readAvailable();
        },
        Qt::QueuedConnection);
}

void NearbyConnection::sendFrame(std::string_view payload) {
    if (closed_) return;
    const auto bytes = frameBytes(payload);
    if (!bytes) return;  // over the limit: dropped
    const auto size = static_cast<qint64>(bytes->size());
    // Counts the bytes Qt still holds for this peer plus the new frame. A peer that stops reading
    // is cut off at the limit, rather than letting the backlog grow in memory.
    if (socket_->bytesToWrite() + size > kMaxUnsentBytes) {
        cutOff();
        return;
    }
    socket_->write(bytes->data(), size);
}

void NearbyConnection::cutOff() {
    closed_ = true;
    socket_->abort();
    // Not from inside the send: the owner may be going through its peers.
    const std::weak_ptr<bool> alive = alive_;
    QMetaObject::invokeMethod(
        socket_,
        [this, alive] {
            if (!alive.expired() && onBroken) onBroken();
        },
        Qt::QueuedConnection);
}

void NearbyConnection::close() {
    if (closed_) return;
    closed_ = true;
    // Unlike abort, this lets bytes already written go out first. As closed_ is set by now, the
    // disconnected signal that follows does not call onClosed.
    socket_->disconnectFromHost();
}

// ---- Reports on their way to the owner -------------------------------------

void NearbyReports::report(std::shared_ptr<void> keepAlive, std::function<void()> job) {
    // Sender 0 marks a report that belongs to no connection's share, so handOver releases nothing
    // for it. Connection ids must therefore not be 0.
    push(std::move(keepAlive), Waiting{0, 0, std::move(job)});
}

// Queues a decoded message and charges its encoded size to the connection it came from. The
// message that reaches a limit is still queued; the pause only stops the ones after it.
void NearbyReports::message(std::shared_ptr<void> keepAlive, NearbyConnection& connection, std::uint64_t id,
                            std::size_t bytes, std::function<void()> job) {
    Share& share = shares_[id];
    share.connection = &connection;
    ++share.messages;
    share.bytes += bytes;
    ++queued_;
    if (share.messages >= kMaxQueuedMessages || share.bytes >= kMaxQueuedBytes) connection.pause();
    push(std::move(keepAlive), Waiting{id, bytes, std::move(job)});
}

// Must be called when a connection goes away, because its share holds a bare pointer that release
// would use. Messages already queued are still delivered.
void NearbyReports::forget(std::uint64_t id) { shares_.erase(id); }

void NearbyReports::push(std::shared_ptr<void> keepAlive, Waiting waiting) {
    waiting_.push_back(std::move(waiting));
    // The job on its way already holds the owner, so this call's keepAlive can be let go. One job
    // empties the whole queue, however many reports join it.
    if (scheduled_) return;
    scheduled_ = true;
    // The owner holds this queue: while the job holds the owner, it is here.
    scheduler_.detach(0, [this, keepAlive = std::move(keepAlive)] { handOver(); });
}

void NearbyReports::handOver() {
    // Reports added meanwhile (by the owner's own calls) follow in order.
    while (!waiting_.empty()) {
        // Moved out of the queue before it runs, because the job may add reports to the same
        // queue.
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.from != 0) release(next.from, next.bytes);
        next.job();
    }
    // Cleared only after the loop: a report added by a running job is picked up by this loop and
    // needs no job of its own.
    scheduled_ = false;
}

void NearbyReports::release(std::uint64_t id, std::size_t bytes) {
    // This total covers messages of forgotten connections too, so it falls before the share is
    // looked up.
    --queued_;
    const auto found = shares_.find(id);
    if (found == shares_.end()) return;
    Share& share = found->second;
    --share.messages;
    share.bytes -= bytes;
    // Reading starts again only when the connection's last queued message is taken, not as soon as
    // it is back under the limit, so it does not flip between pause and resume with every message.
    // For a connection that was not paused, resume does nothing.
    if (share.messages == 0) share.connection->resume();
}

namespace {

std::string problemText(DnssdProblem problem, bool host) {
    if (problem == DnssdProblem::unavailable) return zv::tr(kNearbyUnavailableText);
    if (problem == DnssdProblem::serviceMissing)
        return zv::tr(host ? kNearbyServiceMissingHostText : kNearbyServiceMissingBrowseText);
    return zv::tr(host ? kNearbyAdvertisingFailedText : kNearbySearchFailedText);
}

}  // namespace

// ---- Host ------------------------------------------------------------------

namespace {

// What a table sends only to those it has let in: the guests of its lobby,
// its players and its watchers.
bool letsIn(const NetMessage& message) {
    // The table never tells the link outright whom it has let in; send infers it from the first of
    // these messages addressed to a guest.
    return message.is<net::Lobby>() || message.is<net::CardLobby>() || message.is<net::Started>() ||
           message.is<net::State>() || message.is<net::CardState>();
}

}  // namespace

// One accepted connection. It starts with an empty peer, gets its identity from the hello, and
// counts as waiting until joined is set. A joined guest can go back to waiting, with a new
// deadline.
struct MultipeerHostLink::Guest {
    std::unique_ptr<NearbyConnection> connection;
    std::string peer;  // set by the hello
    std::string name;
    bool joined = false;
    Task deadline;  // while waiting
};

std::shared_ptr<MultipeerHostLink> MultipeerHostLink::make(LocalPeer me, std::unique_ptr<DnssdAdvertiser> advertiser,
                                                           Scheduler& scheduler, const QHostAddress& listenAddress) {
    std::shared_ptr<MultipeerHostLink> link(new MultipeerHostLink(std::move(me), std::move(advertiser), scheduler));
    // Kept out of the constructor because listen needs weak_from_this, which works only once a
    // shared_ptr owns the link.
    link->listen(listenAddress);
    return link;
}

MultipeerHostLink::MultipeerHostLink(LocalPeer me, std::unique_ptr<DnssdAdvertiser> advertiser, Scheduler& scheduler)
    : me_(std::move(me)), advertiser_(std::move(advertiser)), scheduler_(scheduler), reports_(scheduler) {}

MultipeerHostLink::~MultipeerHostLink() {
    // Destroying the connections aborts their sockets, so unsent bytes are lost here; disconnect
    // is the way to let them go out.
    guests_.clear();
    if (advertiser_) advertiser_->withdraw();
}

void MultipeerHostLink::listen(const QHostAddress& address) {
    server_ = std::make_unique<QTcpServer>();
    std::weak_ptr<MultipeerHostLink> weak = weak_from_this();
    QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [weak] {
        if (const auto self = weak.lock()) self->accept();
    });
    // Port 0 lets the system choose a free port. port() reads the choice back, and setOpen
    // publishes it.
    server_->listen(address, 0);
    if (advertiser_) {
        advertiser_->onProblem = [weak](DnssdProblem problem) {
            if (const auto self = weak.lock()) {
                const std::string text = problemText(problem, true);
                self->report([text](MultipeerHostLink& link) {
                    // The handler is looked up when the job runs, not when it is queued, so one
                    // set in the meantime is used. It is called through a copy, which keeps it
                    // intact if it replaces onProblem itself.
                    if (const auto handler = link.onProblem) handler(text);
                });
            }
        };
    }
}

std::uint16_t MultipeerHostLink::port() const { return server_ ? server_->serverPort() : 0; }

std::size_t MultipeerHostLink::connectedCount() const {
    // Counts the guests whose hello was accepted, whether or not the table has let them in.
    return static_cast<std::size_t>(
        std::count_if(guests_.begin(), guests_.end(), [](const auto& entry) { return !entry.second->peer.empty(); }));
}

std::size_t MultipeerHostLink::joinedCount() const {
    return static_cast<std::size_t>(
        std::count_if(guests_.begin(), guests_.end(), [](const auto& entry) { return entry.second->joined; }));
}

std::size_t MultipeerHostLink::waitingLimit() const {
    const std::size_t places = kMaxConnectedWhenAccepting + 1;
    // Each free place allows a number of waiting connections, and some spare ones are allowed even
    // when the table is full. Were kMaxConnectedWhenAccepting 7, three joined guests would leave 8
    // - 3 = 5 places to multiply. The min keeps the unsigned subtraction from wrapping when more
    // have joined than there are places.
    return kWaitingPerPlace * (places - std::min(joinedCount(), places)) + kSpareWaiting;
}

std::optional<std::string> MultipeerHostLink::displayNameOf(const std::string& peer) const {
    for (const auto& [id, guest] : guests_)
        if (guest->peer == peer) return guest->name;
    return std::nullopt;
}

std::string MultipeerHostLink::peerFromKey(std::string_view key) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray(key.data(), static_cast<qsizetype>(key.size())), QCryptographicHash::Sha256);
    // The same key gives the same peer id each time, which is how frameFrom recognises a returning
    // device. The id is the prefix and 24 hex digits, the first 12 bytes of the hash, so the key
    // itself does not appear in what the owner sees.
    return "nearby:" + hash.toHex().left(24).toStdString();
}

void MultipeerHostLink::report(std::function<void(MultipeerHostLink&)> job) {
    // The job keeps the link alive until it has run.
    reports_.report(shared_from_this(), [this, job = std::move(job)] { job(*this); });
}

void MultipeerHostLink::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // Connections can still be pending when the link has ended; they are refused without
        // becoming guests.
        if (ended_) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Room for the newcomer: the oldest waiting connections go first.
        while (!guests_.empty() && waitingCount() >= waitingLimit()) {
            // Ids rise with each connection, so the first entry not joined is the oldest one
            // waiting. That can be a guest whose hello was accepted but whom the table has not yet
            // let in.
            const auto oldest = std::find_if(guests_.begin(), guests_.end(),
                                             [](const auto& entry) { return !entry.second->joined; });
            if (oldest == guests_.end()) break;
            drop(oldest->first);
        }
        const std::uint64_t id = nextId_++;
        auto guest = std::make_unique<Guest>();
        guest->connection = std::make_unique<NearbyConnection>(socket);
        std::weak_ptr<MultipeerHostLink> weak = weak_from_this();
        // The callbacks hold the link weakly, since the link owns the connection and a strong
        // pointer would keep both alive for good. They carry the id rather than a pointer to the
        // guest, which may be gone when they run.
        guest->connection->onFrame = [weak, id](std::string frame) {
            if (const auto self = weak.lock()) self->frameFrom(id, std::move(frame));
        };
        guest->connection->onBroken = [weak, id] {
            if (const auto self = weak.lock()) self->drop(id);
        };
        guest->connection->onClosed = guest->connection->onBroken;
        Guest& made = *guests_.emplace(id, std::move(guest)).first->second;
        // Starts the deadline: the same period covers both the hello and being let in by the
        // table.
        setJoined(id, made, false);
    }
}

// Moves a guest between waiting and joined. Joining cancels the deadline, and each return to
// waiting starts a full new one.
void MultipeerHostLink::setJoined(std::uint64_t id, Guest& guest, bool joined) {
    guest.joined = joined;
    if (joined) {
        guest.deadline.cancel();
        return;
    }
    std::weak_ptr<MultipeerHostLink> weak = weak_from_this();
    guest.deadline = scheduler_.after(kNearbyInvitationSeconds, [weak, id] {
        const auto self = weak.lock();
        if (!self) return;
        // The guest is looked up again by id, as it may have left or joined since the timer was
        // set.
        const auto found = self->guests_.find(id);
        if (found != self->guests_.end() && !found->second->joined) self->drop(id);
    });
}

void MultipeerHostLink::frameFrom(std::uint64_t id, std::string frame) {
    const auto found = guests_.find(id);
    if (found == guests_.end()) return;
    Guest& guest = *found->second;
    if (guest.peer.empty()) {
        // The hello decides whether this guest comes in at all.
        const auto hello = decodeLinkHello(frame, true);
        // A refused guest gets no answer, only a closed connection, and the owner hears nothing
        // because its peer is still empty. Guests are admitted while at most
        // kMaxConnectedWhenAccepting have joined, so one more than that number can join.
        if (!hello || !open_ || joinedCount() > kMaxConnectedWhenAccepting) return drop(id);
        const std::string peer = peerFromKey(hello->key);
        // The same device again (its old connection not yet noticed as
        // gone): the old connection ends first.
        for (auto it = guests_.begin(); it != guests_.end(); ++it) {
            if (it->first != id && it->second->peer == peer) {
                // The drop erases the entry the iterator stands on, so the loop must end here. Its
                // departure is queued before the arrival reported below, so the owner sees the
                // peer leave and then come back.
                drop(it->first);
                break;
            }
        }
        guest.peer = peer;
        guest.name = hello->name;
        // This answer is what tells the guest it was accepted; it carries the host's name and no
        // key.
        guest.connection->sendFrame(encodeLinkHello(LinkHello{me_.displayName, {}}));
        report([peer](MultipeerHostLink& link) {
            if (const auto handler = link.onPeerConnected) handler(peer);
        });
        return;
    }
    std::optional<NetMessage> message = decodeNetMessage(frame);
    // An undecodable message is counted and skipped, and the connection stays open.
    if (!message) {
        countUndecodableMessage();
        return;
    }
    // The peer id is copied into the job because the guest may be dropped before the job runs. Its
    // message is delivered all the same.
    reports_.message(shared_from_this(), *guest.connection, id, frame.size(),
                     [this, id, peer = guest.peer, message = std::move(*message)] {
                         if (const auto handler = onMessage) handler(peer, message);
                         // Once the table has seen a guest leave, the guest waits
                         // again, until the table lets it in again or it goes.
                         if (!message.is<net::Leave>()) return;
                         const auto left = guests_.find(id);
                         // Only a joined guest is moved back. One already waiting keeps its
                         // running deadline, so repeated Leave messages cannot extend it.
                         if (left != guests_.end() && left->second->joined) setJoined(id, *left->second, false);
                     });
}

// Ends a guest's connection at once and reports the departure if its hello had been accepted. An
// unknown id is ignored, so several causes may drop the same guest.
void MultipeerHostLink::drop(std::uint64_t id) {
    const auto found = guests_.find(id);
    if (found == guests_.end()) return;
    // Copied first, since the erase destroys the guest. The share is forgotten right after, before
    // anything can resume the destroyed connection, and the departure is queued behind messages
    // the guest had already sent.
    const std::string peer = found->second->peer;
    guests_.erase(found);
    reports_.forget(id);
    if (peer.empty()) return;
    report([peer](MultipeerHostLink& link) {
        if (const auto handler = link.onPeerDisconnected) handler(peer);
    });
}

void MultipeerHostLink::send(const NetMessage& message, const std::string& peer) {
    if (ended_) return;
    const auto bytes = encodeNetMessage(message);
    if (!bytes) return;
    for (auto& [id, guest] : guests_) {
        if (!guest->peer.empty() && guest->peer == peer) {
            // Sending is also where admission is tracked: a lobby, start or state message makes a
            // waiting guest joined and stops its deadline. HostClosed puts a joined guest back to
            // waiting, so it is dropped if it stays connected past the deadline.
            if (letsIn(message) && !guest->joined) {
                setJoined(id, *guest, true);
            } else if (message.is<net::HostClosed>() && guest->joined) {
                setJoined(id, *guest, false);
            }
            guest->connection->sendFrame(*bytes);
            // frameFrom keeps one connection for each peer, so the first match is the only one.
            return;
        }
    }
}

void MultipeerHostLink::disconnect() {
    if (ended_) return;
    ended_ = true;
    if (advertiser_) advertiser_->withdraw();
    // Closed rather than dropped, so that a last message sent just before still goes out.
    for (auto& [id, guest] : guests_) guest->connection->close();
    if (server_) server_->close();
}

void MultipeerHostLink::setOpen(bool open, const std::map<std::string, std::string>& info) {
    if (ended_) return;
    // Closing stops the advertising and makes frameFrom refuse new hellos; guests already
    // connected stay. The information is remembered only when opening, for refreshAdvertising to
    // publish again.
    open_ = open;
    if (!open) {
        if (advertiser_) advertiser_->withdraw();
        return;
    }
    lastInfo_ = info;
    if (advertiser_)
        advertiser_->publish(std::string(kNearbyServiceType), me_.displayName, port(), advertisedInfo(info));
}

void MultipeerHostLink::refreshAdvertising() {
    if (open_) setOpen(true, lastInfo_);
}

// ---- Guest -----------------------------------------------------------------

std::shared_ptr<MultipeerGuestLink> MultipeerGuestLink::connect(const LocalPeer& me, std::string hostID,
                                                                const QHostAddress& address, std::uint16_t port,
                                                                Scheduler& scheduler) {
    std::shared_ptr<MultipeerGuestLink> link(new MultipeerGuestLink(std::move(hostID), scheduler));
    auto* socket = new QTcpSocket;
    link->connection_ = std::make_unique<NearbyConnection>(socket);
    // The link owns the connection and the connection owns these callbacks, so they hold the link
    // weakly to avoid a cycle.
    std::weak_ptr<MultipeerGuestLink> weak = link;
    link->connection_->onFrame = [weak](std::string frame) {
        if (const auto self = weak.lock()) self->frame(std::move(frame));
    };
    link->connection_->onBroken = [weak] {
        if (const auto self = weak.lock()) self->lost();
    };
    link->connection_->onClosed = link->connection_->onBroken;
    const std::string hello = encodeLinkHello(LinkHello{me.displayName, me.key});
    // The hello must be the first frame the host receives, so it goes out as soon as the socket
    // connects; send passes nothing on until the host has answered.
    QObject::connect(socket, &QTcpSocket::connected, socket, [weak, hello] {
        if (const auto self = weak.lock()) self->connection_->sendFrame(hello);
    });
    // A host that does not answer within the invitation time declined.
    link->answerTimer_ = scheduler.after(kNearbyInvitationSeconds, [weak] {
        if (const auto self = weak.lock(); self && !self->accepted_) self->lost();
    });
    // Started last, with the callbacks and the timer in place. A failed attempt reaches lost
    // through onClosed.
    socket->connectToHost(address, port);
    return link;
}

MultipeerGuestLink::MultipeerGuestLink(std::string hostID, Scheduler& scheduler)
    : hostID_(std::move(hostID)), scheduler_(scheduler), reports_(scheduler) {}

MultipeerGuestLink::~MultipeerGuestLink() = default;

void MultipeerGuestLink::report(std::function<void(MultipeerGuestLink&)> job) {
    reports_.report(shared_from_this(), [this, job = std::move(job)] { job(*this); });
}

void MultipeerGuestLink::frame(std::string frame) {
    if (ended_) return;
    if (!accepted_) {
        // The host's first frame must be a hello, which needs no key in this direction. Anything
        // else ends the link.
        if (!decodeLinkHello(frame, false)) return lost();
        accepted_ = true;
        answerTimer_.cancel();
        report([](MultipeerGuestLink& link) {
            if (const auto handler = link.onPeerConnected) handler(link.hostID_);
        });
        return;
    }
    std::optional<NetMessage> message = decodeNetMessage(frame);
    if (!message) {
        countUndecodableMessage();
        return;
    }
    // A guest link has a single connection, so its share has the fixed id 1, the one lost and
    // disconnect forget.
    reports_.message(shared_from_this(), *connection_, 1, frame.size(), [this, message = std::move(*message)] {
        if (const auto handler = onMessage) handler(hostID_, message);
    });
}

// Ends the link for a cause other than the owner's own call and reports it. An attempt that was
// never accepted also arrives as onPeerDisconnected, with no onPeerConnected before it. ended_
// keeps the report from being made twice.
void MultipeerGuestLink::lost() {
    if (ended_) return;
    ended_ = true;
    answerTimer_.cancel();
    connection_->close();
    reports_.forget(1);
    report([](MultipeerGuestLink& link) {
        if (const auto handler = link.onPeerDisconnected) handler(link.hostID_);
    });
}

void MultipeerGuestLink::send(const NetMessage& message, const std::string& peer) {
    // Messages sent before the host's answer, or to a peer other than the host, are dropped, not
    // kept for later.
    if (ended_ || !accepted_ || peer != hostID_) return;
    if (const auto bytes = encodeNetMessage(message)) connection_->sendFrame(*bytes);
}

void MultipeerGuestLink::disconnect() {
    if (ended_) return;
    // The owner asked for this ending, so onPeerDisconnected is not reported, unlike in lost.
    ended_ = true;
    answerTimer_.cancel();
    connection_->close();
    reports_.forget(1);
}

// ---- Browser ---------------------------------------------------------------

MultipeerBrowser::MultipeerBrowser(std::unique_ptr<DnssdBrowser> browser, LocalPeer me, Scheduler& scheduler,
                                   QObject* parent)
    : QObject(parent), browser_(std::move(browser)), me_(std::move(me)), scheduler_(scheduler) {
    // These callbacks hold a bare this, which is why the destructor clears them before it stops
    // the browser.
    browser_->onResolved = [this](const DnssdResolved& service) { resolved(service); };
    browser_->onRemoved = [this](const DnssdService& service) { removed(service); };
    browser_->onProblem = [this](DnssdProblem kind) { problem(kind); };
}

MultipeerBrowser::~MultipeerBrowser() {
    browser_->onResolved = nullptr;
    browser_->onRemoved = nullptr;
    browser_->onProblem = nullptr;
    browser_->stop();
}

void MultipeerBrowser::start() {
    // A start while already looking begins afresh: the old search ends, and the error and the list
    // are cleared before new results come in.
    stop();
    if (error_) {
        error_.reset();
        emit errorChanged();
    }
    entries_.clear();
    rebuild();
    // Set before the search starts, because resolved and removed ignore results while it is false.
    looking_ = true;
    setSearching(true);
    browser_->start(std::string(kNearbyServiceType));
}

void MultipeerBrowser::stop() {
    // The entries and the published list stay as they were until the next start, but join refuses
    // them once looking_ is false.
    if (looking_) browser_->stop();
    looking_ = false;
    setSearching(false);
}

void MultipeerBrowser::setSearching(bool searching) {
    if (searching_ == searching) return;
    searching_ = searching;
    emit searchingChanged();
}

void MultipeerBrowser::resolved(const DnssdResolved& service) {
    if (!looking_) return;
    // The rising sequence number marks which entry was resolved last. Resolving the same service
    // again replaces its entry and makes it the newest.
    entries_[service.service] = Entry{service, ++sequence_};
    rebuild();
}

void MultipeerBrowser::removed(const DnssdService& service) {
    if (!looking_) return;
    // A table found on two interfaces stays listed when one is removed; rebuild then falls back to
    // the entry that remains.
    if (entries_.erase(service)) rebuild();
}

void MultipeerBrowser::problem(DnssdProblem kind) {
    const std::string text = problemText(kind, false);
    if (error_ != text) {
        error_ = text;
        emit errorChanged();
    }
    // Only the visible state changes. looking_ stays as it is, so results that still arrive during
    // a search are taken.
    setSearching(false);
}

void MultipeerBrowser::rebuild() {
    // Per name, the information resolved last on any interface or protocol.
    std::map<std::string, const Entry*> newest;
    for (const auto& [service, entry] : entries_) {
        // A name seen for the first time gets a null pointer here, which the next line fills. The
        // pointers lead into entries_, which does not change while this function runs.
        const Entry*& best = newest[service.name];
        if (!best || entry.sequence > best->sequence) best = &entry;
    }
    std::vector<FoundTable> tables;
    tables.reserve(newest.size());
    // std::map orders the names by bytes, which is code-point order for UTF-8.
    for (const auto& [name, entry] : newest) tables.push_back(foundTable(name, entry->resolved.txt));
    tables_ = std::move(tables);
    emit tablesChanged();
}

std::shared_ptr<MultipeerGuestLink> MultipeerBrowser::join(const FoundTable& table) {
    if (!looking_) return nullptr;
    // The address resolved last for that name; IPv4 first, as an IPv6
    // link-local address needs its interface.
    const Entry* chosen = nullptr;
    for (const auto& [service, entry] : entries_) {
        if (service.name != table.id) continue;
        const bool v4 = QHostAddress(QString::fromStdString(entry.resolved.address)).protocol() ==
                        QAbstractSocket::IPv4Protocol;
        const bool chosenV4 = chosen && QHostAddress(QString::fromStdString(chosen->resolved.address)).protocol() ==
                                            QAbstractSocket::IPv4Protocol;
        // IPv4 beats IPv6 whatever the order, and the sequence decides within one protocol. With
        // IPv4 entries 3 and 5 and IPv6 entry 8, entry 5 is chosen.
        if (!chosen || (v4 && !chosenV4) || (v4 == chosenV4 && entry.sequence > chosen->sequence)) chosen = &entry;
    }
    // The table may have been removed since the caller read the list.
    if (!chosen) return nullptr;
    QHostAddress address(QString::fromStdString(chosen->resolved.address));
    // A link-local IPv6 address is only meaningful on one interface, so the index it was found on
    // becomes its scope.
    if (address.isLinkLocal() && address.protocol() == QAbstractSocket::IPv6Protocol)
        address.setScopeId(QString::number(chosen->resolved.service.interfaceIndex));
    link_ = MultipeerGuestLink::connect(me_, table.id, address, chosen->resolved.port, scheduler_);
    return link_;
}

// ---- For the application ---------------------------------------------------

std::shared_ptr<MultipeerHostLink> makeNearbyHostLink(Preferences& preferences) {
    // localPeer stores the suffix and key it makes, so hosting and browsing with the same
    // preferences share one identity.
    return MultipeerHostLink::make(localPeer(preferences), makeAvahiAdvertiser());
}

std::unique_ptr<MultipeerBrowser> makeNearbyBrowser(Preferences& preferences, QObject* parent) {
    return std::make_unique<MultipeerBrowser>(makeAvahiBrowser(), localPeer(preferences), Scheduler::shared(), parent);
}

}  // namespace zv
