#pragma once
// A table driver that shows the states it is given and keeps what the screen
// asks of it, for the poker screen's reference pages and tests. Nothing runs
// the table: `setStateJson` publishes the next state (stamped with the
// scheduler's time), and every call lands in `calls` as a short text
// ("fold", "raise 300", "emote 3", "answer true", …).
//
// `scene` names one of the scripted tables of ScriptedTables.h: the driver
// shows its first page, and `showNextPage` the pages after it.

#include "holdem/session/TableDriver.h"
#include "holdem/view/ScriptedTables.h"
#include "platform/Scheduler.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace zv::ui {

class ScriptedTableDriver : public TableDriver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(bool host READ isHost WRITE setHost NOTIFY stateChanged)
    Q_PROPERTY(bool sitInOffered READ canSitIn WRITE setCanSitIn NOTIFY stateChanged)
    Q_PROPERTY(QString prompt READ seatPromptText WRITE setPrompt NOTIFY seatPromptChanged)
    Q_PROPERTY(QString notice READ seatNoticeText WRITE setNotice NOTIFY seatNoticeChanged)
    Q_PROPERTY(QString scene READ scene WRITE setScene NOTIFY sceneChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY sceneChanged)

public:
    explicit ScriptedTableDriver(QObject* parent = nullptr);
    explicit ScriptedTableDriver(Scheduler& scheduler, QObject* parent = nullptr);

    // The next state, as TableState JSON text; false (and nothing changes)
    // when it cannot be read.
    Q_INVOKABLE bool setStateJson(const QString& json);
    void setState(TableState state);

    const TableState& state() const override { return state_; }
    double receivedAt() const override { return receivedAt_; }
    bool isHost() const override { return host_; }
    void setHost(bool host);
    bool canSitIn() const override { return canSitIn_; }
    void setCanSitIn(bool can);
    std::optional<std::string> seatPrompt() const override { return prompt_; }
    void setPrompt(const QString& name);
    std::optional<std::string> seatNotice() const override { return notice_; }
    void setNotice(const QString& notice);
    WatchPlay* watch() const override { return nullptr; }

    void start() override { record(QStringLiteral("start")); }
    void stop() override { record(QStringLiteral("stop")); }
    void act(PokerAction action) override;
    void dealNow() override { record(QStringLiteral("dealNow")); }
    void rebuy() override { record(QStringLiteral("rebuy")); }
    void rematch() override { record(QStringLiteral("rematch")); }
    void useTimeBank() override { record(QStringLiteral("useTimeBank")); }
    void emote(qint64 code) override { record(QStringLiteral("emote %1").arg(code)); }
    void tip() override { record(QStringLiteral("tip")); }
    void sitIn() override { record(QStringLiteral("sitIn")); }
    void askForSeat(qint64 seat) override { record(QStringLiteral("ask %1").arg(seat)); }
    void answerSeatAsk(bool accept) override { record(accept ? QStringLiteral("answer true") : QStringLiteral("answer false")); }
    void refresh() override { record(QStringLiteral("refresh")); }

    QStringList calls() const { return calls_; }

    // The scripted table named `scene` ("preflop", "showdown", "end",
    // "bust"), played at once, with its first page shown; another name
    // shows nothing new and leaves no pages.
    QString scene() const { return scene_; }
    void setScene(const QString& scene);
    int pageCount() const { return table_ ? static_cast<int>(table_->pages.size()) : 0; }
    // Shows the scene's next page; false when there is none.
    Q_INVOKABLE bool showNextPage();
    const std::optional<ScriptedTable>& scriptedTable() const { return table_; }

signals:
    void callsChanged();
    void sceneChanged();

private:
    void record(const QString& call);

    Scheduler& scheduler_;
    TableState state_;
    double receivedAt_ = 0;
    bool host_ = true;
    bool canSitIn_ = false;
    std::optional<std::string> prompt_;
    std::optional<std::string> notice_;
    QStringList calls_;
    QString scene_;
    std::optional<ScriptedTable> table_;
    std::size_t shownPages_ = 0;
};

}  // namespace zv::ui
