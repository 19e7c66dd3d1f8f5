#pragma once
// Opens a solitaire game for the table screen that shows it: the saved deal
// of that game when one can be read, else a new deal of the variant and mode
// chosen last. The session belongs to the given owner (usually the screen).

#include "games/solitaire/session/SolitaireSession.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

class SolitaireLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // For screenshots: ZVC_SOLITAIRE_CURSOR names a pile ("p3", "stock", …),
    // optionally with a number of cards up from its top ("p6:2"); a table that
    // opens shows the keyboard cursor there. Empty when not set.
    Q_PROPERTY(QString previewCursor READ previewCursor CONSTANT)

public:
    explicit SolitaireLauncher(QObject* parent = nullptr) : QObject(parent) {}

    // kind: "solitaire" (Klondike), "freecell" or "spider"; nothing for any other.
    Q_INVOKABLE zv::SolitaireSession* launch(const QString& kind, QObject* owner);
    QString previewCursor() const;
};

// Makes the QML module "ZanvikCards.Solitaire" known to the QML engine; call
// once before loading any view that imports it.
void registerSolitaire();

}  // namespace zv::ui
