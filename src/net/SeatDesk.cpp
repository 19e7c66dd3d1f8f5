#include "net/SeatDesk.h"

#include <algorithm>
#include <utility>

namespace zv {

// Every call out of the desk (send, perform, onHostPromptChange) may come back
// into the desk or even end it. So the desk finishes its own bookkeeping first,
// takes copies of the request and of the callback, and makes the call out its
// last step.

namespace {

using SendFn = std::function<void(const NetMessage&, const std::string&)>;

void sendDeclined(const SendFn& send, const std::string& requester, std::string_view reason) {
    if (!send) return;
    send(NetMessage{net::SeatDeclined{std::string(reason)}}, requester);
}

bool sameHolder(const SeatHolder& a, const SeatHolder& b) { return a == b; }

}  // namespace

std::string SeatDesk::keyOf(const SeatHolder& holder) {
    switch (holder.kind) {
        case SeatHolder::Kind::host:
            return "host";
        case SeatHolder::Kind::guest:
            return holder.peer;
        case SeatHolder::Kind::bot:
        case SeatHolder::Kind::none:
            break;
    }
    return {};
}

void SeatDesk::setHostPrompt(std::optional<Request> prompt) {
    hostPrompt_ = std::move(prompt);
    const auto report = onHostPromptChange;
    if (report) report();
}

bool SeatDesk::hasTimer(const std::string& key) const {
    const auto it = timers_.find(key);
    return it != timers_.end() && it->second.isPending();
}

void SeatDesk::request(const std::string& requester, const std::string& requesterName, std::int64_t seat) {
    // An empty requester names nobody: there is no one to seat or to answer.
    if (requester.empty()) return;
    const SeatHolder holder = holderOf ? holderOf(seat) : SeatHolder::none();
    const Request made{requester, requesterName, seat, holder};

    switch (holder.kind) {
        case SeatHolder::Kind::bot: {
            // A computer player gives its seat up at once.
            const auto handOver = perform;
            if (handOver) handOver(made);
            return;
        }
        case SeatHolder::Kind::none:
            decline(made, kSeatNotAvailable);
            return;
        case SeatHolder::Kind::guest:
            if (holder.peer == requester) return;  // asking for one's own seat
            break;
        case SeatHolder::Kind::host:
            break;
    }

    const bool busy = std::any_of(open_.begin(), open_.end(),
                                  [&](const Request& other) { return sameHolder(other.holder, holder); });
    if (busy) {
        decline(made, kSeatHolderBusy);
        return;
    }

    open_.push_back(made);
    const std::string key = keyOf(holder);
    // Replacing the task cancels any earlier timer under the key. The desk
    // owns its tasks, so a destroyed desk never sees its expiries.
    timers_[key] = scheduler_.after(kSeatAnswerSeconds, [this, made] { expire(made); });

    // The timer runs before the holder is asked, so that an answer given
    // during the call below finds a complete request.
    if (holder.kind == SeatHolder::Kind::host) {
        setHostPrompt(made);
    } else {
        const auto deliver = send;
        if (deliver) deliver(NetMessage{net::SeatAsk{made.requesterName}}, holder.peer);
    }
}

void SeatDesk::hostAnswered(bool accept) {
    const auto it = std::find_if(open_.begin(), open_.end(),
                                 [](const Request& r) { return r.holder.kind == SeatHolder::Kind::host; });
    if (it == open_.end()) return;
    answered(*it, accept);
}

void SeatDesk::holderAnswered(const std::string& peer, bool accept) {
    const auto it = std::find_if(open_.begin(), open_.end(), [&](const Request& r) {
        return r.holder.kind == SeatHolder::Kind::guest && r.holder.peer == peer;
    });
    if (it == open_.end()) return;  // late, or nothing was asked
    answered(*it, accept);
}

void SeatDesk::answered(std::optional<Request> taken, bool accept) {
    if (!taken) return;
    const Request request = *taken;
    const auto handOver = perform;
    const auto deliver = send;
    close(request);
    // The desk may be gone after close (its prompt report); only locals below.
    if (accept) {
        if (handOver) handOver(request);
    } else {
        sendDeclined(deliver, request.requester, kSeatKept);
    }
}

void SeatDesk::expire(const Request& request) {
    const Request expired = request;
    if (std::find(open_.begin(), open_.end(), expired) == open_.end()) return;
    const auto deliver = send;
    close(expired);
    sendDeclined(deliver, expired.requester, kSeatNoAnswer);
}

void SeatDesk::decline(const Request& request, std::string_view reason) {
    const auto deliver = send;
    const std::string requester = request.requester;
    sendDeclined(deliver, requester, reason);
}

void SeatDesk::close(const Request& request) {
    const Request closing = request;
    open_.erase(std::remove(open_.begin(), open_.end(), closing), open_.end());

    // The timer under the holder's key belongs to the holder's open request;
    // a stale request must not stop the timer of a newer one.
    const std::string key = keyOf(closing.holder);
    const bool keyStillOpen = std::any_of(open_.begin(), open_.end(),
                                          [&](const Request& r) { return keyOf(r.holder) == key; });
    if (!key.empty() && !keyStillOpen) timers_.erase(key);

    if (hostPrompt_ && *hostPrompt_ == closing) setHostPrompt(std::nullopt);
}

void SeatDesk::dropPeer(const std::string& peer) {
    std::vector<Request> leaving;
    for (const Request& r : open_) {
        if (r.requester == peer || (r.holder.kind == SeatHolder::Kind::guest && r.holder.peer == peer))
            leaving.push_back(r);
    }
    if (leaving.empty()) return;

    // Forget them all first, then report a cleared host prompt once.
    bool promptCleared = false;
    for (const Request& r : leaving) {
        open_.erase(std::remove(open_.begin(), open_.end(), r), open_.end());
        if (hostPrompt_ && *hostPrompt_ == r) {
            hostPrompt_.reset();
            promptCleared = true;
        }
    }
    for (const Request& r : leaving) {
        const std::string key = keyOf(r.holder);
        const bool keyStillOpen = std::any_of(open_.begin(), open_.end(),
                                              [&](const Request& o) { return keyOf(o.holder) == key; });
        if (!key.empty() && !keyStillOpen) timers_.erase(key);
    }
    if (promptCleared) setHostPrompt(std::nullopt);
}

}  // namespace zv
