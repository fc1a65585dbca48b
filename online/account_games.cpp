/*
 * Runs the service steps around a rating game: the charge before it, the settlement after it, and
 * the cycle entry when a cycle closes. The record arithmetic (chargedRecord, settledRecord,
 * cycleReward) is kept apart from the club requests and the ui callbacks that wait, sound and ask.
 * The calls go in order: startAccountGame, then settleAccountGame, and finishAccountCycle only
 * after CycleCompleted. account.game holds the pre-charge record that start adopts, and settlement
 * depends on its konL.
 */
#include "online/account_games.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kirra {

namespace {

// Two waits give three attempts: the first two failures wait, and the third one leaves the loop.
constexpr std::array<int, 2> kChargeRetryWaitsMs{2000, 3000};
constexpr int kFirstRewardedPlace = 1;
constexpr int kLastRewardedPlace = 10;
constexpr int kWinnerReward = 25;
constexpr int kPlaceReward = 10;
// The wire carries ratings to six decimals.
constexpr double kRatingTolerance = 1e-5;

// The record as read, with the place that only the account place request gives.
void adopt(OnlineAccount& account, const TQivGame& read) {
    const int place = account.game.place;
    account.game = read;
    account.game.place = place;
}

// A settlement whose reply was lost may have been written after all; writing it again would count
// the game twice.
bool isAlreadySettled(const TQivGame& read, const TQivGame& attempted) {
    // best is not compared.
    return read.kon == attempted.kon && read.konL == attempted.konL && read.score == attempted.score &&
           read.sessions == attempted.sessions && std::fabs(read.rating - attempted.rating) < kRatingTolerance;
}

}  // namespace

TQivGame chargedRecord(const TQivGame& read) {
    const double k = read.kon;
    const double n = k + 1;
    TQivGame charged = read;
    charged.kon = read.kon + 1;
    // k * (rating - k/25) recovers the sum of results. For example, with Kon 4 and rating 10.16
    // the sum is 40; then (40 - 2000) / 5 + 5/25 = -391.8. With Kon 0 the result is -1999.96.
    charged.rating = (k * (read.rating - k / kExperienceDivisor) - kProvisionalCharge) / n + n / kExperienceDivisor;
    charged.konL = 0;
    charged.score = 0;
    return charged;
}

TQivGame settledRecord(const TQivGame& read, int result, int konL, int cycleScore) {
    TQivGame settled = read;
    // read.kon is already the charged count, so this undoes the charge. Continuing the example,
    // -391.8 + (30 + 2000) / 5 = 14.2, which equals (40 + 30) / 5 + 5/25. Settlement only gets
    // here when kon > 0.
    settled.rating = read.rating + static_cast<double>(result + kProvisionalCharge) / read.kon;
    // konL counts the games before this one, so konL 24 closes the cycle.
    if (konL + 1 >= kCycleLength) {
        settled.best = std::max(read.best, cycleScore);
        settled.sessions = read.sessions + 1;
        settled.konL = 0;
        settled.score = 0;
    } else {
        settled.konL = konL + 1;
        settled.score = cycleScore;
    }
    return settled;
}

int cycleReward(int place) {
    if (place == kFirstRewardedPlace) return kWinnerReward;
    // A place of 0, a negative place, or a place above 10 gets nothing.
    return place > kFirstRewardedPlace && place <= kLastRewardedPlace ? kPlaceReward : 0;
}

bool startAccountGame(OnlineClub& club, OnlineAccount& account, const AccountGameUi& ui) {
    if (account.state != AccountState::PlayingForRating) return false;
    const TQivUser& user = account.user;
    // A failed read is retried like a failed write: without the record there is nothing to charge.
    std::optional<TQivGame> read;
    for (std::size_t attempt = 0;; ++attempt) {
        // Once a read succeeds, later attempts repeat only the write, still charging that first
        // record.
        if (!read) read = club.accountGameRead(user.nick, user.pw);
        if (read && club.accountGameWrite(user.nick, user.pw, chargedRecord(*read))) {
            // The record adopted is the one read before the charge, not the charged one.
            adopt(account, *read);
            return true;
        }
        ui.playSound(SoundId::WWrongs);
        if (attempt == kChargeRetryWaitsMs.size()) break;
        ui.wait(kChargeRetryWaitsMs[attempt]);
    }
    ui.showNotice(AccountNotice::CouldNotConnect);
    account.state = AccountState::LoggedOut;
    return false;
}

Settlement settleAccountGame(OnlineClub& club, OnlineAccount& account, const AccountGameUi& ui, int result,
                             int cycleScore) {
    const TQivUser& user = account.user;
    // The konL is the pre-game value adopted at the start; the charged record on the service has
    // konL 0.
    const int konL = account.game.konL;
    const bool closesCycle = konL + 1 >= kCycleLength;
    std::optional<TQivGame> attempted;
    Settlement outcome = Settlement::Abandoned;
    for (;;) {
        // Kon 0 would mean the charge is not there: nothing to take back.
        const auto read = club.accountGameRead(user.nick, user.pw);
        if (read && read->kon > 0) {
            // If an earlier write reported failure, this read may show that it landed anyway.
            if (attempted && isAlreadySettled(*read, *attempted)) {
                adopt(account, *read);
                outcome = closesCycle ? Settlement::CycleCompleted : Settlement::Settled;
                break;
            }
            // Each pass settles the record just read.
            attempted = settledRecord(*read, result, konL, cycleScore);
            if (club.accountGameWrite(user.nick, user.pw, *attempted)) {
                adopt(account, *attempted);
                outcome = closesCycle ? Settlement::CycleCompleted : Settlement::Settled;
                break;
            }
            adopt(account, *read);
        }
        // adopt copied the charged record's konL 0, so the pre-game konL is put back.
        account.game.konL = konL;
        if (!ui.askYesNo(AccountQuestion::RepeatSettlement)) break;
    }
    // A state that is already something other than PlayingForRating is left as it is.
    if (account.state == AccountState::PlayingForRating) account.state = AccountState::LoggedIn;
    return outcome;
}

CycleEntry finishAccountCycle(OnlineClub& club, OnlineAccount& account, const AccountGameUi& ui, int cycleScore) {
    const TQivUser& user = account.user;
    const TQivRecord record{.score = cycleScore,
                            .nick = user.nick,
                            .country = user.country1,
                            .city = user.city,
                            .r07 = std::string(1, user.sex),
                            .r10 = kNoText};
    for (;;) {
        if (const auto place = club.writeRecord(kAccountCategory, record)) {
            const CycleEntry entry{place, cycleReward(*place)};
            // The service granted the reward with the record; the balance shows it.
            if (entry.reward > 0)
                if (const auto balance = club.qivsBalance(user.nick)) account.user.r04 = *balance;
            return entry;
        }
        // Giving up returns no place and a reward of 0.
        if (!ui.askYesNo(AccountQuestion::RepeatCycleEntry)) return {};
    }
}

}  // namespace kirra
