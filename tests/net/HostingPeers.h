#pragma once
// The other ends of a hosted table in tests over the loopback hub: a host
// link that writes down what the host announces, and a raw peer that speaks
// the wire protocol by hand and keeps everything the host sends it.

#include "net/LoopbackHub.h"
#include "net/wire/NetMessage.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zv::testing {

// A host link over a loopback end that keeps every announcement.
class RecordingHostLink : public HostLink {
public:
    explicit RecordingHostLink(std::shared_ptr<LoopbackHub::Link> end) : end_(std::move(end)) {
        end_->onMessage = [this](const std::string& peer, const NetMessage& message) {
            const auto handler = onMessage;
            if (handler) handler(peer, message);
        };
        end_->onPeerDisconnected = [this](const std::string& peer) {
            const auto handler = onPeerDisconnected;
            if (handler) handler(peer);
        };
    }
    ~RecordingHostLink() override {
        end_->onMessage = nullptr;
        end_->onPeerDisconnected = nullptr;
    }

    void send(const NetMessage& message, const std::string& peer) override { end_->send(message, peer); }
    void disconnect() override {
        ++disconnects;
        end_->disconnect();
    }
    void setOpen(bool open, const std::map<std::string, std::string>& info) override {
        announced.emplace_back(open, info);
    }
    void refreshAdvertising() override { ++refreshes; }

    LoopbackHub::Link& end() { return *end_; }

    std::vector<std::pair<bool, std::map<std::string, std::string>>> announced;
    int refreshes = 0;
    int disconnects = 0;

private:
    std::shared_ptr<LoopbackHub::Link> end_;
};

// A peer that speaks the protocol by hand.
struct RawPeer {
    std::shared_ptr<LoopbackHub::Link> link;
    std::vector<NetMessage> heard;

    void say(const NetMessage& message) const { link->send(message, "host"); }
    void join(const std::string& name) const {
        say(NetMessage{net::Version{kProtocolVersion}});
        say(NetMessage{net::Hello{name}});
    }
    void watch(const std::string& name) const {
        say(NetMessage{net::Version{kProtocolVersion}});
        say(NetMessage{net::Spectate{name}});
    }
    template <class Case>
    std::vector<Case> heardOf() const {
        std::vector<Case> found;
        for (const NetMessage& message : heard)
            if (const auto* c = message.as<Case>()) found.push_back(*c);
        return found;
    }
    std::vector<std::string> reasons() const {
        std::vector<std::string> found;
        for (const NetMessage& message : heard) {
            if (const auto* r = message.as<net::Rejected>()) found.push_back(r->reason);
            if (const auto* c = message.as<net::HostClosed>()) found.push_back(c->reason);
            if (const auto* d = message.as<net::SeatDeclined>()) found.push_back(d->reason);
        }
        return found;
    }
};

// A raw peer on a new end `id` of the hub, kept in `peers` under its id.
inline RawPeer& addRawPeer(std::map<std::string, RawPeer>& peers, LoopbackHub& hub, const std::string& id) {
    RawPeer& peer = peers[id];
    peer.link = hub.addGuest(id);
    peer.heard.clear();
    if (peer.link) {
        peer.link->onMessage = [&peer](const std::string&, const NetMessage& message) {
            peer.heard.push_back(message);
        };
    }
    return peer;
}

}  // namespace zv::testing
