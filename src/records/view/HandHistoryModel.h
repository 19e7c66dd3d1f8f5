#pragma once
// The rows of the hand history sheet: the recorded Hold'em hands of a
// HandHistoryStore, newest first, in the store's own order (never sorted);
// with `starredOnly` only the starred ones, order kept.
//
// - The rows follow the store: every change of its records (a new hand, a
//   star, a trim) is worked into the rows as removals, insertions and
//   changed data, so a list keeps its place; unstarring a hand while only
//   starred hands are shown removes its row at once.
// - A row's texts are made when the view asks for them (the list builds
//   only the rows it shows): the title "Hand 12 · 5/10 · 9:41 PM", the
//   summary, the hole cards as {rank, suit} for CardView, the net ("+120",
//   "−40" with a real minus sign, "0") with its tone, the pot ("pot 160")
//   and the star.
// - Amounts and the time of day follow the system's locale (the formats
//   the person set for the whole system), not the interface language; the
//   words around them follow the interface language.

#include "records/HandHistory.h"

#include <QAbstractListModel>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace zv::ui {

class HandHistoryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The HandHistoryStore listed; the application's shared one when not set.
    Q_PROPERTY(QObject* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(bool starredOnly READ starredOnly WRITE setStarredOnly NOTIFY starredOnlyChanged)
    // How many rows are shown.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // What the empty list says, and its symbol.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyChanged)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY emptyChanged)

public:
    enum Role {
        recordIdRole = Qt::UserRole + 1,
        titleTextRole,
        summaryRole,
        holeCardsRole,
        netTextRole,
        netToneRole,
        potTextRole,
        favoriteRole,
    };

    explicit HandHistoryModel(QObject* parent = nullptr);

    QObject* store() const { return store_; }
    void setStore(QObject* store);
    bool starredOnly() const { return starredOnly_; }
    void setStarredOnly(bool on);
    int count() const { return static_cast<int>(ids_.size()); }
    QString emptyText() const;
    QString emptySymbol() const;

    // The formats of amounts and times; the system's locale and time zone
    // unless set (tests fix them).
    void setLocale(const QLocale& locale);
    void setTimeZone(const QTimeZone& zone);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Flips the star of the hand with that id in the store.
    Q_INVOKABLE void toggleFavorite(const QString& id);

    // A whole number of chips with the locale's grouping.
    static QString amountText(std::int64_t amount, const QLocale& locale);
    // "+%1" above 0, "−%1" (U+2212) with the magnitude below 0, "0" at 0.
    static QString netText(std::int64_t net, const QLocale& locale);
    // "positive", "negative" or "zero".
    static QString netTone(std::int64_t net);
    // The time of day of `date` (seconds since 2001) in the locale's short
    // time format, in `zone`.
    static QString timeText(double date, const QLocale& locale, const QTimeZone& zone);
    // "Hand %1 · %2/%3 · %4": number, blinds and time of day.
    static QString titleText(const HandRecord& record, const QLocale& locale, const QTimeZone& zone);

signals:
    void storeChanged();
    void starredOnlyChanged();
    void countChanged();
    void emptyChanged();

private:
    HandHistoryStore& history() const;
    std::vector<std::string> shownIds() const;
    // Brings the rows in line with the store.
    void update();
    void reset();

    QPointer<QObject> store_;
    QMetaObject::Connection storeConnection_;
    bool starredOnly_ = false;
    std::vector<std::string> ids_;
    QLocale locale_ = QLocale::system();
    QTimeZone zone_ = QTimeZone::systemTimeZone();
};

}  // namespace zv::ui
