#include "net/NearbyLinks.h"

#include "platform/Preferences.h"
#include "platform/base/Text.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace zv {

// ---- One connection --------------------------------------------------------

NearbyConnection::NearbyConnection(QTcpSocket* socket) : socket_(socket) {
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { readAvailable(); });
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] {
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
    QObject::disconnect(socket_, nullptr, nullptr, nullptr);
    socket_->abort();
    socket_->deleteLater();
}

void NearbyConnection::readAvailable() {
    // The owner may end this connection from inside onFrame.
    const std::weak_ptr<bool> alive = alive_;
    while (!closed_ && socket_->bytesAvailable() > 0) {
        const QByteArray bytes = socket_->read(64 * 1024);
        std::vector<std::string> frames = reader_.add(std::string_view(bytes.constData(), bytes.size()));
        for (std::string& frame : frames) {
            if (closed_) return;
            if (onFrame) onFrame(std::move(frame));
            if (alive.expired()) return;
        }
        if (reader_.broken()) {
            closed_ = true;
            socket_->abort();
            if (onBroken) onBroken();
            return;
        }
    }
}

void NearbyConnection::sendFrame(std::string_view payload) {
    if (closed_) return;
    const auto bytes = frameBytes(payload);
    if (!bytes) return;  // over the limit: dropped
    socket_->write(bytes->data(), static_cast<qint64>(bytes->size()));
}

void NearbyConnection::close() {
    if (closed_) return;
    closed_ = true;
    socket_->disconnectFromHost();
}

namespace {

std::string problemText(DnssdProblem problem, bool host) {
    if (problem == DnssdProblem::serviceMissing)
        return zv::tr(host ? kNearbyServiceMissingHostText : kNearbyServiceMissingBrowseText);
    return zv::tr(host ? kNearbyAdvertisingFailedText : kNearbySearchFailedText);
}

}  // namespace

// ---- Host ------------------------------------------------------------------

struct MultipeerHostLink::Guest {
    std::unique_ptr<NearbyConnection> connection;
    std::string peer;  // set by the hello
    std::string name;
    Task helloTimer;
};

std::shared_ptr<MultipeerHostLink> MultipeerHostLink::make(LocalPeer me, std::unique_ptr<DnssdAdvertiser> advertiser,
                                                           Scheduler& scheduler, const QHostAddress& listenAddress) {
    std::shared_ptr<MultipeerHostLink> link(new MultipeerHostLink(std::move(me), std::move(advertiser), scheduler));
    link->listen(listenAddress);
    return link;
}

MultipeerHostLink::MultipeerHostLink(LocalPeer me, std::unique_ptr<DnssdAdvertiser> advertiser, Scheduler& scheduler)
    : me_(std::move(me)), advertiser_(std::move(advertiser)), scheduler_(scheduler) {}

MultipeerHostLink::~MultipeerHostLink() {
    guests_.clear();
    if (advertiser_) advertiser_->withdraw();
}

void MultipeerHostLink::listen(const QHostAddress& address) {
    server_ = std::make_unique<QTcpServer>();
    std::weak_ptr<MultipeerHostLink> weak = weak_from_this();
    QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [weak] {
        if (const auto self = weak.lock()) self->accept();
    });
    server_->listen(address, 0);
    if (advertiser_) {
        advertiser_->onProblem = [weak](DnssdProblem problem) {
            if (const auto self = weak.lock()) {
                const std::string text = problemText(problem, true);
                self->report([text](MultipeerHostLink& link) {
                    if (const auto handler = link.onProblem) handler(text);
                });
            }
        };
    }
}

std::uint16_t MultipeerHostLink::port() const { return server_ ? server_->serverPort() : 0; }

std::size_t MultipeerHostLink::connectedCount() const {
    return static_cast<std::size_t>(
        std::count_if(guests_.begin(), guests_.end(), [](const auto& entry) { return !entry.second->peer.empty(); }));
}

std::optional<std::string> MultipeerHostLink::displayNameOf(const std::string& peer) const {
    for (const auto& [id, guest] : guests_)
        if (guest->peer == peer) return guest->name;
    return std::nullopt;
}

std::string MultipeerHostLink::peerFromKey(std::string_view key) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray(key.data(), static_cast<qsizetype>(key.size())), QCryptographicHash::Sha256);
    return "nearby:" + hash.toHex().left(24).toStdString();
}

