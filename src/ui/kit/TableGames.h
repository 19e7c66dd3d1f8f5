#pragma once
// The games whose tables have a screen: one registration per game, made in
// the game's own view folder and handed over by the application at start-up
// (src/app/Games.cpp). The root view and the window know no game themselves;
// starting, resuming, watching and showing a game's table go through its
// registration:
//
// - key: the game as the root view names it (a card game's raw kind, such as
//   "freecell", or "poker");
// - screenName: the name of its screens for reference renderings ("<name>",
//   "<name>-watch", and "<name>-replay" for a game that keeps replays); empty
//   for none;
// - screen: the URL of the QML component that shows its table, with the
//   `properties` every table of the game is given (a new table makes its own
//   session); a resumed, watched, hosted or joined table is given its session
//   as well, by the property `sessionProperty`; a property "goal" among them
//   is given the raw value of the goal chosen for the table (Shengji's match
//   length);
// - makeWatched: a table of computer players to watch;
// - resume: a solo table taken up from a saved game's payload and the goal it
//   was saved under ("quick" or "full"), or nothing when the payload is
//   refused; restores: whether it would be taken up;
// - stop: stops the object when it is one of the game's sessions;
// - referencePages: the game's pages for reference renderings, by screen name:
//   the URL of the page and the properties it is made with.
//
// Registering a key again replaces its registration. Main thread only.

#include "games/cardtable/CardTableSession.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv::ui {

struct ReferencePage {
    QString name;
    QString url;
    QVariantMap properties;
};

struct TableGame {
    std::string key;
    QString screenName;
    QString screen;
    QVariantMap properties;
    QString sessionProperty = QStringLiteral("session");
    std::function<std::unique_ptr<QObject>(const CardTableServices& services)> makeWatched;
    std::function<std::unique_ptr<QObject>(const CardTableServices& services, const Bytes& payload,
                                           std::string_view goal)>
        resume;
    std::function<bool(std::string_view payload)> restores;
    std::function<void(QObject* object)> stop;
    std::vector<ReferencePage> referencePages;

    // What a table screen of the game is made with: `properties`, and the
    // session when there is one.
    QVariantMap screenProperties(QObject* session) const;
};

// A game's own services (a `Services` that extends CardTableServices) with
// the shared ones given and its own members at their defaults.
template <typename Services>
Services gameServices(const CardTableServices& services) {
    Services out;
    static_cast<CardTableServices&>(out) = services;
    return out;
}

// Stops the object when it is a `Session`.
template <typename Session>
void stopSession(QObject* object) {
    if (auto* session = qobject_cast<Session*>(object)) session->stop();
}

void registerTableGame(TableGame game);
// The registration of that key, or nothing.
const TableGame* registeredTableGame(std::string_view key);
// Every registration, in the order they were first made.
std::vector<const TableGame*> registeredTableGames();
// The registration whose reference page has that name, or nothing.
const ReferencePage* registeredReferencePage(const QString& name);

}  // namespace zv::ui
