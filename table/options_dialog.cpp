/*
 * Builds the tabbed options dialog, which edits a Settings object in place. Each page builder
 * creates widgets whose handlers write straight into settings_ and emit changed() together with a
 * more specific signal. caption() and the combo and list helpers register closures in captions_,
 * so relabelAll can translate every text again when the language changes. The refresh methods keep
 * state across pages consistent: refreshLooks reloads the look widgets from settings_ under signal
 * blockers, and the others enable or disable controls according to window size, back design, menu
 * and table design, and whether the graphics pack is on disk. The constructor builds every page
 * before any refresh runs, because the refresh methods reach widgets on several pages.
 */
#include "options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include "message_box.h"
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/design_names.h"
#include "data/pack_files.h"
#include "dialog_scale.h"
#include "pack_buttons.h"
#include "passport_dialog.h"
#include "pictures.h"
#include "qiv_cards_button.h"
#include "speed_dialog.h"

namespace kirra {

namespace {

// Unscaled flag size; generalPage multiplies it by the dialog scale.
constexpr QSize kFlagSize(16, 11);

// A window size, its caption and the smallest screen that holds it (full screen has none).
struct WindowSizeItem {
    Word caption;
    // Client area of that choice. It is empty for full screen, which then gets no tooltip.
    QSize client;
    // {0, 0} means that any screen whose size is known qualifies.
    QSize screen;
};
// Indexed by window size minus one: setting 1 is the small window, 2 full screen, and so on up to
// 5, the large window. fittingWindowSizes and refreshWindowSizeDependents rely on this order.
const WindowSizeItem kWindowSizes[] = {
    {Word::SmallWindow, {760, 500}, {0, 0}},
    {Word::FullScreen, {}, {0, 0}},
    {Word::AverageWindow1, {990, 650}, {990, 670}},
    {Word::AverageWindow2, {1290, 850}, {1290, 870}},
    {Word::LargeWindow, {1520, 1000}, {1520, 1020}},
};

// The order matches settings_.cardDesign, used as a zero-based row of the card design list.
const std::vector<Word> kCardDesigns = {
    Word::Classical1, Word::Medieval1, Word::Modern, Word::AncientEgypt, Word::Baronesse, Word::Celtic,
    Word::Corona, Word::Crown, Word::EnglishPattern, Word::Frankfurt, Word::HistoricalCostumes,
    Word::NativeAmericans, Word::OldGardenRoses, Word::Parrots, Word::Royal, Word::Shakespeare, Word::BigBen,
    Word::FourReignsOfEnglishHistory, Word::LargePrintLondon, Word::Classical2, Word::Hearts, Word::Seasons,
    Word::RhineStyle, Word::Medieval2, Word::Doods, Word::Playboy, Word::Epic, Word::Ussr, Word::Plastic,
    Word::SkatGermanSuits, Word::SkatTournamentSuits, Word::SkatFrenchSuits, Word::WhitePalekh, Word::Diana,
    Word::Princely, Word::ForSolitaires, Word::Satin, Word::Slavic, Word::Maya, Word::Bast, Word::French,
    Word::Spanish1, Word::Spanish2, Word::Spanish3, Word::Spanish4, Word::Chinese, Word::Italian, Word::Czech,
};
// The order matches settings_.backDesign, used as a zero-based row of the back design list.
const std::vector<Word> kBackDesigns = {
    Word::Classical1, Word::Medieval1, Word::Medieval2, Word::Carpet, Word::Cross, Word::Chess, Word::Diamond,
    Word::Knightly, Word::Animals, Word::Flowers, Word::Places, Word::Other, Word::Russian,
};
// settings_.backgroundPicture is one-based, so entry i stands for setting i + 1.
const std::vector<Word> kBackgrounds = {
    Word::Sun, Word::Felt, Word::Gradient, Word::Cloth, Word::Carpet,
    Word::Tree, Word::Casino, Word::Pattern, Word::Silk, Word::Ornament,
};
// settings_.backgroundVariant is a zero-based index into this list.
const std::vector<Word> kBackgroundColours = {
    Word::Green, Word::Red, Word::Orange, Word::Yellow, Word::LightBlue, Word::DarkBlue, Word::Violet,
};

// The face packs whose download buttons sit under the card preview.
const QString kFacePacks[] = {kFacePackA, kFacePackB, kFacePackC};

// Choices 1 to 3 of the auxiliary design are header styles; the fourth is the full design.
int auxDesignChoice(const Settings& settings) { return settings.auxDesignFull ? 3 : settings.auxHeaderStyle - 1; }

// The page shown last, reopened while the program runs.
int lastPage = 0;

QFormLayout* formOn(QWidget* page) {
    auto* form = new QFormLayout(page);
    // Fields grow to fill the row unless their size is fixed.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

}  // namespace

// Returns the one-based sizes whose required screen fits, in table order. A 1366 x 768 screen
// yields 1, 2 and 3, because 1290 x 870 is too tall. QSize() from a missing screen is -1 x -1 and
// fits no entry, giving an empty list.
std::vector<int> fittingWindowSizes(QSize screen) {
    std::vector<int> sizes;
    for (int size = 1; size <= 5; ++size) {
        const QSize need = kWindowSizes[size - 1].screen;
        if (screen.width() >= need.width() && screen.height() >= need.height()) sizes.push_back(size);
    }
    return sizes;
}

// Built once. Five names come from the shared pack constants and four are given here. packsPage
// lays them out in columns of five.
const std::vector<QString>& packFileNames() {
    static const std::vector<QString> names = {
        kFacePackA, kFacePackB, kFacePackC, kBackgroundPack, kGraphicsPack,
        "QivCVoice3.rcc",  "QivCalendar01.rcc", "QivRadio02.rcc", "QivRadio.rad",
    };
    return names;
}

OptionsDialog::OptionsDialog(Settings& settings, Pictures& pictures, QString dataFolder, QWidget* parent,
                             double scale)
    : QDialog(parent),
      settings_(settings),
      pictures_(pictures),
      dataFolder_(std::move(dataFolder)),
      scale_(scale),
      texts_(settings.language),
      packButtons_(new PackButtons(dataFolder_, this)),
      pages_(new QTabWidget) {
    // Sounds requested by the pack buttons are passed on through this dialog's own playSound
    // signal.
    connect(packButtons_, &PackButtons::playSound, this, &OptionsDialog::playSound);
    // A pack that arrives can enable the fireworks boxes, which depend on the graphics pack being
    // on disk.
    connect(packButtons_, &PackButtons::packArrived, this, &OptionsDialog::refreshFireworks);
    scaleFont(*this, scale_);
    resize(scaled(500, scale_), scaled(400, scale_));
    // Every page is built here, before the refresh calls below, because those calls reach widgets
    // across pages.
    const std::pair<QWidget*, Word> pages[] = {
        {generalPage(), Word::General},       {cardsPage(), Word::Cards},   {decksPage(), Word::Decks},
        {rulesPage(), Word::Rules},           {fontsPage(), Word::Fonts},   {backgroundPage(), Word::Bg},
        {saveGamesPage(), Word::SaveGames},   {packsPage(), Word::Packs},   {designPage(), Word::Design},
    };
    for (const auto& [page, row] : pages) {
        // Tabs start without text. The closure pushed next sets it and runs with all the others in
        // relabelAll.
        const int index = pages_->addTab(page, {});
        // row = row copies the structured binding into the closure.
        captions_.push_back([this, index, row = row] { pages_->setTabText(index, texts_(row)); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    auto* ok = new TQivCardsButton;
    caption(ok, Word::Ok);
    connect(ok, &TQivCardsButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    pages_->setCurrentIndex(lastPage);
    // Every tab change is recorded, so the value set just above is the one the next dialog
    // reopens.
    connect(pages_, &QTabWidget::currentChanged, this, [](int index) { lastPage = index; });
    // The refreshes bring the enabled states in line with settings_. relabelAll comes last, so the
    // captions that every page registered get their text.
    refreshWindowSizeDependents();
    refreshBacks();
    refreshDesignDependents();
    relabelAll();
}

void OptionsDialog::setPackDownloadAddress(const QString& address) { packButtons_->setDownloadAddress(address); }

void OptionsDialog::editComputerLevel(ComputerLevel& level) {
    // The pointer is kept after the call, so the referenced level must outlive the dialog's edits.
    // Until this runs, the box stays disabled and its handler writes nowhere.
    computerLevel_ = &level;
    // The blocker keeps this selection from running the write handler and emitting changed().
    const QSignalBlocker quiet(computerLevelBox_);
    // The enum value is used as the combo index, so its order must match the items ClassicLevel
    // and StrongLevel.
    computerLevelBox_->setCurrentIndex(static_cast<int>(level));
    computerLevelBox_->setEnabled(true);
}

void OptionsDialog::relabelAll() {
    // texts_ is switched to the new language first, so every caption closure below reads the new
    // strings.
    texts_.setLanguage(settings_.language);
    setWindowTitle(texts_(Word::Options));
    for (const auto& apply : captions_) apply();
    // The speed button's text joins a caption with the current value, so it is built separately
    // rather than through captions_.
    refreshSpeed();
}

void OptionsDialog::caption(QAbstractButton* button, Word row, QString suffix) {
    // The suffix is appended untranslated, as " 1" is after a caption.
    captions_.push_back([this, button, row, suffix] { button->setText(texts_(row) + suffix); });
}

void OptionsDialog::caption(QLabel* label, Word row) {
    captions_.push_back([this, label, row] { label->setText(texts_(row)); });
}

void OptionsDialog::caption(QGroupBox* group, Word row) {
    captions_.push_back([this, group, row] { group->setTitle(texts_(row)); });
}

// The handler writes through a reference to the settings field, so that field must outlive the
// dialog. The optional follow-up runs after the write and before changed().
QAbstractButton* OptionsDialog::checkBox(const char* name, Word row, bool& field, std::function<void(bool)> after) {
    auto* box = new QCheckBox;
    box->setObjectName(name);
    box->setChecked(field);
    caption(box, row);
    connect(box, &QCheckBox::toggled, this, [this, &field, after](bool on) {
        field = on;
        if (after) after(on);
        Q_EMIT changed();
    });
    return box;
}

QComboBox* OptionsDialog::comboBox(const char* name, std::vector<Word> items, int index,
                                   std::function<void(int)> write) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    // Items are created blank. The caption closure fills them, so they read empty until relabelAll
    // runs.
    for (std::size_t i = 0; i < items.size(); ++i) combo->addItem({});
    // The index is set before the handler is connected, so the starting choice writes nothing and
    // emits no changed().
    combo->setCurrentIndex(index);
    captions_.push_back([this, combo, items] {
        for (std::size_t i = 0; i < items.size(); ++i) combo->setItemText(static_cast<int>(i), texts_(items[i]));
    });
    connect(combo, &QComboBox::currentIndexChanged, this, [this, write](int i) {
        // An index of -1, given when nothing is selected, writes nothing.
        if (i < 0) return;
        write(i);
        Q_EMIT changed();
    });
    return combo;
}

QListWidget* OptionsDialog::listBox(const char* name, std::vector<Word> items, int row,
                                    std::function<void(int)> write) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    for (std::size_t i = 0; i < items.size(); ++i) list->addItem(QString());
    // The row is set before the connection below, so the initial row stays silent.
    list->setCurrentRow(row);
    captions_.push_back([this, list, items] {
        for (std::size_t i = 0; i < items.size(); ++i) list->item(static_cast<int>(i))->setText(texts_(items[i]));
    });
    connect(list, &QListWidget::currentRowChanged, this, [this, write](int i) {
        if (i < 0) return;
        write(i);
        Q_EMIT changed();
    });
    return list;
}

QWidget* OptionsDialog::generalPage() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);

    auto* languages = new QGroupBox;
    caption(languages, Word::Languages);
    auto* list = new QListWidget;
    list->setObjectName("language");
    const QSize flagSize = kFlagSize * scale_;
    list->setIconSize(flagSize);
    // Items follow the order of the Language enum, so a row index converts straight back to a
    // Language.
    for (std::size_t i = 0; i < languageCount; ++i) {
        const auto language = static_cast<Language>(i);
        const QString flagName = QString::fromStdString(flagPicture(language));
        // The flag is drawn at the scaled icon size for the screen's device pixel ratio.
        const QImage flag = pictures_.picture(flagName, flagSize, devicePixelRatioF());
        const std::string_view name = languageName(language);
        list->addItem(new QListWidgetItem(QPixmap::fromImage(flag),
                                          QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    }
    list->setCurrentRow(static_cast<int>(settings_.language));
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        settings_.language = static_cast<Language>(row);
        // The dialog relabels itself before announcing the new language to others.
        relabelAll();
        Q_EMIT languageChanged(settings_.language);
        Q_EMIT changed();
    });
    (new QVBoxLayout(languages))->addWidget(list);
    // The language box spans rows 0 to 2 of the first column.
    layout->addWidget(languages, 0, 0, 3, 1);

    auto* graphics = new QGroupBox;
    caption(graphics, Word::Graphics);
    windowSize_ = new QComboBox;
    windowSize_->setObjectName("windowSize");
    for (int size : fittingWindowSizes(screen() ? screen()->size() : QSize())) {
        // The size value is stored as item data, so combo indexes and sizes differ once sizes are
        // filtered out.
        windowSize_->addItem({}, size);
        const int index = windowSize_->count() - 1;
        captions_.push_back([this, index, size] {
            windowSize_->setItemText(index, texts_(kWindowSizes[size - 1].caption));
        });
    }
    // findData gives -1 when the stored size is not offered, which leaves the combo with no
    // selection.
    windowSize_->setCurrentIndex(windowSize_->findData(settings_.windowSize));
    connect(windowSize_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        // The value is read back from settings_ after chooseWindowSize, so the stored value is the
        // one that gets signalled.
        settings_.chooseWindowSize(windowSize_->itemData(index).toInt());
        refreshWindowSizeDependents();
        Q_EMIT windowSizeChanged(settings_.windowSize);
        Q_EMIT changed();
    });
    (new QVBoxLayout(graphics))->addWidget(windowSize_);
    layout->addWidget(graphics, 0, 1);

