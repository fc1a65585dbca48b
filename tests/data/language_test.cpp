/*
 * Checks, for each language, its shown name, picture suffix, flag picture and voice suffix.
 * Japanese and Korean use the English picture suffix yet keep their own flag and voice, so these
 * suffixes cannot be taken as always equal.
 */
#include <gtest/gtest.h>

#include "data/language.h"

namespace kirra {
namespace {

TEST(Language, NamesSuffixesFlagsAndVoices) {
    struct Row {
        Language language;
        const char* name;
        const char* suffix;
        const char* flag;
        const char* voice;
    };
    const Row rows[] = {
        {Language::English, "English", "Eng", "FlagOEng", "Eng"},
        {Language::Russian, "Русский", "Rus", "FlagORus", "Rus"},
        {Language::German, "Deutsch", "Deu", "FlagODeu", "Deu"},
        {Language::Czech, "Čeština", "Cze", "FlagOCze", "Cze"},
        {Language::Japanese, "日本語", "Eng", "FlagOJap", "Jap"},  // captions in English pictures, own flag
        {Language::Korean, "한국어", "Eng", "FlagOKor", "Kor"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(languageName(r.language), r.name);
        EXPECT_EQ(pictureSuffix(r.language), r.suffix);
        EXPECT_EQ(flagPicture(r.language), r.flag);
        EXPECT_EQ(voiceSuffix(r.language), r.voice);
    }
}

}  // namespace
}  // namespace kirra
