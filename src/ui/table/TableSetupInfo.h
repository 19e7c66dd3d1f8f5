#pragma once
// What the table set-up sheet shows besides its own texts, as the QML
// singleton TableSetupInfo:
//   TableSetupInfo.cardTitle("bigTwo"), TableSetupInfo.structureBlurb("turbo"),
//   TableSetupInfo.handsKept(), TableSetupInfo.replaysKept(), …
// Names and blurbs come from the game catalogue and the sit-and-go
// structures, in the current interface language; `language` changes with it,
// so bindings that read it are looked up again. An unknown raw value gives an
// empty text.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zv {
class HandHistoryStore;
class ReplayStore;
}  // namespace zv

namespace zv::table {

class TableSetupInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TableSetupInfo)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    // How many unstarred hands and how many replays are kept at most.
    Q_PROPERTY(int handCap READ handCap CONSTANT)
    Q_PROPERTY(int replayCap READ replayCap CONSTANT)

public:
    explicit TableSetupInfo(QObject* parent = nullptr);

    QString language() const;
    int handCap() const;
    int replayCap() const;

    // CardGameKind raw value → localised title / one-line description.
    Q_INVOKABLE QString cardTitle(const QString& kind) const;
    Q_INVOKABLE QString cardBlurb(const QString& kind) const;
    // TournamentStructure raw value → localised name / one-line description.
    Q_INVOKABLE QString structureName(const QString& structure) const;
    Q_INVOKABLE QString structureBlurb(const QString& structure) const;

    // The hands of the hand history that are not starred.
    Q_INVOKABLE int handsKept() const;
    // Every stored replay of the four recorded card games (read under the
    // replay store's lock).
    Q_INVOKABLE int replaysKept() const;

    // Tests count from their own stores; nullptr goes back to the shared ones.
    static void useStoresForTesting(HandHistoryStore* hands, ReplayStore* replays);

signals:
    void languageChanged();
};

}  // namespace zv::table