    // Row 1, column 1, between the graphics and multimedia boxes.
    layout->addWidget(checkBox("netGame", Word::Multiplayer, settings_.netGame,
                               [this](bool on) { Q_EMIT netGameChanged(on); }),
                      1, 1);

    auto* multimedia = new QGroupBox;
    caption(multimedia, Word::Multimedia);
    auto* boxes = new QVBoxLayout(multimedia);
    boxes->addWidget(checkBox("soundOn", Word::Sound, settings_.soundOn, [this](bool on) { Q_EMIT soundChanged(on); }));
    boxes->addWidget(checkBox("musicOn", Word::Music, settings_.musicOn, [this](bool on) { Q_EMIT musicChanged(on); }));
    boxes->addWidget(checkBox("gifAnimation", Word::GifAnimation, settings_.gifAnimation));
    boxes->addWidget(
        checkBox("flyCards", Word::FlyCards, settings_.flyCards, [this](bool on) { Q_EMIT flyCardsChanged(on); }));
    boxes->addWidget(checkBox("ownCursor", Word::RedMouseCursor, settings_.ownCursor));
    boxes->addWidget(checkBox("newButtons", Word::NewButtons, settings_.newButtons,
                              [](bool on) { TQivCardsButton::setAltStyleForAll(on); }));
    layout->addWidget(multimedia, 2, 1);

