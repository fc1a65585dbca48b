#pragma once

#include <QString>

namespace kirra {

// Where the built-in resources lie; res/CMakeLists.txt lays them out.
QString picturePath(const QString& name);  // our pictures: SVG
QString cursorPath(const QString& name);   // our cursors: 32 x 32 SVG
QString soundPath(const QString& name);    // our sounds: WAV
QString cardDeckPath();                    // the classic card faces: compressed SVG
QString helpPagePath(const QString& name); // our help pages: HTML
QString rulesPath(const QString& locale);  // the rules of the game in a language ("en", "ru"): Markdown
QString musicPath();                       // our background music: Ogg Vorbis
QString flagPath(const QString& code);     // a country's flag by its ISO 3166 letters ("ru"): 16 x 11 PNG

}  // namespace kirra
