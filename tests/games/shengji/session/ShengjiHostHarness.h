#pragma once
// Shengji tables whose first deal is chosen by the test, and hosted tables
// whose sent snapshots are written down.
//
// A deal is chosen by its four hands (a hand listed short is filled up with
// cards that are neither jokers nor of the level rank 2, round the table);
// the 8 cards left over are the kitty. The first card goes to the fallback
// seat, which the session draws from its random source: the harness looks
// the draw up on a throw-away table made from the same source, or (when the
// test needs a given fallback seat) tries sources until one draws it.
//
// A hosted table has the names Ann, Mei, Hao and Lin, seat 0 the host's own,
// and the seat kinds the test gives; every snapshot it sends is kept with
// its peer, as the raw bytes.

#include "ShengjiFixture.h"

#include "core/SeededGenerator.h"
#include "games/shengji/session/ShengjiWire.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zv::testing {
namespace shengji_host_harness {

using shengji::ShengjiSnapshot;
using shengji::testing::card;
using shengji::testing::cards;
using Hands = std::array<std::vector<Card>, 4>;
using Decl = ShengjiGame::Declaration;
using DeclKind = ShengjiGame::DeclKind;

inline bool isSpecial(const Card& card) { return card.rank == 2 || card.rank >= Card::kSmallJokerRank; }
inline bool isPlain(const Card& card) { return !isSpecial(card); }
inline bool isPlainNoSpade(const Card& card) { return !isSpecial(card) && card.suit != Suit::spades; }
using Fill = bool (*)(const Card&);

// The 108 cards dealt as `hands` from seat `start` (see the top of the file);
// the hands filled up from the rest with cards that pass `fill`, the kitty
// last. A list that cannot be dealt fails the test and gives an empty deck
// (the session then shuffles).
inline std::vector<Card> deckFor(Hands hands, std::int64_t start, Fill fill = isPlain) {
    std::vector<Card> rest = shengji::shengjiDeck();
    for (const auto& hand : hands) {
        if (hand.size() > shengji::kHandSize || !removeCardsOnce(rest, hand)) {
            ADD_FAILURE() << "a hand that no deck deals";
            return {};
        }
    }
    bool filled = false;
    while (!filled) {
        filled = true;
        for (auto& hand : hands) {
            if (hand.size() >= shengji::kHandSize) continue;
            const auto next = std::find_if(rest.begin(), rest.end(), fill);
            if (next == rest.end()) {
                ADD_FAILURE() << "not enough plain cards to fill the hands";
                return {};
            }
            hand.push_back(*next);
            rest.erase(next);
            filled = false;
        }
    }
    std::vector<Card> deck;
    for (std::size_t i = 0; i < shengji::kHandSize; ++i) {
        for (std::int64_t j = 0; j < shengji::kSeats; ++j) {
            deck.push_back(hands[static_cast<std::size_t>((start + j) % 4)][i]);
        }
    }
    deck.insert(deck.end(), rest.begin(), rest.end());
    return deck;
}

// A deal for the person's operations. Trump is ♥ once seat 0 declares its
// 2♥ (its first card); no other seat can declare over it (seat 2 holds one
// 2♣ and is seat 0's partner, seat 3 one 2♦). Seat 0 then buries the kitty
// (3♠ 4♠ 4♠ 5♠ 6♠ 6♠ 7♠ 7♠) and leads:
// - seats 1, 2 and 3 hold one spade each (K♠, 5♠, 3♠), so a lead of T♠ is
//   a trick of 25 points that seat 1 wins;
// - A♠ A♠ K♠ is a throw nobody can beat, A♠ A♠ Q♠ one that seat 1's K♠
//   beats (Q♠ is played);
// - after the T♠ trick seat 1 leads its 3♣ 3♣ (seat 0 follows with 8♣ 9♣,
//   seats 2 and 3 hold clubs but no pair of them) and wins, then leads a
//   single diamond, seat 0 holding none.
inline Hands playDeal() {
    return {cards("2h 2h sj sj bj bj 2s 2s 2c 2d 8c 9c As As Ks Qs Qs Ts Ts Js Js 9s 9s 8s 8s"),
            cards("Ks 3c 3c 3d 4d 6d 7d 8d 9d Jd Qd 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 3h 4h"),
            cards("5s 2c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad"),
            cards("3s 2d 4c 5c 6c 7c Tc Jc Qc Kc Ac 5d Td Kd Ad 5h 6h 7h 8h 9h Th Jh Qh Kh Ah")};
}
inline std::vector<Card> playDealKitty() { return cards("3s 4s 4s 5s 6s 6s 7s 7s"); }

// A deal for hosted tables (filled with isPlainNoSpade): seat 0 holds every
// 2 and joker and most spades; seats 1, 2 and 3 hold one spade each (K♠, A♠,
// 5♠), so a lead of
// T♠ is a trick of 25 points that seat 2 wins. Q♠ Q♠ A♠ is a throw nobody
// can beat. The kitty is 5♠ 7♠ 8♠ 8♠ 9♠ 9♠ K♠ A♠.
inline Hands hostDeal() {
    return {cards("2h 2h sj sj bj bj 2s 2s 2c 2c 2d 2d Ts Ts Qs Qs Js Js 3s 3s 4s 4s 6s 6s 7s"), cards("Ks"),
            cards("As"), cards("5s")};
}
// What seat 0 buries of the host deal, keeping its A♠.
inline std::vector<Card> hostDealBottom() { return cards("3s 4s 6s 7s 8s 8s 9s 9s"); }

// A deal in which nobody can declare: the eight 2s lie in the kitty and each
// seat holds one joker; the fallback seat becomes the banker.
inline Hands undeclarableDeal() { return {cards("sj"), cards("sj"), cards("bj"), cards("bj")}; }

struct ShengjiHostHarness : ShengjiFixture {
    struct Sent {
        std::string peer;
        Bytes bytes;
    };
    std::vector<Sent> sent;
    std::vector<std::string> bannerTexts;  // every banner the local screen showed, in order

