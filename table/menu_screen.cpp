/*
 * Builds the game's main menu as a Qt widget. showMenuScreen takes a MenuState, computes a
 * MenuLayout, places and styles the child buttons, fills the club rows and paints a cached
 * background pixmap. Button clicks are relayed as the screen's own signals. menuTick, driven by a
 * 20 ms timer, advances the flames and the radio waves and repaints only the flame rectangles, the
 * clock and, once a minute, the statistics box. paintEvent draws the cached background and then
 * the flames, plus the clock and statistics when the layout says they fit. The radio and music
 * pads keep their last face so that a re-layout can redraw them.
 */
#include "menu_screen.h"

#include "account_star.h"
#include "country_flags.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "animated_picture.h"
#include "calendar_view.h"
#include "caption_colour.h"
#include "club_row_fit.h"
#include "community_markers.h"
#include "data/design_names.h"
#include "digital_clock.h"
#include "picture_pad.h"
#include "pictures.h"
#include "text_face.h"

namespace kirra {

namespace {

// Colours are written as the red, green and blue of the design's values.
const QColor kAqua(0, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kGold(200, 176, 50);
const QColor kHeaderText(128, 50, 50);
const QColor kMouseOver(255, 255, 0);

// A button's colour scheme, text colour and lightening amount, handed to look().
struct ButtonLook {
    int scheme;
    QColor text;
    int lightening;
};

// One look for each group of buttons; kDesigns[1] serves menu design 1 and kDesigns[0] serves
// every other design.
struct Design {
    ButtonLook rows, accountRow, newPlayer, menu, header;
};

using S = TQivCardsButton::Scheme;

const Design kDesigns[] = {
    {{S::Navy, kAqua, 0}, {S::Red, kAqua, 0}, {S::Navy, kAqua, 0}, {S::Red, kWhite, 0}, {S::Blue, kWhite, 0}},
    {{S::CardTexture, kGold, 0}, {S::CardTexture, kGold, 0}, {S::CardTexture, kGold, 0},
     {S::CardTexture, kGold, 0}, {S::CardTexture, kHeaderText, 50}},
};

constexpr int kRowTextWidth = 360;  // base pixels a club row's text may take
constexpr int kRowFontHeight = 11;
constexpr int kButtonFontHeight = 13;
constexpr int kStatisticsLetterLeft = 90, kStatisticsMarkTop = 10, kStatisticsLetterTop = 25;
constexpr int kStatisticsIconLeft = 10, kStatisticsIconTop = 10, kIconSize = 16;

// The mouse-over flag only decides whether the font lightens under the mouse; the mouse colour is
// the same for every button.
void look(TQivCardsButton& b, const ButtonLook& l, bool mouseOver) {
    b.setColorSB(l.scheme);
    b.setFontColour(l.text);
    b.setKLightSB(l.lightening);
    b.setColorMouse(kMouseOver);
    b.setLightFont(mouseOver);
}

void place(QWidget& w, const Rect& r) { w.setGeometry(r.left, r.top, r.width, r.height); }

QRect qrect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

// The stem followed by the language's picture suffix, built from the suffix's data and size.
QString suffixed(const char* stem, Language language) {
    return QString::fromLatin1(stem) + QString::fromLatin1(pictureSuffix(language).data(),
                                                            qsizetype(pictureSuffix(language).size()));
}

// The second design shows the graphics pack's animations.
QString animationName(int menuDesign, std::size_t side) {
    // The first index picks the design, the second picks the left or right side.
    static const char* const names[2][2] = {{"GifMenu1", "GifMenu2"}, {"GifB", "GifF"}};
    return QString::fromLatin1(names[menuDesign == 1 ? 1 : 0][side]);
}

// The radio's waves change every this many ticks of the menu's 20 ms timer.
constexpr int kRadioFrameTicks = 25;
// The volume pad's width in base pixels, which matches kMusicButton in the layout.
constexpr int kMusicButtonSize = 61;

}  // namespace

// Not being usable takes precedence over being on; a radio that is on alternates between two
// pictures by the parity of the frame.
QString radioPicture(const RadioFace& face, int frame) {
    if (!face.canUse) return QStringLiteral("GRadioR");
    if (!face.on) return QStringLiteral("GRadioG");
    return frame % 2 == 0 ? QStringLiteral("GRadioA") : QStringLiteral("GRadioB");
}

// The layout computed here uses the default state for a window with no calendar; showMenuScreen
// replaces it.
MenuScreen::MenuScreen(Pictures& pictures, QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      layout_(menuLayout(state_.scale, false, false)),
      animations_{new AnimatedPicture(pictures, animationName(0, 0), this),
                  new AnimatedPicture(pictures, animationName(0, 1), this)},
      calendar_(new CalendarView(this)),
      star_(new AccountStar(pictures, 1.0, this)),
      radio_(new PicturePad(this)),
      music_{new PicturePad(this), new PicturePad(this), new PicturePad(this)},
      markers_(new CommunityMarkers(pictures, this)) {
    // Left click toggles the radio and right click asks for its window; other buttons do nothing.
    radio_->onClick = [this](QPoint, Qt::MouseButton button) {
        if (button == Qt::LeftButton) Q_EMIT radioToggled();
        else if (button == Qt::RightButton) Q_EMIT radioWindowAsked();
    };
    music_[0]->onClick = [this](QPoint, Qt::MouseButton b) {
        if (b == Qt::LeftButton) Q_EMIT musicPlayPauseClicked();
    };
    music_[1]->onClick = [this](QPoint, Qt::MouseButton b) {
        if (b == Qt::LeftButton) Q_EMIT musicNextClicked();
    };
    music_[2]->onClick = [this](QPoint at, Qt::MouseButton b) {
        // Maps the click's x back to the pad's 61 base pixels. On a 92-pixel-wide pad, a click at
        // x 46 gives 46 × 61 / 92 = 30. The max(1, …) keeps a zero width from dividing by zero.
        if (b == Qt::LeftButton) Q_EMIT musicVolumeClicked(at.x() * kMusicButtonSize / std::max(1, music_[2]->width()));
    };
    // The music pads stay hidden until showMusic reports the music as available.
    for (PicturePad* button : music_) button->hide();
    connect(markers_, &CommunityMarkers::newsClicked, this, &MenuScreen::newsClicked);
    connect(markers_, &CommunityMarkers::chatClicked, this, &MenuScreen::chatClicked);
    header_.setParent(this);
    header_.setFocusPolicy(Qt::NoFocus);
    // Slots are numbered from 1 in the signal. A row whose slot is empty emits nothing, per
    // occupied_ as fillClubRows last set it.
    for (int slot = 1; slot <= kMenuClubRows; ++slot) {
        TQivCardsButton& row = rows_[std::size_t(slot - 1)];
        row.setParent(this);
        connect(&row, &QPushButton::clicked, this, [this, slot] {
            if (occupied_[std::size_t(slot - 1)]) Q_EMIT clubRowClicked(slot);
        });
    }
    // Pairs each plain button with the signal its click re-emits.
    const std::pair<TQivCardsButton*, void (MenuScreen::*)()> buttons[] = {
        {&newPlayer_, &MenuScreen::newPlayerClicked}, {&topTen_, &MenuScreen::topTenClicked},
        {&options_, &MenuScreen::optionsClicked},     {&history_, &MenuScreen::historyClicked},
        {&mode_, &MenuScreen::modeClicked},           {&exit_, &MenuScreen::exitClicked},
        {&worldTopTen_, &MenuScreen::worldTopTenClicked}, {&worldStats_, &MenuScreen::worldStatsClicked},
        {&tournament_, &MenuScreen::tournamentClicked},
    };
    for (const auto& [button, signal] : buttons) {
        button->setParent(this);
        connect(button, &QPushButton::clicked, this, signal);
    }
}

MenuScreen::~MenuScreen() = default;

// Order matters here. The calendar's answer decides whether the candles move out, so it comes
// before the layout. Texts must have the new language before styleButtons reads them. styleButtons
// sets the row font that fillClubRows measures. The clock time and separator stored at the end are
// what menuTick compares against.
void MenuScreen::showMenuScreen(const MenuState& state, const QDateTime& now) {
    state_ = state;
    const bool calendar = calendar_->showDay(now.date(), state.language, state.dataFolder, state.fonts);
    layout_ = menuLayout(state.scale, state.fullScreen, calendar);
    calendar_->placePages(layout_.calendarPages[0], layout_.calendarPages[1]);
    texts_.setLanguage(state.language);
    resize(state.scale.clientWidth(), state.scale.clientHeight());
    placeButtons();
    styleButtons();
    fillClubRows();
    for (std::size_t i = 0; i < 2; ++i) {
        animations_[i]->setName(animationName(state.menuDesign, i));
        place(*animations_[i], layout_.animations[i]);
        animations_[i]->setRunning(state.gifAnimation);
    }
    paintBackground();
    clockShown_ = now.time();
    separatorShown_ = clockSeparatorShown(clockShown_.msec());
    readStatistics(now.time().minute());
    update();
}

void MenuScreen::placeButtons() {
    place(header_, layout_.header);
    for (std::size_t i = 0; i < rows_.size(); ++i) place(rows_[i], layout_.clubRows[i]);
    place(newPlayer_, layout_.newPlayer);
    place(topTen_, layout_.topTen);
    place(options_, layout_.options);
    place(history_, layout_.history);
    place(mode_, layout_.mode);
    place(exit_, layout_.exit);
    place(worldTopTen_, layout_.worldTopTen);
    place(worldStats_, layout_.worldStats);
    place(tournament_, layout_.tournament);
    // The star keeps the size of its place; the menu's window sizes differ.
    star_->setFixedSize(layout_.accountStar.width, layout_.accountStar.height);
    place(*star_, layout_.accountStar);
    star_->setState(state_.accountState);
    place(*radio_, layout_.radio);
    // Over the bottom of the left animation, which stands in the same corner.
    for (std::size_t i = 0; i < music_.size(); ++i) {
        place(*music_[i], layout_.musicButtons[i]);
        music_[i]->raise();
    }
    // The radio and music pads are redrawn because their pictures are rendered at the pads' new
    // sizes.
    markers_->place(layout_);
    showRadio(radioFace_);
    showMusic(musicFace_);
}

void MenuScreen::showRadio(RadioFace face) {
    radioFace_ = std::move(face);
    // The picture index changes every kRadioFrameTicks ticks, so on a 20 ms timer the waves
    // alternate every 500 ms.
    radio_->setPicture(picture(radioPicture(radioFace_, radioFrame_ / kRadioFrameTicks), radio_->size()));
    radio_->setToolTip(radioFace_.hint);
}

void MenuScreen::showMusic(MusicFace face) {
    musicFace_ = std::move(face);
    // Only the first pad changes picture, between pause while playing and play otherwise.
    const char* const names[] = {musicFace_.playing ? "GMusicPause" : "GMusicPlay", "GMusicNext", "GMusicVol"};
    for (std::size_t i = 0; i < music_.size(); ++i) {
        music_[i]->setPicture(picture(QString::fromLatin1(names[i]), music_[i]->size()));
        music_[i]->setVisible(musicFace_.available);
    }
    // The track hint, when there is one, goes on a second line of the play/pause tooltip.
    music_[0]->setToolTip(texts_(Word::PlayPause) +
                          (musicFace_.trackHint.isEmpty() ? QString() : "\n" + musicFace_.trackHint));
    music_[1]->setToolTip(texts_(Word::NextTrack));
    music_[2]->setToolTip(texts_(Word::MusicVolume));
}

void MenuScreen::setCommunityMarkers(bool news, bool chat) { markers_->setPending(news, chat); }

void MenuScreen::styleButtons() {
    const Design& d = kDesigns[state_.menuDesign == 1 ? 1 : 0];
    const ScaleModel& s = state_.scale;
    look(header_, d.header, false);
    for (TQivCardsButton& row : rows_) look(row, d.rows, true);
    // The last row takes the account look under the same condition that fillClubRows uses to put
    // the account text there.
    if (state_.accountRow && !state_.netGame) look(rows_.back(), d.accountRow, true);
    look(newPlayer_, d.newPlayer, true);
    for (TQivCardsButton* b : {&worldTopTen_, &worldStats_, &tournament_}) look(*b, d.menu, true);
    // Without a caption the glyph stands in the middle of the button.
    const int glyph = layout_.worldTopTen.height * 3 / 4;
    worldTopTen_.setGlyph(picture("GWorldTop", {glyph, glyph}), TQivCardsButton::GlyphLayout::Bottom);
    worldStats_.setGlyph(picture("GWorldStats", {glyph, glyph}), TQivCardsButton::GlyphLayout::Bottom);
    tournament_.setGlyph(picture("GTournament", {glyph, glyph}), TQivCardsButton::GlyphLayout::Bottom);
    tournament_.setToolTip(texts_(Word::WorldOnlineTournament));
    worldTopTen_.setToolTip(texts_(Word::WorldTopTen));
    worldStats_.setToolTip(texts_(Word::WorldStats));
    star_->setToolTip(texts_(Word::Account));
    markers_->setHints(texts_(Word::QivNews), texts_(Word::QivChat));
    for (TQivCardsButton* b : {&topTen_, &options_, &history_, &mode_, &exit_}) look(*b, d.menu, true);

    const QFont rowFont = state_.fonts.font(FontRole::Fixed, s.S(kRowFontHeight), false);
    header_.setFont(state_.fonts.font(FontRole::Fixed, s.S(kRowFontHeight), true));
    for (TQivCardsButton& row : rows_) row.setFont(rowFont);
    // Buttons of the larger windows take 0.9 of their scaled height, as on the game table.
    const double shrink = s.scale() == 1.0 ? 1.0 : 0.9;
    const QFont buttonFont = state_.fonts.large(roundHalfEven(s.S(kButtonFontHeight) * shrink), true);
    for (TQivCardsButton* b : {&newPlayer_, &topTen_, &options_, &history_, &mode_, &exit_}) b->setFont(buttonFont);

    // clubViewMode 2 shows the rating heading; any other mode shows the score heading.
    header_.setText(texts_(state_.clubViewMode == 2 ? Word::TheMembersOfClubGamesRating
                                                    : Word::TheMembersOfClubGamesScore));
    newPlayer_.setText(texts_(Word::NewPlayer));
    topTen_.setText(texts_(Word::TopTen));
    options_.setText(texts_(Word::Options));
    history_.setText(texts_(Word::History));
    mode_.setText(texts_(Word::Mode));
    exit_.setText(texts_(Word::Exit));
}

void MenuScreen::fillClubRows() {
    // Measures with the font styleButtons gave the rows, so the fitted text matches what is drawn.
    const QFontMetrics metrics(rows_[0].font());
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    const int maxWidth = state_.scale.S(kRowTextWidth);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Only the last row can be the account row, and only outside a net game. That row counts
        // as occupied even when members holds nothing for it.
        const bool account = i + 1 == rows_.size() && state_.accountRow && !state_.netGame;
        const std::string text = account ? *state_.accountRow : clubRowText(state_.members[i], state_.clubViewMode);
        occupied_[i] = account || state_.members[i].has_value();
        // Each row's text is fitted to kRowTextWidth scaled to the window.
        rows_[i].setText(fitClubRow(QString::fromStdString(text), maxWidth, width));
    }
}

// Drawn for the screen's device pixel ratio, so the menu stays sharp on a dense screen.
QImage MenuScreen::picture(const QString& name, QSize size) const {
    return pictures_.picture(name, size, devicePixelRatioF());
}

void MenuScreen::paintBackground() {
    // The pixmap holds device pixels, while its ratio lets the painter below work in the widget's
    // logical coordinates.
    background_ = QPixmap(size() * devicePixelRatioF());
    background_.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(&background_);
    // Menu design 1 uses kGraphicsBackground; every other design uses FonG.
    p.drawImage(0, 0, picture(state_.menuDesign == 1 ? kGraphicsBackground : QStringLiteral("FonG"), size()));
    const auto draw = [&](const QImage& image, const Rect& r) { p.drawImage(r.left, r.top, image); };
    const auto sized = [](const Rect& r) { return QSize(r.width, r.height); };
    draw(picture("GTitle", sized(layout_.title)), layout_.title);
    draw(recolourCaption(picture(suffixed("Cap", state_.language), sized(layout_.caption)), state_.captionColour),
         layout_.caption);
    // The heading picture depends on whether this is a net game, and both variants carry the
    // language suffix.
    draw(picture(suffixed(state_.netGame ? "Net__" : "Elite", state_.language), sized(layout_.heading)),
         layout_.heading);
    // The candles are baked into the background; their flames are painted over them on every
    // paint.
    for (int c = 0; c < kMenuCandles; ++c)
        draw(picture(QStringLiteral("GCandle%1").arg(c + 1), sized(layout_.candles[std::size_t(c)])),
             layout_.candles[std::size_t(c)]);
}

void MenuScreen::paintEvent(QPaintEvent*) {
    // A window moved to a screen of another density.
    if (background_.devicePixelRatio() != devicePixelRatioF()) paintBackground();
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
    paintFlames(p);
    // The clock and statistics are painted only when the layout found room for them.
    if (!layout_.clocksShown) return;
    paintClock(p);
    paintStatistics(p);
}

void MenuScreen::paintFlames(QPainter& p) const {
    const QSize size(kFlameWidth, kFlameHeight);
    for (int c = 0; c < kMenuCandles; ++c) {
        const Rect& candle = layout_.candles[std::size_t(c)];
        // Each candle looks up its own frame row for the shared phase.
        const auto frames = flameFrames(c, flamePhase_);
        for (std::size_t f = 0; f < frames.size(); ++f)
            p.drawImage(candle.left + kFlameOffsets[f].x, candle.top + kFlameOffsets[f].y,
                        picture(QStringLiteral("GFlame%1").arg(frames[f]), size));
    }
}

void MenuScreen::paintClock(QPainter& p) const {
    const Rect& box = layout_.clock;
    p.drawImage(box.left, box.top, picture("GClockBG", {box.width, box.height}));
    const auto digits = clockDigits(clockShown_.hour(), clockShown_.minute());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Digits below zero are skipped, leaving the clock background visible in their place.
        if (digits[i] < 0) continue;
        p.drawImage(box.left + kClockDigitLefts[i], box.top + kClockDigitTop,
                    picture(QStringLiteral("GBClock%1").arg(digits[i]), {20, kDigitHeight}));
    }
    if (separatorShown_)
        p.drawImage(box.left + kClockSeparatorLeft, box.top + kClockSeparatorTop,
                    picture("GBClockP", pictures_.baseSize("GBClockP")));
}

void MenuScreen::paintStatistics(QPainter& p) const {
    const Rect& box = layout_.statistics;
    const int figure = statistics_.figure;
    p.drawImage(box.left, box.top, picture("GClockBG", {box.width, box.height}));
    p.drawImage(box.left + kStatisticsIconLeft, box.top + kStatisticsIconTop,
                picture(QString::fromStdString(figureIcon(figure)), {kIconSize, kIconSize}));
    // When digitPlacement has no placement for the value's length, no digits are drawn, while the
    // icon and marks still are.
    if (const auto placement = digitPlacement(statistics_.value.size())) {
        for (std::size_t i = 0; i < placement->lefts.size(); ++i)
            p.drawImage(box.left + placement->lefts[i], box.top + kDigitTop,
                        picture(QString::fromStdString(digitPicture(figure, statistics_.value[i])),
                                {placement->width, kDigitHeight}));
    }
    const QFont font = state_.fonts.small(11, true);
    const auto mark = [&](const QString& text, int top, const QColor& colour) {
        // fontForText chooses the font for each mark's text.
        p.setFont(fontForText(font, text));
        p.setPen(colour);
        p.drawText(QRect(box.left + kStatisticsLetterLeft, box.top + top, box.width - kStatisticsLetterLeft, 14),
                   Qt::AlignLeft | Qt::AlignTop, text);
    };
    // The flag and the IQ or D mark share the upper line; the letter sits below them in aqua.
    if (!statistics_.flag.empty())
        p.drawPixmap(box.left + kStatisticsLetterLeft, box.top + kStatisticsMarkTop, countryFlag(statistics_.flag));
    if (figure == 1) mark("IQ", kStatisticsMarkTop, kWhite);
    if (figure == 2) mark("D", kStatisticsMarkTop, kWhite);
    if (statistics_.letter) mark(QString(QChar(statistics_.letter)), kStatisticsLetterTop, kAqua);
}

void MenuScreen::readStatistics(int minute) {
    // Skipped while the clocks are hidden, so the statistics source is never asked for a figure
    // that could not be shown.
    if (!layout_.clocksShown) return;  // nothing would show what the service answered
    const int figure = statisticsFigure(minute, state_.loggedIn);
    // With no source set, the face is built from an empty reading.
    const auto reading = statisticsSource_ ? statisticsSource_(figure) : std::nullopt;
    statistics_ = statisticsFace(figure, reading, state_.language);
}

void MenuScreen::menuTick(const QDateTime& now) {
    // The phase advances on every tick, cycling through six phases.
    flamePhase_ = (flamePhase_ + 1) % kFlamePhases;
    // The frame counter advances only while the radio is on, and the picture is reset only on each
    // 25th tick.
    if (radioFace_.on && ++radioFrame_ % kRadioFrameTicks == 0) showRadio(radioFace_);
    // Only the flame rectangles are invalidated, so the rest of the window is not repainted every
    // 20 ms.
    for (const Rect& candle : layout_.candles)
        for (const PixelOffset& f : kFlameOffsets)
            update(candle.left + f.x, candle.top + f.y, kFlameWidth, kFlameHeight);
    calendar_->followClock(now);
    if (!layout_.clocksShown) return;
    const QTime time = now.time();
    const bool separator = clockSeparatorShown(time.msec());
    // The clock box is repainted only when the hour, the minute or the separator's visibility
    // changes.
    if (time.hour() != clockShown_.hour() || time.minute() != clockShown_.minute() || separator != separatorShown_) {
        clockShown_ = time;
        separatorShown_ = separator;
        update(qrect(layout_.clock));
    }
    // Statistics are read at second 1 of each minute. Because many 20 ms ticks fall in that
    // second, the flag lets only the first of them read, and it is cleared once any other second
    // comes.
    if (time.second() != 1) {
        statisticsReadThisSecond_ = false;
        return;
    }
    if (statisticsReadThisSecond_) return;
    statisticsReadThisSecond_ = true;
    readStatistics(time.minute());
    update(qrect(layout_.statistics));
}

void MenuScreen::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The caption and the account star are hit-tested here by their layout boxes on release.
    if (event->button() == Qt::LeftButton && qrect(layout_.caption).contains(at)) Q_EMIT captionClicked();
    if (event->button() == Qt::LeftButton && qrect(layout_.accountStar).contains(at)) Q_EMIT accountClicked();
    QWidget::mouseReleaseEvent(event);
}

bool MenuScreen::event(QEvent* event) {
    // The statistics hint shows only over the visible statistics box; anywhere else the tooltip is
    // hidden. The event is consumed either way.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (layout_.clocksShown && qrect(layout_.statistics).contains(help->pos()))
            QToolTip::showText(help->globalPos(), QString::fromStdString(statistics_.hint), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace kirra
