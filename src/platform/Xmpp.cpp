#include "platform/Xmpp.h"

#include <QObject>
#include <QThread>

#include <gloox/client.h>
#include <gloox/connectionbase.h>
#include <gloox/connectiontcpbase.h>
#include <gloox/connectionlistener.h>
#include <gloox/dataform.h>
#include <gloox/message.h>
#include <gloox/mucinvitationhandler.h>
#include <gloox/mucroom.h>
#include <gloox/mucroomconfighandler.h>
#include <gloox/mucroomhandler.h>
#include <gloox/rosterlistener.h>
#include <gloox/rostermanager.h>
#include <gloox/tlsbase.h>
#include <gloox/tlshandler.h>
#include <gloox/vcard.h>
#include <gloox/vcardhandler.h>
#include <gloox/vcardmanager.h>

#include <gnutls/gnutls.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace zv {

namespace {

// The system's trusted authorities, which gloox does not load by itself.
constexpr const char* kSystemAuthorities = "/etc/ssl/certs/ca-certificates.crt";

std::string randomRoomName() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string name = "zvc-";
    for (int i = 0; i < 16; ++i) name += "0123456789abcdef"[digit(device)];
    return name;
}


// TLS with the certificate checked against the authorities given (gloox's
// own GnuTLS client only ever trusts the system's store): the handshake
// fails unless the server's certificate chains to one of them and names
// the server.
class CheckedTls final : public gloox::TLSBase {
public:
    CheckedTls(gloox::TLSHandler* handler, const std::string& server, gloox::StringList authorities)
        : gloox::TLSBase(handler, server) {
        m_cacerts = std::move(authorities);
    }
    ~CheckedTls() override { release(); }

