/*
 * Sorts the host's messages for a guest: lobby news is stored with its arrival time, and prompts,
 * notices, results and the end of the game go to the table. The table is made once, by a State or
 * by a Started that follows a lobby; seat messages that come before it are dropped.
 */
#include "holdem/session/GuestLobby.h"

#include <utility>

namespace zv {

GuestLobby::GuestLobby(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
                       RemoteTableServices services, QObject* parent)
    : GuestDoor(std::move(link), std::move(hostID), std::move(name), spectate,
                services.scheduler ? *services.scheduler : Scheduler::shared(), parent),
      services_(services) {
    // Gives the screen a sensible start time before the first lobby arrives.
    lobbyReceivedAt_ = scheduler().now();
}

GuestLobby::~GuestLobby() = default;

Scheduler& GuestLobby::scheduler() const {
    return services_.scheduler ? *services_.scheduler : Scheduler::shared();
}

void GuestLobby::hostMessage(const NetMessage& message) {
    if (const auto* lobby = message.as<net::Lobby>()) {
        stopRetrying();  // answered
        lobby_ = lobby->info;
        lobbyReceivedAt_ = scheduler().now();
        emit lobbyChanged();
    } else if (const auto* rejected = message.as<net::Rejected>()) {
        setClosedReason(localizedNetReason(rejected->reason));
    } else if (const auto* state = message.as<net::State>()) {
        // A state carries its own mode, so a guest who saw neither a lobby nor Started still gets
        // a table.
        if (!table_) makeTable(state->state.mode);
        table_->recordResults(state->state);
    } else if (message.is<net::Started>()) {
        // Without a lobby the mode is unknown; the next State makes the table then.
        if (!table_ && lobby_) makeTable(lobby_->mode);
    } else if (const auto* closed = message.as<net::HostClosed>()) {
        setClosedReason(localizedNetReason(closed->reason));
        if (table_) table_->setEndedReason(closedReason(), false);
    } else if (const auto* ask = message.as<net::SeatAsk>()) {
        if (table_) table_->setSeatPrompt(ask->name);
    } else if (const auto* declined = message.as<net::SeatDeclined>()) {
        if (table_) table_->setSeatNotice(localizedNetReason(declined->reason));
    }
}

void GuestLobby::makeTable(const GameMode& mode) {
    stopRetrying();  // answered
    table_ = std::make_unique<RemoteTable>(link_, hostID(), name(), mode, services_);
    emit tableChanged();
}

void GuestLobby::hostLost() {
    if (table_) table_->setEndedReason(closedReason(), true);
}

}  // namespace zv
