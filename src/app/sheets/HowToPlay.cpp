/*
 * Supplies the example hands of the how-to-play sheet, one for each listed hand category. The
 * fixed table holds card text and English descriptions; examples() parses and translates them on
 * every call, so a language change only has to be signalled for views to read fresh texts.
 */
#include "app/sheets/HowToPlay.h"

#include "core/Card.h"
#include "platform/AppLanguage.h"
#include "platform/base/Text.h"

#include <QString>
#include <QVariantMap>

#include <string>

namespace zv {

const std::vector<HowToPlayExample>& howToPlayExamples() {
    // Listed from the strongest hand to the weakest, and examples() keeps that order. A royal
    // flush has no row of its own and is mentioned under the straight flush.
    static const std::vector<HowToPlayExample> examples{
        {HandCategory::straightFlush, "9h 8h 7h 6h 5h",
         englishText("Five in a row, all one suit. A-K-Q-J-10 is a Royal Flush.")},
        {HandCategory::fourOfAKind, "Qc Qd Qh Qs 4d", englishText("Four cards of the same rank.")},
        {HandCategory::fullHouse, "Kc Kd Kh 7s 7d", englishText("Three of one rank and two of another.")},
        {HandCategory::flush, "Ah 9h 7h 4h 2h", englishText("Five cards of one suit.")},
        {HandCategory::straight, "10c 9d 8h 7s 6d", englishText("Five in a row. Ace can be high or low.")},
        {HandCategory::threeOfAKind, "8c 8d 8h Ks 2d", englishText("Three cards of the same rank.")},
        {HandCategory::twoPair, "Jc Jd 5h 5s Ad", englishText("Two different pairs.")},
        {HandCategory::onePair, "10c 10d Ah 7s 3d", englishText("Two cards of the same rank.")},
        {HandCategory::highCard, "Ac Jd 8h 5s 3d", englishText("Nothing else. The highest card plays.")},
    };
    return examples;
}

HowToPlayObject::HowToPlayObject(QObject* parent) : QObject(parent) {
    // Announces a new revision on a language switch, since the examples hold text already
    // translated.
    connect(&Localization::shared(), &Localization::languageChanged, this, &HowToPlayObject::revisionChanged);
}

QVariantList HowToPlayObject::examples() const {
    QVariantList out;
    for (const HowToPlayExample& example : howToPlayExamples()) {
        QVariantList cards;
        // Cards are separated by spaces and a ten is written with two digits, as in "10c". Each
        // becomes a pair of numbers, rank and suit, in the order written.
        for (const Card& card : Card::parseList(example.cards))
            cards.append(QVariantMap{{QStringLiteral("rank"), static_cast<int>(card.rank)},
                                     {QStringLiteral("suit"), static_cast<int>(suitRaw(card.suit))}});
        // Copied into a std::string so that c_str() can hand localized() null-terminated text.
        const std::string description(example.description);
        out.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(handCategoryName(example.category))},
                               {QStringLiteral("description"), localized(description.c_str())},
                               {QStringLiteral("cards"), cards}});
    }
    return out;
}

}  // namespace zv
