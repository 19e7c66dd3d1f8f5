#pragma once
// The table session types the poker screen's QML names: the effects model,
// made by the screen, and the table driver, handed to it.

#include "holdem/session/TableDriver.h"
#include "holdem/session/TableFXModel.h"

#include <QtQml/qqml.h>

namespace zv::ui {

struct TableFXModelForeign {
    Q_GADGET
    QML_FOREIGN(zv::TableFXModel)
    QML_NAMED_ELEMENT(TableFXModel)
};

struct TableDriverForeign {
    Q_GADGET
    QML_FOREIGN(zv::TableDriver)
    QML_NAMED_ELEMENT(TableDriver)
    QML_UNCREATABLE("A table driver is made by whoever runs or joins the table.")
};

}  // namespace zv::ui
