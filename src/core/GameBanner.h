#pragma once
// Short-lived banners over a card table ("Four of a kind!", "Blackjack!"):
// a line of text with a symbol and a colour that shows for a moment and is
// then cleared by the session that showed it.
//
// GameBanner is the plain value a session publishes for its table view.
// BannerSlot is the session's holder of its current banner: showing a banner
// replaces the one on screen and clears the new one after its pause.

#include "core/Palette.h"
#include "platform/Scheduler.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace zv {

struct GameBanner {
    std::string id;    // upper-case UUID, new for every banner made
    std::string text;  // already localised by the session that made it
    std::string icon;  // symbol name
    Rgba tint;

    // A banner with a new random identity, so that showing the same text
    // twice gives two different banners (the view animates each showing).
    static GameBanner make(std::string text, std::string icon, Rgba tint);

    // All four fields; a copy equals its original, two showings never do.
    friend bool operator==(const GameBanner&, const GameBanner&) = default;
};

// The current banner of one session. Main thread only. The pending clear
// belongs to the slot: destroying the slot cancels it.
class BannerSlot {
public:
    // `onChange` runs after every change of the banner (to publish it).
    explicit BannerSlot(Scheduler& scheduler, std::function<void()> onChange = {})
        : scheduler_(scheduler), onChange_(std::move(onChange)) {}
    BannerSlot(const BannerSlot&) = delete;
    BannerSlot& operator=(const BannerSlot&) = delete;

    const std::optional<GameBanner>& banner() const noexcept { return banner_; }
    // Whether a clear is still to come.
    bool isClearPending() const { return clearTask_.isPending(); }

    // Shows `banner` at once, replacing any banner showing (and its pending
    // clear), and clears it `seconds` from now.
    void show(GameBanner banner, double seconds) {
        clearTask_ = scheduler_.after(seconds, [this] { clear(); });
        assign(std::move(banner));
    }

    // Sets the banner without a pause of its own (a guest mirroring what the
    // host shows); drops any pending clear.
    void set(std::optional<GameBanner> banner) {
        clearTask_.cancel();
        assign(std::move(banner));
    }

    // No banner; drops any pending clear.
    void clear() { set(std::nullopt); }

private:
    void assign(std::optional<GameBanner> banner) {
        if (banner_ == banner) return;
        banner_ = std::move(banner);
        if (onChange_) onChange_();
    }

    Scheduler& scheduler_;
    std::function<void()> onChange_;
    std::optional<GameBanner> banner_;
    Task clearTask_;
};

}  // namespace zv