    speedButton_ = new TQivCardsButton;
    speedButton_->setObjectName("speed");
    connect(speedButton_, &TQivCardsButton::clicked, this, [this] {
        // The speed dialog runs modally, and each speedChanged during it is applied at once rather
        // than only on closing.
        SpeedDialog dialog(settings_.speed, texts_, scale_, this);
        connect(&dialog, &SpeedDialog::speedChanged, this, [this](int speed) {
            settings_.speed = speed;
            refreshSpeed();
            Q_EMIT speedChanged(speed);
            Q_EMIT changed();
        });
        dialog.exec();
    });
    layout->addWidget(speedButton_, 3, 0);
    auto* passport = new TQivCardsButton;
    passport->setObjectName("passport");
    caption(passport, Word::MyPassport);
    connect(passport, &TQivCardsButton::clicked, this, [this] {
        PassportDialog dialog(settings_, pictures_, scale_, this);
        // Only an accepted passport dialog leads to changed().
        if (dialog.exec() == QDialog::Accepted) Q_EMIT changed();
    });
    layout->addWidget(passport, 3, 1);
    return page;
}

QWidget* OptionsDialog::cardsPage() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // The design handlers emit looksChanged, then call refreshLooks. refreshLooks blocks the look
    // widgets while it sets them, so it does not re-enter these handlers.
    cardDesign_ = listBox("cardDesign", kCardDesigns, settings_.cardDesign, [this](int design) {
        settings_.cardDesign = design;
        Q_EMIT looksChanged();
        refreshLooks();
    });
    layout->addWidget(cardDesign_, 0, 0, 2, 1);
    cardPreview_ = new QLabel;
    cardPreview_->setObjectName("cardPreview");
    // This needs only settings_, pictures_ and cardPreview_, so it can run before the page is laid
    // out.
    refreshPreview();
    layout->addWidget(cardPreview_, 0, 1, Qt::AlignTop);
    auto* packs = new QVBoxLayout;
    for (const QString& pack : kFacePacks) packs->addWidget(packButtons_->button(pack));
    layout->addLayout(packs, 1, 1, Qt::AlignBottom);
    return page;
}

