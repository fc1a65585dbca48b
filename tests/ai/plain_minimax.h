#pragma once

#include "ai/strong_search.h"

namespace kirra::test {

// The rest of the deal searched as plainly as possible: every legal card of both sides, a copy
// of the position per level, no memo and no cut. The strong search must give the same values.
StrongResult plainMinimax(const StrongPosition& position);

}  // namespace kirra::test
