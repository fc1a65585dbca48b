/*
 * Checks that a card's voice clip name joins the card's picture stem, "Voice" and a three-letter
 * language suffix. It also checks that voiceResource turns that name into a Qt resource path in
 * the voice pack folder, ending in .wav.
 */
#include <gtest/gtest.h>

#include "data/voice_pack.h"

namespace kirra {
namespace {

TEST(VoicePack, ACardsVoiceIsItsPictureStemWithTheLanguagesVoiceSuffix) {
    struct Row {
        Rank rank;
        Suit suit;
        Language language;
        const char* name;
    };
    const Row rows[] = {
        {Rank::Nine, Suit::Hearts, Language::English, "Ch09VoiceEng"},
        {Rank::Ace, Suit::Spades, Language::Russian, "Pi5AVoiceRus"},
        {Rank::Ten, Suit::Diamonds, Language::Chinese, "Bu10VoiceChi"},
        {Rank::Jack, Suit::Clubs, Language::Czech, "Kr2JVoiceCze"},
        {Rank::Queen, Suit::Spades, Language::Japanese, "Pi3QVoiceJap"},  // own voice, English pictures
        {Rank::King, Suit::Hearts, Language::Korean, "Ch4KVoiceKor"},
    };
    for (const Row& r : rows) EXPECT_EQ(voiceName(CardCode(r.rank, r.suit), r.language), r.name);
    EXPECT_EQ(voiceResource(CardCode(Rank::Ace, Suit::Spades), Language::German),
              ":/packs/QivCVoice3/Pi5AVoiceDeu.wav");
}

}  // namespace
}  // namespace kirra
