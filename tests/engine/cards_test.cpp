#include <gtest/gtest.h>

#include "engine/card.h"

TEST(Cards, Placeholder) { EXPECT_EQ(kirra::cardPoints(kirra::Rank::Ace), 11); }
