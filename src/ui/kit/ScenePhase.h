#pragma once
// Where an item lies between whole device pixels: the fractional part of its
// position in the window, in the item's own units, read again at every frame
// its window draws. A layer set that much up and to the left of its content,
// with the content moved back by as much inside it, has its picture on whole
// pixels, so the content looks exactly as it would drawn directly
// (StillLayer).

#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

class ScenePhase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double phaseX READ phaseX NOTIFY phaseChanged)
    Q_PROPERTY(double phaseY READ phaseY NOTIFY phaseChanged)

public:
    explicit ScenePhase(QQuickItem* parent = nullptr);

    double phaseX() const { return phase_.x(); }
    double phaseY() const { return phase_.y(); }

    // Reads the position in the window again.
    Q_INVOKABLE void refresh();

signals:
    void phaseChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;

private:
    QMetaObject::Connection frames_;
    QPointF phase_;
};

}  // namespace zv::ui
