#include "net/LoopbackHub.h"

#include <utility>
#include <vector>

namespace zv {

std::shared_ptr<LoopbackHub> LoopbackHub::make(Scheduler& scheduler) {
    return std::shared_ptr<LoopbackHub>(new LoopbackHub(scheduler));
}

std::shared_ptr<LoopbackHub::Link> LoopbackHub::addHost(const std::string& id) { return add(id, true); }

std::shared_ptr<LoopbackHub::Link> LoopbackHub::addGuest(const std::string& id) { return add(id, false); }

std::shared_ptr<LoopbackHub::Link> LoopbackHub::add(const std::string& id, bool asHost) {
    if (links_.count(id) != 0) return nullptr;
    if (asHost) {
        const auto host = host_.lock();
        if (host && host->alive()) return nullptr;
    }
    auto end = std::make_shared<Link>(id, weak_from_this(), scheduler_);
    links_.emplace(id, end);
    if (asHost) host_ = end;
    return end;
}

std::shared_ptr<LoopbackHub::Link> LoopbackHub::link(const std::string& id) const {
    const auto found = links_.find(id);
    return found == links_.end() ? nullptr : found->second;
}

LoopbackHub::Link::Link(std::string id, std::weak_ptr<LoopbackHub> hub, Scheduler& scheduler)
    : id_(std::move(id)), hub_(std::move(hub)), scheduler_(scheduler) {}

void LoopbackHub::Link::send(const NetMessage& message, const std::string& peer) {
    if (!alive_) return;
    const std::optional<std::string> bytes = encodeNetMessage(message);
    if (!bytes) return;  // a message that cannot be encoded is dropped unreported
    sendRaw(*bytes, peer);
}

void LoopbackHub::Link::sendRaw(const std::string& bytes, const std::string& peer) {
    if (!alive_) return;
    // The receiver always gets a copy that went through the wire format.
    std::optional<NetMessage> copy = decodeNetMessage(bytes);
    if (!copy) {
        countUndecodableMessage();
        return;
    }
    // The job keeps this end alive until it has run and holds the hub weakly.
    scheduler_.detach(0, [self = shared_from_this(), hub = hub_, peer, message = std::move(*copy)] {
        const auto liveHub = hub.lock();
        if (!liveHub) return;
        const auto target = liveHub->link(peer);
        if (!target || !target->alive_ || !target->onMessage) return;
        // A copy: the callback may replace itself while it runs.
        const PeerMessageHandler handler = target->onMessage;
        handler(self->id_, message);
    });
}

void LoopbackHub::Link::disconnect() {
    if (!alive_) return;
    alive_ = false;
    const auto liveHub = hub_.lock();
    if (!liveHub) return;
    const auto self = shared_from_this();  // the hub may hold the last reference
    liveHub->links_.erase(id_);
    scheduler_.detach(0, [self, hub = hub_] {
        const auto liveHub = hub.lock();
        if (!liveHub) return;
        const auto host = liveHub->host_.lock();
        if (!host) return;
        std::vector<std::shared_ptr<Link>> told;
        if (host.get() == self.get()) {
            for (const auto& [id, end] : liveHub->links_) told.push_back(end);
        } else {
            told.push_back(host);
        }
        for (const auto& end : told) {
            // An end that has left by now (also a host that left first)
            // hears nothing more.
            if (!end->alive_ || !end->onPeerDisconnected) continue;
            const PeerHandler handler = end->onPeerDisconnected;
            handler(self->id_);
        }
    });
}

}  // namespace zv
