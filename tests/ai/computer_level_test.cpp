/*
 * levelForGame keeps the Strong level only for local games on an ordinary or new-player profile.
 * The account profile, both network modes and both tournament seats fall to Faithful, and a
 * requested Faithful level stays Faithful in every case.
 */
#include <gtest/gtest.h>

#include "ai/computer_level.h"

namespace kirra {
namespace {

TEST(ComputerLevel, TheStrongLevelPlaysOnlyGamesAgainstTheComputer) {
    struct Case {
        GameMode mode;
        int profileSlot;
        ComputerLevel played;
    };
    const Case cases[] = {
        {GameMode::Local, 1, ComputerLevel::Strong},
        {GameMode::Local, kNewPlayerProfile, ComputerLevel::Strong},
        {GameMode::Local, kAccountProfile, ComputerLevel::Faithful},
        {GameMode::NetworkServer, 1, ComputerLevel::Faithful},
        {GameMode::NetworkClient, kNewPlayerProfile, ComputerLevel::Faithful},
        {GameMode::TournamentSeat1, kTournamentProfile, ComputerLevel::Faithful},
        {GameMode::TournamentSeat2, kTournamentProfile, ComputerLevel::Faithful},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelForGame(ComputerLevel::Strong, c.mode, c.profileSlot), c.played)
            << static_cast<int>(c.mode) << " " << c.profileSlot;
        EXPECT_EQ(levelForGame(ComputerLevel::Faithful, c.mode, c.profileSlot), ComputerLevel::Faithful);
    }
}

}  // namespace
}  // namespace kirra