    bool init(const std::string&, const std::string&, const gloox::StringList&) override {
        release();
        if (gnutls_certificate_allocate_credentials(&credentials_) < 0) return false;
        for (const std::string& file : m_cacerts)
            if (gnutls_certificate_set_x509_trust_file(credentials_, file.c_str(), GNUTLS_X509_FMT_PEM) <= 0) return false;
        if (gnutls_init(&session_, GNUTLS_CLIENT) < 0) return false;
        gnutls_set_default_priority(session_);
        gnutls_credentials_set(session_, GNUTLS_CRD_CERTIFICATE, credentials_);
        gnutls_server_name_set(session_, GNUTLS_NAME_DNS, m_server.data(), m_server.size());
        gnutls_session_set_verify_cert(session_, m_server.c_str(), 0);
        gnutls_transport_set_ptr(session_, this);
        gnutls_transport_set_push_function(session_, &CheckedTls::push);
        gnutls_transport_set_pull_function(session_, &CheckedTls::pull);
        m_valid = true;
        m_secure = false;
        return true;
    }
    bool encrypt(const std::string& data) override {
        if (!session_) return false;
        if (!m_secure) {
            handshake();
            return true;
        }
        std::size_t sent = 0;
        while (sent < data.size()) {
            const ssize_t n = gnutls_record_send(session_, data.data() + sent, data.size() - sent);
            if (n < 0) {
                if (gnutls_error_is_fatal(static_cast<int>(n))) return false;
                continue;
            }
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    int decrypt(const std::string& data) override {
        if (!session_) return static_cast<int>(data.size());
        incoming_ += data;
        if (!m_secure && (!handshake() || !m_secure)) return static_cast<int>(data.size());
        char buffer[16384];
        for (;;) {
            const std::size_t waiting = incoming_.size();
            const ssize_t n = gnutls_record_recv(session_, buffer, sizeof buffer);
            // A message after the handshake (a session ticket) is taken in
            // with "again" while records may still wait behind it.
            if (n == GNUTLS_E_AGAIN || n == GNUTLS_E_INTERRUPTED) {
                if (incoming_.empty() || incoming_.size() == waiting) break;
                continue;
            }
            if (n <= 0) break;
            // The handler may end the connection and clean this up.
            m_handler->handleDecryptedData(this, std::string(buffer, static_cast<std::size_t>(n)));
            if (!session_) break;
        }
        return static_cast<int>(data.size());
    }
    void cleanup() override { release(); }
    bool handshake() override {
        if (!session_ && !init({}, {}, {})) {
            m_certInfo = {};
            m_certInfo.status = gloox::CertInvalid;
            m_handler->handleHandshakeResult(this, false, m_certInfo);
            return false;
        }
        const int result = gnutls_handshake(session_);
        if (result < 0 && !gnutls_error_is_fatal(result)) return true;
        m_certInfo = {};
        m_certInfo.server = m_server;
        if (result < 0) {
            m_certInfo.status = gloox::CertInvalid;
            m_certInfo.chain = false;
            m_handler->handleHandshakeResult(this, false, m_certInfo);
            return false;
        }
        m_certInfo.status = gloox::CertOk;
        m_certInfo.chain = true;
        m_secure = true;
        m_handler->handleHandshakeResult(this, true, m_certInfo);
        return true;
    }
    void setCACerts(const gloox::StringList& authorities) override { m_cacerts = authorities; }
    void setClientCert(const std::string&, const std::string&) override {}

private:
    static ssize_t push(gnutls_transport_ptr_t self, const void* data, std::size_t size) {
        auto* tls = static_cast<CheckedTls*>(self);
        tls->m_handler->handleEncryptedData(tls, std::string(static_cast<const char*>(data), size));
        return static_cast<ssize_t>(size);
    }
    static ssize_t pull(gnutls_transport_ptr_t self, void* data, std::size_t size) {
        auto* tls = static_cast<CheckedTls*>(self);
        if (tls->incoming_.empty()) {
            gnutls_transport_set_errno(tls->session_, EAGAIN);
            return -1;
        }
        const std::size_t n = std::min(size, tls->incoming_.size());
        std::memcpy(data, tls->incoming_.data(), n);
        tls->incoming_.erase(0, n);
        return static_cast<ssize_t>(n);
    }
    void release() {
        if (session_) gnutls_deinit(session_);
        if (credentials_) gnutls_certificate_free_credentials(credentials_);
        session_ = nullptr;
        credentials_ = nullptr;
        incoming_.clear();
        m_secure = false;
    }

    gnutls_session_t session_ = nullptr;
    gnutls_certificate_credentials_t credentials_ = nullptr;
    std::string incoming_;
};

}  // namespace

// One room; gloox objects are touched on the platform thread only, the
// player table under the mutex from either thread.
class XmppMatch final : public OnlineMatch, public gloox::MUCRoomHandler, public gloox::MUCRoomConfigHandler,
                        public std::enable_shared_from_this<XmppMatch> {
public:
    std::shared_ptr<XmppMatch> shared_from_this_match() { return shared_from_this(); }
    XmppMatch(XmppAccount::Impl& account, std::string room, bool hosting, XmppAccount::MatchReady ready)
        : account_(account), roomAddress_(std::move(room)), hosting_(hosting), ready_(std::move(ready)) {}
    ~XmppMatch() override;

    std::vector<OnlinePlayer> players() const override {
        std::lock_guard lock(mutex_);
        std::vector<OnlinePlayer> list;
        for (const auto& entry : byNick_) list.push_back(entry.second);
        return list;
    }
    bool send(const std::string& bytes, const std::vector<OnlinePlayer>& to, std::string* error) override;
    void disconnect() override;
    void setDelegate(std::weak_ptr<OnlineMatchDelegate> delegate) override {
        std::lock_guard lock(mutex_);
        delegate_ = std::move(delegate);
    }

    // Platform thread.
    void join(gloox::Client& client, const std::string& nick);
    void leave();
    void fail(const std::string& reason);
    void sendNow(const std::string& bytes, const std::vector<std::string>& addresses);
    gloox::MUCRoom* room() const { return room_.get(); }
    const std::string& roomAddress() const { return roomAddress_; }

    void handleMUCParticipantPresence(gloox::MUCRoom*, const gloox::MUCRoomParticipant participant,
                                      const gloox::Presence& presence) override;
    void handleMUCMessage(gloox::MUCRoom*, const gloox::Message& msg, bool priv) override;
    bool handleMUCRoomCreation(gloox::MUCRoom* room) override {
        room->requestRoomConfig();
        return false;
    }
    void handleMUCSubject(gloox::MUCRoom*, const std::string&, const std::string&) override {}
    void handleMUCInviteDecline(gloox::MUCRoom*, const gloox::JID& invitee, const std::string&) override;
    void handleMUCError(gloox::MUCRoom*, gloox::StanzaError) override;
    void handleMUCInfo(gloox::MUCRoom*, int, const std::string&, const gloox::DataForm*) override {}
    void handleMUCItems(gloox::MUCRoom*, const gloox::Disco::ItemList&) override {}
    void handleMUCConfigList(gloox::MUCRoom*, const gloox::MUCListItemList&, gloox::MUCOperation) override {}
    void handleMUCConfigForm(gloox::MUCRoom* room, const gloox::DataForm& form) override;
    void handleMUCConfigResult(gloox::MUCRoom*, bool success, gloox::MUCOperation operation) override;
    void handleMUCRequest(gloox::MUCRoom*, const gloox::DataForm&) override {}

private:
    std::shared_ptr<OnlineMatchDelegate> delegate() const {
        std::lock_guard lock(mutex_);
        return delegate_.lock();
    }
    void readyWith(bool ok, const std::string& error);

    XmppAccount::Impl& account_;
    const std::string roomAddress_;
    const bool hosting_;
    XmppAccount::MatchReady ready_;  // platform thread; reported once
    std::unique_ptr<gloox::MUCRoom> room_;
    bool joined_ = false;
    bool failed_ = false;

    mutable std::mutex mutex_;
    std::map<std::string, OnlinePlayer> byNick_;  // occupants other than this player
    std::weak_ptr<OnlineMatchDelegate> delegate_;
};

struct XmppAccount::Impl : gloox::ConnectionListener, gloox::RosterListener, gloox::VCardHandler {
    // The invitation handler registers its stanza extension with the client
    // it is made for, so it is made after the client.
    struct Invitations final : gloox::MUCInvitationHandler {
        Invitations(gloox::ClientBase* client, Impl& impl) : gloox::MUCInvitationHandler(client), impl(impl) {}
        void handleMUCInvitation(const gloox::JID& room, const gloox::JID& from, const std::string& reason,
                                 const std::string& body, const std::string& password, bool cont,
                                 const std::string& thread) override {
            impl.handleMUCInvitation(room, from, reason, body, password, cont, thread);
        }
        Impl& impl;
    };
    std::unique_ptr<Invitations> invitations;
    std::unique_ptr<gloox::VCardManager> vcards;

