/*
 * Turns the loosely typed values handed over by QML into cards, counts and sets, and applies a
 * play guide to the selected identifiers. An update gets its guide from runCompute, stores and
 * announces it, then lets trackedSelection work out the new selection from that guide and the
 * stored hand and selection. The setters for the hand, the selection and the compute function
 * start no update, so the hand must already be in place when one runs.
 */
#include "ui/kit/PlayGuideTracker.h"

#include "platform/base/Text.h"
#include "ui/kit/HandItem.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>

#include <vector>

namespace zv::ui {

namespace {

// Gives nothing for a missing or non-numeric rank or suit. The suit is checked against 0 … 3
// before the cast to Suit; the rank is taken as it comes.
std::optional<Card> cardFromMap(const QVariantMap& map) {
    bool rankOk = false;
    bool suitOk = false;
    const qlonglong rank = map.value(QStringLiteral("rank")).toLongLong(&rankOk);
    const int suit = map.value(QStringLiteral("suit")).toInt(&suitOk);
    if (!rankOk || !suitOk || suit < 0 || suit > 3) return std::nullopt;
    return Card{rank, static_cast<Suit>(suit)};
}

std::vector<Card> cardsFromVariant(const QVariantList& list) {
    std::vector<Card> cards;
    cards.reserve(static_cast<std::size_t>(list.size()));
    // An unreadable entry becomes a default Card instead of being left out, so that the cards
    // after it keep their positions in the hand.
    for (const QVariant& value : list) cards.push_back(cardFromMap(value.toMap()).value_or(Card{}));
    return cards;
}

CardCounts countsFromVariant(const QVariantList& list) {
    CardCounts counts;
    for (const QVariant& value : list) {
        const QVariantMap map = value.toMap();
        const auto card = cardFromMap(map);
        // An entry without a count stands for one card, and entries for the same card add up: one
        // without a count and one with a count of 2 give 3. A count that does not read becomes 0
        // and adds nothing.
        const qlonglong count = map.contains(QStringLiteral("count")) ? map.value(QStringLiteral("count")).toLongLong() : 1;
        if (card && count > 0) counts[*card] += count;
    }
    return counts;
}

std::set<std::string> toSet(const QStringList& list) {
    std::set<std::string> out;
    for (const QString& id : list) out.insert(id.toStdString());
    return out;
}

}  // namespace

std::set<std::string> trackedSelection(const PlayGuide& guide, std::span<const Card> hand,
                                       const std::set<std::string>& selected) {
    const std::vector<HandItem> items = HandItem::list(hand);
    std::set<std::string> kept;
    // Going through the hand rather than the selection drops identifiers that no longer name a
    // card in it.
    for (const HandItem& item : items) {
        if (!selected.contains(item.id)) continue;
        if (guide.eligible) {
            const auto it = guide.eligible->find(item.card);
            if (it == guide.eligible->end() || it->second <= 0) continue;
        }
        kept.insert(item.id);
    }
    // Added after the filter above, so a forced card is selected even if `eligible` does not list
    // it.
    if (!guide.forced.empty()) {
        const std::vector<Card> forced = PlayGuide::forcedCards(guide.forced);
        const std::set<std::string> ids = HandItem::idsForCards(forced, hand);
        kept.insert(ids.begin(), ids.end());
    }
    return kept;
}

std::optional<QString> forcedPlayNotice(const PlayGuide& guide) {
    const char* key = nullptr;
    if (guide.mustPass)
        key = englishText("No play beats that. Passing for you\u2026");
    else if (guide.onlyPlay)
        key = englishText("Only one play is allowed. It is selected for you.");
    else if (!guide.forced.empty())
        key = englishText("These cards must be played. They are selected for you.");
    else if (guide.eligible)
        key = englishText("Only the bright cards can be played.");
    if (!key) return std::nullopt;
    // Looked up at each call, so the notice is in the language in force when it is read.
    return QCoreApplication::translate("ZanvikCards", key);
}

PlayGuideTracker::PlayGuideTracker(QObject* parent) : PlayGuideTracker(Scheduler::shared(), parent) {}

PlayGuideTracker::PlayGuideTracker(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {}

PlayGuideTracker::~PlayGuideTracker() = default;

void PlayGuideTracker::setKey(const QString& key) {
    // keySet_ lets an empty first key count as set, although it equals the initial key_; the next
    // different key then starts an update.
    if (keySet_ && key == key_) return;
    const bool first = !keySet_;
    key_ = key;
    keySet_ = true;
    emit keyChanged();
    if (first) return;
    // Never inside the change notification: the update runs as its own step.
    QPointer<PlayGuideTracker> self(this);
    // Nothing cancels this step, so it may run after the tracker is gone; the guarded pointer is
    // then null.
    scheduler_.detach(0, [self] {
        if (self) self->update();
    });
}

void PlayGuideTracker::setHand(const QVariantList& hand) {
    if (hand == hand_) return;
    hand_ = hand;
    emit handChanged();
}

void PlayGuideTracker::setSelected(const QStringList& selected) {
    if (selected == selected_) return;
    selected_ = selected;
    emit selectedChanged();
}

void PlayGuideTracker::setCompute(const QJSValue& compute) {
    computeScript_ = compute;
    emit computeChanged();
}

void PlayGuideTracker::setComputeFunction(std::function<std::optional<PlayGuide>()> compute) {
    computeFunction_ = std::move(compute);
}

QString PlayGuideTracker::notice() const {
    return guide_ ? forcedPlayNotice(*guide_).value_or(QString()) : QString();
}

// A C++ function takes precedence over the script. A script that fails or returns anything but an
// object gives no guide.
std::optional<PlayGuide> PlayGuideTracker::runCompute() {
    if (computeFunction_) return computeFunction_();
    if (!computeScript_.isCallable()) return std::nullopt;
    const QJSValue result = computeScript_.call();
    if (result.isError() || result.isNull() || result.isUndefined() || !result.isObject()) return std::nullopt;
    const QVariantMap map = result.toVariant().toMap();
    PlayGuide guide;
    const QVariant eligible = map.value(QStringLiteral("eligible"));
    // Null or absent must leave `eligible` unset: read as an empty list it would allow no card at
    // all.
    if (eligible.isValid() && !eligible.isNull()) guide.eligible = countsFromVariant(eligible.toList());
    guide.forced = countsFromVariant(map.value(QStringLiteral("forced")).toList());
    guide.mustPass = map.value(QStringLiteral("mustPass")).toBool();
    guide.onlyPlay = map.value(QStringLiteral("onlyPlay")).toBool();
    return guide;
}

void PlayGuideTracker::update() {
    guide_ = runCompute();
    emit guideChanged();
    if (!guide_) return;
    const std::vector<Card> hand = cardsFromVariant(hand_);
    const std::set<std::string> next = trackedSelection(*guide_, hand, toSet(selected_));
    if (next == toSet(selected_)) return;
    QStringList out;
    // The identifiers come out in the sorted order of the set, not in the order of the hand.
    for (const std::string& id : next) out.push_back(QString::fromStdString(id));
    selected_ = out;
    emit selectedChanged();
}

}  // namespace zv::ui
