#include <gtest/gtest.h>

#include "data/language.h"

namespace kirra {
namespace {

TEST(Language, NamesSuffixesAndFlags) {
    struct Row {
        Language language;
        const char* name;
        const char* suffix;
        const char* flag;
    };
    const Row rows[] = {
        {Language::English, "English", "Eng", "FlagOEng"},
        {Language::Russian, "Русский", "Rus", "FlagORus"},
        {Language::German, "Deutsch", "Deu", "FlagODeu"},
        {Language::Czech, "Čeština", "Cze", "FlagOCze"},
        {Language::Japanese, "日本語", "Eng", "FlagOJap"},  // captions in English pictures, own flag
        {Language::Korean, "한국어", "Eng", "FlagOKor"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(languageName(r.language), r.name);
        EXPECT_EQ(pictureSuffix(r.language), r.suffix);
        EXPECT_EQ(flagPicture(r.language), r.flag);
    }
}

}  // namespace
}  // namespace kirra
