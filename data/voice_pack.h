#pragma once

#include <QString>
#include <string>

#include "data/language.h"
#include "engine/card.h"

namespace kirra {

// The pack of spoken card names: one WAV sound a card and language.
inline constexpr const char* kVoicePack = "QivCVoice3.rcc";

// The card's spoken name in that language: its picture stem, "Voice" and the voice suffix
// ("Pi5AVoiceRus").
std::string voiceName(CardCode card, Language language);
// Where that sound lies once the pack is registered.
QString voiceResource(CardCode card, Language language);

}  // namespace kirra