void MultipeerHostLink::report(std::function<void(MultipeerHostLink&)> job) {
    // The job keeps the link alive until it has run.
    scheduler_.detach(0, [self = shared_from_this(), job = std::move(job)] { job(*self); });
}

void MultipeerHostLink::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        if (ended_) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const std::uint64_t id = nextId_++;
        auto guest = std::make_unique<Guest>();
        guest->connection = std::make_unique<NearbyConnection>(socket);
        std::weak_ptr<MultipeerHostLink> weak = weak_from_this();
        guest->connection->onFrame = [weak, id](std::string frame) {
            if (const auto self = weak.lock()) self->frameFrom(id, std::move(frame));
        };
        guest->connection->onBroken = [weak, id] {
            if (const auto self = weak.lock()) self->drop(id);
        };
        guest->connection->onClosed = guest->connection->onBroken;
        guest->helloTimer = scheduler_.after(kNearbyInvitationSeconds, [weak, id] {
            const auto self = weak.lock();
            if (!self) return;
            const auto found = self->guests_.find(id);
            if (found != self->guests_.end() && found->second->peer.empty()) self->drop(id);
        });
        guests_.emplace(id, std::move(guest));
    }
}

void MultipeerHostLink::frameFrom(std::uint64_t id, std::string frame) {
    const auto found = guests_.find(id);
    if (found == guests_.end()) return;
    Guest& guest = *found->second;
    if (guest.peer.empty()) {
        // The hello decides whether this guest comes in at all.
        const auto hello = decodeLinkHello(frame, true);
        if (!hello || !open_ || connectedCount() > kMaxConnectedWhenAccepting) return drop(id);
        const std::string peer = peerFromKey(hello->key);
        // The same device again (its old connection not yet noticed as
        // gone): the old connection ends first.
        for (auto it = guests_.begin(); it != guests_.end(); ++it) {
            if (it->first != id && it->second->peer == peer) {
                drop(it->first);
                break;
            }
        }
        guest.peer = peer;
        guest.name = hello->name;
        guest.helloTimer.cancel();
        guest.connection->sendFrame(encodeLinkHello(LinkHello{me_.displayName, {}}));
        report([peer](MultipeerHostLink& link) {
            if (const auto handler = link.onPeerConnected) handler(peer);
        });
        return;
    }
    std::optional<NetMessage> message = decodeNetMessage(frame);
    if (!message) {
        countUndecodableMessage();
        return;
    }
    report([peer = guest.peer, message = std::move(*message)](MultipeerHostLink& link) {
        if (const auto handler = link.onMessage) handler(peer, message);
    });
}

void MultipeerHostLink::drop(std::uint64_t id) {
    const auto found = guests_.find(id);
    if (found == guests_.end()) return;
    const std::string peer = found->second->peer;
    guests_.erase(found);
    if (peer.empty()) return;
    report([peer](MultipeerHostLink& link) {
        if (const auto handler = link.onPeerDisconnected) handler(peer);
    });
}

void MultipeerHostLink::send(const NetMessage& message, const std::string& peer) {
    if (ended_) return;
    const auto bytes = encodeNetMessage(message);
    if (!bytes) return;
    for (const auto& [id, guest] : guests_) {
        if (!guest->peer.empty() && guest->peer == peer) {
            guest->connection->sendFrame(*bytes);
            return;
        }
    }
}

void MultipeerHostLink::disconnect() {
    if (ended_) return;
    ended_ = true;
    if (advertiser_) advertiser_->withdraw();
    for (auto& [id, guest] : guests_) guest->connection->close();
    if (server_) server_->close();
}

void MultipeerHostLink::setOpen(bool open, const std::map<std::string, std::string>& info) {
    if (ended_) return;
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
    std::weak_ptr<MultipeerGuestLink> weak = link;
    link->connection_->onFrame = [weak](std::string frame) {
        if (const auto self = weak.lock()) self->frame(std::move(frame));
    };
    link->connection_->onBroken = [weak] {
        if (const auto self = weak.lock()) self->lost();
    };
    link->connection_->onClosed = link->connection_->onBroken;
    const std::string hello = encodeLinkHello(LinkHello{me.displayName, me.key});
    QObject::connect(socket, &QTcpSocket::connected, socket, [weak, hello] {
        if (const auto self = weak.lock()) self->connection_->sendFrame(hello);
    });
    // A host that does not answer within the invitation time declined.
    link->answerTimer_ = scheduler.after(kNearbyInvitationSeconds, [weak] {
        if (const auto self = weak.lock(); self && !self->accepted_) self->lost();
    });
    socket->connectToHost(address, port);
    return link;
}

