#pragma once

#include "engine/computer_player.h"
#include "engine/hand.h"

namespace kirra {

// Highest bid the ten dealt cards justify, by the suit-holding table; 0 without an ace.
int computeBidLimit(const Hand& tenCards);

// The declarer's two cards to lay away (slots of its twelve) and its contract.
DiscardChoice chooseDiscardAndContract(const Hand& twelveCards, int bid, bool roundTo5);

}  // namespace kirra
