/*
 * Qt Test suite for the options dialog and, at the end, the table window's popup menu. Each test
 * builds a fresh Settings and an OptionsDialog over it; the dialog writes into that Settings as
 * controls change and emits changed along with narrower signals the table follows, so tests read
 * the struct directly after acting on a control. Two temporary folders stand for the data folder,
 * one holding an empty file in place of the graphics pack and one without any pack, and choices
 * that need a pack fall back when it is absent. main runs everything on the offscreen platform
 * unless another one is already set.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "table/card_looks.h"
#include "table/table_screen.h"
#include "table/options_dialog.h"
#include "table/passport_dialog.h"
#include "table/pictures.h"
#include "table/qiv_cards_button.h"
#include "table/sound_player.h"
#include "tests/packs/http_responder.h"

using namespace kirra;

namespace {

// A control of the dialog, its change and the field that must then hold the new value.
struct ControlRow {
    // Object name passed to findChild; the same name may appear in several rows, as the auxDesign
    // rows show.
    const char* name;
    // Acts on the control found by name, cast to the type the helper expects.
    std::function<void(QWidget*)> change;
    // Must be false on default Settings and true once the change has been written.
    std::function<bool(const Settings&)> written;
};

// Quick successive mouse clicks would make a double click; a button's own click is the same press.
void click(QWidget* w) { qobject_cast<QAbstractButton*>(w)->click(); }
// Serves both list-like controls: a combo box gets its current index, and anything else is cast to
// a list widget and gets its current row.
std::function<void(QWidget*)> pick(int index) {
    return [index](QWidget* w) {
        if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(index);
        else qobject_cast<QListWidget*>(w)->setCurrentRow(index);
    };
}
// QSpinBox emits valueChanged only when the value actually differs, so the value given must differ
// from the default.
std::function<void(QWidget*)> spin(int value) {
    return [value](QWidget* w) { qobject_cast<QSpinBox*>(w)->setValue(value); };
}

// Only the file's existence matters to the pack checks, so an empty file stands for a pack; a
// failed QVERIFY here returns from this helper only.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

// Qt Test runs the private slots in declaration order, with initTestCase before all others.
class OptionsDialogTest : public QObject {
    Q_OBJECT

    Pictures pictures_;
    QTemporaryDir packs_;  // a data folder that holds the graphics pack
    QTemporaryDir empty_;  // one without any pack

    // The data subfolder of the packless folder, created in initTestCase.
    QString emptyFolder() const { return empty_.filePath("data"); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(packs_.isValid() && empty_.isValid());
        QVERIFY(QDir(empty_.path()).mkpath("data"));
        touch(packs_.filePath("QivCGraph1.rcc"));
    }

    // Each row gets its own Settings and dialog so one change never leaks into the next; its check
    // must be false before and true after the change, and changed must have fired. Control and
    // stored values can differ: index 1 of windowSize stores size 2 and index 4 of
    // backgroundPicture stores picture 5.
    void everyControlWritesItsField() {
        const auto font = [](const Settings& s) { return s.fonts[0]; };
        const std::vector<ControlRow> rows = {
            {"language", pick(8), [](const Settings& s) { return s.language == Language::Japanese; }},
            {"windowSize", pick(1), [](const Settings& s) { return s.windowSize == 2; }},
            {"netGame", click, [](const Settings& s) { return s.netGame; }},
            {"soundOn", click, [](const Settings& s) { return !s.soundOn; }},
            {"musicOn", click, [](const Settings& s) { return !s.musicOn; }},
            {"gifAnimation", click, [](const Settings& s) { return !s.gifAnimation; }},
            {"flyCards", click, [](const Settings& s) { return !s.flyCards; }},
            {"ownCursor", click, [](const Settings& s) { return !s.ownCursor; }},
            {"newButtons", click, [](const Settings& s) { return s.newButtons; }},
            {"cardDesign", pick(35), [](const Settings& s) { return s.cardDesign == 35; }},
            {"backDesign", pick(12), [](const Settings& s) { return s.backDesign == 12; }},
            {"sameBack", click, [](const Settings& s) { return s.sameBack; }},
            {"ruleStart500", click, [](const Settings& s) { return s.rules.start500; }},
            {"ruleRoundTo5", click, [](const Settings& s) { return !s.rules.roundTo5; }},
            {"ruleBolts", click, [](const Settings& s) { return !s.rules.bolts; }},
            {"ruleBarrel", click, [](const Settings& s) { return !s.rules.barrel; }},
            {"boltPenalty3", click, [](const Settings& s) { return s.rules.boltPenalty == 3; }},
            {"fontScale", spin(120), [&](const Settings& s) { return font(s).scalePercent == 120; }},
            {"fontFace",
             [](QWidget* w) {
                 // The face is added first so setCurrentText has an item to select; otherwise the
                 // combo box would keep its current item.
                 auto* faces = qobject_cast<QComboBox*>(w);
                 faces->addItem("Kirra Test Face");
                 faces->setCurrentText("Kirra Test Face");
             },
             [&](const Settings& s) { return font(s).face == "Kirra Test Face"; }},
            {"backgroundPicture", pick(4), [](const Settings& s) { return s.backgroundPicture == 5; }},
            {"backgroundVariant", pick(3), [](const Settings& s) { return s.backgroundVariant == 3; }},
            {"saveGamesAsGif", click, [](const Settings& s) { return s.saveGamesAsGif; }},
            {"gifSource", pick(1), [](const Settings& s) { return s.gifSource == 2; }},
            {"gifFrameDelayMs", spin(250), [](const Settings& s) { return s.gifFrameDelayMs == 250; }},
            {"radioFromDisk", click, [](const Settings& s) { return !s.radioListFromServer; }},
            {"menuDesign", pick(1), [](const Settings& s) { return s.menuDesign == 1; }},
            {"tableDesign", pick(1), [](const Settings& s) { return s.tableDesign == 1; }},
            {"auxDesign", pick(3), [](const Settings& s) { return s.auxDesignFull; }},
            {"auxDesign", pick(0), [](const Settings& s) { return s.auxHeaderStyle == 1 && !s.auxDesignFull; }},
            {"fireworksButtons", click, [](const Settings& s) { return s.fireworksButtons; }},
            {"fireworksCards", click, [](const Settings& s) { return s.fireworksCards; }},
        };
        for (const ControlRow& row : rows) {
            Settings settings;
            OptionsDialog dialog(settings, pictures_, packs_.path());
            auto* control = dialog.findChild<QWidget*>(row.name);
            QVERIFY2(control, row.name);
            // The spy is made after construction, so signals emitted while the dialog is built are
            // not counted.
            QSignalSpy changed(&dialog, &OptionsDialog::changed);
            QVERIFY2(!row.written(settings), row.name);
            row.change(control);
            QVERIFY2(row.written(settings), row.name);
            QVERIFY2(!changed.isEmpty(), row.name);
        }
    }

    // Until editComputerLevel is called the combo box stays disabled; afterwards it shows the
    // given level and writes every index change straight into that variable, index 0 meaning
    // Faithful shown as Classic and index 1 Strong.
    void theComputerLevelControlWritesOurOwnSetting() {
        Settings settings;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        auto* control = dialog.findChild<QComboBox*>("computerLevel");
        QVERIFY(control && !control->isEnabled());
        ComputerLevel level = ComputerLevel::Strong;
        dialog.editComputerLevel(level);
        QVERIFY(control->isEnabled());
        QCOMPARE(control->currentIndex(), 1);
        QCOMPARE(control->currentText(), QString("Strong"));
        QSignalSpy changed(&dialog, &OptionsDialog::changed);
        control->setCurrentIndex(0);
        QVERIFY(level == ComputerLevel::Faithful);
        QCOMPARE(control->currentText(), QString("Classic"));
        control->setCurrentIndex(1);
        QVERIFY(level == ComputerLevel::Strong);
        QCOMPARE(changed.count(), 2);
    }

    // The button opens a modal PassportDialog and click returns only when it closes, so a
    // zero-delay timer queued before the click runs inside the modal loop and answers it.
    void myPassportOpensThePassport() {
        Settings settings;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        QSignalSpy changed(&dialog, &OptionsDialog::changed);
        auto* button = dialog.findChild<QPushButton*>("passport");
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QString("My passport"));
        // Answers the dialog the button opens; anything else is closed so the test cannot hang.
        bool opened = false;
        // opened is cleared each time, so a timer that finds no passport leaves the check false.
        const auto answer = [&opened](const char* nick, bool ok) {
            opened = false;
            QTimer::singleShot(0, [&opened, nick, ok] {
                QWidget* modal = QApplication::activeModalWidget();
                auto* passport = qobject_cast<PassportDialog*>(modal);
                if (!passport) {
                    // Closing any other modal widget ends its loop so the click returns.
                    if (modal) modal->close();
                    return;
                }
                opened = true;
                passport->findChild<QLineEdit*>("nick")->setText(nick);
                passport->findChild<QPushButton*>(ok ? "ok" : "cancel")->click();
            });
        };
        answer("Walker", false);
        button->click();
        QVERIFY(opened);
        // Cancel keeps the default nick and emits no changed; OK writes the typed nick and emits
        // changed once.
        QCOMPARE(settings.nick, Settings{}.nick);
        QVERIFY(changed.isEmpty());
        answer("Walker", true);
        button->click();
        QVERIFY(opened);
        QCOMPARE(settings.nick, std::string("Walker"));
        QCOMPARE(changed.size(), 1);
    }

    // Each narrow signal carries the new value: unchecking gives false, index 1 of the window size
    // list gives size 2 and row 3 of the language list gives French, while the font signal is only
    // counted.
    void theTableHearsWhatItFollows() {
        Settings settings;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        QSignalSpy sound(&dialog, &OptionsDialog::soundChanged);
        QSignalSpy fly(&dialog, &OptionsDialog::flyCardsChanged);
        QSignalSpy size(&dialog, &OptionsDialog::windowSizeChanged);
        QSignalSpy fonts(&dialog, &OptionsDialog::fontsChanged);
        QSignalSpy language(&dialog, &OptionsDialog::languageChanged);
        dialog.findChild<QAbstractButton*>("soundOn")->toggle();
        dialog.findChild<QAbstractButton*>("flyCards")->toggle();
        dialog.findChild<QComboBox*>("windowSize")->setCurrentIndex(1);
        dialog.findChild<QSpinBox*>("fontScale")->setValue(60);
        dialog.findChild<QListWidget*>("language")->setCurrentRow(3);
        QCOMPARE(sound.takeFirst().at(0).toBool(), false);
        QCOMPARE(fly.takeFirst().at(0).toBool(), false);
        QCOMPARE(size.takeFirst().at(0).toInt(), 2);
        QCOMPARE(fonts.count(), 1);
        QCOMPARE(language.takeFirst().at(0).value<Language>(), Language::French);
    }

    // The window loads each design chosen; one whose pack is missing goes back to the built-in.
    void aDesignWhosePackIsMissingComesBackToTheBuiltIn() {
        // looksChanged is wired to validate as a window would wire it; with the packless folder
        // both choices go back to 0, the dialog's controls follow, and each brings one notice.
        Settings settings;
        int notices = 0;
        CardLooks looks(settings, pictures_, emptyFolder(), [&notices](const QString&) { ++notices; });
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        connect(&dialog, &OptionsDialog::looksChanged, this, [&looks] { looks.validate(); });
        auto* faces = dialog.findChild<QListWidget*>("cardDesign");
        faces->setCurrentRow(35);
        QCOMPARE(settings.cardDesign, 0);
        QCOMPARE(faces->currentRow(), 0);
        auto* colour = dialog.findChild<QComboBox*>("backgroundVariant");
        colour->setCurrentIndex(3);
        QCOMPARE(settings.backgroundVariant, 0);
        QCOMPARE(colour->currentIndex(), 0);
        QCOMPARE(notices, 2);
    }

    // setAltStyleForAll is static and reaches every TQivCardsButton, so the state is reset first,
    // and a button in a separate window must follow the checkbox as well.
    void newButtonsRestylesEveryButton() {
        TQivCardsButton::setAltStyleForAll(false);
        Settings settings;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        QWidget otherWindow;
        auto* other = new TQivCardsButton(&otherWindow);
        auto* box = dialog.findChild<QAbstractButton*>("newButtons");
        box->click();
        QVERIFY(other->altStyle());
        QVERIFY(dialog.findChild<TQivCardsButton*>("speed")->altStyle());
        box->click();
        QVERIFY(!other->altStyle());
        QVERIFY(!dialog.findChild<TQivCardsButton*>("speed")->altStyle());
    }

    // Choosing a slot loads its scale into the spin box; the default button resets every slot, not
    // only the selected one, and refreshes the spin box to 100.
    void fontDefaultRestoresAllFourSlots() {
        Settings settings;
        settings.fonts[2] = {"Other", 60};
        settings.fonts[3].scalePercent = 140;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        dialog.findChild<QListWidget*>("fontSlots")->setCurrentRow(2);
        QCOMPARE(dialog.findChild<QSpinBox*>("fontScale")->value(), 60);
        dialog.findChild<QPushButton*>("fontDefault")->click();
        QVERIFY(settings.fonts == Settings{}.fonts);
        QCOMPARE(dialog.findChild<QSpinBox*>("fontScale")->value(), 100);
    }

    // For both starting values, the penalty group is enabled exactly while bolts are on, at
    // construction and after toggling.
    void boltPenaltyFollowsTheBoltsBox() {
        for (const bool bolts : {true, false}) {
            Settings settings;
            settings.rules.bolts = bolts;
            OptionsDialog dialog(settings, pictures_, emptyFolder());
            auto* group = dialog.findChild<QGroupBox*>("boltPenalty");
            QCOMPARE(group->isEnabled(), bolts);
            dialog.findChild<QAbstractButton*>("ruleBolts")->toggle();
            QCOMPARE(group->isEnabled(), !bolts);
        }
    }

    // Page 6 holds the saved-games settings; window size 2 disables it and turns saving off, and
    // going back to size 1 enables the page but leaves saving off, so the frame delay stays
    // disabled. Sizes are picked by findData because the list holds only the sizes that fit the
    // screen.
    void saveGamesOnlyInTheSmallWindow() {
        Settings settings;
        settings.saveGamesAsGif = true;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        QWidget* page = dialog.pages()->widget(6);
        auto* size = dialog.findChild<QComboBox*>("windowSize");
        auto* gif = dialog.findChild<QAbstractButton*>("saveGamesAsGif");
        QVERIFY(page->isEnabled());
        QVERIFY(dialog.findChild<QSpinBox*>("gifFrameDelayMs")->isEnabled());
        size->setCurrentIndex(size->findData(2));
        QVERIFY(!page->isEnabled());
        QVERIFY(!settings.saveGamesAsGif);
        QVERIFY(!gif->isChecked());
        size->setCurrentIndex(size->findData(1));
        QVERIFY(page->isEnabled());
        QVERIFY(!settings.saveGamesAsGif);
        QVERIFY(!dialog.findChild<QSpinBox*>("gifFrameDelayMs")->isEnabled());
        QCOMPARE(size->toolTip(), QString("760 x 500"));
    }

    // Picking the back design at row 9 enables only the random radio button, checks it, disables
    // sameBack and clears the setting, which starts set here.
    void randomBackDesignsOfferOnlyRandom() {
        Settings settings;
        settings.sameBack = true;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        auto* random = dialog.findChild<QRadioButton*>("randomBack");
        QVERIFY(!random->isEnabled());
        dialog.findChild<QListWidget*>("backDesign")->setCurrentRow(9);
        QVERIFY(random->isEnabled() && random->isChecked());
        QVERIFY(!dialog.findChild<QRadioButton*>("sameBack")->isEnabled());
        QVERIFY(!settings.sameBack);
    }

    // Picking a language row relabels the open dialog in place, covering the title, the first tab
    // and the sound box, and the last row returns to English.
    void switchingTheLanguageRelabelsTheOpenDialog() {
        struct Row {
            int row;
            QString title, firstPage, sound;
        };
        const Row rows[] = {{1, "Опции", "Общие", "Звук"}, {8, "オプション", "全般", "効果音"}, {0, "Options", "General", "Sound"}};
        Settings settings;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        for (const Row& r : rows) {
            dialog.findChild<QListWidget*>("language")->setCurrentRow(r.row);
            QCOMPARE(dialog.windowTitle(), r.title);
            QCOMPARE(dialog.pages()->tabText(0), r.firstPage);
            QCOMPARE(dialog.findChild<QAbstractButton*>("soundOn")->text(), r.sound);
        }
        // The speed button shows its value after the translated label, and the window size entries
        // are translated as well.
        dialog.findChild<QListWidget*>("language")->setCurrentRow(1);
        QCOMPARE(dialog.findChild<QPushButton*>("speed")->text(), QString("Скорость=4"));
        QCOMPARE(dialog.findChild<QComboBox*>("windowSize")->itemText(0), QString("Маленькое окно"));
    }

    // Rows sit on both sides of each threshold: 990 by 670 allows size 3 but one pixel less height
    // does not, 1290 by 870 allows size 4 and 1520 by 1020 size 5.
    void theWindowSizeListFitsTheScreen() {
        struct Row {
            QSize screen;
            std::vector<int> sizes;
        };
        const Row rows[] = {
            {{800, 800}, {1, 2}},          {{990, 670}, {1, 2, 3}},     {{990, 669}, {1, 2}},
            {{1289, 1000}, {1, 2, 3}},     {{1290, 870}, {1, 2, 3, 4}}, {{1520, 1019}, {1, 2, 3, 4}},
            {{1520, 1020}, {1, 2, 3, 4, 5}},
        };
        for (const Row& r : rows) QVERIFY(fittingWindowSizes(r.screen) == r.sizes);

        // The registration gives the screen a size and says what fits it.
        const QStringList expected = qEnvironmentVariable("KIRRA_EXPECTED_WINDOW_SIZES", "1,2").split(',');
        // The sizes offered depend on the screen the test runs on, which the environment variable
        // names; without it only sizes 1 and 2 are expected, compared through the item data as
        // strings.
        Settings settings;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        auto* size = dialog.findChild<QComboBox*>("windowSize");
        QStringList offered;
        for (int i = 0; i < size->count(); ++i) offered << size->itemData(i).toString();
        QCOMPARE(offered, expected);
    }

    // The second dialog opens on the page the first one left; the final reset returns the
    // remembered page to the first one.
    void theLastPageIsReopened() {
        Settings settings;
        {
            OptionsDialog dialog(settings, pictures_, emptyFolder());
            dialog.pages()->setCurrentIndex(4);
        }
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        QCOMPARE(dialog.pages()->currentIndex(), 4);
        dialog.pages()->setCurrentIndex(0);
    }

    // Each pack is counted present only where the dialog looks for it, the card pack beside the
    // data folder and the radio list inside it; a pack may have several buttons, each enabled only
    // while that pack is missing.
    void packButtonsAreEnabledWhileThePackIsMissing() {
        QTemporaryDir parent;
        QVERIFY(QDir(parent.path()).mkpath("data"));
        touch(parent.filePath("QivCards06B.rcc"));
        touch(parent.filePath("data/QivRadio.rad"));
        Settings settings;
        OptionsDialog dialog(settings, pictures_, parent.filePath("data"));
        for (const QString& pack : packFileNames()) {
            const bool present = pack == "QivCards06B.rcc" || pack == "QivRadio.rad";
            const auto buttons = dialog.findChildren<QPushButton*>("pack:" + pack);
            QVERIFY(!buttons.isEmpty());
            for (QPushButton* b : buttons) QCOMPARE(b->isEnabled(), !present);
        }
    }

    // While one download runs every pack button waits; then only the missing packs' buttons are on.
    void aPackButtonDownloadsItsPack() {
        // Only the cards pack is served by the local responder, so the graphics pack download
        // fails.
        QFile pack(KIRRA_TEST_PACK);
        QVERIFY(pack.open(QIODevice::ReadOnly));
        HttpResponder server;
        server.serve("/downloads/progr/cards/QivCards06A.rcc", {200, pack.readAll()});
        QTemporaryDir parent;
        QVERIFY(QDir(parent.path()).mkpath("data"));
        Settings settings;
        OptionsDialog dialog(settings, pictures_, parent.filePath("data"));
        dialog.setPackDownloadAddress(server.address());
        // One sound marks the end of each download, whether it succeeds or fails, so the test
        // waits on this signal.
        QSignalSpy sounds(&dialog, &OptionsDialog::playSound);
        const auto buttons = [&dialog](const QString& pack) { return dialog.findChildren<QPushButton*>("pack:" + pack); };
        const auto allButtons = dialog.findChildren<QPushButton*>(QRegularExpression("^pack:"));
        QCOMPARE(buttons("QivCards06A.rcc").size(), 2);  // on the cards page and the packs page

        const struct {
            QString pack, sound;
            bool arrived;
        } rows[] = {{"QivCards06A.rcc", "WToMenK", true}, {"QivCGraph1.rcc", "WWrongs", false}};
        // While a download runs every pack button is off and the cursor changes; afterwards the
        // cursor is back, the file exists only on success, that pack's buttons stay off only if it
        // arrived, and another missing pack's button is on again.
        for (const auto& row : rows) {
            QVERIFY(buttons(row.pack).first()->isEnabled());
            buttons(row.pack).first()->click();
            for (QPushButton* b : allButtons) QVERIFY(!b->isEnabled());
            QVERIFY(dialog.cursor().shape() != Qt::ArrowCursor);
            // Waits up to a minute for the download to end.
            QVERIFY(sounds.wait(60'000));
            QCOMPARE(sounds.takeFirst().at(0).toString(), row.sound);
            QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
            QCOMPARE(QFile::exists(parent.filePath(row.pack)), row.arrived);
            for (QPushButton* b : buttons(row.pack)) QCOMPARE(b->isEnabled(), !row.arrived);
            QVERIFY(buttons("QivCards06C.rcc").first()->isEnabled());
        }
        // Exactly one sound is emitted per download.
        QVERIFY(sounds.isEmpty());
    }

    // With the packless folder, fireworksCards is cleared and disabled at construction; menu
    // design 1 alone is kept, but once table design 1 joins it both fall back to 0, the aux design
    // with them, and a message box names the missing graphics pack.
    void designsWithoutTheGraphicsPackFallBack() {
        Settings settings;
        settings.fireworksCards = true;
        OptionsDialog dialog(settings, pictures_, emptyFolder());
        QVERIFY(!settings.fireworksCards);
        QVERIFY(!dialog.findChild<QAbstractButton*>("fireworksCards")->isEnabled());
        dialog.findChild<QComboBox*>("menuDesign")->setCurrentIndex(1);
        QCOMPARE(settings.menuDesign, 1);
        dialog.findChild<QComboBox*>("tableDesign")->setCurrentIndex(1);
        QCOMPARE(settings.menuDesign, 0);
        QCOMPARE(settings.tableDesign, 0);
        QCOMPARE(dialog.findChild<QComboBox*>("auxDesign")->currentIndex(), 0);
        QVERIFY(dialog.findChild<QMessageBox*>("missingPack")->text().endsWith("QivCGraph1.rcc"));
    }

    // With the graphics pack present both designs stay at 1, and page 5, holding the background,
    // is disabled only while both are chosen.
    void backgroundIsOffWhileBothDesignsAreTheSecond() {
        Settings settings;
        OptionsDialog dialog(settings, pictures_, packs_.path());
        QWidget* background = dialog.pages()->widget(5);
        dialog.findChild<QComboBox*>("menuDesign")->setCurrentIndex(1);
        QVERIFY(background->isEnabled());
        dialog.findChild<QComboBox*>("tableDesign")->setCurrentIndex(1);
        QVERIFY(!background->isEnabled());
    }

    // Builds a whole table from a seeded engine up, with sound off, to check that the popup menu
    // follows setLanguage and that its first action calls onOptions.
    void theTableRelabelsItsMenu() {
        Random random{1};
        ShuffledDecks decks(random);
        FixedOptions options;
        Engine engine(decks, options);
        Computer computer(1, random, options);
        FlowController flow(engine);
        SoundPlayer sounds;
        sounds.setEnabled(false);
        TableScreen window(engine, flow, computer, pictures_, sounds, WindowOptions{});
        int opened = 0;
        window.onOptions = [&] { ++opened; };
        QAction* first = window.popupMenu()->actions().at(0);
        QCOMPARE(first->text(), QString("Options"));
        window.setLanguage(Language::Russian);
        QCOMPARE(first->text(), QString("Опции"));
        QCOMPARE(window.popupMenu()->actions().at(4)->text(), QString("Скорость"));
        first->trigger();
        QCOMPARE(opened, 1);
    }
};

// The offscreen platform lets the widgets be built without a display, and a platform already named
// in QT_QPA_PLATFORM is kept.
int main(int argc, char** argv) {
    // The registration may give the offscreen screen a size through a configuration file.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    OptionsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "options_dialog_test.moc"
