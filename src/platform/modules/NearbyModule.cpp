// The nearby module: DNS-SD through the Avahi client library, loaded by the
// program when nearby tables are first used (Modules.h).

#include "platform/Dnssd.h"
#include "platform/ModuleApi.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>
#include <avahi-common/timeval.h>
#include <avahi-common/watch.h>

#include <map>
#include <set>

// The Avahi main-loop abstraction over the Qt event loop: watches are socket
// notifiers, timeouts single-shot timers. Freed objects stop at once; their
// Qt objects are deleted later, as a watch or timeout is often freed from
// inside its own callback.
struct AvahiWatch {
    // Borrowed from Avahi: watchFree stops watching the descriptor but does not close it.
    int fd = -1;
    AvahiWatchEvent events = AvahiWatchEvent(0);
    // What the latest callback was called for, as opposed to `events`, which is what Avahi asked
    // to watch.
    AvahiWatchEvent lastEvent = AvahiWatchEvent(0);
    AvahiWatchCallback callback = nullptr;
    void* userdata = nullptr;
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
};

struct AvahiTimeout {
    AvahiTimeoutCallback callback = nullptr;
    void* userdata = nullptr;
    // Owned by this struct without a Qt parent, and released by timeoutFree.
    QTimer* timer = nullptr;
};

