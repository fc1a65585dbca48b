/*
 * Turns program starts, finished games and likes into calls on the club's statistics service.
 * reportStart skips the test installation and says whether the installation itself was counted
 * this time. reportGame sends the counter array that gameCounters builds for the game's mode.
 * sendLike cuts the nick by UTF-8 characters rather than bytes before sending it.
 */
#include "online/usage_reports.h"

namespace kirra {

namespace {

constexpr std::size_t kNickMaxCharacters = 12;

// A byte of the form 10xxxxxx continues a multibyte UTF-8 character, so the cut is never placed
// just before one.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    // Each pass steps over one lead byte and then its continuation bytes: for "Zoë" with count 2
    // the end stops at byte 2, and with count 3 it stops at byte 4, since ë takes two bytes.
    for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
        ++end;
        while (end < text.size() && isContinuationByte(text[end])) ++end;
    }
    return text.substr(0, end);
}

}  // namespace

bool reportStart(OnlineClub& club, bool statRegistered, const std::string& installationLabel) {
    if (installationLabel == kTestInstallationLabel) return false;
    // The second argument is 1 only while the installation is unregistered. A failed call gives
    // false, so statRegistered stays unset and the installation is offered again on the next
    // start.
    const bool counted = club.statisticsStart(1, statRegistered ? 0 : 1);
    return counted && !statRegistered;
}

std::array<int, kGameCounterCount> gameCounters(GameMode mode, int result, bool seriesCompleted) {
    std::array<int, kGameCounterCount> counters{};
    switch (mode) {
        case GameMode::Local:
            counters[0] = 1;
            counters[1] = seriesCompleted ? 1 : 0;
            // A result of +3 gives R3 = 3 and R4 = 0, and a result of -2 gives R3 = 0 and R4 = 2.
            counters[2] = result > 0 ? result : 0;
            counters[3] = result < 0 ? -result : 0;
            break;
        case GameMode::NetworkServer: counters[4] = 1; break;
        case GameMode::TournamentSeat1: counters[5] = 1; break;
        case GameMode::NetworkClient:
        case GameMode::TournamentSeat2: break;
    }
    return counters;
}

void reportGame(OnlineClub& club, GameMode mode, int result, bool seriesCompleted) {
    club.gameStatistics(gameCounters(mode, result, seriesCompleted));
}

bool sendLike(OnlineClub& club, const std::string& nick) {
    return club.like(firstCharacters(nick, kNickMaxCharacters));
}

}  // namespace kirra