MultipeerGuestLink::MultipeerGuestLink(std::string hostID, Scheduler& scheduler)
    : hostID_(std::move(hostID)), scheduler_(scheduler) {}

MultipeerGuestLink::~MultipeerGuestLink() = default;

void MultipeerGuestLink::report(std::function<void(MultipeerGuestLink&)> job) {
    scheduler_.detach(0, [self = shared_from_this(), job = std::move(job)] { job(*self); });
}

void MultipeerGuestLink::frame(std::string frame) {
    if (ended_) return;
    if (!accepted_) {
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
    report([message = std::move(*message)](MultipeerGuestLink& link) {
        if (const auto handler = link.onMessage) handler(link.hostID_, message);
    });
}

void MultipeerGuestLink::lost() {
    if (ended_) return;
    ended_ = true;
    answerTimer_.cancel();
    connection_->close();
    report([](MultipeerGuestLink& link) {
        if (const auto handler = link.onPeerDisconnected) handler(link.hostID_);
    });
}

void MultipeerGuestLink::send(const NetMessage& message, const std::string& peer) {
    if (ended_ || !accepted_ || peer != hostID_) return;
    if (const auto bytes = encodeNetMessage(message)) connection_->sendFrame(*bytes);
}

void MultipeerGuestLink::disconnect() {
    if (ended_) return;
    ended_ = true;
    answerTimer_.cancel();
    connection_->close();
}

// ---- Browser ---------------------------------------------------------------

MultipeerBrowser::MultipeerBrowser(std::unique_ptr<DnssdBrowser> browser, LocalPeer me, Scheduler& scheduler,
                                   QObject* parent)
    : QObject(parent), browser_(std::move(browser)), me_(std::move(me)), scheduler_(scheduler) {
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
    stop();
    if (error_) {
        error_.reset();
        emit errorChanged();
    }
    entries_.clear();
    rebuild();
    looking_ = true;
    setSearching(true);
    browser_->start(std::string(kNearbyServiceType));
}

void MultipeerBrowser::stop() {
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
    entries_[service.service] = Entry{service, ++sequence_};
    rebuild();
}

void MultipeerBrowser::removed(const DnssdService& service) {
    if (!looking_) return;
    if (entries_.erase(service)) rebuild();
}

void MultipeerBrowser::problem(DnssdProblem kind) {
    const std::string text = problemText(kind, false);
    if (error_ != text) {
        error_ = text;
        emit errorChanged();
    }
    setSearching(false);
}

void MultipeerBrowser::rebuild() {
    // Per name, the information resolved last on any interface or protocol.
    std::map<std::string, const Entry*> newest;
    for (const auto& [service, entry] : entries_) {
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
        if (!chosen || (v4 && !chosenV4) || (v4 == chosenV4 && entry.sequence > chosen->sequence)) chosen = &entry;
    }
    if (!chosen) return nullptr;
    QHostAddress address(QString::fromStdString(chosen->resolved.address));
    if (address.isLinkLocal() && address.protocol() == QAbstractSocket::IPv6Protocol)
        address.setScopeId(QString::number(chosen->resolved.service.interfaceIndex));
    link_ = MultipeerGuestLink::connect(me_, table.id, address, chosen->resolved.port, scheduler_);
    return link_;
}

// ---- For the application ---------------------------------------------------

std::shared_ptr<MultipeerHostLink> makeNearbyHostLink(Preferences& preferences) {
    return MultipeerHostLink::make(localPeer(preferences), makeAvahiAdvertiser());
}

std::unique_ptr<MultipeerBrowser> makeNearbyBrowser(Preferences& preferences, QObject* parent) {
    return std::make_unique<MultipeerBrowser>(makeAvahiBrowser(), localPeer(preferences), Scheduler::shared(), parent);
}

}  // namespace zv
