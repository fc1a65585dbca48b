// The journal of a game against the computer: written move by move, read back after a crash at
// any byte, and rebuilt into the very state the game had.
#include <gtest/gtest.h>

#include "ai/autopilot.h"
#include "ai/computer.h"
#include "data/game_journal_file.h"
#include "temporary_folder.h"

namespace kirra {
namespace {

const JournalStart kAnna{.member = {.name = "Анна", .rating = 0.123456, .games = 7, .cycleScore = -35,
                                    .password = "ab"},
                         .slot = 2};

// A game against the computer, as the window plays it, journaled into a folder.
struct JournaledGame {
    TemporaryFolder folder;
    GameJournalFile journal{folder.path()};
    FixedOptions options;
    Random dealing{11}, random1{1}, random2{2};
    ShuffledDecks decks{dealing};
    Engine engine{decks, options};
    Computer computer{1, random1, options};
    Computer local{2, random2, options};
    FlowController flow{engine};
    Autopilot pilot{engine, flow, local};

    JournaledGame() {
        engine.setComputer(&computer);
        engine.setMoveObserver(&journal);
        journal.begin(kAnna);
        engine.beginGame(memberGameSetup(kAnna.member, kAnna.slot));
    }
    // Whether a move was made; false once the game is summed up.
    bool step() {
        if (engine.state().phase == Phase::GameSummed) return false;
        pilot.step();
        engine.takeEffects();
        return true;
    }
    std::optional<GameState> rebuilt() {
        const auto journal = readJournal(folder.read("Journal.kjr")).journal;
        if (!journal) return std::nullopt;
        const auto game = rebuildGame(*journal, nullptr);
        return game ? std::optional(game->state) : std::nullopt;
    }
};

TEST(GameJournal, aWholeGameRebuildsToTheLiveStateAfterEveryMove) {
    JournaledGame game;
    ASSERT_EQ(game.rebuilt(), game.engine.state());
    int moves = 0;
    while (game.step()) {
        // The rules may change between moves (the options dialog); the rebuilt game follows.
        if (game.engine.state().dealNumber == 3) game.options.adoptRules({.start500 = false, .roundTo5 = false});
        ++moves;
        ASSERT_EQ(game.rebuilt(), game.engine.state()) << "after move " << moves;
    }
    EXPECT_GT(moves, 60);
    const auto journal = readJournal(game.folder.read("Journal.kjr")).journal;
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->start, kAnna);
    EXPECT_EQ(journal->moves.back().kind, GameMove::Kind::SumUp);
}

TEST(GameJournal, aJournalCutAtAnyByteOfItsLastMoveResumesAtTheLastWholeMove) {
    JournaledGame game;
    for (int i = 0; i < 90; ++i) ASSERT_TRUE(game.step());
    const std::string before = game.folder.read("Journal.kjr");
    const GameState stateBefore = game.engine.state();
    // Until the next move is written down.
    while (game.folder.read("Journal.kjr") == before) ASSERT_TRUE(game.step());
    const std::string whole = game.folder.read("Journal.kjr");
    const GameState stateAfter = game.engine.state();
    game.engine.setMoveObserver(nullptr);

    for (std::size_t cut = before.size(); cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        game.folder.write("Journal.kjr", whole.substr(0, cut));
        GameJournalFile file(game.folder.path());
        const auto journal = file.readLeft();
        ASSERT_TRUE(journal);
        const auto rebuilt = rebuildGame(*journal, nullptr);
        ASSERT_TRUE(rebuilt);
        const bool wholeMove = cut == whole.size();
        EXPECT_EQ(rebuilt->state, wholeMove ? stateAfter : stateBefore);
        // The torn end is cut off, so the moves that follow join the whole lines.
        EXPECT_EQ(game.folder.read("Journal.kjr"), wholeMove ? whole : before);
        if (!wholeMove) {
            file.resume();
            file.moveMade(readJournal(whole).journal->moves.back());
            EXPECT_EQ(game.folder.read("Journal.kjr"), whole);
        }
    }
}

TEST(GameJournal, aDamagedJournalIsSetAsideAndAnImpossibleMoveIsNotRebuilt) {
    JournaledGame game;
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(game.step());
    const std::string whole = game.folder.read("Journal.kjr");
    const std::size_t firstLineEnd = whole.find('\n') + 1;
    const std::size_t secondLineEnd = whole.find('\n', firstLineEnd) + 1;
    std::string badStart = whole, badMiddle = whole;
    badStart[3] ^= 0x01;
    badMiddle[secondLineEnd - 4] ^= 0x01;  // the checksum of a move with whole moves after it
    const struct {
        const char* what;
        std::string text;
    } damaged[] = {{"start line", badStart}, {"middle line", badMiddle},
                   {"no line end at all", whole.substr(0, firstLineEnd - 1)}, {"empty", ""}};
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        game.folder.write("Journal.kjr", c.text);
        GameJournalFile file(game.folder.path());
        EXPECT_FALSE(file.readLeft());
        EXPECT_FALSE(game.folder.exists("Journal.kjr"));
        EXPECT_EQ(game.folder.read("Journal.kjr.damaged"), c.text);
    }

    // Whole, checked lines whose moves the game does not allow.
    GameJournal journal = *readJournal(whole).journal;
    const GameState& s = game.engine.state();
    const int seat = s.phase == Phase::PlaySeat1 || s.phase == Phase::BidSeat1 ? 2 : 1;  // not the one to move
    const GameMove impossible[] = {
        {.kind = GameMove::Kind::Play, .seat = seat, .card1 = s.hands[seat][1]},
        {.kind = GameMove::Kind::Play, .seat = otherSeat(seat), .card1 = s.hands[seat][1]},
        {.kind = GameMove::Kind::SumUp},
        {.kind = GameMove::Kind::Deal, .number = 1, .deck = s.deck},
    };
    for (const GameMove& move : impossible) {
        GameJournal wrong = journal;
        wrong.moves.push_back(move);
        EXPECT_FALSE(rebuildGame(wrong, nullptr)) << static_cast<int>(move.kind);
    }
    EXPECT_TRUE(rebuildGame(journal, nullptr));
}

}  // namespace
}  // namespace kirra
