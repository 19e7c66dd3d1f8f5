#include "ui/kit/ZVAccessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleValueInterface>
#include <QPointer>
#include <QQuickWindow>

#include <cmath>

namespace zv::ui {

namespace {

// The item's attached `Accessible` object, when its view set one.
QObject* attachedAccessible(const QObject* item) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return child;
    return nullptr;
}

QString attachedText(const QObject* item, const char* name) {
    const QObject* attached = attachedAccessible(item);
    return attached ? attached->property(name).toString() : QString();
}

// What a screen reader reads of one of the items above: the attached
// role, name and description, the item's own value, no children.
class ItemAccessible : public QAccessibleObject, public QAccessibleValueInterface {
public:
    ItemAccessible(QQuickItem* item, QAccessible::Role fallbackRole)
        : QAccessibleObject(item), fallbackRole_(fallbackRole) {}

    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

    QWindow* window() const override { return item()->window(); }

    QAccessibleInterface* parent() const override {
        QQuickWindow* window = item()->window();
        for (QQuickItem* p = item()->parentItem(); p; p = p->parentItem()) {
            if (window && p == window->contentItem()) break;
            // Items without accessibility of their own have no interface.
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(p)) return iface;
        }
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override {
        if (const QObject* attached = attachedAccessible(item())) {
            bool ok = false;
            const int role = attached->property("role").toInt(&ok);
            if (ok && role != QAccessible::NoRole) return static_cast<QAccessible::Role>(role);
        }
        return fallbackRole_;
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: {
                const QString name = attachedText(item(), "name");
                if (!name.isEmpty()) return name;
                if (const auto* voice = qobject_cast<const ZVAnnouncer*>(item())) return voice->text();
                return {};
            }
            case QAccessible::Description: return attachedText(item(), "description");
            case QAccessible::Value:
                if (const auto* value = qobject_cast<const ZVAccessibleValue*>(item())) return value->value();
                return {};
            default: return {};
        }
    }

    QRect rect() const override {
        const QQuickItem* it = item();
        QQuickWindow* window = it->window();
        if (!window || !it->isVisible()) return {};
        const QPointF topLeft = it->mapToScene(QPointF(0, 0));
        return QRect(window->mapToGlobal(topLeft.toPoint()), QSize(qRound(it->width()), qRound(it->height())));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const QQuickItem* it = item();
        const QQuickWindow* window = it->window();
        state.invisible = !window || !window->isVisible() || !it->isVisible() || qFuzzyIsNull(it->opacity());
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && qobject_cast<ZVAccessibleValue*>(item()))
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }

    // The number under the value; a reader cannot set it.
    QVariant currentValue() const override { return valueItem()->amount(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::max(valueItem()->maximum(), valueItem()->amount()); }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    const ZVAccessibleValue* valueItem() const { return static_cast<const ZVAccessibleValue*>(item()); }

    QAccessible::Role fallbackRole_;
};

QAccessibleInterface* kitAccessibleFactory(const QString&, QObject* object) {
    if (auto* value = qobject_cast<ZVAccessibleValue*>(object))
        return new ItemAccessible(value, QAccessible::StaticText);
    if (auto* voice = qobject_cast<ZVAnnouncer*>(object)) return new ItemAccessible(voice, QAccessible::Notification);
    return nullptr;
}

// Asked for the most derived class first, the factory answers for these
// items before Qt Quick's, which knows them only as QQuickItem.
void installFactory() {
    static const bool once = [] {
        QAccessible::installFactory(kitAccessibleFactory);
        return true;
    }();
    (void)once;
}

void post(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

ZVAccessibleValue::ZVAccessibleValue(QQuickItem* parent) : QQuickItem(parent) { installFactory(); }

void ZVAccessibleValue::setValue(const QString& value) {
    if (value_ == value) return;
    value_ = value;
    emit valueChanged();
    QAccessibleValueChangeEvent event(this, amount_);
    QAccessible::updateAccessibility(&event);
}

void ZVAccessibleValue::setAmount(double amount) {
    if (!std::isfinite(amount) || amount_ == amount) return;
    amount_ = amount;
    emit amountChanged();
}

void ZVAccessibleValue::setMaximum(double maximum) {
    if (!std::isfinite(maximum) || maximum_ == maximum) return;
    maximum_ = maximum;
    emit maximumChanged();
}

ZVAnnouncer::ZVAnnouncer(QQuickItem* parent) : QQuickItem(parent) { installFactory(); }

void ZVAnnouncer::announce(const QString& text) {
    if (text.isEmpty()) return;
    if (text_ != text) {
        text_ = text;
        emit textChanged();
    }
    // Readers speak a notification as it appears; the name change carries
    // the new text to those that follow the element itself.
    post(this, QAccessible::NameChanged);
    post(this, QAccessible::ObjectShow);
    post(this, QAccessible::Alert);
    emit announced(text);
}

}  // namespace zv::ui
