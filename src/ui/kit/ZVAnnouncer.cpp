#include "ui/kit/ZVAnnouncer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace zv::ui {

namespace {

// An alert named by the announced text, standing beside the item that shows
// it (its parent is that item's description; it is no child of it, so the
// screen's tree does not change).
class AnnouncementInterface final : public QAccessibleObject {
public:
    explicit AnnouncementInterface(Announcement* announcement) : QAccessibleObject(announcement) {}

    Announcement* announcement() const { return static_cast<Announcement*>(object()); }

    QAccessibleInterface* parent() const override {
        Announcement* a = announcement();
        if (!a || !a->source) return nullptr;
        return QAccessible::queryAccessibleInterface(a->source.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QWindow* window() const override {
        Announcement* a = announcement();
        return a && a->source ? a->source->window() : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        Announcement* a = announcement();
        return a && t == QAccessible::Name ? a->text : QString();
    }
    QRect rect() const override {
        Announcement* a = announcement();
        if (!a || !a->source || !a->source->window()) return {};
        const QQuickItem* item = a->source.data();
        const QPointF topLeft = item->window()->mapToGlobal(item->mapToScene(QPointF(0, 0)));
        return QRect(topLeft.toPoint(), QSize(qRound(item->width()), qRound(item->height())));
    }
    QAccessible::Role role() const override { return QAccessible::AlertMessage; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

}  // namespace

QAccessibleInterface* announcementFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("zv::ui::Announcement")) return nullptr;
    auto* announcement = qobject_cast<Announcement*>(object);
    return announcement ? new AnnouncementInterface(announcement) : nullptr;
}

ZVAnnouncer::ZVAnnouncer(QObject* parent) : QObject(parent) {}

void ZVAnnouncer::announce(QQuickItem* item, const QString& text) {
    const QString spoken = text.simplified();
    if (spoken.isEmpty()) return;
    lastText_ = spoken;
    ++count_;
    emit announced(spoken);
    announcement_.text = spoken;
    announcement_.source = item;
    if (!item || !QAccessible::isActive()) return;
    // The bus hears the alert appear (read by screen readers on the desktop
    // bus), then the alert itself (read on other platforms).
    QAccessibleEvent shown(&announcement_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(&announcement_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace zv::ui
