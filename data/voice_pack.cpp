/*
 * Names a card's spoken-name sound, made of its picture stem, "Voice" and the language suffix,
 * stored as a .wav inside the voice pack.
 */
#include "data/voice_pack.h"

#include "data/pack_files.h"

namespace kirra {

std::string voiceName(CardCode card, Language language) {
    return cardResourceCode(card) + "Voice" + std::string(voiceSuffix(language));
}

QString voiceResource(CardCode card, Language language) {
    return packResource(kVoicePack, QString::fromStdString(voiceName(card, language)) + ".wav");
}

}  // namespace kirra
