/*
 * Checks the explanatory dialogs and helpers of the card table. These are the contract dialog's
 * bounds label, the hint over the result box, the growth of each dialog with the scale factor, the
 * rules text chosen per language, and the about lines with their credits. Each test builds its
 * dialogs or helpers directly with default or chosen texts, without a running table.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/settings.h"
#include "engine/game_state.h"
#include "table/about_window.h"
#include "table/contract_dialog.h"
#include "table/options_dialog.h"
#include "table/passport_dialog.h"
#include "table/pictures.h"
#include "table/rules_window.h"
#include "table/speed_dialog.h"
#include "table/table_hint.h"

using namespace kirra;

namespace {

// The label is looked up by its object name "bounds", so the dialog has to keep that name for this
// helper to find it.
QString boundsOf(int bid, bool roundTo5) {
    const ContractDialog dialog(bid, roundTo5, Texts(), 1.0);
    return dialog.findChild<QLabel*>("bounds")->text();
}

// The size a dialog opens at.
QSize shownSize(QDialog& dialog) {
    dialog.show();
    return dialog.size();
}

}  // namespace

TEST(ContractDialogBounds, StandBesideTheNumber) {
    struct Case {
        int bid;
        bool roundTo5;
        const char* shown;
    };
    // A bid of 100 with no rounding shows 100 … 300, and 185 with rounding to 5 still starts at
    // 185. At 320 both ends are 320.
    for (const Case& c : {Case{100, false, "100 … 300"}, Case{185, true, "185 … 300"}, Case{320, false, "320 … 320"}})
        EXPECT_EQ(boundsOf(c.bid, c.roundTo5), QString::fromUtf8(c.shown)) << c.bid;
}

TEST(ResultBoxHint, SaysWhatTheComputersNumberIs) {
    GameState state;
    state.tableActive = true;
    // The geometry comes from the scale for window size 4, and the probe point is the centre of
    // the result box.
    const TableGeometry geometry(ScaleModel::forWindowSize(4), false);
    const Rect box = geometry.resultBox();
    const QPoint middle(box.left + box.width / 2, box.top + box.height / 2);
    TableScene scene;
    EXPECT_EQ(tableHint(state, scene, geometry, Texts(), middle), QString());  // no box, no hint
    // Once the scene holds a result-box value, the same point yields the MarginForecast word in
    // the chosen language.
    scene.resultBox = 12;
    EXPECT_EQ(tableHint(state, scene, geometry, Texts(Language::Russian), middle),
              Texts(Language::Russian)(Word::MarginForecast));
}

TEST(DialogScale, DialogsGrowWithTheWindow) {
    Settings settings;
    Pictures pictures;
    const Texts texts;
    // Each entry pairs a name with a factory that takes the scale, so every dialog is built twice:
    // once at 1.0 and once at the large scale.
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>(double)>> dialogs[] = {
        {"contract", [&](double s) { return std::make_unique<ContractDialog>(100, false, texts, s); }},
        {"speed", [&](double s) { return std::make_unique<SpeedDialog>(3, texts, s); }},
        {"options", [&](double s) { return std::make_unique<OptionsDialog>(settings, pictures, QString(), nullptr, s); }},
        {"passport", [&](double s) { return std::make_unique<PassportDialog>(settings, pictures, s); }},
        {"rules", [&](double s) { return std::make_unique<RulesWindow>(Language::English, texts, s); }},
        {"about", [&](double s) { return std::make_unique<AboutWindow>(texts, s); }},
    };
    const double large = ScaleModel::forWindowSize(4).scale();
    for (const auto& [name, make] : dialogs) {
        // Each dialog built here is temporary: it is shown, its size is read and it is destroyed
        // at the end of the statement.
        const QSize small = shownSize(*make(1.0)), big = shownSize(*make(large));
        // Twice the scale; the owner-drawn buttons keep their height.
        EXPECT_GE(big.width(), small.width() * 1.4) << name;
        EXPECT_GE(big.height(), small.height() * 1.1) << name;
    }
}

// The English rules start at the deck heading and contain *Bolts*. Russian has its own translated
// text, and German falls back to the English text.
TEST(Rules, AreTheReadmeSectionInEnglishAndTranslatedIntoRussian) {
    const QString english = rulesText(Language::English);
    EXPECT_TRUE(english.startsWith(QStringLiteral("**The deck.**"))) << english.left(40).toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("*Bolts*")));
    EXPECT_FALSE(english.contains(QStringLiteral("## ")));  // the next section stays out
    EXPECT_TRUE(rulesText(Language::Russian).startsWith(QStringLiteral("**Колода.**")));
    EXPECT_EQ(rulesText(Language::German), english);  // no translation yet
}

TEST(About, NamesVersionLicenceAndEveryCredit) {
    const QString text = aboutLines(Texts()).join('\n');
    // KIRRA_VERSION is joined to "Version " by string-literal concatenation, so it has to expand
    // to a string literal. Each credit only has to appear somewhere in the joined lines.
    for (const char* part : {"Version " KIRRA_VERSION, "GPL-3.0-or-later", "our own", "kdegames-card-data-kf5", "GPL-2+",
                             "famfamfam-flag-png", "Comic Neue", "MuseScore General Lite", "MIT"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}
