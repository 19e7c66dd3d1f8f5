#pragma once
// The how-to-play sheet's content: the nine example hands from the straight
// flush down to the high card (the category, five cards, a description), and
// the same for the views as the singleton `HowToPlay`:
//   HowToPlay.examples  // [{name, description, cards: [{rank, suit}, …]}]
// The texts are in the interface language; `revision` changes with it.

#include "holdem/HandValue.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string_view>
#include <vector>

namespace zv {

struct HowToPlayExample {
    HandCategory category;
    std::string_view cards;        // five card codes, space-separated
    std::string_view description;  // English; the translation key
};

// The examples in order, best hand first.
const std::vector<HowToPlayExample>& howToPlayExamples();

class HowToPlayObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HowToPlay)
    QML_SINGLETON
    Q_PROPERTY(QVariantList examples READ examples NOTIFY revisionChanged)

public:
    explicit HowToPlayObject(QObject* parent = nullptr);
    QVariantList examples() const;

signals:
    void revisionChanged();
};

}  // namespace zv
