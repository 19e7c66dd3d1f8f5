/*
 * Turns a driver's state and seat texts into the Qt values the views read, sending the state
 * through its JSON text and caching the map until the next announced change.
 */
#include "holdem/session/TableDriver.h"

#include "platform/base/Json.h"

#include <QJsonObject>

#include <QByteArray>
#include <QJsonDocument>

#include <nlohmann/json.hpp>

namespace zv {

TableDriver::TableDriver(QObject* parent) : QObject(parent) {}

TableDriver::~TableDriver() = default;

QVariantMap tableStateMap(const TableState& state) {
    const std::string text = json::dump(nlohmann::json(state));
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return document.object().toVariantMap();
}

QVariantMap TableDriver::stateMap() const {
    // Built on the first read after a change, so a state that no view reads costs no conversion.
    if (!stateCache_) stateCache_ = tableStateMap(state());
    return *stateCache_;
}

void TableDriver::announceState() {
    stateCache_.reset();
    emit stateChanged();
}

QString TableDriver::seatPromptText() const {
    // No prompt reads as an empty text; hasSeatPrompt tells the two apart.
    return QString::fromStdString(seatPrompt().value_or(std::string()));
}

QString TableDriver::seatNoticeText() const {
    return QString::fromStdString(seatNotice().value_or(std::string()));
}

}  // namespace zv
