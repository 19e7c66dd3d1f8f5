#pragma once
// What the Twenty-One table screen works out from its session: the dealer's
// cards and total, each seat's hands (cards dealt so far, totals, tags and
// result labels), the stakes, the status line, the subtitle, the play
// buttons' states and what leaving costs a solo table, on the kit's
// CardTableModel (the session hook-up, watched, the leave message). The QML only binds to these and
// calls the actions; a refused action or a hint shows as the session's
// notice.
//
// Main thread only.

#include "games/twentyone/session/BlackjackSession.h"
#include "ui/kit/CardTableModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace zv::ui {

class BlackjackTableModel : public CardTableModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zv::BlackjackSession* session READ session WRITE setSession NOTIFY sessionChanged)
    // {cards: [{rank, suit, faceDown}], slots, total, totalDim, shown}
    Q_PROPERTY(QVariantMap dealer READ dealer NOTIFY changed)
    // Per seat 0…2: {name, isMe, acting, stake, choosing, hands: [{cards, outline, tag, total, totalKind,
    // result, resultTone, active}]}
    Q_PROPERTY(QVariantList seats READ seats NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool statusWarning READ statusWarning NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // "betting", "waiting", "insurance", "blank" or "play": what the controls region holds.
    Q_PROPERTY(QString controls READ controls NOTIFY changed)
    // The actions the person may take now: "hit", "stand", "double", "split", "surrender".
    Q_PROPERTY(QStringList actions READ actions NOTIFY changed)
    Q_PROPERTY(int insuranceCost READ insuranceCost NOTIFY changed)
    Q_PROPERTY(qint64 chips READ chips NOTIFY changed)
    // Leaving now asks first (a round is under way at the person's seat).
    Q_PROPERTY(bool leaveAsks READ leaveAsks NOTIFY changed)

public:
    explicit BlackjackTableModel(QObject* parent = nullptr);

    BlackjackSession* session() const { return static_cast<BlackjackSession*>(tableSession()); }
    void setSession(BlackjackSession* session);

    QVariantMap dealer() const;
    QVariantList seats() const;
    QString statusText() const;
    bool statusWarning() const;
    QString subtitle() const;
    QString controls() const;
    QStringList actions() const;
    int insuranceCost() const;
    qint64 chips() const;
    bool leaveAsks() const;

    // How many of a seat's cards (-1: the dealer's) show in the dealing stage;
    // every card in the others.
    std::int64_t dealtCount(std::int64_t seat) const;
    // The chips a seat has on the table.
    std::int64_t seatStake(std::int64_t seat) const;

    // A play button: the session's refusal, if any, becomes its notice.
    Q_INVOKABLE void act(const QString& action);
    // The advised action as the notice; nothing without advice.
    Q_INVOKABLE void showHint();
    Q_INVOKABLE void moreTime();
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    // "BLACKJACK +15", "LOSE -10", … for one result.
    static QString resultLabel(const twentyone::BJResult& result);
    // "7/17" for a soft total below 21 of a hand that may still change,
    // otherwise the total: a finished hand (stood, doubled, the dealer done
    // drawing) shows the one total it ends on.
    static QString totalText(const twentyone::HandTotal& total, bool finished);

    // The felt's card width: a share of the felt's width and height, as far
    // as the rules printed on the felt keep their place (1.2 times that with
    // large cards), 24 … 64 points.
    Q_INVOKABLE static double cardWidth(double areaWidth, double areaHeight, bool largeCards);
    // The dealer's size on the felt: 0.3 of its width up to 170, more on a
    // tall felt, 110 … 220 points.
    Q_INVOKABLE static double dealerSize(double areaWidth, double areaHeight);

private:
    QString soloLeaveMessage() const override;
    bool seatIsOwn(std::int64_t seat) const;
};

}  // namespace zv::ui
