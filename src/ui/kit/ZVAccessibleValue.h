#pragma once
// ZVAccessibleValue: one element with a value, where Qt Quick's own
// accessibility has no word for what a screen shows, such as a countdown
// read as "Time left, 27 seconds". Its role, name and description are the
// attached `Accessible` properties as for any item (setting one of them puts
// it in the tree), its value is the text `value`, with `amount` out of
// `maximum` as the number under it for readers that take values as numbers,
// and what it draws inside is never read on its own.
//
//   ZVAccessibleValue {
//       Accessible.role: Accessible.ProgressBar
//       Accessible.name: qsTr("Time left")
//       value: model.secondsText; amount: model.seconds; maximum: model.total
//       Row { … }
//   }
//
// A main-thread item; the interface that describes it is made by an
// accessibility factory installed when the first one is made. (Status lines
// that speak use ZVAnnouncer.)

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

class ZVAccessibleValue : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)

public:
    explicit ZVAccessibleValue(QQuickItem* parent = nullptr);

    QString value() const { return value_; }
    void setValue(const QString& value);
    double amount() const { return amount_; }
    void setAmount(double amount);
    double maximum() const { return maximum_; }
    void setMaximum(double maximum);

signals:
    void valueChanged();
    void amountChanged();
    void maximumChanged();

private:
    QString value_;
    double amount_ = 0;
    double maximum_ = 0;
};

}  // namespace zv::ui
