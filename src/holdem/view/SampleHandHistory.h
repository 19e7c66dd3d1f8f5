#pragma once
// A hand history in memory for the reference pages of the hand history
// sheet and the hand replay: the hands of the scripted tables
// (ScriptedTables.h) as the hand recorder kept them from every state the
// player saw, some of them starred. Nothing reaches the user's history.
//   SampleHandHistory { id: samples }   HistorySheet { store: samples.store }

#include "records/HandHistory.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zv::ui {

class SampleHandHistory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The HandHistoryStore holding the sample hands, newest first.
    Q_PROPERTY(QObject* store READ store CONSTANT)
    // A hand that reaches the river, and a step of it with the turn dealt.
    Q_PROPERTY(QString replayId READ replayId CONSTANT)
    Q_PROPERTY(int replayStep READ replayStep CONSTANT)

public:
    explicit SampleHandHistory(QObject* parent = nullptr);
    ~SampleHandHistory() override;

    QObject* store() const { return store_.get(); }
    HandHistoryStore& history() const { return *store_; }
    QString replayId() const { return replayId_; }
    int replayStep() const { return replayStep_; }

private:
    std::unique_ptr<HandHistoryStore> store_;
    QString replayId_;
    int replayStep_ = 0;
};

}  // namespace zv::ui
