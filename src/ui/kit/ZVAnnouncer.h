#pragma once
// ZVAnnouncer: has a screen reader speak a short text that appeared on the
// screen (a new status line, the result of a hand), wherever the keyboard
// is. Qt 6.4 has no announcement of its own, so the text is raised as an
// alert beside the item that shows it: an accessible object of the alert
// role, named by the text, whose appearance is posted to the bus (and, for
// platforms that read it, an alert event). Nothing is posted while no
// assistive technology listens; the last text is kept either way.
//   StatusLine: onTextChanged: ZVAnnouncer.announce(root, text)

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QAccessibleInterface;
class QQuickItem;

namespace zv::ui {

// The object a screen reader is pointed at for one announcement.
class Announcement : public QObject {
    Q_OBJECT

public:
    explicit Announcement(QObject* parent = nullptr) : QObject(parent) {}

    QString text;
    // The item that shows the text; where the alert stands.
    QPointer<QQuickItem> source;
};

class ZVAnnouncer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString lastText READ lastText NOTIFY announced)

public:
    explicit ZVAnnouncer(QObject* parent = nullptr);

    // Speaks `text` as shown by `item`; an empty text says nothing.
    Q_INVOKABLE void announce(QQuickItem* item, const QString& text);

    QString lastText() const { return lastText_; }
    // The alert a screen reader is pointed at for the last text.
    QObject* announcement() { return &announcement_; }
    // How many texts were announced so far.
    int count() const { return count_; }

signals:
    void announced(const QString& text);

private:
    Announcement announcement_;
    QString lastText_;
    int count_ = 0;
};

// The accessibility factory for Announcement objects (installAccessibility
// installs it).
QAccessibleInterface* announcementFactory(const QString& className, QObject* object);

}  // namespace zv::ui
