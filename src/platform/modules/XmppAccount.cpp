/*
 * Signs in to an XMPP server and plays matches in its chat rooms, with the gloox client used from
 * one thread of its own. connect starts that thread in run, which takes turns between queued
 * commands and reading the socket; the account's other requests are queued for it. gloox calls
 * back on that same thread, and results for the account's user go to the main thread through
 * toMain, while a match's delegate is called directly on the platform thread. Looking up a
 * domain's room service decides both where a match is hosted and which invitations are believed.
 * close must end the thread before the state it uses is destroyed.
 */
#include "platform/Xmpp.h"
#include "platform/XmppTls.h"

#include <QObject>
#include <QThread>

#include <gloox/client.h>
#include <gloox/connectionbase.h>
#include <gloox/connectiontcpbase.h>
#include <gloox/connectionlistener.h>
#include <gloox/dataform.h>
#include <gloox/disco.h>
#include <gloox/discohandler.h>
#include <gloox/error.h>
#include <gloox/iq.h>
#include <gloox/iqhandler.h>
#include <gloox/message.h>
#include <gloox/mucinvitationhandler.h>
#include <gloox/mucroom.h>
#include <gloox/mucroomconfighandler.h>
#include <gloox/mucroomhandler.h>
#include <gloox/rosterlistener.h>
#include <gloox/rostermanager.h>
#include <gloox/stanzaextension.h>
#include <gloox/tag.h>
#include <gloox/vcard.h>
#include <gloox/vcardhandler.h>
#include <gloox/vcardmanager.h>

#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <atomic>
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

// The most items of a server's service discovery that are asked whether
// they are a room service; a server listing more is not believed further.
constexpr std::size_t kMostServiceCandidates = 32;

// The multi-user chat namespace for requests that change who belongs to a room; changeAffiliation
// puts it on its query.
constexpr const char* kMucAdmin = "http://jabber.org/protocol/muc#admin";

// An element sent as written: the child of an IQ that gloox has no public
// class for (a room's member list). Only ever sent, never read, so its
// extension type is any one of the user's range.
class WrittenQuery final : public gloox::StanzaExtension {
public:
    // Takes ownership of the tag and deletes it in the destructor.
    explicit WrittenQuery(gloox::Tag* tag) : gloox::StanzaExtension(gloox::ExtUser + 1), tag_(tag) {}
    ~WrittenQuery() override { delete tag_; }
    // A plain copy would share the tag and delete it twice; clone makes a deep copy instead.
    WrittenQuery(const WrittenQuery&) = delete;
    WrittenQuery& operator=(const WrittenQuery&) = delete;
    // An empty filter together with newInstance returning null means that no incoming stanza is
    // turned into this extension.
    const std::string& filterString() const override {
        static const std::string none;
        return none;
    }
    gloox::StanzaExtension* newInstance(const gloox::Tag*) const override { return nullptr; }
    // gloox deletes the tag it gets from here, so it is given a copy and this object keeps its
    // own.
    gloox::Tag* tag() const override { return tag_ ? tag_->clone() : nullptr; }
    gloox::StanzaExtension* clone() const override { return new WrittenQuery(tag_ ? tag_->clone() : nullptr); }

private:
    gloox::Tag* tag_;
};

// Sets one address's affiliation with a room; the answer goes to the
// handler, when there is one, with the context.
void changeAffiliation(gloox::Client& client, const std::string& room, const std::string& who,
                       const char* affiliation, gloox::IqHandler* handler = nullptr, int context = 0) {
    // The request reads query, then item with an affiliation and a jid. Ownership is nested: the
    // IQ owns the extension, the extension the query, and the query the item, so nothing is
    // deleted here.
    gloox::IQ iq(gloox::IQ::Set, gloox::JID(room), client.getID());
    auto* query = new gloox::Tag("query", "xmlns", kMucAdmin);
    auto* item = new gloox::Tag(query, "item", "affiliation", affiliation);
    item->addAttribute("jid", who);
    iq.addExtension(new WrittenQuery(query));
    // Without a handler the answer goes unheeded. With one, gloox brings it to handleIqID with the
    // context, where the question is looked up.
    if (handler)
        client.send(iq, handler, context);
    else
        client.send(iq);
}

// A room's address as a sender: name@service, without a nick.
bool isRoomAddress(const gloox::JID& jid) {
    // "room@service" passes. "service" alone has no name, and "room@service/nick" is an occupant
    // rather than the room; both fail.
    return jid && !jid.username().empty() && !jid.server().empty() && jid.resource().empty();
}

// Sixteen hexadecimal digits give 64 random bits, so two hosts are very unlikely to pick the same
// name. The bounds of the distribution are inclusive, so 15 reaches the last digit.
std::string randomRoomName() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string name = "zvc-";
    for (int i = 0; i < 16; ++i) name += "0123456789abcdef"[digit(device)];
    return name;
}


}  // namespace