QWidget* OptionsDialog::decksPage() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    backDesign_ = listBox("backDesign", kBackDesigns, settings_.backDesign, [this](int design) {
        settings_.backDesign = design;
        Q_EMIT looksChanged();
        refreshLooks();
    });
    layout->addWidget(backDesign_, 0, 0);
    layout->addWidget(packButtons_->button(kBackPack), 1, 0);
    auto* group = new QGroupBox;
    caption(group, Word::Modification);
    auto* radios = new QVBoxLayout(group);
    // The pointer member is taken by reference, so each new button lands in changeBacks_,
    // sameBack_ or randomBack_.
    const auto radio = [&](QRadioButton*& button, const char* name, Word row, bool same) {
        button = new QRadioButton;
        button->setObjectName(name);
        caption(button, row);
        // changeBacks and randomBack both store sameBack = false. Random mode itself follows from
        // the back design in refreshBacks.
        connect(button, &QRadioButton::toggled, this, [this, same](bool on) {
            if (!on) return;
            settings_.sameBack = same;
            Q_EMIT looksChanged();
            Q_EMIT changed();
        });
        radios->addWidget(button);
    };
    radio(changeBacks_, "changeBacks", Word::ToChangeDecks, false);
    radio(sameBack_, "sameBack", Word::AlwaysOne, true);
    radio(randomBack_, "randomBack", Word::Random, false);
    radios->addStretch();
    layout->addWidget(group, 0, 1, 2, 1);
    return page;
}