    static inline const std::vector<std::string> kNames{"Ann", "Mei", "Hao", "Lin"};

    // A hosted table with these seat kinds (seat 0 local).
    ShengjiSession::Options hosted(std::vector<CardSeatKind> kinds) {
        CardTableSetup setup;
        setup.names = kNames;
        setup.kinds = std::move(kinds);
        setup.send = [this](const std::string& peer, const Bytes& bytes) { sent.push_back({peer, bytes}); };
        setup.message = [](const std::string&, const NetMessage&) {};
        ShengjiSession::Options options;
        options.table = std::move(setup);
        return options;
    }

    // Seats 1 and 3 played by people on other devices ("p1", "p3"), seat 2
    // by the computer.
    ShengjiSession::Options hostedOneAndThree() {
        return hosted({CardSeatKind::local(), CardSeatKind::remote("p1"), CardSeatKind::bot(),
                       CardSeatKind::remote("p3")});
    }

    // A table of these options whose first deal deals `hands`, the first card
    // to `fallback` when given (that seat becomes the banker when nobody
    // declares).
    std::unique_ptr<ShengjiSession> withDeal(const Hands& hands, ShengjiSession::Options options = {},
                                             std::optional<std::int64_t> fallback = std::nullopt,
                                             Fill fill = isPlain) {
        decks.clear();
        std::int64_t start = 0;
        for (std::uint64_t seed = 1;; ++seed) {
            if (fallback) generator = SeededGenerator{seed};
            const SeededGenerator before = generator;
            decks.push_back(shengji::shengjiDeck());
            start = make(options)->game().dealStart;
            decks.clear();
            generator = before;
            if (!fallback || start == *fallback) break;
            if (seed == 500) {
                ADD_FAILURE() << "no source draws fallback seat " << *fallback;
                break;
            }
        }
        decks.push_back(deckFor(hands, start, fill));
        auto session = make(std::move(options));
        QObject::connect(session.get(), &CardRoundSession::bannerChanged, session.get(), [this, s = session.get()] {
            if (s->banner()) bannerTexts.push_back(s->banner()->text);
        });
        return session;
    }

