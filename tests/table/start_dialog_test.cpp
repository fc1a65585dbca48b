/*
 * Tests the start-of-game entry checks and the two dialogs built on them. A parameterised table
 * runs entries through checkStartEntry, then initialName's fallback rule and the Windows-1251
 * validator are checked on their own. StartDialog and ChangeNameDialog are driven like a user
 * would drive them: text is typed into fields and buttons are clicked, each found by object name
 * ("name", "password", "repetition", "ok", "memberName"). Those object names are therefore a
 * contract between these tests and the dialogs. A QMessageBox child of the dialog counts as its
 * warning, and an accepted dialog is expected to have none.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "table/change_name_dialog.h"
#include "table/cp1251_validator.h"
#include "table/start_dialog.h"
#include "table/start_validation.h"

using namespace kirra;

namespace {

// One row of the parameterised check. memberPassword is left empty for a new player and holds the
// club member's stored password otherwise; expected is the first problem checkStartEntry should
// report.
struct EntryCase {
    const char* what;
    StartEntry entry;
    int limit;
    std::optional<QString> memberPassword;
    StartProblem expected;
};

// With kNameLimit the cases below accept exactly these 20 characters and refuse 21.
const QString kTwenty(20, 'n');

// Lets gtest name a failing parameter by its description instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const EntryCase& c) { return out << c.what; }

class StartEntryCheck : public testing::TestWithParam<EntryCase> {};

TEST_P(StartEntryCheck, findsTheFirstProblem) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(checkStartEntry(c.entry, c.limit, c.memberPassword), c.expected);
}

// Order of checks, as the cases pin it: the name comes first (trimmed, length within limit,
// Windows-1251 only, no control characters), then the password pair. The repetition ignores
// trailing blanks ("abc" vs "abc  " passes), and six characters are refused while three pass. For
// a member the repetition is never compared: the typed password must equal the stored one, and an
// empty stored password accepts an empty entry.
INSTANTIATE_TEST_SUITE_P(
    Entries, StartEntryCheck,
    testing::Values(
        EntryCase{"empty name", {"", "ab", "ab"}, kNameLimit, {}, StartProblem::IncorrectName},
        EntryCase{"blank name", {"   ", "ab", "ab"}, kNameLimit, {}, StartProblem::IncorrectName},
        EntryCase{"20 characters", {kTwenty, "", ""}, kNameLimit, {}, StartProblem::None},
        EntryCase{"21 characters", {kTwenty + "n", "", ""}, kNameLimit, {}, StartProblem::IncorrectName},
        EntryCase{"blanks around do not count", {"  " + kTwenty + "  ", "", ""}, kNameLimit, {}, StartProblem::None},
        EntryCase{"9 in a network game", {"Alexandra", "", ""}, kNetNameLimit, {}, StartProblem::None},
        EntryCase{"10 in a network game", {"Alexandrac", "", ""}, kNetNameLimit, {}, StartProblem::IncorrectName},
        EntryCase{"Cyrillic and the euro sign", {"Иван €", "ключ", "ключ"}, kNameLimit, {},
                  StartProblem::None},
        EntryCase{"a character outside Windows-1251", {"Li 李", "", ""}, kNameLimit, {}, StartProblem::IncorrectName},
        EntryCase{"a control character", {"Ann\tB", "", ""}, kNameLimit, {}, StartProblem::IncorrectName},
        EntryCase{"differing passwords", {"Ann", "abc", "abd"}, kNameLimit, {}, StartProblem::PasswordsDoNotCoincide},
        EntryCase{"repetition left empty", {"Ann", "abc", ""}, kNameLimit, {}, StartProblem::PasswordsDoNotCoincide},
        EntryCase{"trailing blanks of a password", {"Ann", "abc", "abc  "}, kNameLimit, {}, StartProblem::None},
        EntryCase{"name checked before passwords", {"", "abc", "abd"}, kNameLimit, {}, StartProblem::IncorrectName},
        EntryCase{"password too long", {"Ann", "abcdef", "abcdef"}, kNameLimit, {}, StartProblem::IncorrectPassword},
        EntryCase{"password outside Windows-1251", {"Ann", "ab李", "ab李"}, kNameLimit, {},
                  StartProblem::IncorrectPassword},
        EntryCase{"member's right password", {"Ann", "qw", ""}, kNameLimit, QString("qw"), StartProblem::None},
        EntryCase{"member's wrong password", {"Ann", "qe", ""}, kNameLimit, QString("qw"),
                  StartProblem::IncorrectPassword},
        EntryCase{"member's password left empty", {"Ann", "", ""}, kNameLimit, QString("qw"),
                  StartProblem::IncorrectPassword},
        EntryCase{"member without a password", {"Ann", "", ""}, kNameLimit, QString(), StartProblem::None}));

// initialName trims the player name and falls back when the result is empty, longer than the limit
// or outside the code page. For example "  Bob  " becomes "Bob", and 21 characters become "Mr.X".
// Under kNetNameLimit the 10-letter "Alexandrac" falls back too.
TEST(InitialName, isThePlayerNameWhenItFitsElseTheFallback) {
    const struct {
        QString playerName;
        int limit;
        QString expected;
    } rows[] = {
        {"Alexander", kNameLimit, "Alexander"},
        {"  Bob  ", kNameLimit, "Bob"},
        {kTwenty, kNameLimit, kTwenty},
        {kTwenty + "n", kNameLimit, "Mr.X"},
        {"Alexandrac", kNetNameLimit, "Mr.X"},
        {"", kNameLimit, "Mr.X"},
        {"李", kNameLimit, "Mr.X"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(initialName(row.playerName, row.limit, "Mr.X"), row.expected) << row.playerName.toStdString();
    }
}

// Each insert is refused whole when it holds a character Windows-1251 lacks, and the earlier text
// is kept. So "李" and the control character \x01 are dropped while "€", which the code page has,
// is appended, giving "Пётр €".
TEST(Cp1251Validator, refusesTypingACharacterTheCodePageLacks) {
    QLineEdit field;
    field.setValidator(new Cp1251Validator(&field));
    field.insert("Пётр ");
    field.insert("李");
    field.insert("\x01");
    field.insert("€");
    EXPECT_EQ(field.text(), "Пётр €");
}

// type replaces the whole field through setText; click and type both rely on the widget object
// names the dialogs set.
void click(QWidget& dialog, const char* button) { dialog.findChild<QPushButton*>(button)->click(); }
void type(QWidget& dialog, const char* field, const QString& text) { dialog.findChild<QLineEdit*>(field)->setText(text); }

// The warning the dialog shows, or nothing.
QString warning(const QWidget& dialog) {
    // The first message box child found is taken as the warning; with none the result is an empty
    // QString.
    const auto* box = dialog.findChild<QMessageBox*>();
    return box ? box->text() : QString();
}

const Texts kEnglish;

// Arguments are the texts, the remembered name, the member (nullopt for a new player) and the
// network flag. With the flag set the limit is kNetNameLimit: "Anastasia" (9) is kept,
// "Anastasiia" (10) becomes "Mr.X", and the name field's maxLength is capped to match.
TEST(StartDialog, newPlayerStartsWithTheRememberedNameOrMrX) {
    EXPECT_EQ(StartDialog(kEnglish, " Anna ", std::nullopt, false).name(), "Anna");
    EXPECT_EQ(StartDialog(kEnglish, "Anastasia", std::nullopt, true).name(), "Anastasia");
    EXPECT_EQ(StartDialog(kEnglish, "Anastasiia", std::nullopt, true).name(), "Mr.X");
    StartDialog net(kEnglish, "Ann", std::nullopt, true);
    EXPECT_EQ(net.findChild<QLineEdit*>("name")->maxLength(), kNetNameLimit);
}

// A valid entry accepts the dialog, and name() returns the trimmed text ("  Boris " gives
// "Boris").
TEST(StartDialog, okWithAValidNewPlayerCloses) {
    StartDialog dialog(kEnglish, "Ann", std::nullopt, false);
    dialog.show();
    type(dialog, "name", "  Boris ");
    type(dialog, "password", "xy");
    type(dialog, "repetition", "xy");
    click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.name(), "Boris");
    EXPECT_EQ(dialog.password(), "xy");
    EXPECT_EQ(warning(dialog), "");
}

// A refused entry leaves the dialog open with result Rejected, shows the message and moves focus
// to the field at fault, here the password.
TEST(StartDialog, okWithDifferingPasswordsWarnsAndStaysOpen) {
    StartDialog dialog(kEnglish, "Ann", std::nullopt, false);
    dialog.show();
    type(dialog, "password", "xy");
    type(dialog, "repetition", "xz");
    click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(warning(dialog), "The passwords do not match!");
    EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QLineEdit*>("password"));
}

// A blank name is reported ahead of the mismatched passwords, and focus goes to the name field.
TEST(StartDialog, okWithAnEmptyNameFocusesTheName) {
    StartDialog dialog(kEnglish, "Ann", std::nullopt, false);
    dialog.show();
    type(dialog, "name", " ");
    type(dialog, "password", "xy");  // differing passwords come second
    click(dialog, "ok");
    EXPECT_EQ(warning(dialog), "Invalid name!");
    EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QLineEdit*>("name"));
}

// A member gets no name or repetition field, only a label with the member's name. A wrong password
// warns and keeps the dialog open, and a retry with "qw" then accepts. name() returns the member's
// name, not the remembered "Ann".
TEST(StartDialog, memberTypesOnlyThePassword) {
    const ClubMember member{"Vera", 1.5, 3, 20, "qw"};
    StartDialog dialog(kEnglish, "Ann", member, false);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QLineEdit*>("name"), nullptr);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("repetition"), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>("memberName")->text(), "Vera");
    type(dialog, "password", "qe");
    click(dialog, "ok");
    EXPECT_EQ(warning(dialog), "Wrong password!");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    type(dialog, "password", "qw");
    click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.name(), "Vera");
}

// ChangeNameDialog opens with the current name and applies the new-player checks. Its first Ok has
// a password with no repetition, so it fails; once the repetition matches it is accepted with the
// new name.
TEST(ChangeNameDialog, checksTheNewNameAsANewPlayersName) {
    ChangeNameDialog dialog(kEnglish, "Vera", false);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Change name");
    EXPECT_EQ(dialog.name(), "Vera");
    type(dialog, "name", "Vera Pavlovna");
    type(dialog, "password", "a");
    click(dialog, "ok");
    EXPECT_EQ(warning(dialog), "The passwords do not match!");
    type(dialog, "repetition", "a");
    click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.name(), "Vera Pavlovna");
}

}  // namespace