QWidget* OptionsDialog::rulesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    Rules& rules = settings_.rules;

    auto* main = new QGroupBox;
    caption(main, Word::Main);
    auto* mainBoxes = new QVBoxLayout(main);
    mainBoxes->addWidget(checkBox("ruleStart500", Word::StartWith500Points, rules.start500));
    mainBoxes->addWidget(checkBox("ruleRoundTo5", Word::RoundingPointsTo5th, rules.roundTo5));
    mainBoxes->addWidget(checkBox("ruleBarrel", Word::SitOnTheBarrel, rules.barrel));
    layout->addWidget(main);

    auto* minor = new QGroupBox;
    caption(minor, Word::Minor);
    auto* minorBoxes = new QVBoxLayout(minor);
    boltPenalty_ = new QGroupBox;
    boltPenalty_->setObjectName("boltPenalty");
    // The penalty group is enabled only while bolts are on. The next line applies the starting
    // state.
    minorBoxes->addWidget(checkBox("ruleBolts", Word::Bolt, rules.bolts, [this](bool on) { boltPenalty_->setEnabled(on); }));
    boltPenalty_->setEnabled(rules.bolts);
    auto* radios = new QVBoxLayout(boltPenalty_);
    const Word penalties[] = {Word::PenaltyFor3ConsecutiveBolts, Word::PenaltyForEach3rdBolt,
                              Word::PenaltyForEach5thBolt};
    // Choices are one-based like rules.boltPenalty, so a stored value of 1, 2 or 3 checks exactly
    // one radio.
    for (int choice = 1; choice <= 3; ++choice) {
        auto* button = new QRadioButton;
        button->setObjectName(QString("boltPenalty%1").arg(choice));
        button->setChecked(rules.boltPenalty == choice);
        caption(button, penalties[choice - 1]);
        connect(button, &QRadioButton::toggled, this, [this, choice](bool on) {
            if (!on) return;
            settings_.rules.boltPenalty = choice;
            Q_EMIT changed();
        });
        radios->addWidget(button);
    }
    minorBoxes->addWidget(boltPenalty_);
    layout->addWidget(minor);

    // The computer's level sits with the rules: both decide what a game against it is.
    auto* opponent = new QGroupBox;
    caption(opponent, Word::ComputerOpponent);
    // Starts at index 0 and disabled; editComputerLevel later sets the real level and enables the
    // box.
    computerLevelBox_ = comboBox("computerLevel", {Word::ClassicLevel, Word::StrongLevel}, 0, [this](int index) {
        if (computerLevel_) *computerLevel_ = static_cast<ComputerLevel>(index);
    });
    computerLevelBox_->setEnabled(false);
    (new QVBoxLayout(opponent))->addWidget(computerLevelBox_);
    layout->addWidget(opponent);
    layout->addStretch();
    return page;
}

QWidget* OptionsDialog::fontsPage() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    fontSlots_ = new QListWidget;
    fontSlots_->setObjectName("fontSlots");
    // Four entries, one per slot of settings_.fonts. The list row picks the slot.
    const std::pair<Word, QString> slots[kFontSlotCount] = {
        {Word::LargeFont, {}}, {Word::SmallFont, {}}, {Word::SpecialFont, " 1"}, {Word::SpecialFont, " 2"}};
    for (const auto& [row, suffix] : slots) {
        fontSlots_->addItem(QString());
        const int index = fontSlots_->count() - 1;
        captions_.push_back([this, index, row = row, suffix = suffix] {
            fontSlots_->item(index)->setText(texts_(row) + suffix);
        });
    }
    layout->addWidget(fontSlots_, 0, 0, 4, 1);

    fontFace_ = new QComboBox;
    fontFace_->setObjectName("fontFace");
    // The installed font families. loadFontSlot inserts a stored face that is missing from them.
    fontFace_->addItems(QFontDatabase::families());
    fontScale_ = new QSpinBox;
    fontScale_->setObjectName("fontScale");
    fontScale_->setRange(kFontScaleRange.min, kFontScaleRange.max);
    auto* scaleLabel = new QLabel;
    caption(scaleLabel, Word::ScalePercent);
    auto* byDefault = new TQivCardsButton;
    byDefault->setObjectName("fontDefault");
    caption(byDefault, Word::Default);
    layout->addWidget(fontFace_, 0, 1, 1, 2);
    layout->addWidget(scaleLabel, 1, 1);
    layout->addWidget(fontScale_, 1, 2);
    layout->addWidget(byDefault, 2, 1, 1, 2);

    auto* attention = new QLabel;
    caption(attention, Word::Attention);
    auto* warning = new QLabel;
    warning->setWordWrap(true);
    caption(warning, Word::TheseSettingsAreRecommendedToChangeOnlyInCaseOfIncorrectDisplayOfFonts);
    layout->addWidget(attention, 4, 0, 1, 3);
    layout->addWidget(warning, 5, 0, 1, 3);
    layout->setRowStretch(3, 1);

    connect(fontSlots_, &QListWidget::currentRowChanged, this, [this] { loadFontSlot(); });
    // A current row of -1 is treated as slot 0, so edits never index below the array.
    const auto slot = [this]() -> FontSlot& {
        return settings_.fonts[static_cast<std::size_t>(std::max(0, fontSlots_->currentRow()))];
    };
    connect(fontFace_, &QComboBox::currentTextChanged, this, [this, slot](const QString& face) {
        // loadingFont_ is set while loadFontSlot pushes a slot's values into the widgets. Without
        // this check, showing a slot would write its values back and emit changes for a mere
        // selection. An empty face is ignored.
        if (loadingFont_ || face.isEmpty()) return;
        slot().face = face.toStdString();
        Q_EMIT fontsChanged();
        Q_EMIT changed();
    });
    connect(fontScale_, &QSpinBox::valueChanged, this, [this, slot](int percent) {
        if (loadingFont_) return;
        slot().scalePercent = percent;
        Q_EMIT fontsChanged();
        Q_EMIT changed();
    });
    connect(byDefault, &TQivCardsButton::clicked, this, [this] {
        // Resets all four slots from a default-constructed Settings, not only the current slot.
        settings_.fonts = Settings{}.fonts;
        loadFontSlot();
        Q_EMIT fontsChanged();
        Q_EMIT changed();
    });
    // Selecting row 0 runs loadFontSlot through the currentRowChanged connection made above.
    fontSlots_->setCurrentRow(0);
    return page;
}

