/*
 * Maps each request to the service it is posted to, the body style it is sent in and whether it
 * first sets the short read time-out, and maps each service to its path. A caller looks up a
 * request's route with requestRoute and then the path of that route's service with servicePath.
 */
#include "service_requests.h"

namespace kirra {

namespace {

using enum Request;
using enum Service;
using enum BodyStyle;

// Rows are found by the request's enum value, not by their first field, so they must stay in the
// enum's order: Login has value 1, so row 1 must be Login's. Only TopTen, OwnEntry, Tables and
// StatisticsRead set the short time-out.
constexpr std::array<RequestRoute, kRequestCount> kRequests{{
    {Register, Account, Fields, false},
    {Login, Account, Form, false},
    {MemberCount, Account, Fields, false},
    {QivsBalance, Account, Form, false},
    {QivsCredit, Account, Fields, false},
    {QivsTransfer, Account, Fields, false},
    {ProfileRead, Account, Form, false},
    {ProfileSave, Account, Fields, false},
    {AccountGameRead, Account, Form, false},
    {AccountGameWrite, Account, Fields, false},
    {AccountList, Account, Form, false},
    {AccountPlace, Account, Fields, false},
    {CategoryCount, Records, Form, false},
    {TopTen, Records, Form, true},
    {OwnEntry, Records, Fields, true},
    {WriteRecord, Records, Fields, false},
    {Tables, Tournament, Form, true},
    {TakeSeat, Tournament, Fields, false},
    {ReadSeat, Tournament, Form, false},
    {ServerState, Tournament, Form, false},
    {TournamentRating, Tournament, Fields, false},
    {TournamentTopTen, Tournament, Form, false},
    {TournamentPlace, Tournament, Fields, false},
    {TournamentServer, Tournament, Fields, false},
    {TournamentResult, Tournament, Fields, false},
    {TournamentSeatFree, Tournament, Fields, false},
    {StatisticsRead, Statistics, Form, true},
    {StatisticsStart, Statistics, Fields, false},
    {Like, Statistics, Fields, false},
    {GameStatistics, Statistics, Fields, false},
}};

}  // namespace

const RequestRoute& requestRoute(Request request) {
    // There is no range check: the cast value is used directly as the index, so the request must
    // be one of the named enumerators.
    return kRequests[static_cast<std::size_t>(request)];
}

std::string_view servicePath(Service service) {
    switch (service) {
        case Account: return "/account";
        case Records: return "/records";
        case Statistics: return "/stats";
        case Tournament: return "/tournament";
    }
    // Reached only by a value outside the four enumerators, which gets an empty path.
    return {};
}

}  // namespace kirra