namespace zv {

namespace {

// Records the event first, because Avahi may ask for it through watchGetEvents during the
// callback. Nothing may touch the watch after the call.
void fire(AvahiWatch* watch, AvahiWatchEvent event) {
    watch->lastEvent = event;
    watch->callback(watch, watch->fd, event, watch->userdata);  // may free the watch
}

void updateWatch(AvahiWatch* watch, AvahiWatchEvent events) {
    watch->events = events;
    watch->read->setEnabled((events & AVAHI_WATCH_IN) != 0);
    watch->write->setEnabled((events & AVAHI_WATCH_OUT) != 0);
}

// Creates one notifier for each direction. They live in the calling thread, so Avahi's callbacks
// arrive on that thread's event loop.
AvahiWatch* watchNew(const AvahiPoll*, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void* userdata) {
    auto* watch = new AvahiWatch;
    watch->fd = fd;
    watch->callback = callback;
    watch->userdata = userdata;
    watch->read = new QSocketNotifier(fd, QSocketNotifier::Read);
    watch->write = new QSocketNotifier(fd, QSocketNotifier::Write);
    QObject::connect(watch->read, &QSocketNotifier::activated, [watch] { fire(watch, AVAHI_WATCH_IN); });
    QObject::connect(watch->write, &QSocketNotifier::activated, [watch] { fire(watch, AVAHI_WATCH_OUT); });
    // A new notifier starts enabled; without this the write notifier would keep firing on a
    // writable socket that Avahi has nothing to send on.
    updateWatch(watch, events);
    return watch;
}

void watchUpdate(AvahiWatch* watch, AvahiWatchEvent events) { updateWatch(watch, events); }

AvahiWatchEvent watchGetEvents(AvahiWatch* watch) { return watch->lastEvent; }

// The notifiers outlive the struct until the event loop deletes them, so their connections, which
// capture the watch pointer, must be cut before it is deleted.
void watchFree(AvahiWatch* watch) {
    for (QSocketNotifier* notifier : {watch->read, watch->write}) {
        notifier->setEnabled(false);
        QObject::disconnect(notifier, nullptr, nullptr, nullptr);
        notifier->deleteLater();
    }
    delete watch;
}

// Sets the timer to the absolute time `when`, replacing any earlier setting; null leaves it off.
void armTimeout(AvahiTimeout* timeout, const struct timeval* when) {
    timeout->timer->stop();
    if (!when) return;
    const AvahiUsec wait = -avahi_age(when);  // microseconds from now
    // Rounds up to whole milliseconds so that the timer is not set short: 1500 microseconds become
    // 2 ms. A time already past gives 0, which fires on the next pass of the event loop.
    timeout->timer->start(wait > 0 ? static_cast<int>((wait + 999) / 1000) : 0);
}

AvahiTimeout* timeoutNew(const AvahiPoll*, const struct timeval* when, AvahiTimeoutCallback callback, void* userdata) {
    auto* timeout = new AvahiTimeout;
    timeout->callback = callback;
    timeout->userdata = userdata;
    timeout->timer = new QTimer;
    timeout->timer->setSingleShot(true);
    QObject::connect(timeout->timer, &QTimer::timeout,
                     [timeout] { timeout->callback(timeout, timeout->userdata); });  // may free it
    armTimeout(timeout, when);
    return timeout;
}

void timeoutUpdate(AvahiTimeout* timeout, const struct timeval* when) { armTimeout(timeout, when); }

// As with watches, the connection is cut before the struct it captures goes, and the timer itself
// is deleted later.
void timeoutFree(AvahiTimeout* timeout) {
    timeout->timer->stop();
    QObject::disconnect(timeout->timer, nullptr, nullptr, nullptr);
    timeout->timer->deleteLater();
    delete timeout;
}

// The table is static because clients keep using it after creation. Its first field, the user
// data, is null: the functions above need no state beyond the watch or timeout they are given.
const AvahiPoll* qtPoll() {
    static const AvahiPoll poll = {nullptr,     watchNew,   watchUpdate,   watchGetEvents,
                                   watchFree,   timeoutNew, timeoutUpdate, timeoutFree};
    return &poll;
}

// Builds a list that the caller must free with avahi_string_list_free; an empty record gives null,
// which is Avahi's empty list. Values go in with their length, so they may contain zero bytes.
AvahiStringList* txtList(const TxtRecord& txt) {
    AvahiStringList* list = nullptr;
    for (const auto& [key, value] : txt)
        list = avahi_string_list_add_pair_arbitrary(list, key.c_str(), reinterpret_cast<const uint8_t*>(value.data()),
                                                    value.size());
    return list;
}

// Copies the entries and leaves the list to its owner. A key without "=" gets an empty value, and
// of "a=1" followed by "a=2" the record keeps "1".
TxtRecord txtRecord(AvahiStringList* list) {
    TxtRecord txt;
    for (AvahiStringList* item = list; item; item = avahi_string_list_get_next(item)) {
        char* key = nullptr;
        char* value = nullptr;
        size_t size = 0;
        // Key and value are allocated by a successful call alone, so a failed entry has nothing to
        // free.
        if (avahi_string_list_get_pair(item, &key, &value, &size) != 0) continue;
        // The first of repeated keys counts, as DNS-SD says.
        if (key && !txt.count(key)) txt.emplace(key, value ? std::string(value, size) : std::string());
        avahi_free(key);
        avahi_free(value);
    }
    return txt;
}

// One client of the daemon, waiting for it while it is not running.
// `ready` runs each time the client reaches the running state, `problem`
// when it cannot (yet) work.
class Client {
public:
    std::function<void()> ready;
    std::function<void(DnssdProblem)> problem;