void OptionsDialog::loadFontSlot() {
    const FontSlot& font = settings_.fonts[static_cast<std::size_t>(std::max(0, fontSlots_->currentRow()))];
    const QString face = QString::fromStdString(font.face);
    loadingFont_ = true;
    // A face that is not installed is added at the top, so setCurrentText can select it instead of
    // keeping the previous face.
    if (fontFace_->findText(face) < 0) fontFace_->insertItem(0, face);
    fontFace_->setCurrentText(face);
    fontScale_->setValue(font.scalePercent);
    loadingFont_ = false;
}

QWidget* OptionsDialog::backgroundPage() {
    auto* page = new QWidget;
    // Kept so refreshDesignDependents can disable the whole page.
    background_ = page;
    auto* form = formOn(page);
    auto* pictureLabel = new QLabel;
    caption(pictureLabel, Word::Background);
    const auto chosen = [this](int& field, int value) {
        field = value;
        Q_EMIT looksChanged();
        refreshLooks();
    };
    // backgroundPicture is one-based, hence minus one here and plus one on write: item 0 stores 1.
    backgroundPicture_ = comboBox("backgroundPicture", kBackgrounds, settings_.backgroundPicture - 1,
                                  [this, chosen](int i) { chosen(settings_.backgroundPicture, i + 1); });
    form->addRow(pictureLabel, backgroundPicture_);
    auto* colourLabel = new QLabel;
    caption(colourLabel, Word::Colour);
    backgroundVariant_ = comboBox("backgroundVariant", kBackgroundColours, settings_.backgroundVariant,
                                  [this, chosen](int i) { chosen(settings_.backgroundVariant, i); });
    form->addRow(colourLabel, backgroundVariant_);
    form->addRow(packButtons_->button(kBackgroundPack));
    return page;
}

QWidget* OptionsDialog::saveGamesPage() {
    saveGames_ = new QWidget;
    auto* form = formOn(saveGames_);
    // Toggling re-runs refreshWindowSizeDependents, which enables the dependent widgets from the
    // new value. Setting the box to its own state emits no toggled, so no loop follows.
    gifBox_ = checkBox("saveGamesAsGif", Word::SaveGamesAsGifs, settings_.saveGamesAsGif,
                       [this](bool) { refreshWindowSizeDependents(); });
    form->addRow(gifBox_);
    auto* source = comboBox("gifSource", {Word::SaveContentsOfOnlyTheMainWindow, Word::SaveScreenContents},
                            settings_.gifSource - 1, [this](int i) { settings_.gifSource = i + 1; });
    form->addRow(source);
    auto* delayLabel = new QLabel;
    caption(delayLabel, Word::DelayBetweenFramesMsec);
    auto* delay = new QSpinBox;
    delay->setObjectName("gifFrameDelayMs");
    delay->setRange(kGifFrameDelayRange.min, kGifFrameDelayRange.max);
    delay->setValue(settings_.gifFrameDelayMs);
    connect(delay, &QSpinBox::valueChanged, this, [this](int ms) {
        settings_.gifFrameDelayMs = ms;
        Q_EMIT changed();
    });
    form->addRow(delayLabel, delay);
    // These three follow the gif box in refreshWindowSizeDependents.
    gifDependents_ = {source, delayLabel, delay};
    return saveGames_;
}

