/*
 * Drives a PassportDialog built over a Settings and the shared Pictures, reaching its widgets by
 * object name. The tests set the nick and city fields, pick rows in the continent and country
 * lists, and press ok or cancel. They then read the lamps, the country code, the window title and
 * what was written back to Settings. Settings change only when ok accepts the dialog with valid
 * names; cancel, and an accept with an invalid name, leave them as they were.
 */
#include "table/passport_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/country_flags.h"
#include "table/name_lamp.h"
#include "table/pictures.h"
#include "table/qiv_cards_button.h"

namespace kirra {
namespace {

// One Pictures is made on the first call and shared by every dialog in this file.
Pictures& pictures() {
    static Pictures p;
    return p;
}

// On a miss the expectation reports the name and nullptr is returned, so the failure is named
// before the caller dereferences it.
template <class T>
T* child(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}


// All rows run on one dialog, so each row also checks that the lamps and ok follow a change from
// the previous row's text. The rows show ok enabled only while neither lamp is LampR24: "Ann" with
// an empty city gives LampG24 / LampR24 and a disabled ok, while a Cyrillic nick and city give
// LampY24 for both and still allow ok.
TEST(PassportDialog, OkOnlyWhileNickAndCityPassWithTheirLamps) {
    struct Case {
        const char* nick;
        const char* city;
        const char* nickLamp;
        const char* cityLamp;
        bool ok;
    };
    // The rejected rows cover a space, a one-letter nick, a 13-letter nick, an empty city, a
    // 16-letter city and a '#'; each turns only its own lamp to LampR24.
    const std::vector<Case> cases{
        {"Ann", "Moscow", "LampG24", "LampG24", true},
        {"Вася", "Москва", "LampY24", "LampY24", true},
        {"Ann", "Санкт-Петербург", "LampG24", "LampY24", true},
        {"Big Ben", "London", "LampR24", "LampG24", false},
        {"Ann", "", "LampG24", "LampR24", false},
        {"A", "Rome", "LampR24", "LampG24", false},
        {"Abcdefghijklm", "Rome", "LampR24", "LampG24", false},
        {"Ann", "Abcdefghijklmnop", "LampG24", "LampR24", false},
        {"Ann#1", "Rome", "LampR24", "LampG24", false},
    };
    Settings settings;
    PassportDialog dialog(settings, pictures());
    for (const Case& c : cases) {
        child<QLineEdit>(dialog, "nick")->setText(QString::fromUtf8(c.nick));
        child<QLineEdit>(dialog, "city")->setText(QString::fromUtf8(c.city));
        EXPECT_EQ(child<TQivCardsButton>(dialog, "ok")->isEnabled(), c.ok) << c.nick << " / " << c.city;
        // lampPicture turns a lamp's validity into a picture name, so the expected values are
        // those names.
        EXPECT_EQ(lampPicture(child<NameLamp>(dialog, "nickLamp")->validity()), c.nickLamp) << c.nick;
        EXPECT_EQ(lampPicture(child<NameLamp>(dialog, "cityLamp")->validity()), c.cityLamp) << c.city;
    }
}

// Keys are sent one character at a time, so each one passes the field's filtering as typed input:
// of L, i, 李 and Ё, only 李, which Windows-1251 lacks, is dropped.
TEST(PassportDialog, TheFieldsTakeOnlyWhatWindows1251Holds) {
    Settings settings;
    PassportDialog dialog(settings, pictures());
    auto* nick = child<QLineEdit>(dialog, "nick");
    // Removes any nick the dialog opened with, so the text holds only what was typed.
    nick->clear();
    for (const QChar c : QString::fromUtf8("Li李Ё")) {
        // Key code 0 with the character as the event text: only the text says what was typed.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(nick, &key);
    }
    EXPECT_EQ(nick->text(), QString::fromUtf8("LiЁ"));
}

// The code is the continent row plus one, then the country row in three digits. Continent row 2
// reloads 36 countries with row 0, Unknown, current, giving 3-000; country row 34 then gives
// 3-034, and continent row 5 gives 6-000.
TEST(PassportDialog, AContinentGivesItsUnknownCountryAndACountryItsNumber) {
    Settings settings;
    PassportDialog dialog(settings, pictures());
    auto* continents = child<QListWidget>(dialog, "continent");
    auto* countries = child<QListWidget>(dialog, "country");
    EXPECT_EQ(dialog.countryCode(), "1-001");
    EXPECT_EQ(continents->currentRow(), 0);
    EXPECT_EQ(countries->currentItem()->text(), "Russia");

    continents->setCurrentRow(2);
    EXPECT_EQ(dialog.countryCode(), "3-000");
    EXPECT_EQ(countries->count(), 36);
    EXPECT_EQ(countries->currentRow(), 0);
    EXPECT_EQ(countries->currentItem()->text(), "Unknown");

    countries->setCurrentRow(34);
    EXPECT_EQ(dialog.countryCode(), "3-034");
    EXPECT_EQ(countries->currentItem()->text(), "USA");
    // The item's icon must draw the same 16 x 11 flag that countryFlag gives for the chosen code.
    EXPECT_EQ(countries->currentItem()->icon().pixmap(16, 11).toImage(), countryFlag("3-034").toImage());

    continents->setCurrentRow(5);
    EXPECT_EQ(dialog.countryCode(), "6-000");
    EXPECT_EQ(countries->count(), 55);
}

// Settings made before construction decide the opening state: the continent and country from
// countryCode, the woman radio from 'W', and the texts in Russian.
TEST(PassportDialog, OpensOnTheStoredCountryInTheLanguageOfTheSettings) {
    Settings settings;
    settings.language = Language::Russian;
    settings.countryCode = "2-040";
    settings.sex = 'W';
    PassportDialog dialog(settings, pictures());
    EXPECT_EQ(child<QListWidget>(dialog, "continent")->currentItem()->text(), QString::fromUtf8("Азия"));
    EXPECT_EQ(child<QListWidget>(dialog, "country")->currentItem()->text(), QString::fromUtf8("Южная Корея"));
    EXPECT_TRUE(child<QRadioButton>(dialog, "woman")->isChecked());
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Паспорт"));
}

// Both dialogs start from the same untouched settings. The cancelled one must leave them equal to
// the copy; only the accepted one writes nick, city, 3-034 from rows 2 and 34, and 'W'.
TEST(PassportDialog, OkWritesThePassportAndCancelLeavesIt) {
    Settings settings;
    const Settings before = settings;
    // The same edits go into both runs, so the only difference is which button ends the dialog.
    const auto fill = [](PassportDialog& dialog) {
        child<QLineEdit>(dialog, "nick")->setText(QString::fromUtf8("Вася"));
        child<QLineEdit>(dialog, "city")->setText(QString::fromUtf8("Санкт-Петербург"));
        child<QListWidget>(dialog, "continent")->setCurrentRow(2);
        child<QListWidget>(dialog, "country")->setCurrentRow(34);
        child<QRadioButton>(dialog, "woman")->click();
    };
    {
        PassportDialog dialog(settings, pictures());
        fill(dialog);
        child<TQivCardsButton>(dialog, "cancel")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(settings, before);
    }
    {
        PassportDialog dialog(settings, pictures());
        fill(dialog);
        child<TQivCardsButton>(dialog, "ok")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(settings.nick, "Вася");
    EXPECT_EQ(settings.city, "Санкт-Петербург");
    EXPECT_EQ(settings.countryCode, "3-034");
    EXPECT_EQ(settings.sex, 'W');
}

// Calling accept directly gets past the disabled ok button; the dialog must still refuse, keeping
// the default nick and a result other than Accepted.
TEST(PassportDialog, AnInvalidNameIsNeverWritten) {
    Settings settings;
    PassportDialog dialog(settings, pictures());
    child<QLineEdit>(dialog, "nick")->setText("Big Ben");
    dialog.accept();
    EXPECT_EQ(settings.nick, Settings{}.nick);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace kirra