    // Does nothing when a client exists. AVAHI_CLIENT_NO_FAIL lets the creation succeed without a
    // running daemon; the client then waits in the connecting state. `ready` or `problem` can run
    // before this returns, so callers set their own state first.
    void open() {
        if (client_) return;
        int error = 0;
        client_ = avahi_client_new(qtPoll(), AVAHI_CLIENT_NO_FAIL, &Client::stateChanged, this, &error);
        if (!client_ && problem) problem(DnssdProblem::serviceMissing);
    }
    // Freeing the client also frees the groups, browsers and resolvers made from it, so the owner
    // must free or forget its pointers to them beforehand.
    void close() {
        if (client_) avahi_client_free(client_);
        client_ = nullptr;
    }
    AvahiClient* get() const { return client_; }
    bool running() const { return client_ && avahi_client_get_state(client_) == AVAHI_CLIENT_S_RUNNING; }
    ~Client() { close(); }

private:
    static void stateChanged(AvahiClient* client, AvahiClientState state, void* userdata) {
        auto* self = static_cast<Client*>(userdata);
        // The handlers reach the client through get() and running(), which would still see null
        // during creation.
        if (!self->client_) self->client_ = client;  // called from inside avahi_client_new
        switch (state) {
        case AVAHI_CLIENT_S_RUNNING:
            if (self->ready) self->ready();
            break;
        case AVAHI_CLIENT_CONNECTING:
            if (self->problem) self->problem(DnssdProblem::serviceMissing);
            break;
        case AVAHI_CLIENT_FAILURE:
            if (self->problem) self->problem(DnssdProblem::failed);
            break;
        // The remaining states, the host name being registered or in collision, need no action:
        // running follows once the name is settled.
        default:
            break;
        }
    }

    AvahiClient* client_ = nullptr;
};

// Announces one service and keeps it announced. The wanted service is stored in the fields, and
// add() puts it into an entry group whenever the client runs, so a restarted daemon gets the same
// service again without a new publish.
class AvahiAdvertiser final : public DnssdAdvertiser {
public:
    AvahiAdvertiser() {
        client_.ready = [this] { add(); };
        client_.problem = [this](DnssdProblem problem) {
            // The daemon went away: its groups went with it.
            group_ = nullptr;
            report(problem);
        };
    }
    // The group goes first, as closing the client would free it and leave group_ dangling.
    ~AvahiAdvertiser() override {
        withdraw();
        client_.close();
    }

    void publish(const std::string& type, const std::string& name, std::uint16_t port, const TxtRecord& txt) override {
        // Compares with the name asked for, not the one in use: after a collision "Table" may be
        // announced as "Table #2", and publishing "Table" again should then update just its TXT
        // record.
        const bool sameService = group_ && type == type_ && name == askedName_ && port == port_;
        type_ = type;
        port_ = port;
        txt_ = txt;
        // Set before the client is opened, since that may call add() at once, and add() does
        // nothing while this is false.
        wanted_ = true;
        if (sameService) {
            AvahiStringList* list = txtList(txt_);
            const int result = avahi_entry_group_update_service_txt_strlst(
                group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0), name_.c_str(), type_.c_str(),
                nullptr, list);
            avahi_string_list_free(list);
            // When the update fails, the steps below build the group anew, starting again from the
            // name asked for.
            if (result >= 0) return;
        }
        askedName_ = name;
        name_ = name;
        freeGroup();
        if (client_.get()) {
            // Returns without effect if the client exists but is not running yet; `ready` then
            // calls it later.
            add();
        } else {
            client_.open();  // adds the service once the client runs
        }
    }

    // The client stays connected, ready for the next publish.
    void withdraw() override {
        // Keeps the service from coming back when the client next reaches the running state.
        wanted_ = false;
        freeGroup();
    }

private:
    void freeGroup() {
        if (group_) avahi_entry_group_free(group_);
        group_ = nullptr;
    }

    void report(DnssdProblem problem) {
        if (onProblem) onProblem(problem);
    }

    // Announces the stored service, creating the group on first need and reusing it afterwards. It
    // is called by publish, by `ready` and by rename().
    void add() {
        if (!wanted_ || !client_.running()) return;
        if (!group_) group_ = avahi_entry_group_new(client_.get(), &AvahiAdvertiser::groupChanged, this);
        if (!group_) return report(DnssdProblem::failed);
        // The group may still hold the entry of an earlier call; adding the service a second time
        // would then collide with it.
        avahi_entry_group_reset(group_);
        AvahiStringList* list = txtList(txt_);
        int result = avahi_entry_group_add_service_strlst(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                          AvahiPublishFlags(0), name_.c_str(), type_.c_str(), nullptr,
                                                          nullptr, port_, list);
        avahi_string_list_free(list);
        // A name already taken on this host is reported here at once; one taken elsewhere on the
        // network shows up later in groupChanged. Both lead to rename().
        if (result == AVAHI_ERR_COLLISION) return rename();
        // Nothing is announced before the commit. Success here means that it has begun;
        // groupChanged reports when the service is established.
        if (result >= 0) result = avahi_entry_group_commit(group_);
        if (result < 0) report(DnssdProblem::failed);
    }

