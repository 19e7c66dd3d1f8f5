/*
 * Passes table messages between a host and one online match. Outgoing messages are encoded and
 * addressed through `players_`, the map from peer string to player; incoming bytes are decoded on
 * the calling thread. What the match reports goes on through `report`, whose jobs run from the
 * scheduler and, once `make` has returned, are the only code that changes the map.
 */
#include "net/GameCenterLink.h"

#include "platform/base/Text.h"

#include <QThread>

#include <utility>

namespace zv {

// The map is filled before `setDelegate`, since reports may arrive from then on. The delegate is
// not set in the constructor because a shared pointer to the link must exist first. Call this on
// the main thread: the constructor's QObject belongs to the thread that creates it, and `report`
// posts there.
std::shared_ptr<GameCenterLink> GameCenterLink::make(std::shared_ptr<OnlineMatch> match, Scheduler& scheduler) {
    std::shared_ptr<GameCenterLink> link(new GameCenterLink(std::move(match), scheduler));
    for (const OnlinePlayer& player : link->match_->players()) link->players_[player.gamePlayerID] = player;
    link->match_->setDelegate(link);
    return link;
}

GameCenterLink::GameCenterLink(std::shared_ptr<OnlineMatch> match, Scheduler& scheduler)
    : match_(std::move(match)), scheduler_(scheduler), mainThread_(std::make_unique<QObject>()) {}

GameCenterLink::~GameCenterLink() = default;

void GameCenterLink::send(const NetMessage& message, const std::string& peer) {
    const std::optional<std::string> bytes = encodeNetMessage(message);
    if (!bytes) return;
    const auto found = players_.find(peer);
    if (found == players_.end()) return;
    std::string error;
    (void)match_->send(*bytes, {found->second}, &error);
}

void GameCenterLink::disconnect() { match_->disconnect(); }

void GameCenterLink::report(std::function<void(GameCenterLink&)> job) {
    // The job keeps the link alive until it has run.
    auto self = shared_from_this();
    // On the main thread the job still goes through the scheduler, so both paths end in the same
    // `detach(0)`.
    if (QThread::currentThread() == mainThread_->thread()) {
        scheduler_.detach(0, [self = std::move(self), job = std::move(job)] { job(*self); });
        return;
    }
    QMetaObject::invokeMethod(
        mainThread_.get(),
        [self, job = std::move(job)]() mutable {
            self->scheduler_.detach(0, [self, job = std::move(job)] { job(*self); });
        },
        Qt::QueuedConnection);
}

void GameCenterLink::matchReceived(const std::string& bytes, const OnlinePlayer& from) {
    std::optional<NetMessage> message = decodeNetMessage(bytes);
    if (!message) {
        countUndecodableMessage();
        return;
    }
    report([peer = from.gamePlayerID, message = std::move(*message)](GameCenterLink& link) {
        if (const auto handler = link.onMessage) handler(peer, message);
    });
}

void GameCenterLink::matchPlayerChanged(const OnlinePlayer& player, OnlineConnectionState state) {
    report([player, state](GameCenterLink& link) {
        if (state == OnlineConnectionState::connected) {
            // Stored before the callback runs, so the handler can already `send` to this peer.
            link.players_[player.gamePlayerID] = player;
            if (const auto handler = link.onPeerConnected) handler(player.gamePlayerID);
        } else if (state == OnlineConnectionState::disconnected) {
            if (const auto handler = link.onPeerDisconnected) handler(player.gamePlayerID);
        }
    });
}

void GameCenterLink::matchFailed(const std::string&) {
    report([](GameCenterLink& link) {
        if (const auto handler = link.onProblem) handler(tr(kOnlineConnectionFailedText));
        // A callback may change the map; report the players known now.
        std::vector<std::string> known;
        // Includes players reported as disconnected earlier, since their entries stay, so a
        // handler may hear of the same peer twice.
        for (const auto& entry : link.players_) known.push_back(entry.first);
        for (const std::string& peer : known)
            if (const auto handler = link.onPeerDisconnected) handler(peer);
    });
}

}  // namespace zv
