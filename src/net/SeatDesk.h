#pragma once
// The host's desk for seat hand-over requests. A watcher (or, at a poker
// table, the host's own user) asks for a seat: a computer player's seat is
// handed over at once, a seat nobody can give up is refused, and otherwise the
// holder is asked and has 25 seconds to answer. The desk knows nothing of
// seats or links: its owner tells it who holds a seat, carries its messages
// and performs the hand-over. Main thread only.

#include "net/wire/NetMessage.h"
#include "platform/Scheduler.h"
#include "platform/base/Text.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

// Who holds a seat that is asked for.
struct SeatHolder {
    enum class Kind { guest, bot, host, none };
    Kind kind = Kind::none;
    std::string peer;  // for `guest`

    static SeatHolder guest(std::string peer) { return {Kind::guest, std::move(peer)}; }
    static SeatHolder bot() { return {Kind::bot, {}}; }
    static SeatHolder host() { return {Kind::host, {}}; }
    static SeatHolder none() { return {Kind::none, {}}; }

    friend bool operator==(const SeatHolder& a, const SeatHolder& b) {
        return a.kind == b.kind && (a.kind != Kind::guest || a.peer == b.peer);
    }
};

// The requester id of the host's own user.
inline constexpr std::string_view kLocalRequester = "local";

inline constexpr double kSeatAnswerSeconds = 25;

inline constexpr std::string_view kSeatNotAvailable = englishText("That seat is not available.");
inline constexpr std::string_view kSeatHolderBusy = englishText("That player has another request to answer.");
inline constexpr std::string_view kSeatNoAnswer = englishText("No answer. The seat stays as it is.");
inline constexpr std::string_view kSeatKept = englishText("The player wants to keep the seat.");

class SeatDesk {
public:
    struct Request {
        std::string requester;  // a guest's peer string, or "local"
        std::string requesterName;
        std::int64_t seat = 0;
        SeatHolder holder;
        friend bool operator==(const Request&, const Request&) = default;
    };

    explicit SeatDesk(Scheduler& scheduler = Scheduler::shared()) : scheduler_(scheduler) {}
    SeatDesk(const SeatDesk&) = delete;
    SeatDesk& operator=(const SeatDesk&) = delete;

    // Installed by the owner.
    std::function<SeatHolder(std::int64_t seat)> holderOf;
    std::function<void(const NetMessage& message, const std::string& peer)> send;
    std::function<void(const Request& request)> perform;
    std::function<void()> onHostPromptChange;

    const std::optional<Request>& hostPrompt() const { return hostPrompt_; }
    // Writing the prompt from outside also reports the change.
    void setHostPrompt(std::optional<Request> prompt);
    const std::vector<Request>& open() const { return open_; }
    // Whether an answer timer runs under this key ("host" or a peer string).
    bool hasTimer(const std::string& key) const;

    // An empty requester is ignored.
    void request(const std::string& requester, const std::string& requesterName, std::int64_t seat);
    void hostAnswered(bool accept);
    void holderAnswered(const std::string& peer, bool accept);
    // Forgets one request without telling anybody.
    void close(const Request& request);
    // A peer left: its requests, and those aimed at it, are closed silently.
    void dropPeer(const std::string& peer);

private:
    static std::string keyOf(const SeatHolder& holder);
    void decline(const Request& request, std::string_view reason);
    void expire(const Request& request);
    void answered(std::optional<Request> taken, bool accept);

    Scheduler& scheduler_;
    std::optional<Request> hostPrompt_;
    std::vector<Request> open_;
    std::map<std::string, Task> timers_;
};

}  // namespace zv
