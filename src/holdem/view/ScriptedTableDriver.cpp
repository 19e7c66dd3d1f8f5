/*
 * Stands in for a running table: states are pushed in from JSON, from C++ or from the pages of a
 * scripted scene, and all three go through setState, which stamps and announces them. Requests
 * from the screen are only written to the call list and never change the state.
 */
#include "holdem/view/ScriptedTableDriver.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace zv::ui {

ScriptedTableDriver::ScriptedTableDriver(QObject* parent) : ScriptedTableDriver(Scheduler::shared(), parent) {}

ScriptedTableDriver::ScriptedTableDriver(Scheduler& scheduler, QObject* parent)
    : TableDriver(parent), scheduler_(scheduler), state_(TableState::initial(GameMode{})) {}

bool ScriptedTableDriver::setStateJson(const QString& json) {
    try {
        // Parsing and conversion both finish before setState runs, so text that fails either
        // leaves the old state and its time in place.
        const nlohmann::json parsed = nlohmann::json::parse(json.toStdString());
        setState(parsed.get<TableState>());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ScriptedTableDriver::setState(TableState state) {
    state_ = std::move(state);
    // Stamped before the announcement, so listeners read a time that belongs to the new state.
    receivedAt_ = scheduler_.now();
    announceState();
}

void ScriptedTableDriver::setHost(bool host) {
    if (host_ == host) return;
    host_ = host;
    announceState();
}

void ScriptedTableDriver::setCanSitIn(bool can) {
    if (canSitIn_ == can) return;
    canSitIn_ = can;
    announceState();
}

void ScriptedTableDriver::setPrompt(const QString& name) {
    prompt_ = name.isEmpty() ? std::nullopt : std::optional<std::string>(name.toStdString());
    emit seatPromptChanged();
}

void ScriptedTableDriver::setNotice(const QString& notice) {
    notice_ = notice.isEmpty() ? std::nullopt : std::optional<std::string>(notice.toStdString());
    emit seatNoticeChanged();
}

void ScriptedTableDriver::act(PokerAction action) {
    switch (action.kind) {
    case PokerAction::Kind::fold: record(QStringLiteral("fold")); break;
    case PokerAction::Kind::check: record(QStringLiteral("check")); break;
    case PokerAction::Kind::call: record(QStringLiteral("call")); break;
    case PokerAction::Kind::raise: record(QStringLiteral("raise %1").arg(static_cast<qint64>(action.to))); break;
    }
}

void ScriptedTableDriver::setScene(const QString& scene) {
    if (scene_ == scene) return;
    scene_ = scene;
    // An unknown name gives no table: showNextPage then does nothing, the previous state stays
    // visible and the page count is 0.
    table_ = playScriptedTable(scene.toStdString());
    shownPages_ = 0;
    showNextPage();
    emit sceneChanged();
}

bool ScriptedTableDriver::showNextPage() {
    if (!table_ || shownPages_ >= table_->pages.size()) return false;
    setState(table_->page(shownPages_));
    ++shownPages_;
    return true;
}

void ScriptedTableDriver::record(const QString& call) {
    calls_.append(call);
    emit callsChanged();
}

}  // namespace zv::ui
