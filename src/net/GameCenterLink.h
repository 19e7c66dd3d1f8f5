#pragma once
// The link of an online table: carries the table protocol over one online
// match (an XMPP multi-user room, platform/OnlineMatch.h). Peers are named by
// the players' game-player identifiers (their real bare addresses). An online
// table is never advertised, so opening, closing and re-announcing do nothing.
//
// The match reports on its own thread; only decoding and counting
// undecodable packets happen there. Every report then becomes one job on the
// main thread, in arrival order, that holds the link until it has run and
// calls the callback installed at that moment (Links.h). `players` only
// grows: the players listed when the link was made and every player later
// reported connected; a disconnected player keeps its entry.

#include "net/Links.h"
#include "platform/OnlineMatch.h"
#include "platform/Scheduler.h"
#include "platform/base/Text.h"

#include <QObject>

#include <map>
#include <memory>
#include <string>

namespace zv {

class GameCenterLink final : public HostLink,
                             public OnlineMatchDelegate,
                             public std::enable_shared_from_this<GameCenterLink> {
public:
    static std::shared_ptr<GameCenterLink> make(std::shared_ptr<OnlineMatch> match,
                                                Scheduler& scheduler = Scheduler::shared());
    ~GameCenterLink() override;

    void send(const NetMessage& message, const std::string& peer) override;
    // Disconnects the match; the callbacks and players stay.
    void disconnect() override;
    void setOpen(bool, const std::map<std::string, std::string>&) override {}
    void refreshAdvertising() override {}

    const std::map<std::string, OnlinePlayer>& players() const { return players_; }
    const std::shared_ptr<OnlineMatch>& match() const { return match_; }

    // OnlineMatchDelegate, on any thread.
    void matchReceived(const std::string& bytes, const OnlinePlayer& from) override;
    void matchPlayerChanged(const OnlinePlayer& player, OnlineConnectionState state) override;
    void matchFailed(const std::string& reason) override;

private:
    GameCenterLink(std::shared_ptr<OnlineMatch> match, Scheduler& scheduler);
    void report(std::function<void(GameCenterLink&)> job);

    std::shared_ptr<OnlineMatch> match_;
    Scheduler& scheduler_;
    std::map<std::string, OnlinePlayer> players_;
    // Lives on the main thread; reports from other threads are posted to it.
    std::unique_ptr<QObject> mainThread_;
};

// The problem text of a failed match, in English (the key of its translation).
inline constexpr std::string_view kOnlineConnectionFailedText =
    englishText("The connection to the online account failed.");

}  // namespace zv
