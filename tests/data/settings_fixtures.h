/*
 * Shared fixtures for the settings tests. There are two known records, the default one and
 * changedSettings in which every field differs, each paired with the exact 35 lines the program
 * writes for it. Helpers join lines with CR LF and swap one line. PrintTo makes gtest show a
 * Settings as its saved lines turned back into UTF-8, so a failed comparison points at the
 * differing line.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings.h"
#include "data/settings_file.h"
#include "engine/cp1251.h"

namespace kirra {

// A record shows as the lines it would be saved as, so a failure names the field that differs.
inline void PrintTo(const Settings& settings, std::ostream* out) {
    // If the bytes cannot be converted back to UTF-8, they are printed raw.
    const std::string bytes = saveSettings(settings);
    *out << cp1251ToUtf8(bytes).value_or(bytes);
}

namespace settings_fixtures {

// optional::value throws bad_optional_access if the text cannot be encoded, so a fixture with such
// text fails loudly instead of comparing against empty bytes.
inline std::string cp1251(std::string_view utf8) { return utf8ToCp1251(utf8).value(); }

inline std::string join(const std::vector<std::string>& lines) {
    std::string bytes;
    // Every line, the last included, ends in CR LF, as saveSettings writes them.
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The file a fresh installation writes.
inline std::vector<std::string> defaultLines() {
    // Marker lines such as "<# Cards>" sit between the value lines; the list has
    // kSettingsLineCount entries.
    return {
        "<# General>", "011110141RL010020000", "<# Cards>", "0", "<# Decks>", "000", "<# Individual>", "01111#",
        "<# Fonts>", "Comic Sans MS", "Comic Sans MS", "FixedSys", "Courier New", "100", "100", "100", "100",
        "<# IP & Port>", "127.0.0.1", "25666", "<# Background>", "020", "<# Name Of Player>", "Mr.X",
        "<# World Top Ten>", std::string(kDefaultTopTenAddress), "Incognito", "1-001", "Moscow", "M",
        std::string(kDefaultStatAddress), "<# Save Games as GIF>", "\xEB", "1", "1000",
    };
}

// A record in which every field differs from its default.
inline Settings changedSettings() {
    // Several values sit at the ends of what the reader keeps, as the stop and value cases show:
    // card design 47, picture 10, variant 6, scales 50 and 150, and delay 5000.
    Settings s;
    s.language = Language::Czech;
    s.soundOn = false;
    s.musicOn = true;
    s.gifAnimation = false;
    s.flyCards = false;
    s.clubViewMode = 2;
    s.netGame = true;
    s.ownCursor = false;
    s.speed = 6;
    s.windowSize = 5;
    s.statRegistered = false;
    s.likeSent = false;
    s.radioListFromServer = false;
    s.captionColour = 7;
    s.newButtons = true;
    s.auxDesignFull = true;
    s.auxHeaderStyle = 3;
    s.menuDesign = 1;
    s.tableDesign = 1;
    s.fireworksButtons = true;
    s.fireworksCards = true;
    s.cardDesign = 47;
    s.backDesign = 12;
    s.sameBack = true;
    s.backgroundPicture = 10;
    s.backgroundVariant = 6;
    s.rules = Rules{.start500 = true, .roundTo5 = false, .bolts = false, .boltPenalty = 3, .barrel = false};
    s.fonts = {{{"DejaVu Sans", 150}, {"Liberation Serif", 50}, {"Terminus", 75}, {"Courier Prime", 125}}};
    s.peerAddress = "192.168.1.20";
    s.peerPort = "30000";
    s.playerName = "Иван Петров";
    s.topTenAddress = "https://records.example.org/top";
    s.nick = "Ёжик";
    s.countryCode = "6-054";
    s.city = "Санкт-Петербург";
    s.sex = 'W';
    s.statAddress = "http://stat.example.org/s";
    s.saveGamesAsGif = true;
    s.gifSource = 2;
    s.gifFrameDelayMs = 5000;
    return s;
}

// The file the program writes for changedSettings().
inline std::vector<std::string> changedLines() {
    // Must stay in step with changedSettings field by field; EveryFieldReachesItsPlaceInTheFile
    // compares the two in both directions.
    return {
        "<# General>", "730021065##171131111", "<# Cards>", "47", "<# Decks>", "121", "<# Individual>", "10030#",
        "<# Fonts>", "DejaVu Sans", "Liberation Serif", "Terminus", "Courier Prime", "150", "50", "75", "125",
        "<# IP & Port>", "192.168.1.20", "30000", "<# Background>", "106", "<# Name Of Player>",
        cp1251("Иван Петров"), "<# World Top Ten>", "https://records.example.org/top", cp1251("Ёжик"), "6-054",
        cp1251("Санкт-Петербург"), "W", "http://stat.example.org/s", "<# Save Games as GIF>", "\xE8", "2", "5000",
    };
}

// The lines are taken by value, so the caller's vector is unchanged. The number is 1-based, and
// at() throws for a number outside the list instead of writing past its end.
inline std::string withLine(std::vector<std::string> lines, int number, std::string content) {
    lines.at(static_cast<std::size_t>(number - 1)) = std::move(content);
    return join(lines);
}

}  // namespace settings_fixtures
}  // namespace kirra
