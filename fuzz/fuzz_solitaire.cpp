// Feeds arbitrary bytes to the solitaire decoders: the stored positions of
// Klondike, FreeCell and Spider (a saved deal and its undo trail hold them),
// their moves, and the solitaire records kept in the preferences. Nothing
// may crash, hang or leak; what a reader accepts must be written and read
// back equal; and a position must be playable: every tap, hint, legal move,
// the stock and the auto-finish apply as the rules promise, each position a
// short walk of moves reaches is one the session can save and read back,
// and a line the solver finds wins. A decoded move is applied to a dealt
// position, and a record takes a win and is read back.

#include "FuzzChecks.h"

#include "games/solitaire/FreeCell.h"
#include "games/solitaire/Klondike.h"
#include "games/solitaire/Spider.h"
#include "games/solitaire/session/SolitaireStore.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using zv::FreeCell;
using zv::Klondike;
using zv::Spider;

// The places a player can tap or drag from in a position.
std::vector<Klondike::Source> sources(const Klondike& game) {
    std::vector<Klondike::Source> out{Klondike::Source::waste()};
    for (zv::Suit suit : zv::kAllSuits) out.push_back(Klondike::Source::foundation(suit));
    for (std::int32_t pile = 0; pile < static_cast<std::int32_t>(Klondike::kColumns); ++pile) {
        for (std::int32_t count = 0; count <= game.faceUp(static_cast<std::size_t>(pile)) + 1; ++count)
            out.push_back(Klondike::Source::tableau(pile, count));
    }
    return out;
}

std::vector<FreeCell::Source> sources(const FreeCell& game) {
    std::vector<FreeCell::Source> out;
    for (std::int32_t cell = 0; cell < static_cast<std::int32_t>(FreeCell::kCells); ++cell)
        out.push_back(FreeCell::Source::freeCell(cell));
    for (std::int32_t pile = 0; pile < static_cast<std::int32_t>(FreeCell::kColumns); ++pile) {
        const auto size = static_cast<std::int32_t>(game.column(static_cast<std::size_t>(pile)).size());
        for (std::int32_t count = 0; count <= size + 1; ++count) out.push_back(FreeCell::Source::column(pile, count));
    }
    return out;
}

std::vector<Spider::Source> sources(const Spider& game) {
    std::vector<Spider::Source> out;
    for (std::int32_t pile = 0; pile < static_cast<std::int32_t>(Spider::kColumns); ++pile) {
        const auto size = static_cast<std::int32_t>(game.column(static_cast<std::size_t>(pile)).size());
        for (std::int32_t count = 0; count <= size + 1; ++count) out.push_back(Spider::Source::run(pile, count));
    }
    return out;
}

// The moves the rules list for a position.
std::vector<Klondike::Move> listedMoves(const Klondike& game) { return game.candidateMoves(); }
std::vector<FreeCell::Move> listedMoves(const FreeCell& game) { return game.legalMoves(); }
std::vector<Spider::Move> listedMoves(const Spider& game) {
    std::vector<Spider::Move> moves = game.searchMoves();
    for (const Spider::Move& move : game.hintCandidates()) moves.push_back(move);
    return moves;
}

template <class G>
std::optional<G> decodePosition(const nlohmann::json& value) {
    return G::decode(value);
}

template <class G>
void expectSavable(const G& game, const char* what) {
    zv::fuzz::expectRoundTrip(
        game, [](const G& g) { return std::optional<nlohmann::json>(nlohmann::json(g)); },
        [](const nlohmann::json& j) { return G::decode(j); }, what);
}

// A move the rules offer must apply.
template <class G>
void expectApplies(const G& game, const typename G::Move& move, const char* what) {
    G copy = game;
    if (!copy.isLegal(move) || !copy.apply(move)) zv::fuzz::fail(what);
    copy.isWon();
    copy.score();
    copy.canAutoFinish();
}

