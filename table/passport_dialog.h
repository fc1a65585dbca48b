#pragma once

#include <QDialog>

#include <string>

#include "data/settings.h"
#include "online/name_validation.h"
#include "texts.h"

class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kirra {

class NameLamp;

class Pictures;
class TQivCardsButton;

// The passport ("Passport"): the nick, city, country and sex that go with the player's world top
// ten records and chat lines. A lamp beside nick and city shows their check; Ok, enabled while
// both pass, copies the passport into the settings (nick cut to 12 characters, city to 15).
// Cancel or Escape leaves the settings as they were.
class PassportDialog : public QDialog {
    Q_OBJECT
public:
    // scale: the window's common scale, which the dialog grows with.
    PassportDialog(Settings& settings, Pictures& pictures, double scale = 1.0, QWidget* parent = nullptr);

    // The code the lists show: a continent without a chosen country is "<continent>-000".
    const std::string& countryCode() const { return code_; }

    void accept() override;

private:
    QLineEdit* nameField(const char* name, const QString& text);
    NameLamp* lamp(const char* name);
    QLayout* namesPart();
    QLayout* placesPart();
    QWidget* sexPart();
    QLayout* buttonRow();
    void fillContinents();
    void sizeCountries();
    void showCountries();
    void checkNames();

    Settings& settings_;
    Pictures& pictures_;
    double scale_;
    Texts texts_;
    std::string code_;
    QLineEdit* nick_;
    QLineEdit* city_;
    NameLamp* nickLamp_;
    NameLamp* cityLamp_;
    QListWidget* continents_;
    QListWidget* countries_;
    QRadioButton* man_;
    QRadioButton* woman_;
    TQivCardsButton* ok_;
};

}  // namespace kirra