    // Takes Avahi's next name, "Table" to "Table #2" and then "Table #3", and adds the service
    // again, which can lead back here while names are taken. askedName_ stays as it was, for the
    // comparison in publish.
    void rename() {
        char* next = avahi_alternative_service_name(name_.c_str());
        if (next) name_ = next;
        avahi_free(next);
        add();
    }

    static void groupChanged(AvahiEntryGroup* group, AvahiEntryGroupState state, void* userdata) {
        auto* self = static_cast<AvahiAdvertiser*>(userdata);
        if (!self->group_) self->group_ = group;  // called from inside avahi_entry_group_new
        switch (state) {
        case AVAHI_ENTRY_GROUP_ESTABLISHED:
            // Passes on the name really in use, which may differ from the one given to publish.
            if (self->onPublished) self->onPublished(self->name_);
            break;
        case AVAHI_ENTRY_GROUP_COLLISION:
            self->rename();
            break;
        case AVAHI_ENTRY_GROUP_FAILURE:
            self->report(DnssdProblem::failed);
            break;
        default:
            break;
        }
    }

    Client client_;
    AvahiEntryGroup* group_ = nullptr;
    bool wanted_ = false;
    std::string type_;
    std::string askedName_;
    std::string name_;
    std::uint16_t port_ = 0;
    TxtRecord txt_;
};

// Finds services of one type in two steps: the browser reports names, and a resolver for each name
// reports its address, port and TXT record. resolvers_ holds what is being followed, found_ what
// has been resolved and so passed to onResolved.
class AvahiBrowser final : public DnssdBrowser {
public:
    AvahiBrowser() {
        client_.ready = [this] { browse(); };
        client_.problem = [this](DnssdProblem problem) {
            // Whatever the daemon had found is gone with it.
            dropAll();
            if (onProblem) onProblem(problem);
        };
    }
    ~AvahiBrowser() override { stop(); }

    // Starts from nothing each time: stop() closes the client, so open() below connects a new one.
    void start(const std::string& type) override {
        stop();
        type_ = type;
        wanted_ = true;
        client_.open();
        // open() may already have started the browser through `ready`; browse() then sees browser_
        // set and returns.
        if (client_.running()) browse();
    }

    // Frees everything made from the client before closing it. Services found so far are forgotten
    // without calls of onRemoved.
    void stop() override {
        wanted_ = false;
        for (auto& [service, resolver] : resolvers_) avahi_service_resolver_free(resolver);
        resolvers_.clear();
        found_.clear();
        if (browser_) avahi_service_browser_free(browser_);
        browser_ = nullptr;
        client_.close();
    }

private:
    void browse() {
        // The client can reach the running state more than once, and a second browser would report
        // every service again.
        if (!wanted_ || browser_) return;
        browser_ = avahi_service_browser_new(client_.get(), AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, type_.c_str(),
                                             nullptr, AvahiLookupFlags(0), &AvahiBrowser::browsed, this);
        if (!browser_ && onProblem) onProblem(DnssdProblem::failed);
    }

    void dropAll() {
        for (auto& [service, resolver] : resolvers_) avahi_service_resolver_free(resolver);
        resolvers_.clear();
        // Moved out before the callbacks, so a handler that starts or stops the browser does not
        // change the set being walked.
        const std::set<DnssdService> gone = std::move(found_);
        found_.clear();
        // The browser belongs to the client, which frees it.
        browser_ = nullptr;
        for (const DnssdService& service : gone)
            if (onRemoved) onRemoved(service);
    }

