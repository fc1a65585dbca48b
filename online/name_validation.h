#pragma once

#include <string_view>

namespace kirra {

// What a passport or account field holds; a keystroke is one typed character checked alone.
enum class NameKind { Nick, City, Password, EMail, Keystroke };

// The passport dialog takes Cyrillic names; the account window wants Latin ones for everything the
// service matches on (nick, password, e-mail), while a city may stay Cyrillic there too. A
// keystroke is checked for its character alone in both: the whole field's check catches the rest.
enum class NameWindow { Passport, Account };

// The verdict shown by the field's lamp: red, yellow or green.
enum class NameValidity { Invalid = 1, Cyrillic = 2, Latin = 3 };

inline bool isValid(NameValidity validity) { return validity != NameValidity::Invalid; }

// One Windows-1251 byte among the Latin and Cyrillic letters, the digits and ! ( ) , - . @ _.
bool isNameCharacter(unsigned char byte);

// Checks a UTF-8 text: length limits by kind (nick up to 12 characters, city 15, password 4 to 12,
// e-mail 30; one character only as a keystroke), then every character among the Latin and Cyrillic
// letters, the digits and ! ( ) , - . @ _ (so no space), and an e-mail has its first "@" after the
// first character and not at the end. Valid texts are Cyrillic when they hold a Cyrillic letter.
NameValidity validateName(std::string_view text, NameKind kind, NameWindow window = NameWindow::Passport);

}  // namespace kirra