template <class G>
void readPosition(const G& game) {
    game.variant();
    game.isWon();
    game.score();
    game.moveCount();
    game.stockBlockedReason();
    game.hashValue();
    if (const auto move = game.hint()) {
        game.hintText(*move);
        game.cardIDs(*move);
        expectApplies(game, *move, "a hint does not apply");
    }
    if (const auto move = game.stockMove()) expectApplies(game, *move, "the stock's move does not apply");
    for (const auto& source : sources(game)) {
        if (const auto move = game.tapMove(source)) expectApplies(game, *move, "a tap's move does not apply");
    }
    for (const auto& move : listedMoves(game)) {
        game.hintText(move);
        game.cardIDs(move);
        expectApplies(game, move, "a listed move does not apply");
    }
    if (game.canAutoFinish()) {
        G copy = game;
        for (const auto& move : game.finishMoves()) {
            if (!copy.apply(move)) zv::fuzz::fail("an auto-finish move does not apply");
        }
    }
}

template <class G>
void playOn(const G& start) {
    readPosition(start);
    // A short walk through the listed moves; the session saves after each.
    constexpr int kWalk = 12;
    G game = start;
    for (int step = 0; step < kWalk; ++step) {
        const auto moves = listedMoves(game);
        if (moves.empty()) break;
        const auto hinted = game.hint();
        const auto& move = hinted && step % 2 == 0 ? *hinted : moves[static_cast<std::size_t>(step * 7) % moves.size()];
        if (!game.apply(move)) zv::fuzz::fail("a listed move does not apply");
        expectSavable(game, "a played position does not save and read back");
    }
    readPosition(game);
    // A line the solver finds wins.
    constexpr std::int64_t kBudget = 200;
    if (const auto line = G::solve(start, kBudget, nullptr)) {
        G copy = start;
        for (const auto& move : *line) {
            if (!copy.apply(move)) zv::fuzz::fail("a move of the solver's line does not apply");
        }
        if (!copy.isWon()) zv::fuzz::fail("the solver's line does not win");
    }
}

template <class G>
void readPositionOf(const nlohmann::json& document) {
    if (const auto game = decodePosition<G>(document)) {
        expectSavable(*game, "a position changed through its JSON form");
        playOn(*game);
    }
}

// A decoded move is applied to a dealt position as any move is: refused or
// carried out to a position that saves.
template <class G>
void readMoveOf(const nlohmann::json& document) {
    std::optional<typename G::Move> move;
    try {
        move = document.get<typename G::Move>();
    } catch (const zv::json::DecodeError&) {
        return;
    }
    zv::fuzz::expectRoundTrip(
        *move, [](const typename G::Move& m) { return std::optional<nlohmann::json>(nlohmann::json(m)); },
        [](const nlohmann::json& j) { return std::optional<typename G::Move>(j.get<typename G::Move>()); },
        "a move changed through its JSON form");
    static const G dealt = G::deal(std::uint64_t{5}, G::defaultVariant());
    G game = dealt;
    if (game.apply(*move)) expectSavable(game, "a position after a decoded move does not save");
}

void readRecords(const nlohmann::json& document) {
    const auto decoded = zv::decodeSolitaireRecords(document);
    if (!decoded) return;
    // What the store writes reads back whole: no entry left out.
    const auto encode = [](const zv::SolitaireRecords& r) {
        return std::optional<nlohmann::json>(zv::encodeSolitaireRecords(r));
    };
    const auto readBack = [](const nlohmann::json& j) -> std::optional<zv::SolitaireRecords> {
        auto again = zv::decodeSolitaireRecords(j);
        if (!again || !again->complete) return std::nullopt;
        return std::move(again->records);
    };
    zv::fuzz::expectRoundTrip(decoded->records, encode, readBack, "solitaire records changed through their JSON form");
    zv::SolitaireRecords won = decoded->records;
    for (auto& [key, entry] : won.entries) zv::recordWin(entry, 95, 120, 600);
    zv::fuzz::expectRoundTrip(won, encode, readBack, "solitaire records after a win do not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<nlohmann::json> document = zv::json::parse(bytes);
    if (!document) return 0;
    readPositionOf<Klondike>(*document);
    readPositionOf<FreeCell>(*document);
    readPositionOf<Spider>(*document);
    readMoveOf<Klondike>(*document);
    readMoveOf<FreeCell>(*document);
    readMoveOf<Spider>(*document);
    readRecords(*document);
    return 0;
}