    // Stops following a service and reports it gone if it had been resolved; one never resolved
    // disappears silently. `service` must not refer to a key inside resolvers_ or found_, as it is
    // still used after both erasures.
    void remove(const DnssdService& service) {
        if (const auto it = resolvers_.find(service); it != resolvers_.end()) {
            avahi_service_resolver_free(it->second);
            resolvers_.erase(it);
        }
        if (found_.erase(service) && onRemoved) onRemoved(service);
    }

    static void browsed(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol, AvahiBrowserEvent event,
                        const char* name, const char* type, const char* domain, AvahiLookupResultFlags, void* userdata) {
        auto* self = static_cast<AvahiBrowser*>(userdata);
        if (event == AVAHI_BROWSER_FAILURE) {
            if (self->onProblem) self->onProblem(DnssdProblem::failed);
            return;
        }
        // Events such as "all for now" concern the browser as a whole and carry no name.
        if (!name) return;
        // Interface and protocol are part of the key, so a service seen over two interfaces, or
        // over both IPv4 and IPv6, counts as separate services.
        const DnssdService service{interface, protocol, name};
        if (event == AVAHI_BROWSER_NEW) {
            if (self->resolvers_.count(service)) return;
            // The resolver stays: it reports again when the TXT record changes.
            AvahiServiceResolver* resolver =
                avahi_service_resolver_new(self->client_.get(), interface, protocol, name, type, domain, protocol,
                                           AvahiLookupFlags(0), &AvahiBrowser::resolved, self);
            // A resolver that could not be made is not stored, so a later report of the same
            // service tries again.
            if (resolver) self->resolvers_.emplace(service, resolver);
        } else if (event == AVAHI_BROWSER_REMOVE) {
            self->remove(service);
        }
    }

    static void resolved(AvahiServiceResolver*, AvahiIfIndex interface, AvahiProtocol protocol,
                         AvahiResolverEvent event, const char* name, const char*, const char*, const char*,
                         const AvahiAddress* address, uint16_t port, AvahiStringList* txt, AvahiLookupResultFlags,
                         void* userdata) {
        auto* self = static_cast<AvahiBrowser*>(userdata);
        if (!name) return;
        const DnssdService service{interface, protocol, name};
        // A failed resolver is dropped as well, which lets the next report of the service create a
        // new one.
        if (event != AVAHI_RESOLVER_FOUND || !address) {
            self->remove(service);
            return;
        }
        char text[AVAHI_ADDRESS_STR_MAX] = {};
        avahi_address_snprint(text, sizeof text, address);
        // Has no effect for a service already found, yet onResolved runs again below: that is how
        // a changed address, port or TXT record reaches the receiver.
        self->found_.insert(service);
        if (self->onResolved) self->onResolved(DnssdResolved{service, text, port, txtRecord(txt)});
    }

    Client client_;
    AvahiServiceBrowser* browser_ = nullptr;
    bool wanted_ = false;
    std::string type_;
    std::map<DnssdService, AvahiServiceResolver*> resolvers_;
    std::set<DnssdService> found_;
};

std::unique_ptr<DnssdAdvertiser> makeAdvertiser() { return std::make_unique<AvahiAdvertiser>(); }
std::unique_ptr<DnssdBrowser> makeBrowser() { return std::make_unique<AvahiBrowser>(); }

// Static, so the header and the two factory functions stay valid while the module is loaded.
const NearbyModule table{moduleHeader<NearbyModule>(), &makeAdvertiser, &makeBrowser};

}  // namespace

}  // namespace zv

// The one exported symbol, with C-style naming for lookup by name; it gives out the header inside
// the table above.
ZVC_MODULE_EXPORT const zv::ModuleHeader* zvc_module() { return &zv::table.header; }
