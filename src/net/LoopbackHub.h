#pragma once
// An in-process hub whose ends are links, so a host and its guests can run
// together in one process (tests, and the sessions' own checks). Every
// message goes through the wire format: it is encoded and decoded again, and
// a failure is counted like an undecodable packet. Deliveries and departures
// are main-thread jobs on the scheduler, in the order they were made.

#include "net/Links.h"
#include "platform/Scheduler.h"

#include <map>
#include <memory>
#include <string>

namespace zv {

class LoopbackHub : public std::enable_shared_from_this<LoopbackHub> {
public:
    class Link;

    static std::shared_ptr<LoopbackHub> make(Scheduler& scheduler = Scheduler::shared());

    // A new end with this id, or nothing when a live end already has it.
    // addHost makes the hub's host end; it gives nothing while another live
    // host end exists. Every departure is reported to the host end, and the
    // host's own departure to every remaining end.
    std::shared_ptr<Link> addHost(const std::string& id);
    std::shared_ptr<Link> addGuest(const std::string& id);

    // Live ends by id.
    std::shared_ptr<Link> link(const std::string& id) const;
    std::shared_ptr<Link> hostLink() const { return host_.lock(); }
    std::size_t liveCount() const { return links_.size(); }

    class Link : public HostLink, public std::enable_shared_from_this<Link> {
    public:
        Link(std::string id, std::weak_ptr<LoopbackHub> hub, Scheduler& scheduler);

        const std::string& id() const { return id_; }
        bool alive() const { return alive_; }

        void send(const NetMessage& message, const std::string& peer) override;
        void disconnect() override;
        // A loopback end is never advertised.
        void setOpen(bool, const std::map<std::string, std::string>&) override {}
        void refreshAdvertising() override {}

        // Delivers raw bytes to the end `peer` as if they had arrived over a
        // wire (undecodable bytes are counted and dropped). For tests of
        // hostile peers.
        void sendRaw(const std::string& bytes, const std::string& peer);

    private:
        std::string id_;
        std::weak_ptr<LoopbackHub> hub_;
        Scheduler& scheduler_;
        bool alive_ = true;
    };

private:
    explicit LoopbackHub(Scheduler& scheduler) : scheduler_(scheduler) {}
    std::shared_ptr<Link> add(const std::string& id, bool asHost);

    Scheduler& scheduler_;
    std::map<std::string, std::shared_ptr<Link>> links_;
    std::weak_ptr<Link> host_;
    friend class Link;
};

}  // namespace zv
