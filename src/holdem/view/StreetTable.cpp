#include "holdem/view/StreetTable.h"

#include "holdem/GameMode.h"
#include "ui/progress/DealerRoster.h"

namespace zv::ui {

namespace {

// The longest a hand may take to reach the street, in scheduled steps.
constexpr int kMaxSteps = 2000;

// The player's turn on the street, facing a bet, so the page shows chips
// in front of the seats as well as the board.
bool reached(const TableSession& table, int cards) {
    const TableState& state = table.state();
    if (state.phase.kind != PhaseInfo::Kind::myTurn || static_cast<int>(state.board.size()) != cards) return false;
    for (const SeatInfo& seat : state.seats)
        if (seat.id != 0 && seat.bet > 0) return true;
    return false;
}

}  // namespace

StreetTable::StreetTable(QObject* parent) : QObject(parent) {
    ticker_.setInterval(40);
    connect(&ticker_, &QTimer::timeout, this, &StreetTable::catchUp);
}

StreetTable::~StreetTable() {
    ticker_.stop();
    // The table's steps live on its clock: the table goes first.
    session_.reset();
    clock_.reset();
}

std::optional<int> StreetTable::boardCards(const QString& street) {
    if (street == QLatin1String("preflop")) return 0;
    if (street == QLatin1String("flop")) return 3;
    if (street == QLatin1String("turn")) return 4;
    if (street == QLatin1String("river")) return 5;
    return std::nullopt;
}

std::unique_ptr<TableSession> StreetTable::playTo(int cards, std::uint64_t seed, ManualScheduler& scheduler) {
    TableServices services;
    services.scheduler = &scheduler;
    // The page may show any dealer: no computer player is named like one.
    for (const progress::Dealer& dealer : progress::dealerRoster()) services.dealerNames.push_back(dealer.name);
    auto table = TableSession::makeSolo(GameMode::sitAndGo(kSeats), seed, std::move(services));
    table->start();
    for (int step = 0; step < kMaxSteps; ++step) {
        if (reached(*table, cards)) return table;
        const TableState& state = table->state();
        if (state.phase.kind == PhaseInfo::Kind::myTurn && state.options) {
            table->act(state.options->canCheck ? PokerAction::check() : PokerAction::call());
            continue;
        }
        if (state.phase.kind == PhaseInfo::Kind::handOver || state.phase.kind == PhaseInfo::Kind::gameOver) break;
        if (!scheduler.runNext()) break;
    }
    return nullptr;
}

void StreetTable::setStreet(const QString& street) {
    if (street == street_ && session_) return;
    street_ = street;
    ticker_.stop();
    session_.reset();
    clock_.reset();
    const std::optional<int> cards = boardCards(street);
    if (cards) {
        // A first run finds how long the hand takes to get there; the
        // second starts that long ago, so it arrives at the present.
        for (std::uint64_t seed = kSeed; seed < kSeed + 50 && !session_; ++seed) {
            ManualScheduler trial(0);
            if (!playTo(*cards, seed, trial)) continue;
            clock_ = std::make_unique<ManualScheduler>(Scheduler::shared().now() - trial.now());
            session_ = playTo(*cards, seed, *clock_);
        }
        if (session_) ticker_.start();
    }
    emit driverChanged();
}

void StreetTable::catchUp() {
    if (!clock_) return;
    const double behind = Scheduler::shared().now() - clock_->now();
    if (behind > 0) clock_->advance(behind);
}

}  // namespace zv::ui
