#pragma once

#include "ai/search.h"

namespace kirra::test {

// The card-play search written as plainly as possible, step by step, with a copy of the
// position per level and a memo searched entry by entry. The fast search must agree with it on
// every value and every choice.
SearchResult referenceSearch(const SearchPosition& position);

}  // namespace kirra::test