// One room; gloox objects are touched on the platform thread only, the
// player table under the mutex from either thread.
class XmppMatch final : public OnlineMatch, public gloox::MUCRoomHandler, public gloox::MUCRoomConfigHandler,
                        public std::enable_shared_from_this<XmppMatch> {
public:
    // Gives queued commands a strong reference, which keeps the match alive until they have run.
    std::shared_ptr<XmppMatch> shared_from_this_match() { return shared_from_this(); }
    XmppMatch(XmppAccount::Impl& account, std::string room, bool hosting, XmppAccount::MatchReady ready)
        : account_(account), roomAddress_(std::move(room)), hosting_(hosting), ready_(std::move(ready)) {}
    // Platform thread, before joining.
    void setRoomAddress(std::string room) { roomAddress_ = std::move(room); }
    ~XmppMatch() override;

    // Returns a copy in the order of the nicks, without this player. The list can already be old
    // when the caller reads it, since presences arrive on the platform thread.
    std::vector<OnlinePlayer> players() const override {
        std::lock_guard lock(mutex_);
        std::vector<OnlinePlayer> list;
        for (const auto& entry : byNick_) list.push_back(entry.second);
        return list;
    }
    bool send(const std::string& bytes, const std::vector<OnlinePlayer>& to, std::string* error) override;
    void disconnect() override;
    // Held weakly: the match does not keep its delegate alive, and once the delegate is gone its
    // events are dropped.
    void setDelegate(std::weak_ptr<OnlineMatchDelegate> delegate) override {
        std::lock_guard lock(mutex_);
        delegate_ = std::move(delegate);
    }

    // Platform thread.
    void join(gloox::Client& client, const std::string& nick);
    void leave();
    void fail(const std::string& reason);
    // Reports, before joining, that the match cannot be had, with this text
    // for the user (English key).
    void refuse(std::string_view text);
    void sendNow(const std::string& bytes, const std::vector<std::string>& addresses);
    // Null before join and after leave; a caller must check it.
    gloox::MUCRoom* room() const { return room_.get(); }
    const std::string& roomAddress() const { return roomAddress_; }

    void handleMUCParticipantPresence(gloox::MUCRoom*, const gloox::MUCRoomParticipant participant,
                                      const gloox::Presence& presence) override;
    void handleMUCMessage(gloox::MUCRoom*, const gloox::Message& msg, bool priv) override;
    // A new room starts with the server's default settings. Returning false tells gloox not to
    // accept them, and the form requested here arrives in handleMUCConfigForm.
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
    // Returns a strong reference with the mutex already released. Delegates are called after that,
    // so they may call players or send without waiting on a lock held by their own caller.
    std::shared_ptr<OnlineMatchDelegate> delegate() const {
        std::lock_guard lock(mutex_);
        return delegate_.lock();
    }
    void readyWith(bool ok, const std::string& error);

    XmppAccount::Impl& account_;
    std::string roomAddress_;  // platform thread
    // Chooses what completes the entry: a host is ready when the room's configuration is accepted,
    // a guest when its own presence comes back.
    const bool hosting_;
    XmppAccount::MatchReady ready_;  // platform thread; reported once
    std::unique_ptr<gloox::MUCRoom> room_;
    // Set by readyWith on success. Before that, problems go to the ready callback; afterwards they
    // go to the delegate.
    bool joined_ = false;
    // Set by the first failure, refusal or leave; later failures are then not reported.
    bool failed_ = false;

    mutable std::mutex mutex_;
    std::map<std::string, OnlinePlayer> byNick_;  // occupants other than this player
    std::weak_ptr<OnlineMatchDelegate> delegate_;
};

