#pragma once
// Keeps a hand's selection in step with the play guide. Whenever the
// situation changes (its key), the tracker asks its owner for a fresh guide,
// publishes it, drops from the selection every card that may not be played
// and picks the cards that must be. It shows nothing; the status line reads
// the guide's notice.
//
// One update:
// 1. the guide is computed and stored, also when there is none;
// 2. without a guide the selection stays as it is;
// 3. otherwise the selection keeps the identifiers that name a card of the
//    hand which the guide lets be played (every card when `eligible` is
//    absent, none when it is empty), then gains the identifiers of the forced
//    cards, each as often as its count, leftmost equal cards first;
// 4. the selection is written only when the result differs as a set.
//
// An update runs when the tracker comes on screen (its component is complete,
// or its owner calls appear()) and, as a separate step on the scheduler,
// after each change of the key. Each change starts its own step; they run in
// order and each works on the result of the one before.

#include "games/guide/PlayGuide.h"
#include "platform/Scheduler.h"

#include <QJSValue>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace zv::ui {

// The selection after one update with `guide` (steps 3 and 4 above, before
// the comparison).
std::set<std::string> trackedSelection(const PlayGuide& guide, std::span<const Card> hand,
                                       const std::set<std::string>& selected);

// Why the hand is restricted, in the interface language; nothing when the
// guide restricts nothing. The first that applies: must pass, only one play,
// forced cards, eligible cards.
std::optional<QString> forcedPlayNotice(const PlayGuide& guide);

class PlayGuideTracker : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    // The hand in display order: each entry has "rank" and "suit".
    Q_PROPERTY(QVariantList hand READ hand WRITE setHand NOTIFY handChanged)
    Q_PROPERTY(QStringList selected READ selected WRITE setSelected NOTIFY selectedChanged)
    // From QML: a function that returns null (no guide) or an object with
    // eligible (absent, or a list of {rank, suit, count}), forced (a list of
    // {rank, suit, count}), mustPass and onlyPlay.
    Q_PROPERTY(QJSValue compute READ compute WRITE setCompute NOTIFY computeChanged)
    Q_PROPERTY(bool hasGuide READ hasGuide NOTIFY guideChanged)
    // The forced-play notice of the stored guide; empty when none.
    Q_PROPERTY(QString notice READ notice NOTIFY guideChanged)

public:
    explicit PlayGuideTracker(QObject* parent = nullptr);
    PlayGuideTracker(Scheduler& scheduler, QObject* parent = nullptr);
    ~PlayGuideTracker() override;

    QString key() const { return key_; }
    void setKey(const QString& key);
    QVariantList hand() const { return hand_; }
    void setHand(const QVariantList& hand);
    QStringList selected() const { return selected_; }
    void setSelected(const QStringList& selected);
    QJSValue compute() const { return computeScript_; }
    void setCompute(const QJSValue& compute);
    // For C++ owners: the guide for the current situation, or nothing.
    void setComputeFunction(std::function<std::optional<PlayGuide>()> compute);

    const std::optional<PlayGuide>& guide() const { return guide_; }
    bool hasGuide() const { return guide_.has_value(); }
    QString notice() const;

    // The view came on screen: one update at once.
    Q_INVOKABLE void appear() { update(); }
    Q_INVOKABLE void update();

    void classBegin() override {}
    void componentComplete() override { appear(); }

signals:
    void keyChanged();
    void handChanged();
    void selectedChanged();
    void computeChanged();
    void guideChanged();

private:
    std::optional<PlayGuide> runCompute();

    Scheduler& scheduler_;
    QString key_;
    bool keySet_ = false;
    QVariantList hand_;
    QStringList selected_;
    QJSValue computeScript_;
    std::function<std::optional<PlayGuide>()> computeFunction_;
    std::optional<PlayGuide> guide_;
};

}  // namespace zv::ui