    static bool offers(const ShengjiSession& session, const Decl& declaration) {
        const auto legal = session.game().legalDeclarations(declaration.seat);
        return std::find(legal.begin(), legal.end(), declaration) != legal.end();
    }

    // Starts the table and declares `declaration` for seat 0 as soon as it
    // may; then runs on until seat 0 buries.
    void toBury(ShengjiSession& session, const Decl& declaration = {0, DeclKind::single, Suit::hearts}) {
        session.start();
        ASSERT_TRUE(runUntil([&] { return offers(session, declaration); }));
        session.declare(declaration);
        ASSERT_TRUE(runUntil([&] { return session.isHumanToBury(); }));
    }

    // Then buries and stops at seat 0's first lead.
    void toFirstLead(ShengjiSession& session, const std::vector<Card>& bottom) {
        ASSERT_NO_FATAL_FAILURE(toBury(session));
        ASSERT_FALSE(session.buryPicked(bottom));
        ASSERT_TRUE(session.isHumanToPlay());
    }

    // The snapshots sent to a peer, decoded (a snapshot that does not decode
    // fails the test).
    std::vector<ShengjiSnapshot> snapshotsTo(const std::string& peer) const {
        std::vector<ShengjiSnapshot> out;
        for (const Sent& s : sent) {
            if (s.peer != peer) continue;
            auto snapshot = shengji::decodeSnapshot(s.bytes);
            EXPECT_TRUE(snapshot) << "an undecodable snapshot to " << peer;
            if (snapshot) out.push_back(std::move(*snapshot));
        }
        return out;
    }

    std::optional<ShengjiSnapshot> lastTo(const std::string& peer) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->peer == peer) return shengji::decodeSnapshot(it->bytes);
        }
        return std::nullopt;
    }

    nlohmann::json lastRawTo(const std::string& peer) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->peer == peer) return nlohmann::json::parse(it->bytes);
        }
        return nlohmann::json::object();
    }

    std::size_t sentTo(const std::string& peer) const {
        return static_cast<std::size_t>(
            std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.peer == peer; }));
    }
};

inline std::string dumped(const ShengjiGame& game) { return nlohmann::json(game).dump(); }

inline std::vector<std::int64_t> seatsOf(const std::vector<shengji::SJRules::Play>& plays) {
    std::vector<std::int64_t> seats;
    for (const auto& play : plays) seats.push_back(play.seat);
    return seats;
}

// Seats 0 and 2 hold every point card, every 2, 4, ace and joker and most
// queens; seats 1 and 3 the rest (3s, 6s to 9s, jacks and two queens): the
// side of seats 0 and 2 holds (or takes) the bank and climbs at least two
// levels a deal, and the other side never holds a level card of the first
// two deals (2, then 4 or 5).
inline Hands strongSideDeal() {
    std::vector<Card> low;
    std::vector<Card> high;
    for (const Card& c : shengji::shengjiDeck()) {
        const bool weak = c.rank == 3 || (c.rank >= 6 && c.rank <= 9) || c.rank == 11 ||
                          (c.rank == 12 && c.suit == Suit::clubs);
        (weak ? low : high).push_back(c);
    }
    Hands hands;
    for (std::size_t i = 0; i < low.size(); ++i) hands[i % 2 == 0 ? 1 : 3].push_back(low[i]);
    for (std::size_t i = 0; i < 2 * shengji::kHandSize; ++i) hands[i % 2 == 0 ? 0 : 2].push_back(high[i]);
    return hands;
}

}  // namespace shengji_host_harness
}  // namespace zv::testing
