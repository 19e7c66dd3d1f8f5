#pragma once
// What the rooms offer and how their pieces are labelled: the poker tables of
// the Western hall, the card-game tiles of both rooms with their symbols,
// titles and watch requests, the replay kinds each room's history counts, and
// the small texts of the saved-game cards.
//
// The plain functions hold the rules; RoomCatalog hands them to the views
// (singleton `RoomCatalog` in ZanvikCards.Rooms). Every text it returns is
// localised in the interface language in force; views read `languageCode` in
// the same binding so that a language switch redraws them.

#include "app/venue/VenueRoom.h"
#include "core/CardGames.h"
#include "games/shengji/ShengjiGoal.h"
#include "holdem/GameMode.h"
#include "ui/table/TableChoice.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The Hold'em tables of the Western hall, in the order they are shown.
const std::array<GameMode, 6>& roomPokerModes();

// One card-game tile: the game, the Shengji match length it plays.
struct CardTile {
    CardGameKind kind = CardGameKind::bigTwo;
    ShengjiGoal goal = ShengjiGoal::quick;
    friend bool operator==(const CardTile&, const CardTile&) = default;
};

// The card-game tiles of a room, in the order they are shown: the Card Room
// has eight (Shengji as a full match first), the Western hall Twenty-One.
std::vector<CardTile> roomCardTiles(VenueRoom room);

// The games whose stored replays belong to the room's history.
std::vector<CardGameKind> roomReplayKinds(VenueRoom room);

// The symbol of a poker tile: a cash table shows the dollar coin, a heads-up
// sit-and-go two people whatever its structure, any other sit-and-go its
// structure's symbol (turbo the bolt, deep the stack, standard and jackpot
// the trophy).
std::string_view pokerTileSymbol(const GameMode& mode) noexcept;

// A mode title split at its first two " · " separators: the part shown as
// the title and, when there is one, the part shown in the pill beside it.
// Further parts are dropped.
struct TitleParts {
    std::string lead;
    std::optional<std::string> pill;
    friend bool operator==(const TitleParts&, const TitleParts&) = default;
};
TitleParts splitModeTitle(std::string_view title);

// What watching a poker tile asks for: a sit-and-go keeps its structure and
// seats as a tournament; a cash table is no tournament, standard structure.
TableChoice pokerWatchChoice(const GameMode& mode);

// The names of kept seats in ascending seat order. Keys that are not seat
// numbers and values that are not text are skipped.
QStringList keptSeatNamesInOrder(const QVariantMap& seats);

// The saved-game cards' subtitle: the summary, " · ", the save's age.
QString savedGameSubtitle(const QString& summary, double savedAt, double now);

// A table choice as the views pass it: {type: "cards", kind, goal} or
// {type: "poker", variant, tournament, structure, seats}.
QVariantMap choiceForViews(const TableChoice& choice);

class RoomCatalog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The interface language in force ("en", "zh-Hans", …).
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)

public:
    explicit RoomCatalog(QObject* parent = nullptr);

    // Tests replace the clock the ages of saves are measured against
    // (seconds since 2001); an empty function restores the scheduler's.
    static void setNowForTesting(std::function<double()> now);

    QString languageCode() const;

    // The room's replay kinds, by raw value; empty for an unknown room.
    Q_INVOKABLE QStringList replayKinds(const QString& room) const;
    // The Western hall's poker tiles, each {mode, symbol, title, pill, blurb,
    // choice} (pill "" when none; choice the table choice map that both
    // opens the table and asks to watch it).
    Q_INVOKABLE QVariantList pokerTiles() const;
    // The room's card-game tiles, each {kind, goal, symbol, title,
    // chineseTitle, blurb, choice}; chineseTitle is "" in a Chinese interface.
    Q_INVOKABLE QVariantList cardTiles(const QString& room) const;
    // The title of a card game by raw value ("" for an unknown kind).
    Q_INVOKABLE QString gameTitle(const QString& kind) const;
    Q_INVOKABLE QStringList keptSeatNames(const QVariantMap& seats) const { return keptSeatNamesInOrder(seats); }
    // The subtitle of a saved-game card, measured against now.
    Q_INVOKABLE QString savedSubtitle(const QString& summary, double savedAt) const;

signals:
    void languageChanged();
};

}  // namespace zv