QWidget* OptionsDialog::packsPage() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    const auto& packs = packFileNames();
    for (std::size_t i = 0; i < packs.size(); ++i)
        layout->addWidget(packButtons_->button(packs[i]), static_cast<int>(i % 5), static_cast<int>(i / 5));

    auto* radio = new QGroupBox;
    caption(radio, Word::ReadingTheListOfRadioStations);
    auto* radios = new QVBoxLayout(radio);
    const std::pair<const char*, Word> choices[] = {{"radioFromServer", Word::FromTheServer},
                                                    {"radioFromDisk", Word::FromDisk}};
    for (const auto& [name, row] : choices) {
        auto* button = new QRadioButton;
        button->setObjectName(name);
        const bool fromServer = row == Word::FromTheServer;
        // The radio whose source matches settings_.radioListFromServer starts checked.
        button->setChecked(settings_.radioListFromServer == fromServer);
        caption(button, row);
        connect(button, &QRadioButton::toggled, this, [this, fromServer](bool on) {
            if (!on) return;
            settings_.radioListFromServer = fromServer;
            Q_EMIT changed();
        });
        radios->addWidget(button);
    }
    layout->addWidget(radio, 5, 0, 1, 2);
    layout->setRowStretch(6, 1);
    return page;
}

QWidget* OptionsDialog::designPage() {
    auto* page = new QWidget;
    auto* form = formOn(page);
    const std::vector<Word> two = {Word::Design, Word::Design};
    const auto numbered = [this](QComboBox* combo) {
        captions_.push_back([this, combo] {
            // This closure is registered after the comboBox's own, so in relabelAll it overwrites
            // the plain captions with "Design 1", "Design 2" and so on.
            for (int i = 0; i < combo->count(); ++i) combo->setItemText(i, texts_(Word::Design) + QString(" %1").arg(i + 1));
        });
    };
    // The table and the menu take the pack's cloth at once, or fall back when it is missing.
    menuDesign_ = comboBox("menuDesign", two, settings_.menuDesign, [this](int i) {
        settings_.menuDesign = i;
        Q_EMIT looksChanged();
        refreshLooks();
    });
    tableDesign_ = comboBox("tableDesign", two, settings_.tableDesign, [this](int i) {
        settings_.tableDesign = i;
        // Table design 2 needs the graphics pack. When the pack is missing, designNeedsGraphics
        // puts all three combos back to the first design and warns.
        if (i == 1) designNeedsGraphics();
        Q_EMIT looksChanged();
        refreshLooks();
    });
    auxDesign_ = comboBox("auxDesign", {Word::Design, Word::Design, Word::Design, Word::Design},
                          auxDesignChoice(settings_), [this](int i) {
                              // Choice 3 is the full design and leaves the header style as it was.
                              // Choices 0 to 2 store header styles 1 to 3.
                              settings_.auxDesignFull = i == 3;
                              if (i < 3) settings_.auxHeaderStyle = i + 1;
                              if (i > 0) designNeedsGraphics();
                          });
    for (QComboBox* combo : {menuDesign_, tableDesign_, auxDesign_}) numbered(combo);
    const std::pair<QComboBox*, Word> rows[] = {{menuDesign_, Word::MainMenuDesign},
                                                {tableDesign_, Word::GameTableDesign},
                                                {auxDesign_, Word::AuxiliaryWindowDesign}};
    for (const auto& [combo, row] : rows) {
        auto* label = new QLabel;
        caption(label, row);
        form->addRow(label, combo);
    }

    // Fireworks draw with the graphics pack's picture; without it they stay off.
    auto* salute = new QGroupBox;
    caption(salute, Word::Salute);
    auto* boxes = new QHBoxLayout(salute);
    // Without the graphics pack, both fireworks settings are switched off before the boxes read
    // them, so the boxes start unchecked.
    if (!graphicsPackInstalled()) settings_.fireworksButtons = settings_.fireworksCards = false;
    fireworks_ = {checkBox("fireworksButtons", Word::Buttons, settings_.fireworksButtons),
                  checkBox("fireworksCards", Word::Cards, settings_.fireworksCards)};
    for (auto* box : fireworks_) boxes->addWidget(box);
    // Also disables the boxes when the pack is missing.
    refreshFireworks();
    form->addRow(salute);
    form->addRow(packButtons_->button(kGraphicsPack));
    return page;
}

void OptionsDialog::refreshSpeed() {
    speedButton_->setText(texts_(Word::Speed) + "=" + QString::number(settings_.speed));
}

