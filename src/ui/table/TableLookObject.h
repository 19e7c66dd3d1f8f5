#pragma once
// The table look's functions for QML, as the singleton TableLook:
//   TableLook.chipBreakdown(1234, 9), TableLook.avatarInitials(name), …

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zv::table {

class TableLookObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TableLook)
    QML_SINGLETON

public:
    explicit TableLookObject(QObject* parent = nullptr) : QObject(parent) {}

    // Denominations making up the amount, at most `limit` (see chipBreakdown).
    Q_INVOKABLE QVariantList chipBreakdown(qint64 amount, int limit) const;
    // [{value, count}] for the columns of a chip stack, left to right.
    Q_INVOKABLE QVariantList chipColumns(qint64 amount) const;
    Q_INVOKABLE QColor chipFill(qint64 value) const;
    Q_INVOKABLE QColor chipAccent(qint64 value) const;

    // A whole number with the current locale's digit grouping.
    Q_INVOKABLE QString formatAmount(qint64 amount) const;

    Q_INVOKABLE int stableNameHash(const QString& name) const;
    // [first, second] colours, top-leading to bottom-trailing.
    Q_INVOKABLE QVariantList avatarGradient(const QString& name) const;
    Q_INVOKABLE QVariantList avatarHueGradient(int index) const;
    Q_INVOKABLE QString botAvatarSymbol(const QString& name) const;
    Q_INVOKABLE QString avatarInitials(const QString& name) const;

    // The fill colour of an equity gauge: good above one half, gold above
    // three tenths, bad otherwise.
    Q_INVOKABLE QColor equityColor(double value) const;
};

}  // namespace zv::table
