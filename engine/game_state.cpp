/*
 * Classifies game modes for the engine and the flow controller. The predicates overlap:
 * TournamentSeat1 both acts as server and receives deals, and every mode except Local counts as
 * remote.
 */
#include "game_state.h"

namespace kirra {

bool isNetworkGame(GameMode mode) {
    return mode == GameMode::NetworkServer || mode == GameMode::NetworkClient;
}

bool isTournamentGame(GameMode mode) {
    return mode == GameMode::TournamentSeat1 || mode == GameMode::TournamentSeat2;
}

bool isRemoteGame(GameMode mode) { return mode != GameMode::Local; }

bool actsAsServer(GameMode mode) {
    return mode == GameMode::Local || mode == GameMode::NetworkServer ||
           mode == GameMode::TournamentSeat1;
}

bool receivesDeals(GameMode mode) {
    return mode == GameMode::NetworkClient || isTournamentGame(mode);
}

}  // namespace kirra