    explicit Impl(XmppSettings s);

    XmppSettings settings;
    std::weak_ptr<XmppAccount> owner;
    std::unique_ptr<QObject> mainThread = std::make_unique<QObject>();

    // Platform thread.
    std::unique_ptr<gloox::Client> client;
    std::vector<std::shared_ptr<XmppMatch>> matches;
    std::set<std::string> friends;
    // Friends' pictures asked for, by bare address.
    std::map<std::string, std::vector<PhotoReady>> photoRequests;
    bool connected = false;
    bool reportedFailure = false;
    std::atomic<int> roomLimit{0};  // the server's most occupants per room, once a form told
    std::string failure;  // what the last problem means, set before onDisconnect

    std::thread thread;
    std::atomic<bool> stopping{false};
    std::mutex commandsMutex;
    std::deque<std::function<void()>> commands;

    void post(std::function<void()> command) {
        std::lock_guard lock(commandsMutex);
        commands.push_back(std::move(command));
    }
    // Runs a job with the account on the main thread, if it still exists.
    void toMain(std::function<void(XmppAccount&)> job) {
        QMetaObject::invokeMethod(
            mainThread.get(),
            [weak = owner, job = std::move(job)] {
                if (auto self = weak.lock()) job(*self);
            },
            Qt::QueuedConnection);
    }
    void run();
    void reportFailure(const std::string& text);

