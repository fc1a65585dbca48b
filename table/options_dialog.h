#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

#include "ai/computer_level.h"
#include "data/settings.h"
#include "texts.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace kirra {

class PackButtons;
class Pictures;
class TQivCardsButton;

// The window sizes 1..5 a screen of this size can hold, in setting order (full screen always fits).
std::vector<int> fittingWindowSizes(QSize screen);

// The asset pack files the options offer, in the order of their buttons.
const std::vector<QString>& packFileNames();

// The options ("Опции"): nine pages that edit the settings in place. Every control writes its
// field the moment it changes, so there is no Cancel; the signals let the table follow.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // scale: the window's common scale, which the dialog grows with.
    OptionsDialog(Settings& settings, Pictures& pictures, QString dataFolder, QWidget* parent = nullptr,
                  double scale = 1.0);

    // Re-applies every caption in the settings' current language.
    void relabelAll();
    QTabWidget* pages() const { return pages_; }
    // Where the pack buttons download from.
    void setPackDownloadAddress(const QString& address);
    // The computer's level, which lives in our own settings file; its control stays disabled
    // until it is given.
    void editComputerLevel(ComputerLevel& level);

Q_SIGNALS:
    void languageChanged(Language language);
    void windowSizeChanged(int size);
    void soundChanged(bool on);
    void musicChanged(bool on);
    void flyCardsChanged(bool on);
    void netGameChanged(bool on);
    void speedChanged(int speed);
    void fontsChanged();
    // The face, back or background design changed: the table loads it (or falls back) at once.
    void looksChanged();
    // Any field was written.
    void changed();
    // A built-in sound to play: the pack buttons tell success and failure.
    void playSound(const QString& name);

private:
    QWidget* generalPage();
    QWidget* cardsPage();
    QWidget* decksPage();
    QWidget* rulesPage();
    QWidget* fontsPage();
    QWidget* backgroundPage();
    QWidget* saveGamesPage();
    QWidget* packsPage();
    QWidget* designPage();

    // Controls that keep their captions in the current language.
    void caption(QAbstractButton* button, Word row, QString suffix = {});
    void caption(QLabel* label, Word row);
    void caption(QGroupBox* group, Word row);
    QAbstractButton* checkBox(const char* name, Word row, bool& field, std::function<void(bool)> after = {});
    QComboBox* comboBox(const char* name, std::vector<Word> items, int index, std::function<void(int)> write);
    QListWidget* listBox(const char* name, std::vector<Word> items, int row, std::function<void(int)> write);

    void refreshSpeed();
    void refreshWindowSizeDependents();
    void refreshBacks();
    // Shows the designs in force again: a design whose pack is missing went back to the built-in.
    void refreshLooks();
    void refreshPreview();
    void refreshDesignDependents();
    void loadFontSlot();
    bool graphicsPackInstalled() const;
    void refreshFireworks();
    void designNeedsGraphics();

    Settings& settings_;
    Pictures& pictures_;
    QString dataFolder_;
    double scale_;
    Texts texts_;
    PackButtons* packButtons_;
    std::vector<std::function<void()>> captions_;
    QTabWidget* pages_ = nullptr;
    TQivCardsButton* speedButton_ = nullptr;
    QComboBox* windowSize_ = nullptr;
    QComboBox* computerLevelBox_ = nullptr;
    ComputerLevel* computerLevel_ = nullptr;
    QWidget* saveGames_ = nullptr;
    QAbstractButton* gifBox_ = nullptr;
    std::vector<QWidget*> gifDependents_;
    QGroupBox* boltPenalty_ = nullptr;
    QRadioButton* changeBacks_ = nullptr;
    QRadioButton* sameBack_ = nullptr;
    QRadioButton* randomBack_ = nullptr;
    QListWidget* fontSlots_ = nullptr;
    QComboBox* fontFace_ = nullptr;
    QSpinBox* fontScale_ = nullptr;
    bool loadingFont_ = false;
    QWidget* background_ = nullptr;
    QComboBox* menuDesign_ = nullptr;
    QComboBox* tableDesign_ = nullptr;
    QComboBox* auxDesign_ = nullptr;
    std::vector<QAbstractButton*> fireworks_;
    QLabel* cardPreview_ = nullptr;
    QListWidget* cardDesign_ = nullptr;
    QListWidget* backDesign_ = nullptr;
    QComboBox* backgroundPicture_ = nullptr;
    QComboBox* backgroundVariant_ = nullptr;
};

}  // namespace kirra
