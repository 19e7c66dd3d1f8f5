/*
 * Runs a gloox client on a worker thread while the test's thread exchanges text with it through
 * two containers under one mutex. Once the worker is started it alone calls the client: send()
 * queues text for its loop, and waitFor() polls what handleLog() has kept. roundTrip() builds on
 * both.
 */
#include "StrangerClient.h"

#include "platform/XmppTls.h"

#include <gloox/client.h>
#include <gloox/connectionlistener.h>
#include <gloox/loghandler.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

// The client with its raw send open to the test.
struct StrangerRawClient final : gloox::Client {
    using gloox::Client::Client;
    void sendText(const std::string& xml) { gloox::ClientBase::send(xml); }
};

// The worker holds a plain pointer to this object, so the destructor joins the thread before
// anything here goes. The mutex guards outgoing, incoming and nextId.
struct StrangerClient::Impl final : gloox::ConnectionListener, gloox::LogHandler {
    std::unique_ptr<StrangerRawClient> client;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<int> state{0};  // 0 connecting, 1 up, -1 failed
    mutable std::mutex mutex;
    std::deque<std::string> outgoing;
    std::vector<std::string> incoming;
    int nextId = 0;

    void onConnect() override { state = 1; }
    // A session that was up keeps state 1 when it drops, so -1 means it did not come up.
    void onDisconnect(gloox::ConnectionError) override {
        if (state != 1) state = -1;
    }
    bool onTLSConnect(const gloox::CertInfo& info) override { return info.status == gloox::CertOk && info.chain; }
    void handleLog(gloox::LogLevel, gloox::LogArea area, const std::string& message) override {
        if (area != gloox::LogAreaXmlIncoming) return;
        std::lock_guard lock(mutex);
        incoming.push_back(message);
    }
};

StrangerClient::StrangerClient(const std::string& address, const std::string& password, const std::string& resource,
                               const std::string& host, int port, const std::string& authority)
    : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    impl->client = std::make_unique<StrangerRawClient>(gloox::JID(address + "/" + resource), password, port);
    impl->client->setServer(host);
    impl->client->setTls(gloox::TLSRequired);
    impl->client->setEncryptionImpl(zv::makeCheckedTls(impl->client.get(), host, {authority}).release());
    impl->client->registerConnectionListener(impl);
    impl->client->logInstance().registerLogHandler(gloox::LogLevelDebug, gloox::LogAreaXmlIncoming, impl);
    impl->thread = std::thread([impl] {
        // connect(false) returns without waiting for the session; the recv() calls below carry the
        // login on and run the callbacks on this thread.
        if (!impl->client->connect(false)) {
            impl->state = -1;
            return;
        }
        while (!impl->stopping) {
            if (impl->state == 1) {
                std::deque<std::string> batch;
                {
                    // The queue is swapped out under the lock so that the sending itself does not
                    // hold up the test's thread.
                    std::lock_guard lock(impl->mutex);
                    batch.swap(impl->outgoing);
                }
                for (const std::string& xml : batch) impl->client->sendText(xml);
            }
            // The timeout is in microseconds: queued text and the stopping flag wait about 20 ms
            // while nothing arrives.
            if (impl->client->recv(20000) != gloox::ConnNoError) {
                if (impl->state != 1) impl->state = -1;
                break;
            }
        }
        impl->client->disconnect();
    });
}

StrangerClient::~StrangerClient() {
    impl_->stopping = true;
    if (impl_->thread.joinable()) impl_->thread.join();
}

bool StrangerClient::waitConnected(std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (impl_->state == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return impl_->state == 1;
}

void StrangerClient::send(const std::string& xml) {
    std::lock_guard lock(impl_->mutex);
    impl_->outgoing.push_back(xml);
}

std::vector<std::string> StrangerClient::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->incoming;
}

// The parts must all be in one stanza, and stanzas from before the call count too, so the parts
// should fit nothing but the answer awaited.
bool StrangerClient::waitFor(const std::vector<std::string>& parts, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        for (const std::string& stanza : received()) {
            bool all = true;
            for (const std::string& part : parts) all = all && stanza.find(part) != std::string::npos;
            if (all) return true;
        }
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool StrangerClient::roundTrip(const std::string& to) {
    std::string id;
    {
        // The lock ends with this block because send() takes the same mutex, which a thread cannot
        // take twice.
        std::lock_guard lock(impl_->mutex);
        // The ending keeps ids apart in a substring search: "stranger-1" would be found in
        // "stranger-10", but "stranger-1-trip" is not found in "stranger-10-trip".
        id = "stranger-" + std::to_string(++impl_->nextId) + "-trip";
    }
    send("<iq type='get' id='" + id + "' to='" + to + "'><query xmlns='http://jabber.org/protocol/disco#info'/></iq>");
    return waitFor({"<iq", id});
}