    // gloox::ConnectionListener
    void onConnect() override;
    void onDisconnect(gloox::ConnectionError e) override;
    bool onTLSConnect(const gloox::CertInfo& info) override;
    void handleMUCInvitation(const gloox::JID& room, const gloox::JID& from, const std::string& reason,
                             const std::string&, const std::string&, bool, const std::string&);
    // gloox::RosterListener
    void handleItemAdded(const gloox::JID&) override {}
    void handleItemSubscribed(const gloox::JID&) override {}
    void handleItemRemoved(const gloox::JID& jid) override { friends.erase(jid.bare()); }
    void handleItemUpdated(const gloox::JID&) override {}
    void handleItemUnsubscribed(const gloox::JID&) override {}
    void handleRoster(const gloox::Roster& roster) override;
    void handleRosterPresence(const gloox::RosterItem&, const std::string&, gloox::Presence::PresenceType,
                              const std::string&) override {}
    void handleSelfPresence(const gloox::RosterItem&, const std::string&, gloox::Presence::PresenceType,
                            const std::string&) override {}
    bool handleSubscriptionRequest(const gloox::JID&, const std::string&) override { return false; }
    bool handleUnsubscriptionRequest(const gloox::JID&, const std::string&) override { return false; }
    void handleNonrosterPresence(const gloox::Presence&) override {}
    void handleRosterError(const gloox::IQ&) override {}
    // gloox::VCardHandler: the player's own picture.
    void handleVCard(const gloox::JID&, const gloox::VCard* vcard) override;
    void handleVCardResult(gloox::VCardHandler::VCardContext, const gloox::JID& jid, gloox::StanzaError error) override;
};

// ---- The match ---------------------------------------------------------------

XmppMatch::~XmppMatch() = default;

bool XmppMatch::send(const std::string& bytes, const std::vector<OnlinePlayer>& to, std::string* error) {
    if (bytes.size() > kOnlineMessageLimit) {
        if (error) *error = std::string(kOnlineTooLargeText);
        return false;
    }
    std::vector<std::string> addresses;
    for (const OnlinePlayer& player : to) addresses.push_back(player.gamePlayerID);
    account_.post([this, keep = shared_from_this_match(), bytes, addresses] { sendNow(bytes, addresses); });
    return true;
}

void XmppMatch::disconnect() {
    account_.post([this, keep = shared_from_this_match()] { leave(); });
}

void XmppMatch::join(gloox::Client& client, const std::string& nick) {
    room_ = std::make_unique<gloox::MUCRoom>(&client, gloox::JID(roomAddress_ + "/" + nick), this, this);
    room_->setRequestHistory(0, gloox::MUCRoom::HistoryMaxStanzas);
    room_->join();
}

void XmppMatch::leave() {
    if (!room_) return;
    room_->leave();
    room_.reset();
    failed_ = true;  // nothing more is reported
}

void XmppMatch::fail(const std::string& reason) {
    if (failed_) return;
    failed_ = true;
    if (!joined_) {
        readyWith(false, reason);
        return;
    }
    if (auto d = delegate()) d->matchFailed(reason);
}

void XmppMatch::sendNow(const std::string& bytes, const std::vector<std::string>& addresses) {
    if (!room_ || !account_.client) return;
    std::vector<std::string> nicks;
    {
        std::lock_guard lock(mutex_);
        for (const std::string& address : addresses)
            for (const auto& entry : byNick_)
                if (entry.second.gamePlayerID == address) nicks.push_back(entry.first);
    }
    for (const std::string& nick : nicks)
        account_.client->send(gloox::Message(gloox::Message::Chat, gloox::JID(roomAddress_ + "/" + nick), bytes));
}

void XmppMatch::handleMUCParticipantPresence(gloox::MUCRoom*, const gloox::MUCRoomParticipant participant,
                                             const gloox::Presence& presence) {
    const bool gone = presence.subtype() == gloox::Presence::Unavailable;
    if (participant.flags & gloox::UserSelf) {
        if (gone) {
            fail("removed from the room");
        } else if (!joined_ && !hosting_) {
            readyWith(true, {});
        }
        return;
    }
    if (!participant.nick) return;
    const std::string nick = participant.nick->resource();
    if (gone) {
        std::optional<OnlinePlayer> player;
        {
            std::lock_guard lock(mutex_);
            if (const auto found = byNick_.find(nick); found != byNick_.end()) {
                player = found->second;
                byNick_.erase(found);
            }
        }
        if (participant.flags & gloox::UserRoomDestroyed) {
            fail("room destroyed");
            return;
        }
        if (player && joined_)
            if (auto d = delegate()) d->matchPlayerChanged(*player, OnlineConnectionState::disconnected);
        return;
    }
    // A player is named by the real address the room shows; an occupant
    // whose address is hidden cannot be told apart from an impostor.
    if (!participant.jid) return;
    OnlinePlayer player{participant.jid->bare(), participant.jid->username()};
    {
        std::lock_guard lock(mutex_);
        byNick_[nick] = player;
    }
    if (joined_)
        if (auto d = delegate()) d->matchPlayerChanged(player, OnlineConnectionState::connected);
}

void XmppMatch::handleMUCMessage(gloox::MUCRoom*, const gloox::Message& msg, bool priv) {
    if (!priv || !joined_) return;
    const std::string nick = msg.from().resource();
    std::optional<OnlinePlayer> player;
    {
        std::lock_guard lock(mutex_);
        if (const auto found = byNick_.find(nick); found != byNick_.end()) player = found->second;
    }
    if (!player) return;
    const std::string body = msg.body();
    if (body.size() > kOnlineMessageLimit) return;
    if (auto d = delegate()) d->matchReceived(body, *player);
}

void XmppMatch::handleMUCInviteDecline(gloox::MUCRoom*, const gloox::JID& invitee, const std::string&) {
    account_.toMain([who = invitee.bare()](XmppAccount& account) {
        if (const auto handler = account.onDeclined) handler(who);
    });
}

void XmppMatch::handleMUCError(gloox::MUCRoom*, gloox::StanzaError) { fail("room error"); }

void XmppMatch::handleMUCConfigForm(gloox::MUCRoom* room, const gloox::DataForm& form) {
    auto answer = std::make_unique<gloox::DataForm>(form);
    answer->setType(gloox::TypeSubmit);
    const std::pair<const char*, const char*> values[] = {
        {"muc#roomconfig_membersonly", "1"},   {"muc#roomconfig_whois", "anyone"},
        {"muc#roomconfig_persistentroom", "0"}, {"muc#roomconfig_publicroom", "0"},
        {"muc#roomconfig_historylength", "0"},  {"muc#roomconfig_allowinvites", "0"},
    };
    for (const auto& [name, value] : values)
        if (gloox::DataFormField* field = answer->field(name)) field->setValue(value);
    // The server's limit of occupants, where it offers one: the largest
    // choice is its limit, and the room takes the largest choice a table
    // can use.
    if (gloox::DataFormField* field = answer->field("muc#roomconfig_maxusers")) {
        int largest = 0;
        int fitting = 0;
        const auto consider = [&](const std::string& text) {
            int n = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (error != std::errc() || end != text.data() + text.size() || n <= 0) return;
            largest = std::max(largest, n);
            if (n <= kOnlineMatchPlayers) fitting = std::max(fitting, n);
        };
        for (const auto& option : field->options()) consider(option.second);
        consider(field->value());
        if (largest > 0) account_.roomLimit = largest;
        if (fitting > 0) field->setValue(std::to_string(fitting));
    }
    room->setRoomConfig(answer.release());
}

void XmppMatch::handleMUCConfigResult(gloox::MUCRoom*, bool success, gloox::MUCOperation operation) {
    if (operation != gloox::SendRoomConfig || joined_) return;
    if (!success) {
        fail("configuration refused");
        return;
    }
    readyWith(true, {});
}

void XmppMatch::readyWith(bool ok, const std::string& error) {
    if (ok) joined_ = true;
    auto ready = std::move(ready_);
    ready_ = nullptr;
    if (!ready) return;
    std::shared_ptr<OnlineMatch> match = ok ? shared_from_this_match() : nullptr;
    (void)error;
    account_.toMain([ready = std::move(ready), match](XmppAccount&) {
        ready(match, match ? std::string() : std::string(kOnlineRoomFailedText));
    });
}


// ---- The account ---------------------------------------------------------------

XmppAccount::Impl::Impl(XmppSettings s) : settings(std::move(s)) {}

void XmppAccount::Impl::run() {
    const gloox::JID me(settings.address + "/zanvik");
    client = std::make_unique<gloox::Client>(me, settings.password, settings.port);
    if (!settings.server.empty()) client->setServer(settings.server);
    client->setTls(gloox::TLSRequired);
    gloox::StringList authorities;
    if (!settings.caFile.empty()) authorities.push_back(settings.caFile);
    else authorities.push_back(kSystemAuthorities);
    const std::string host = settings.server.empty() ? gloox::JID(settings.address).server() : settings.server;
    client->setEncryptionImpl(new CheckedTls(client.get(), host, authorities));
    client->registerConnectionListener(this);
    invitations = std::make_unique<Invitations>(client.get(), *this);
    client->registerMUCInvitationHandler(invitations.get());
    client->rosterManager()->registerRosterListener(this, false);
    vcards = std::make_unique<gloox::VCardManager>(client.get());
    bool up = client->connect(false);
    if (!up && !reportedFailure) reportFailure(failure.empty() ? std::string(kOnlineUnreachableText) : failure);
    while (!stopping) {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(commandsMutex);
            batch.swap(commands);
        }
        for (auto& command : batch) command();
        if (up) {
            const gloox::ConnectionError e = client->recv(5000);
            if (e != gloox::ConnNoError) {
                up = false;
                if (!reportedFailure) reportFailure(std::string(connected ? kOnlineLostText : kOnlineUnreachableText));
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    for (const auto& match : matches) match->leave();
    if (up) client->disconnect();
    matches.clear();
    client->removeMUCInvitationHandler();
    if (vcards) vcards->cancelVCardOperations(this);
    vcards.reset();
    client.reset();
    invitations.reset();
}

void XmppAccount::Impl::reportFailure(const std::string& text) {
    reportedFailure = true;
    for (const auto& match : matches) match->fail(text);
    toMain([text](XmppAccount& account) {
        if (const auto handler = account.onFailed) handler(text);
    });
}

void XmppAccount::Impl::onConnect() {
    connected = true;
    if (vcards) vcards->fetchVCard(gloox::JID(gloox::JID(settings.address).bare()), this);
    toMain([](XmppAccount& account) {
        if (const auto handler = account.onConnected) handler();
    });
}

void XmppAccount::Impl::onDisconnect(gloox::ConnectionError e) {
    if (stopping || reportedFailure) return;
    if (e == gloox::ConnAuthenticationFailed) {
        reportFailure(std::string(kOnlineWrongPasswordText));
    } else if (e == gloox::ConnTlsFailed || e == gloox::ConnTlsNotAvailable) {
        reportFailure(std::string(kOnlineUntrustedCertificateText));
    } else if (e != gloox::ConnUserDisconnected) {
        reportFailure(std::string(connected ? kOnlineLostText : kOnlineUnreachableText));
    }
}

bool XmppAccount::Impl::onTLSConnect(const gloox::CertInfo& info) {
    // Only a certificate that chains to a trusted authority and names this
    // server is accepted.
    return info.status == gloox::CertOk && info.chain;
}

void XmppAccount::Impl::handleMUCInvitation(const gloox::JID& room, const gloox::JID& from, const std::string& reason,
                                            const std::string&, const std::string&, bool, const std::string&) {
    // Only friends may invite; anything else is dropped without a word.
    if (!friends.contains(from.bare())) return;
    toMain([invitation = OnlineInvitation{room.bare(), from.bare(), reason}](XmppAccount& account) {
        if (const auto handler = account.onInvitation) handler(invitation);
    });
}

void XmppAccount::Impl::handleVCard(const gloox::JID& jid, const gloox::VCard* vcard) {
    const std::string who = jid.bare();
    std::vector<PhotoReady> waiting;
    if (const auto it = photoRequests.find(who); it != photoRequests.end()) {
        waiting = std::move(it->second);
        photoRequests.erase(it);
    }
    if (!vcard) return;
    const std::string& bytes = vcard->photo().binval;
    if (bytes.empty() || bytes.size() > kOnlinePhotoLimit) return;
    if (!waiting.empty()) {
        toMain([bytes, waiting = std::move(waiting)](XmppAccount&) {
            for (const auto& done : waiting)
                if (done) done(bytes);
        });
        return;
    }
    // The server answers for the player's own vCard without a sender.
    if (!who.empty() && who != gloox::JID(settings.address).bare()) return;
    toMain([bytes](XmppAccount& account) {
        if (const auto handler = account.onPhoto) handler(bytes);
    });
}

void XmppAccount::Impl::handleVCardResult(gloox::VCardHandler::VCardContext, const gloox::JID& jid,
                                          gloox::StanzaError error) {
    // A vCard that could not be fetched: its picture does not come.
    if (error != gloox::StanzaErrorUndefined) photoRequests.erase(jid.bare());
}

void XmppAccount::Impl::handleRoster(const gloox::Roster& roster) {
    friends.clear();
    for (const auto& [address, item] : roster) {
        if (!item) continue;
        const gloox::SubscriptionType s = item->subscription();
        if (s == gloox::S10nBoth || s == gloox::S10nTo || s == gloox::S10nToIn) friends.insert(gloox::JID(address).bare());
    }
    toMain([list = std::vector<std::string>(friends.begin(), friends.end())](XmppAccount& account) {
        if (const auto handler = account.onFriends) handler(list);
    });
}

std::shared_ptr<XmppAccount> XmppAccount::make(XmppSettings settings) {
    std::shared_ptr<XmppAccount> account(new XmppAccount());
    account->impl_ = std::make_unique<Impl>(std::move(settings));
    account->impl_->owner = account;
    if (account->impl_->settings.roomService.empty()) {
        const auto at = account->impl_->settings.address.find('@');
        account->impl_->settings.roomService =
            "conference." + (at == std::string::npos ? std::string() : account->impl_->settings.address.substr(at + 1));
    }
    return account;
}

XmppAccount::XmppAccount() = default;

XmppAccount::~XmppAccount() { close(); }

void XmppAccount::connect() {
    if (impl_->thread.joinable()) return;
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

void XmppAccount::drop() {
    impl_->post([impl = impl_.get()] {
        // The socket is shut as a broken network would: no end of stream.
        if (!impl->client) return;
        if (auto* tcp = dynamic_cast<gloox::ConnectionTCPBase*>(impl->client->connectionImpl()))
            if (tcp->socket() >= 0) ::shutdown(tcp->socket(), SHUT_RDWR);
    });
}

void XmppAccount::close() {
    if (!impl_ || !impl_->thread.joinable()) return;
    impl_->stopping = true;
    impl_->thread.join();
}

const std::string& XmppAccount::address() const { return impl_->settings.address; }

int XmppAccount::roomLimit() const { return impl_->roomLimit; }

void XmppAccount::hostMatch(MatchReady ready) {
    auto match = std::make_shared<XmppMatch>(*impl_, randomRoomName() + "@" + impl_->settings.roomService, true,
                                             std::move(ready));
    impl_->post([impl = impl_.get(), match] {
        if (!impl->client) return;
        impl->matches.push_back(match);
        match->join(*impl->client, impl->settings.address);
    });
}

void XmppAccount::invite(const std::shared_ptr<OnlineMatch>& match, const std::string& friendAddress,
                         const std::string& text) {
    auto room = std::dynamic_pointer_cast<XmppMatch>(match);
    if (!room) return;
    impl_->post([room, friendAddress, text] {
        gloox::MUCRoom* r = room->room();
        if (!r) return;
        // Members-only: the friend becomes a member, then is invited.
        gloox::MUCListItemList members;
        members.emplace_back(gloox::JID(friendAddress), gloox::RoleInvalid, gloox::AffiliationMember, std::string());
        r->storeList(members, gloox::StoreMemberList);
        r->invite(gloox::JID(friendAddress), text);
    });
}

void XmppAccount::accept(const OnlineInvitation& invitation, MatchReady ready) {
    auto match = std::make_shared<XmppMatch>(*impl_, invitation.room, false, std::move(ready));
    impl_->post([impl = impl_.get(), match] {
        if (!impl->client) return;
        impl->matches.push_back(match);
        match->join(*impl->client, impl->settings.address);
    });
}

void XmppAccount::loadPhoto(const std::string& friendAddress, PhotoReady done) {
    impl_->post([impl = impl_.get(), who = gloox::JID(friendAddress).bare(), done = std::move(done)]() mutable {
        // Only the pictures of friends are asked for, one request per friend.
        if (!impl->client || !impl->vcards || !impl->friends.contains(who)) return;
        auto& waiting = impl->photoRequests[who];
        waiting.push_back(std::move(done));
        if (waiting.size() == 1) impl->vcards->fetchVCard(gloox::JID(who), impl);
    });
}

void XmppAccount::decline(const OnlineInvitation& invitation, const std::string& reason) {
    impl_->post([impl = impl_.get(), invitation, reason] {
        if (!impl->client) return;
        std::unique_ptr<gloox::Message> message(
            gloox::MUCRoom::declineInvitation(gloox::JID(invitation.room), gloox::JID(invitation.from), reason));
        if (message) impl->client->send(*message);
    });
}

}  // namespace zv