// One object takes all of gloox's callbacks except the invitations, which the nested handler
// passes on. Apart from the settings, the atomics and the locked queue, its state is used on the
// platform thread and has no lock, so work from other threads must go through post.
struct XmppAccount::Impl : gloox::ConnectionListener,
                           gloox::RosterListener,
                           gloox::VCardHandler,
                           gloox::DiscoHandler,
                           gloox::IqHandler {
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
    // Weak, so a job waiting for the main thread does not keep a closed account alive.
    std::weak_ptr<XmppAccount> owner;
    // Belongs to the thread that creates the account, and toMain runs its jobs on that thread. The
    // account must therefore be made on the main thread.
    std::unique_ptr<QObject> mainThread = std::make_unique<QObject>();

    // Platform thread.
    std::unique_ptr<gloox::Client> client;
    // Matches that have begun to join, held until run ends so that a lost connection and the
    // shutdown reach each of them.
    std::vector<std::shared_ptr<XmppMatch>> matches;
    // Bare addresses whose presence this account receives. Invitations and picture requests are
    // checked against this set.
    std::set<std::string> friends;
    // Friends' pictures asked for, by bare address.
    std::map<std::string, std::vector<PhotoReady>> photoRequests;
    // Stays true once the sign-in has succeeded. It tells a connection that was lost from a server
    // that was never reached.
    bool connected = false;
    // Lets one failure per account through, since the same broken connection can show up in both
    // onDisconnect and the result of recv.
    bool reportedFailure = false;
    std::atomic<int> roomLimit{0};  // the server's most occupants per room, once a form told
    std::string failure;  // what the last problem means, set before onDisconnect

    // Room services, platform thread. A domain's room service is the first
    // item of its service discovery whose identity is conference/text;
    // each domain is asked once.
    struct ServiceLookup {
        // Once set, the service below is final and later callers are answered at once.
        bool done = false;
        std::string service;  // empty: the domain offers none
        std::vector<std::string> candidates;
        // Kept the same length as the candidates; the two share their index.
        std::vector<int> verdicts;  // per candidate: -1 not answered, 0 no, 1 a room service
        std::vector<std::function<void(const std::string&)>> waiting;
    };
    std::map<std::string, ServiceLookup> lookups;  // by domain
    // What an answer with this context is about.
    struct Query {
        // items asks a domain for its services, info asks one candidate what it is, probe tests
        // whether a friend's server can be reached, and member waits for a change of the room's
        // member list.
        enum class Kind { items, info, probe, member } kind;
        std::string subject;  // the domain asked about, or the invited friend
        std::size_t index = 0;  // info: the candidate
    };
    // An entry is removed by its first answer, so a repeated or unknown answer finds nothing and
    // is ignored.
    std::map<int, Query> queries;
    // Service discovery and IQ answers share this count, so a number names one question whichever
    // callback brings its answer.
    int nextContext = 1;
    // This account's room service: known once the setting is taken or the
    // server has answered; hosting waits for it.
    bool roomServiceKnown = false;
    std::string roomService;
    std::vector<std::function<void(const std::string&)>> waitingForRoomService;
    // Services whose rooms' invitations and occupants are believed.
    std::set<std::string> trustedServices;

    // Must be called as the request is sent: the number returned is the context that gloox hands
    // back with the answer.
    int track(Query query) {
        const int context = nextContext++;
        queries.emplace(context, std::move(query));
        return context;
    }
    void findRoomService(const std::string& domain, std::function<void(const std::string&)> done);
    void finishLookup(const std::string& domain);
    void roomServiceFound(const std::string& service);
    // Runs the job with this account's room service once it is known.
    void withRoomService(std::function<void(const std::string&)> job);
    void invitationFailed(const std::string& who, std::string_view text);

    std::thread thread;
    // Set by close on the caller's thread and read by run at each turn of its loop.
    std::atomic<bool> stopping{false};
    std::mutex commandsMutex;
    std::deque<std::function<void()>> commands;

    // Returns at once. Commands run in the order posted, and those posted before connect wait
    // until the thread has started.
    void post(std::function<void()> command) {
        std::lock_guard lock(commandsMutex);
        commands.push_back(std::move(command));
    }
    // Runs a job with the account on the main thread, if it still exists.
    void toMain(std::function<void(XmppAccount&)> job) {
        // Queued even when the caller is already on the main thread, so no callback runs inside
        // the call that caused it. A job whose account has gone is dropped.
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
    // From here on, invitations from this address are dropped and its picture is no longer asked
    // for.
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
    // gloox::DiscoHandler: room services, and the servers of invited friends.
    void handleDiscoInfo(const gloox::JID& from, const gloox::Disco::Info& info, int context) override;
    void handleDiscoItems(const gloox::JID& from, const gloox::Disco::Items& items, int context) override;
    void handleDiscoError(const gloox::JID& from, const gloox::Error* error, int context) override;
    // gloox::IqHandler: the answers to member-list changes.
    bool handleIq(const gloox::IQ&) override { return false; }
    void handleIqID(const gloox::IQ& iq, int context) override;
};

// ---- The match ---------------------------------------------------------------

XmppMatch::~XmppMatch() = default;

// True means queued, not delivered. A message of exactly the limit is accepted. Recipients are
// kept by address and matched to occupants when the command runs, so one who has left by then is
// skipped.
bool XmppMatch::send(const std::string& bytes, const std::vector<OnlinePlayer>& to, std::string* error) {
    if (bytes.size() > kOnlineMessageLimit) {
        if (error) *error = std::string(kOnlineTooLargeText);
        return false;
    }
    std::vector<std::string> addresses;
    for (const OnlinePlayer& player : to) addresses.push_back(player.gamePlayerID);
    // The command uses this, so it also carries a shared pointer that keeps the match alive until
    // it has run.
    account_.post([this, keep = shared_from_this_match(), bytes, addresses] { sendNow(bytes, addresses); });
    return true;
}

void XmppMatch::disconnect() {
    // Queued for two reasons: messages sent earlier still go out first, and the room is not
    // destroyed inside one of its own callbacks when a delegate asks for this.
    account_.post([this, keep = shared_from_this_match()] { leave(); });
}

void XmppMatch::join(gloox::Client& client, const std::string& nick) {
    // The address takes the form "room@service/nick". The match itself receives both the room's
    // events and its configuration.
    room_ = std::make_unique<gloox::MUCRoom>(&client, gloox::JID(roomAddress_ + "/" + nick), this, this);
    // Asks for none of the room's earlier messages, so old ones are not replayed on entry.
    room_->setRequestHistory(0, gloox::MUCRoom::HistoryMaxStanzas);
    room_->join();
}

// Says goodbye to the room and destroys it, so no more room events arrive. A second call finds no
// room and does nothing.
void XmppMatch::leave() {
    if (!room_) return;
    room_->leave();
    room_.reset();
    failed_ = true;  // nothing more is reported
}

// Reports the first failure. Before the entry is complete the ready callback gets the general room
// text; afterwards the delegate gets the reason.
void XmppMatch::fail(const std::string& reason) {
    if (failed_) return;
    failed_ = true;
    if (!joined_) {
        readyWith(false, {});
        return;
    }
    if (auto d = delegate()) d->matchFailed(reason);
}

// Used where no room was ever joined. Unlike fail, it passes its own text to the ready callback.
void XmppMatch::refuse(std::string_view text) {
    if (failed_ || joined_) return;
    failed_ = true;
    readyWith(false, std::string(text));
}

// Sends one private message per recipient, through the room. If two addresses are given and one of
// them has left, one message goes out. An address present under two nicks gets the message at
// both.
void XmppMatch::sendNow(const std::string& bytes, const std::vector<std::string>& addresses) {
    if (!room_ || !account_.client) return;
    std::vector<std::string> nicks;
    {
        // The nicks are collected under the lock and the messages sent after it, so players on
        // another thread does not wait for the network.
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
    // A room sends a newcomer's own presence after those of the people already there, so a guest's
    // player table is filled before its ready callback is queued.
    if (participant.flags & gloox::UserSelf) {
        if (gone) {
            // Reached when the room puts this player out. After a leave of our own the room object
            // is gone and nothing arrives here.
            fail("removed from the room");
        } else if (!joined_ && !hosting_) {
            readyWith(true, {});
        }
        return;
    }
    if (!participant.nick) return;
    // Inside a room the resource part of an address is the nick.
    const std::string nick = participant.nick->resource();
    if (gone) {
        // Copied out before the entry is erased, because the delegate is told after the lock is
        // released.
        std::optional<OnlinePlayer> player;
        {
            std::lock_guard lock(mutex_);
            if (const auto found = byNick_.find(nick); found != byNick_.end()) {
                player = found->second;
                byNick_.erase(found);
            }
        }
        // When a room is destroyed its occupants go with it, so the match as a whole fails instead
        // of losing one player after another.
        if (participant.flags & gloox::UserRoomDestroyed) {
            fail("room destroyed");
            return;
        }
        // Says nothing about occupants it never listed, or about changes before this player's own
        // entry is complete.
        if (player && joined_)
            if (auto d = delegate()) d->matchPlayerChanged(*player, OnlineConnectionState::disconnected);
        return;
    }
    // A player is named by the real address the room shows; an occupant
    // whose address is hidden cannot be told apart from an impostor.
    if (!participant.jid) return;
    // Given "ann@server/phone", the player's identifier is "ann@server" and the name is "ann".
    OnlinePlayer player{participant.jid->bare(), participant.jid->username()};
    {
        std::lock_guard lock(mutex_);
        // A later presence under the same nick replaces the entry, and the delegate hears
        // "connected" again. It must accept that for a player it already knows.
        byNick_[nick] = player;
    }
    // Occupants seen before the entry is complete are not announced; they are found through
    // players.
    if (joined_)
        if (auto d = delegate()) d->matchPlayerChanged(player, OnlineConnectionState::connected);
}

void XmppMatch::handleMUCMessage(gloox::MUCRoom*, const gloox::Message& msg, bool priv) {
    // Game messages travel as private ones, so anything written to the whole room is ignored, as
    // is whatever comes before the entry is complete.
    if (!priv || !joined_) return;
    const std::string nick = msg.from().resource();
    std::optional<OnlinePlayer> player;
    {
        std::lock_guard lock(mutex_);
        if (const auto found = byNick_.find(nick); found != byNick_.end()) player = found->second;
    }
    // The sender must be a listed occupant, so one whose real address the room did not show cannot
    // deliver anything.
    if (!player) return;
    const std::string body = msg.body();
    // The same limit as in send, applied to what others send; a larger message is dropped without
    // a report.
    if (body.size() > kOnlineMessageLimit) return;
    if (auto d = delegate()) d->matchReceived(body, *player);
}

void XmppMatch::handleMUCInviteDecline(gloox::MUCRoom*, const gloox::JID& invitee, const std::string&) {
    account_.toMain([who = invitee.bare()](XmppAccount& account) {
        if (const auto handler = account.onDeclined) handler(who);
    });
}

// Errors from the room end the match: before entry through the ready callback, afterwards through
// the delegate.
void XmppMatch::handleMUCError(gloox::MUCRoom*, gloox::StanzaError) { fail("room error"); }

void XmppMatch::handleMUCConfigForm(gloox::MUCRoom* room, const gloox::DataForm& form) {
    // Starts from the server's own form, so fields not named below go back with the values the
    // server proposed.
    auto answer = std::make_unique<gloox::DataForm>(form);
    answer->setType(gloox::TypeSubmit);
    // Members only, so that just the invited get in. Real addresses are shown to anyone, which the
    // presence handler needs to name a player. The room is neither listed nor kept after the
    // match, has no history, and its occupants cannot invite others.
    const std::pair<const char*, const char*> values[] = {
        {"muc#roomconfig_membersonly", "1"},   {"muc#roomconfig_whois", "anyone"},
        {"muc#roomconfig_persistentroom", "0"}, {"muc#roomconfig_publicroom", "0"},
        {"muc#roomconfig_historylength", "0"},  {"muc#roomconfig_allowinvites", "0"},
    };
    // A field the server does not offer is skipped rather than added.
    for (const auto& [name, value] : values)
        if (gloox::DataFormField* field = answer->field(name)) field->setValue(value);
    // The server's limit of occupants, where it offers one: the largest
    // choice is its limit, and the room takes the largest choice a table
    // can use.
    if (gloox::DataFormField* field = answer->field("muc#roomconfig_maxusers")) {
        // With choices 5, 10 and 50 and a table that allows 10 to 49 players, largest becomes 50
        // and fitting 10: the account learns the limit 50 and the room is set to 10.
        int largest = 0;
        int fitting = 0;
        const auto consider = [&](const std::string& text) {
            int n = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
            // The whole text must be a positive number. "30" counts, while an empty text, "none",
            // "30a" and "0" are ignored.
            if (error != std::errc() || end != text.data() + text.size() || n <= 0) return;
            largest = std::max(largest, n);
            if (n <= kOnlineMatchPlayers) fitting = std::max(fitting, n);
        };
        for (const auto& option : field->options()) consider(option.second);
        // The present value counts as well, since the field may be plain text without options.
        consider(field->value());
        if (largest > 0) account_.roomLimit = largest;
        // When no choice fits the table, the server's own value stays.
        if (fitting > 0) field->setValue(std::to_string(fitting));
    }
    // The room takes ownership of the form; the answer comes to handleMUCConfigResult.
    room->setRoomConfig(answer.release());
}

void XmppMatch::handleMUCConfigResult(gloox::MUCRoom*, bool success, gloox::MUCOperation operation) {
    // Results of other room operations are ignored, and so is a configuration result after the
    // host has entered.
    if (operation != gloox::SendRoomConfig || joined_) return;
    if (!success) {
        fail("configuration refused");
        return;
    }
    readyWith(true, {});
}

// Completes the entry once, for good or ill. joined_ is set before the callback is queued, so
// presences from then on go to the delegate.
void XmppMatch::readyWith(bool ok, const std::string& error) {
    if (ok) joined_ = true;
    // Moved out and cleared, so a second outcome finds no callback and ends here.
    auto ready = std::move(ready_);
    ready_ = nullptr;
    if (!ready) return;
    std::shared_ptr<OnlineMatch> match = ok ? shared_from_this_match() : nullptr;
    const std::string text = ok ? std::string() : error.empty() ? std::string(kOnlineRoomFailedText) : error;
    // The shared pointer travels with the job and hands the match to its new owner. If the account
    // is gone by then, the callback is not called.
    account_.toMain([ready = std::move(ready), match, text](XmppAccount&) { ready(match, text); });
}


// ---- The account ---------------------------------------------------------------

XmppAccount::Impl::Impl(XmppSettings s) : settings(std::move(s)) {}

// The platform thread's whole life: it builds the client, connects, serves commands and the socket
// until stopping is set, then takes everything down in order. A lost connection is not opened
// again.
void XmppAccount::Impl::run() {
    const gloox::JID me(settings.address + "/zanvik");
    client = std::make_unique<gloox::Client>(me, settings.password, settings.port);
    if (!settings.server.empty()) client->setServer(settings.server);
    // Gives up on a server that offers no encryption instead of going on in the clear.
    client->setTls(gloox::TLSRequired);
    gloox::StringList authorities;
    // An authority file from the settings replaces the system's list; it is not added to it.
    if (!settings.caFile.empty()) authorities.push_back(settings.caFile);
    else authorities.push_back(kSystemAuthorities);
    // The name for the certificate check: the server from the settings, or else the domain of the
    // account's address.
    const std::string host = settings.server.empty() ? gloox::JID(settings.address).server() : settings.server;
    // The client takes ownership, hence the release.
    client->setEncryptionImpl(makeCheckedTls(client.get(), host, authorities).release());
    client->registerConnectionListener(this);
    invitations = std::make_unique<Invitations>(client.get(), *this);
    client->registerMUCInvitationHandler(invitations.get());
    client->rosterManager()->registerRosterListener(this, false);
    vcards = std::make_unique<gloox::VCardManager>(client.get());
    // Not blocking: the sign-in goes on inside the recv calls below, which is where gloox's
    // callbacks run.
    bool up = client->connect(false);
    if (!up && !reportedFailure) reportFailure(failure.empty() ? std::string(kOnlineUnreachableText) : failure);
    while (!stopping) {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(commandsMutex);
            // Taken as a whole, so the commands run without the lock and may post others; those
            // wait for the next turn.
            batch.swap(commands);
        }
        for (auto& command : batch) command();
        if (up) {
            // The timeout is in microseconds: with nothing to read, a queued command waits about 5
            // ms at most.
            const gloox::ConnectionError e = client->recv(5000);
            if (e != gloox::ConnNoError) {
                // The loop goes on without a connection, so commands are still served and the
                // thread ends only when asked.
                up = false;
                if (!reportedFailure) reportFailure(std::string(connected ? kOnlineLostText : kOnlineUnreachableText));
            }
        } else {
            // Keeps the loop from spinning while there is no socket to wait for.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Done while the connection is still up, so the rooms learn that this player has gone. It also
    // covers a disconnect that was queued too late to run.
    for (const auto& match : matches) match->leave();
    if (up) client->disconnect();
    matches.clear();
    // This object is taken off the client's lists first, so nothing is called back while the
    // client is being destroyed.
    client->disco()->removeDiscoHandler(this);
    client->removeIDHandler(this);
    client->removeMUCInvitationHandler();
    if (vcards) vcards->cancelVCardOperations(this);
    // The manager works through the client and must go before it.
    vcards.reset();
    client.reset();
    invitations.reset();
}

void XmppAccount::Impl::reportFailure(const std::string& text) {
    // Set before anything else, so a further failure during the calls below is not reported again.
    reportedFailure = true;
    for (const auto& match : matches) match->fail(text);
    // The handler is read on the main thread when the job runs, and copied, so it may replace
    // itself while it is being called.
    toMain([text](XmppAccount& account) {
        if (const auto handler = account.onFailed) handler(text);
    });
}

void XmppAccount::Impl::onConnect() {
    connected = true;
    // Asks for the player's own picture; it arrives in handleVCard.
    if (vcards) vcards->fetchVCard(gloox::JID(gloox::JID(settings.address).bare()), this);
    // The room service of the settings, or the one the server lists.
    if (!settings.roomService.empty())
        roomServiceFound(gloox::JID(settings.roomService).server());
    else
        findRoomService(gloox::JID(settings.address).server(),
                        [this](const std::string& found) { roomServiceFound(found); });
    // With a room service in the settings, onRoomService was queued just above and is heard before
    // onConnected. A service that has to be looked up is heard later.
    toMain([](XmppAccount& account) {
        if (const auto handler = account.onConnected) handler();
    });
}

void XmppAccount::Impl::onDisconnect(gloox::ConnectionError e) {
    // Closing on purpose is no failure, and a failure already told is not told twice.
    if (stopping || reportedFailure) return;
    if (e == gloox::ConnAuthenticationFailed) {
        reportFailure(std::string(kOnlineWrongPasswordText));
    } else if (e == gloox::ConnTlsFailed || e == gloox::ConnTlsNotAvailable) {
        // Covers both a refused certificate and a server without encryption.
        reportFailure(std::string(kOnlineUntrustedCertificateText));
    } else if (e != gloox::ConnUserDisconnected) {
        reportFailure(std::string(connected ? kOnlineLostText : kOnlineUnreachableText));
    }
}

// Refusing here makes gloox end the connection with a TLS failure, which onDisconnect turns into
// the certificate text. The status is a set of problem flags, so it equals CertOk only when none
// is raised.
bool XmppAccount::Impl::onTLSConnect(const gloox::CertInfo& info) {
    // Only a certificate that chains to a trusted authority and names this
    // server is accepted.
    return info.status == gloox::CertOk && info.chain;
}

void XmppAccount::Impl::handleMUCInvitation(const gloox::JID& room, const gloox::JID& from, const std::string& reason,
                                            const std::string&, const std::string&, bool, const std::string&) {
    // `room` is the stanza's own sender. Only a room can have written the
    // inviter's address, and only a room of a trusted service is believed
    // about it; the inviter must be a friend. Anything else is dropped
    // without a word.
    if (!isRoomAddress(room) || !friends.contains(from.bare())) return;
    const std::string service = room.server();
    OnlineInvitation invitation{room.bare(), from.bare(), reason};
    const auto deliver = [this](const OnlineInvitation& shown) {
        toMain([shown](XmppAccount& account) {
            if (const auto handler = account.onInvitation) handler(shown);
        });
    };
    // A service already trusted needs no lookup, so the invitation is shown at once.
    if (trustedServices.contains(service)) {
        deliver(invitation);
        return;
    }
    // A friend elsewhere hosts on the room service of their own server.
    findRoomService(from.server(), [this, service, invitation, deliver](const std::string& found) {
        // The inviter's own domain must name exactly the service the room is on. Friendship is
        // checked again because the answer may come much later and the friend may have been
        // removed meanwhile.
        if (found.empty() || found != service || !friends.contains(invitation.from)) return;
        // Remembered, so the next invitation from this service is delivered without asking.
        trustedServices.insert(service);
        deliver(invitation);
    });
}

// The callback may run inside this call, when the answer is known, or much later. Its argument is
// empty when the domain offers no room service.
void XmppAccount::Impl::findRoomService(const std::string& domain, std::function<void(const std::string&)> done) {
    ServiceLookup& lookup = lookups[domain];
    if (lookup.done) {
        done(lookup.service);
        return;
    }
    lookup.waiting.push_back(std::move(done));
    // Only the first to wait sends the question; the others share its answer.
    if (lookup.waiting.size() > 1 || !client) return;
    client->disco()->getDiscoItems(gloox::JID(domain), std::string(), this, track({Query::Kind::items, domain}));
}

// Settles a lookup and answers the waiting. The first candidate in the server's order that is a
// room service wins: verdicts 0, 1, 1 choose the second.
void XmppAccount::Impl::finishLookup(const std::string& domain) {
    ServiceLookup& lookup = lookups[domain];
    if (lookup.done) return;
    lookup.done = true;
    for (std::size_t i = 0; i < lookup.candidates.size(); ++i)
        if (lookup.verdicts[i] == 1) {
            lookup.service = lookup.candidates[i];
            break;
        }
    lookup.candidates.clear();
    lookup.verdicts.clear();
    // Moved out before the calls, because a callback may start lookups and must not change the
    // list being walked.
    auto waiting = std::move(lookup.waiting);
    lookup.waiting.clear();
    const std::string service = lookup.service;  // a callback may add lookups
    for (auto& done : waiting) done(service);
}

void XmppAccount::Impl::roomServiceFound(const std::string& service) {
    // An empty service also counts as known: those waiting to host are then refused instead of
    // waiting on.
    roomServiceKnown = true;
    roomService = service;
    // Must come before the waiting jobs run, since accept checks this set inside its job.
    if (!service.empty()) trustedServices.insert(service);
    auto waiting = std::move(waitingForRoomService);
    waitingForRoomService.clear();
    for (auto& job : waiting) job(service);
    toMain([service](XmppAccount& account) {
        if (const auto handler = account.onRoomService) handler(service);
    });
}

void XmppAccount::Impl::withRoomService(std::function<void(const std::string&)> job) {
    // Runs the job at once when the answer is in, otherwise keeps it for roomServiceFound. A job
    // must therefore check its state again when it runs.
    if (roomServiceKnown)
        job(roomService);
    else
        waitingForRoomService.push_back(std::move(job));
}

void XmppAccount::Impl::handleDiscoItems(const gloox::JID&, const gloox::Disco::Items& items, int context) {
    const auto query = queries.find(context);
    if (query == queries.end()) return;
    // Copied, because the entry is erased on the next line.
    const Query asked = query->second;
    queries.erase(query);
    if (asked.kind != Query::Kind::items) return;
    ServiceLookup& lookup = lookups[asked.subject];
    if (lookup.done) return;
    // Services are addresses of their own: no node, no name, no nick.
    for (const gloox::Disco::Item* item : items.items()) {
        if (!item || !item->node().empty() || lookup.candidates.size() >= kMostServiceCandidates) continue;
        const gloox::JID& jid = item->jid();
        if (!jid || !jid.username().empty() || !jid.resource().empty()) continue;
        // A service listed twice is asked once and takes one of the places under the limit.
        if (std::find(lookup.candidates.begin(), lookup.candidates.end(), jid.server()) != lookup.candidates.end())
            continue;
        lookup.candidates.push_back(jid.server());
    }
    // Every candidate starts as not answered; the lookup ends when no -1 is left.
    lookup.verdicts.assign(lookup.candidates.size(), -1);
    if (lookup.candidates.empty()) {
        finishLookup(asked.subject);
        return;
    }
    // A copy, because the lookup's own list is cleared as soon as the lookup is finished.
    const std::vector<std::string> candidates = lookup.candidates;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        client->disco()->getDiscoInfo(gloox::JID(candidates[i]), std::string(), this,
                                      track({Query::Kind::info, asked.subject, i}));
}

void XmppAccount::Impl::handleDiscoInfo(const gloox::JID&, const gloox::Disco::Info& info, int context) {
    const auto query = queries.find(context);
    if (query == queries.end()) return;
    const Query asked = query->second;
    queries.erase(query);
    if (asked.kind != Query::Kind::info) return;  // a probe that was answered: the server is there
    ServiceLookup& lookup = lookups[asked.subject];
    // An answer that comes after the lookup was settled is dropped.
    if (lookup.done || asked.index >= lookup.verdicts.size()) return;
    bool rooms = false;
    for (const gloox::Disco::Identity* identity : info.identities())
        if (identity && identity->category() == "conference" && identity->type() == "text") rooms = true;
    lookup.verdicts[asked.index] = rooms ? 1 : 0;
    // Waits for the last candidate, so the server's order decides and not which service answers
    // fastest.
    if (std::none_of(lookup.verdicts.begin(), lookup.verdicts.end(), [](int v) { return v < 0; }))
        finishLookup(asked.subject);
}

void XmppAccount::Impl::handleDiscoError(const gloox::JID&, const gloox::Error*, int context) {
    const auto query = queries.find(context);
    if (query == queries.end()) return;
    const Query asked = query->second;
    queries.erase(query);
    switch (asked.kind) {
        case Query::Kind::items:
            // Nothing is known of the domain (its server may be away for a
            // while): the waiting hear of no service, later ones ask again.
            finishLookup(asked.subject);
            // Forgets the domain, so the next caller sends the question again instead of getting
            // this empty result.
            lookups.erase(asked.subject);
            return;
        case Query::Kind::info: {
            ServiceLookup& lookup = lookups[asked.subject];
            if (lookup.done || asked.index >= lookup.verdicts.size()) return;
            // An unreachable candidate counts as no room service, so it cannot hold up the others.
            lookup.verdicts[asked.index] = 0;
            if (std::none_of(lookup.verdicts.begin(), lookup.verdicts.end(), [](int v) { return v < 0; }))
                finishLookup(asked.subject);
            return;
        }
        case Query::Kind::probe:
            // Every server answers for itself; an error is its own server
            // saying it could not reach the friend's.
            invitationFailed(asked.subject, kOnlineInviteUnreachableText);
            return;
        // Answers about membership come through handleIqID instead.
        case Query::Kind::member:
            return;
    }
}

void XmppAccount::Impl::handleIqID(const gloox::IQ& iq, int context) {
    const auto query = queries.find(context);
    if (query == queries.end()) return;
    const Query asked = query->second;
    queries.erase(query);
    // The room would not make the friend a member: the invitation cannot
    // let them in.
    if (asked.kind == Query::Kind::member && iq.subtype() == gloox::IQ::Error)
        invitationFailed(asked.subject, kOnlineInviteRefusedText);
}

void XmppAccount::Impl::invitationFailed(const std::string& who, std::string_view text) {
    // The text is copied into the job, since the view is not sure to be valid once this call has
    // returned.
    toMain([who, text = std::string(text)](XmppAccount& account) {
        if (const auto handler = account.onInvitationFailed) handler(who, text);
    });
}

void XmppAccount::Impl::handleVCard(const gloox::JID& jid, const gloox::VCard* vcard) {
    const std::string who = jid.bare();
    std::vector<PhotoReady> waiting;
    // The request is closed before the picture is looked at. If the picture is missing, empty or
    // too large, the waiting hear nothing and a later loadPhoto asks again.
    if (const auto it = photoRequests.find(who); it != photoRequests.end()) {
        waiting = std::move(it->second);
        photoRequests.erase(it);
    }
    if (!vcard) return;
    const std::string& bytes = vcard->photo().binval;
    if (bytes.empty() || bytes.size() > kOnlinePhotoLimit) return;
    if (!waiting.empty()) {
        // All who asked for this friend get the same bytes, in one job.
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
    // The roster arrives whole, so the set is rebuilt rather than added to.
    friends.clear();
    for (const auto& [address, item] : roster) {
        if (!item) continue;
        const gloox::SubscriptionType s = item->subscription();
        // Kept are contacts whose presence this account receives: both ways, one way, or one way
        // with their own request still open. Someone who merely follows this account is no friend
        // here.
        if (s == gloox::S10nBoth || s == gloox::S10nTo || s == gloox::S10nToIn) friends.insert(gloox::JID(address).bare());
    }
    toMain([list = std::vector<std::string>(friends.begin(), friends.end())](XmppAccount& account) {
        if (const auto handler = account.onFriends) handler(list);
    });
}

std::shared_ptr<XmppAccount> XmppAccount::make(XmppSettings settings) {
    // The weak owner can be set only once a shared pointer exists, and it must be set before
    // connect, as toMain copies it from the platform thread.
    std::shared_ptr<XmppAccount> account(new XmppAccount());
    account->impl_ = std::make_unique<Impl>(std::move(settings));
    account->impl_->owner = account;
    return account;
}

XmppAccount::XmppAccount() = default;

XmppAccount::~XmppAccount() { close(); }

void XmppAccount::connect() {
    // A thread that was started and not yet joined blocks a second start, even when its connection
    // has already failed.
    if (impl_->thread.joinable()) return;
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

void XmppAccount::drop() {
    impl_->post([impl = impl_.get()] {
        // The socket is shut as a broken network would: no end of stream.
        if (!impl->client) return;
        // Only a TCP connection has a socket to shut. The client is not told, so the next recv
        // finds the break and the loss is reported as a real one would be.
        if (auto* tcp = dynamic_cast<gloox::ConnectionTCPBase*>(impl->client->connectionImpl()))
            if (tcp->socket() >= 0) ::shutdown(tcp->socket(), SHUT_RDWR);
    });
}

// Waits until run has said its goodbyes, so it must not be called on the platform thread, which
// would wait for itself. A second call does nothing.
void XmppAccount::close() {
    if (!impl_ || !impl_->thread.joinable()) return;
    impl_->stopping = true;
    impl_->thread.join();
}

const std::string& XmppAccount::address() const { return impl_->settings.address; }

// Zero until a hosted room's form has told the limit; readable from any thread.
int XmppAccount::roomLimit() const { return impl_->roomLimit; }

void XmppAccount::hostMatch(MatchReady ready) {
    // The address stays empty until the room service is known, and is set just before joining.
    auto match = std::make_shared<XmppMatch>(*impl_, std::string(), true, std::move(ready));
    impl_->post([impl = impl_.get(), match] {
        if (!impl->client) return;
        impl->withRoomService([impl, match](const std::string& service) {
            // Checked again, since this job may have waited and runs later than the check above.
            if (!impl->client) return;
            if (service.empty()) {
                match->refuse(kOnlineNoRoomServiceText);
                return;
            }
            match->setRoomAddress(randomRoomName() + "@" + service);
            // Listed before joining, so a failure during the entry reaches this match as well.
            impl->matches.push_back(match);
            // The account's address serves as the nick.
            match->join(*impl->client, impl->settings.address);
        });
    });
}

void XmppAccount::invite(const std::shared_ptr<OnlineMatch>& match, const std::string& friendAddress,
                         const std::string& text) {
    // A match of another kind is ignored.
    auto room = std::dynamic_pointer_cast<XmppMatch>(match);
    if (!room) return;
    impl_->post([impl = impl_.get(), room, friendAddress, text] {
        gloox::MUCRoom* r = room->room();
        if (!r || !impl->client) return;
        const gloox::JID who(friendAddress);
        // A person's address needs a name before the @; a bare domain is refused at once and never
        // reaches the room.
        if (!who || who.username().empty()) {
            impl->invitationFailed(friendAddress, kOnlineInviteRefusedText);
            return;
        }
        // Members-only: the friend becomes a member, then is invited.
        changeAffiliation(*impl->client, room->roomAddress(), who.bare(), "member", impl,
                          impl->track({Impl::Query::Kind::member, who.bare()}));
        // Sent after the membership request, which the room handles first; in a members-only room
        // an invited friend who is no member could not enter.
        r->invite(who, text);
        // The room drops a bounce from a server it cannot reach; asking
        // that server directly brings the error back here.
        if (who.server() != gloox::JID(impl->settings.address).server())
            impl->client->disco()->getDiscoInfo(gloox::JID(who.server()), std::string(), impl,
                                                impl->track({Impl::Query::Kind::probe, who.bare()}));
    });
}

void XmppAccount::withdraw(const std::shared_ptr<OnlineMatch>& match, const std::string& friendAddress) {
    auto room = std::dynamic_pointer_cast<XmppMatch>(match);
    if (!room) return;
    impl_->post([impl = impl_.get(), room, friendAddress] {
        const gloox::JID who(friendAddress);
        if (!room->room() || !impl->client || !who) return;
        // Taking the membership away closes the members-only room to the friend again, even if
        // they still hold the invitation. No answer is awaited.
        changeAffiliation(*impl->client, room->roomAddress(), who.bare(), "none");
    });
}

void XmppAccount::accept(const OnlineInvitation& invitation, MatchReady ready) {
    auto match = std::make_shared<XmppMatch>(*impl_, invitation.room, false, std::move(ready));
    impl_->post([impl = impl_.get(), match, inviter = invitation.from] {
        if (!impl->client) return;
        // Only a room of a trusted service vouches for its occupants' real
        // addresses; anywhere else anyone could claim to be anyone. Trusted
        // are this account's room service and the inviting friend's
        // server's.
        impl->withRoomService([impl, match, inviter](const std::string&) {
            const gloox::JID room(match->roomAddress());
            const gloox::JID from(inviter);
            // The invitation is checked anew: it must name a room, not an occupant, and an inviter
            // whose server can be asked.
            if (!impl->client || !isRoomAddress(room) || !from || from.server().empty()) {
                match->refuse(kOnlineRoomFailedText);
                return;
            }
            // Shared by both paths below, the service already trusted and the one confirmed by the
            // lookup.
            const auto join = [impl, match] {
                if (!impl->client) return;
                impl->matches.push_back(match);
                match->join(*impl->client, impl->settings.address);
            };
            if (impl->trustedServices.contains(room.server())) {
                join();
                return;
            }
            const std::string service = room.server();
            impl->findRoomService(from.server(), [impl, match, service, join](const std::string& found) {
                // If the inviter's server names another room service or none, the match is refused
                // before anything is sent to the room.
                if (found.empty() || found != service) {
                    match->refuse(kOnlineRoomFailedText);
                    return;
                }
                impl->trustedServices.insert(service);
                join();
            });
        });
    });
}

void XmppAccount::loadPhoto(const std::string& friendAddress, PhotoReady done) {
    // Declared mutable so that the callback can be moved out of the command.
    impl_->post([impl = impl_.get(), who = gloox::JID(friendAddress).bare(), done = std::move(done)]() mutable {
        // Only the pictures of friends are asked for, one request per friend.
        if (!impl->client || !impl->vcards || !impl->friends.contains(who)) return;
        auto& waiting = impl->photoRequests[who];
        waiting.push_back(std::move(done));
        // Later requests for the same friend join the list and share the answer to the first.
        if (waiting.size() == 1) impl->vcards->fetchVCard(gloox::JID(who), impl);
    });
}

void XmppAccount::decline(const OnlineInvitation& invitation, const std::string& reason) {
    impl_->post([impl = impl_.get(), invitation, reason] {
        if (!impl->client) return;
        // gloox returns a new message that the caller owns. It goes to the room without joining
        // it, and the room passes it on to the inviter.
        std::unique_ptr<gloox::Message> message(
            gloox::MUCRoom::declineInvitation(gloox::JID(invitation.room), gloox::JID(invitation.from), reason));
        if (message) impl->client->send(*message);
    });
}

}  // namespace zv
