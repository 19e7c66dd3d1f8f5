#include "ui/kit/ZVAccessibility.h"

#include "ui/kit/ZVAnnouncer.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace zv::ui {

namespace {

// Below this opacity (its own times its parents') the scene graph draws an
// item not at all.
constexpr double kLeastDrawnOpacity = 0.001;

// The object whose Qt Quick description is being fetched: the layer stands
// aside for it, so the fetch reaches Qt Quick's own factory.
QObject* resolving = nullptr;

// What a text field shows: for a password field, one mask character per
// character typed.
QString maskedText(const QObject* field) { return field->property("displayText").toString(); }

// A password field's text as a screen reader may read it: Qt Quick's text
// interface hands out the typed text itself; this one hands out what the
// field shows. Caret, selection and geometry stay Qt Quick's (the masked
// text has the same length).
class MaskedText final : public QAccessibleTextInterface {
public:
    MaskedText(QAccessibleTextInterface* inner, QObject* field) : inner_(inner), field_(field) {}

    QString text(int startOffset, int endOffset) const override {
        const QString shown = field_ ? maskedText(field_) : QString();
        if (startOffset < 0 || endOffset < startOffset || startOffset > shown.size()) return {};
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return field_ ? static_cast<int>(maskedText(field_).size()) : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        inner_->selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override { return inner_->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override { inner_->addSelection(startOffset, endOffset); }
    void removeSelection(int selectionIndex) override { inner_->removeSelection(selectionIndex); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        inner_->setSelection(selectionIndex, startOffset, endOffset);
    }
    int cursorPosition() const override { return inner_->cursorPosition(); }
    void setCursorPosition(int position) override { inner_->setCursorPosition(position); }
    QRect characterRect(int offset) const override { return inner_->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return inner_->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override { inner_->scrollToSubstring(startIndex, endIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        return inner_->attributes(offset, startOffset, endOffset);
    }

private:
    QAccessibleTextInterface* inner_;
    QPointer<QObject> field_;
};

// Qt Quick's description of an item or a window, with the disabled and
// hidden states made right and hidden children left out. Qt Quick's own
// description stays in the accessibility cache under its own id (that is
// where it was made): when the object goes, the cache removes this one and
// this one removes Qt Quick's; when the cache itself is emptied (the
// application quits), it removes both.
class ShownInterface final : public QAccessibleInterface {
public:
    ShownInterface(QAccessibleInterface* inner, QObject* object, QQuickItem* item)
        : inner_(inner), innerId_(QAccessible::uniqueId(inner)), object_(object), item_(item) {
        if (item) {
            enabledWatch_ = QObject::connect(item, &QQuickItem::enabledChanged, [item] {
                if (!QAccessible::isActive()) return;
                QAccessible::State changed;
                changed.disabled = true;
                QAccessibleStateChangeEvent event(item, changed);
                QAccessible::updateAccessibility(&event);
            });
        }
    }

    ~ShownInterface() override {
        QObject::disconnect(enabledWatch_);
        if (!object_) QAccessible::deleteAccessibleInterface(innerId_);
    }

    bool isValid() const override { return object_ && inner_->isValid(); }
    QObject* object() const override { return object_; }
    QWindow* window() const override { return inner_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return inner_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return inner_->focusChild(); }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QList<QAccessibleInterface*> children = shownChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->rect().contains(x, y)) return *it;
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return inner_->parent(); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int childCount() const override { return static_cast<int>(shownChildren().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        const QList<QAccessibleInterface*> children = shownChildren();
        for (qsizetype i = 0; i < children.size(); ++i)
            if (children.at(i) == child || (child->object() && children.at(i)->object() == child->object()))
                return static_cast<int>(i);
        return -1;
    }

    QString text(QAccessible::Text t) const override {
        if (object_ && inner_->state().passwordEdit) {
            // Qt Quick reads no name for a password edit, not even the one
            // the program gave it: a kit field that hides its text also
            // keeps its name in `accessibleName`, and that is read.
            if (t == QAccessible::Name) {
                const QString name = object_->property("accessibleName").toString();
                if (!name.isEmpty()) return name;
            }
            // Its value is what the field shows (masked), never the secret.
            if (t == QAccessible::Value) return maskedText(object_);
        }
        return inner_->text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override { inner_->setText(t, text); }
    QRect rect() const override { return inner_->rect(); }
    QAccessible::Role role() const override { return inner_->role(); }
    QAccessible::State state() const override {
        QAccessible::State s = inner_->state();
        if (item_) {
            if (!item_->isEnabled() || item_->property("unavailable").toBool()) s.disabled = true;
            // Shown while visible and drawn (isShownForAccessibility); Qt
            // Quick alone looks at the item's own opacity only.
            s.invisible = !isShownForAccessibility(item_);
        }
        return s;
    }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    void virtual_hook(int id, void* data) override { inner_->virtual_hook(id, data); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        void* cast = inner_->interface_cast(type);
        if (type == QAccessible::TextInterface && cast && object_ && inner_->state().passwordEdit) {
            if (!masked_) masked_ = std::make_unique<MaskedText>(static_cast<QAccessibleTextInterface*>(cast), object_);
            return static_cast<QAccessibleTextInterface*>(masked_.get());
        }
        return cast;
    }

private:
    QList<QAccessibleInterface*> shownChildren() const {
        QList<QAccessibleInterface*> out;
        const int count = inner_->childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* child = inner_->child(i);
            if (!child) continue;
            if (auto* item = qobject_cast<QQuickItem*>(child->object()); item && !isShownForAccessibility(item))
                continue;
            out.append(child);
        }
        return out;
    }

    QAccessibleInterface* inner_;
    QAccessible::Id innerId_;
    QPointer<QObject> object_;
    QPointer<QQuickItem> item_;
    QMetaObject::Connection enabledWatch_;
    std::unique_ptr<MaskedText> masked_;
};

QAccessibleInterface* shownFactory(const QString& className, QObject* object) {
    if (!object || object == resolving) return nullptr;
    // Asked once per object, at its most derived class.
    if (className != QLatin1String(object->metaObject()->className())) return nullptr;
    QQuickItem* item = object->isQuickItemType() ? static_cast<QQuickItem*>(object) : nullptr;
    if (!item && !qobject_cast<QQuickWindow*>(object)) return nullptr;
    QObject* const outer = resolving;
    resolving = object;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    resolving = outer;
    if (!inner) return nullptr;
    return new ShownInterface(inner, object, item);
}

}  // namespace

bool isShownForAccessibility(const QQuickItem* item) {
    if (!item || !item->isVisible() || !item->window()) return false;
    // What the scene graph draws of it: its opacity times every parent's.
    // What holds the keyboard counts as opaque, and so do its parents: a
    // dialog fading in with the focus already on its button is read as it
    // comes.
    const QQuickItem* focus = item->window()->activeFocusItem();
    double opacity = 1.0;
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (focus && (i == focus || i->isAncestorOf(focus))) break;
        opacity *= i->opacity();
    }
    return opacity >= kLeastDrawnOpacity;
}

void installAccessibility() {
    // Tried before Qt Quick's factories, which were installed when its
    // library loaded: the most recently installed factory is asked first.
    QAccessible::installFactory(shownFactory);
    QAccessible::installFactory(announcementFactory);
}

void removeAccessibility() { QAccessible::removeFactory(shownFactory); }

}  // namespace zv::ui
