// Every reader of the club service's replies takes any bytes without failing; the generic readers
// keep to their limits.
#include "fuzz_support.h"
#include "online/account_requests.h"
#include "online/records_requests.h"
#include "online/reply_readers.h"
#include "online/statistics_requests.h"
#include "online/tournament_requests.h"

// Most readers have their results ignored: the property is that they return on any bytes. Only the
// generic helpers and a few readers have their output checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::string_view reply = fuzz::bytesOf(data, size);

    for (const std::string_view word : {"ok", "no", "is"}) hasMarker(reply, word);
    // A number the reply ends with is never negative.
    if (const auto number = lastNumber(reply)) fuzz::require(*number >= 0);
    // A first segment is strictly shorter than the whole reply, so it never comes from an empty
    // reply.
    if (const auto segment = firstSegment(reply)) fuzz::require(segment->size() < reply.size());
    fuzz::require(recordSegments(reply, kRecordsPerReply).size() <= kRecordsPerReply);
    statisticsAccepted(reply);

    readRegisterReply(reply);
    // An accepted login carries the nick it was asked for.
    if (const auto user = readLoginReply(reply, "Nick", "pass1")) fuzz::require(user->nick == "Nick");
    readMemberCountReply(reply);
    readQivsBalanceReply(reply);
    readDoneReply(reply);
    readQivsTransferReply(reply);
    readProfileReply(reply);
    readAccountGameReply(reply);
    readAccountListReply(reply);
    readAccountPlaceReply(reply);

    readCategoryCountReply(reply);
    // A top-ten list read for a game id holds rows of that game only.
    for (const int game : {63, 163, 363})
        if (const auto rows = readTopTenReply(reply, game))
            for (const TQivRecord& row : *rows) fuzz::require(row.gid == game);
    readWriteRecordReply(reply);
    if (const auto stat = readStatisticsReply(reply, 63)) fuzz::require(stat->gid == 63);

    readTablesReply(reply);
    readTakeSeatReply(reply);
    readSeatReply(reply);
    readServerStateReply(reply);
    // The rating reader is given a default-built client.
    readTournamentRatingReply(reply, TQivClient{});
    readTournamentTopTenReply(reply);
    readTournamentPlaceReply(reply);
    return 0;
}
