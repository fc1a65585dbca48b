/*
 * Builds the Qt resource paths of the built-in pictures, cursors, sounds, help pages, rules,
 * flags, card deck and music. Each path joins a fixed folder, the given name and the file type's
 * extension, so picturePath("Star") gives ":/pictures/Star.svg".
 */
#include "resource_paths.h"

namespace kirra {

QString picturePath(const QString& name) { return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"); }

QString cursorPath(const QString& name) { return QStringLiteral(":/cursors/") + name + QStringLiteral(".svg"); }

QString soundPath(const QString& name) { return QStringLiteral(":/sounds/") + name + QStringLiteral(".wav"); }

// The card deck and the music take no name: each is one fixed file.
QString cardDeckPath() { return QStringLiteral(":/cards/standard.svgz"); }

QString helpPagePath(const QString& name) { return QStringLiteral(":/help/") + name + QStringLiteral(".html"); }

QString rulesPath(const QString& locale) { return QStringLiteral(":/help/rules_") + locale + QStringLiteral(".md"); }

QString musicPath() { return QStringLiteral(":/music/MidiSong.ogg"); }

QString flagPath(const QString& code) { return QStringLiteral(":/flags/") + code + QStringLiteral(".png"); }

}  // namespace kirra