void OptionsDialog::refreshWindowSizeDependents() {
    // windowSize is one-based into kWindowSizes. Setting 3 gives the tooltip "990 x 650".
    const QSize client = kWindowSizes[settings_.windowSize - 1].client;
    windowSize_->setToolTip(client.isEmpty() ? QString() : QString("%1 x %2").arg(client.width()).arg(client.height()));
    // Recording captures the base window only.
    saveGames_->setEnabled(settings_.gifRecordingAllowed());
    // Setting the same checked state emits no toggled, so calling this from the gif box's handler
    // ends here.
    gifBox_->setChecked(settings_.saveGamesAsGif);
    for (QWidget* w : gifDependents_) w->setEnabled(settings_.saveGamesAsGif);
}

void OptionsDialog::refreshBacks() {
    // A random back design forces the random radio and disables the other two. Otherwise sameBack
    // chooses between those two and the random radio is greyed out.
    const bool random = randomBackDesign(settings_.backDesign);
    randomBack_->setEnabled(random);
    changeBacks_->setEnabled(!random);
    sameBack_->setEnabled(!random);
    if (random) randomBack_->setChecked(true);
    else (settings_.sameBack ? sameBack_ : changeBacks_)->setChecked(true);
}

void OptionsDialog::refreshLooks() {
    // Blocks every look widget, so setting them from settings_ runs none of their handlers. The
    // blockers release when the function returns.
    const QSignalBlocker blockers[] = {QSignalBlocker(cardDesign_),        QSignalBlocker(backDesign_),
                                       QSignalBlocker(backgroundPicture_), QSignalBlocker(backgroundVariant_),
                                       QSignalBlocker(menuDesign_),        QSignalBlocker(tableDesign_),
                                       QSignalBlocker(auxDesign_)};
    menuDesign_->setCurrentIndex(settings_.menuDesign);
    tableDesign_->setCurrentIndex(settings_.tableDesign);
    auxDesign_->setCurrentIndex(auxDesignChoice(settings_));
    // Reads only settings_, so it can run before the lists are synced.
    refreshDesignDependents();
    cardDesign_->setCurrentRow(settings_.cardDesign);
    backDesign_->setCurrentRow(settings_.backDesign);
    backgroundPicture_->setCurrentIndex(settings_.backgroundPicture - 1);
    backgroundVariant_->setCurrentIndex(settings_.backgroundVariant);
    refreshBacks();
    refreshPreview();
}

// The four aces of the design in force, in its card shape.
void OptionsDialog::refreshPreview() {
    // Wide designs use 48-pixel cards and the others 41, all 66 high. Four narrow cards with gaps
    // make 4 x 41 + 12 = 176 pixels.
    const QSize card(wideDesign(settings_.cardDesign) ? 48 : 41, 66);
    const qreal ratio = devicePixelRatioF();
    // Allocated in device pixels and tagged with the ratio, so the label shows the image at its
    // logical size.
    QImage preview(QSize(card.width() * 4 + 12, card.height()) * ratio, QImage::Format_ARGB32_Premultiplied);
    preview.setDevicePixelRatio(ratio);
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    for (int i = 0; i < 4; ++i) {
        const CardCode ace(Rank::Ace, kSuits[static_cast<std::size_t>(i)]);
        const QString face = facePicture(settings_.cardDesign, ace, false);
        // Card i starts at i x (width + 4), which gives 0, 45, 90 and 135 for narrow cards.
        painter.drawImage(i * (card.width() + 4), 0, pictures_.picture(face, card, ratio));
    }
    painter.end();
    cardPreview_->setPixmap(QPixmap::fromImage(preview));
}

void OptionsDialog::refreshDesignDependents() {
    // The background page is disabled only while both menu and table use design 2, stored as index
    // 1.
    background_->setEnabled(!(settings_.menuDesign == 1 && settings_.tableDesign == 1));
}

// Looks on disk at each call, so a pack that arrives later is noticed.
bool OptionsDialog::graphicsPackInstalled() const { return !findPack(kGraphicsPack, dataFolder_).isEmpty(); }

void OptionsDialog::refreshFireworks() {
    for (auto* box : fireworks_) box->setEnabled(graphicsPackInstalled());
}

void OptionsDialog::designNeedsGraphics() {
    if (graphicsPackInstalled()) return;
    // Each reset runs its combo's handler with index 0. That writes the first design to settings_
    // and does not call back into this method.
    for (QComboBox* combo : {menuDesign_, tableDesign_, auxDesign_}) combo->setCurrentIndex(0);
    QMessageBox* notice = messageBox(this, QMessageBox::Warning, texts_(Word::CantFindTheFile) + " " + kGraphicsPack, texts_);
    notice->setObjectName("missingPack");
    // open() shows the warning window-modal and returns without waiting.
    notice->open();
}

}  // namespace kirra
