#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "data/club_file.h"
#include "data/language.h"
#include "menu_layout.h"
#include "online/online_account.h"
#include "qiv_cards_button.h"
#include "statistics_display.h"
#include "table_fonts.h"
#include "texts.h"

namespace kirra {

class AccountStar;
class AnimatedPicture;
class CalendarView;
class CommunityMarkers;
class Pictures;
class PicturePad;

// What the menu's radio picture shows: whether the radio can be used, whether it plays, and its hint.
struct RadioFace {
    bool canUse = false;
    bool on = false;
    QString hint;
};

// What the music buttons show: they are there only while the music player is available.
struct MusicFace {
    bool available = false;
    bool playing = false;
    QString trackHint;  // "Artist  :  Song"
};

// The radio picture: red when the radio cannot be used, grey when off, two frames in turn while on.
QString radioPicture(const RadioFace& face, int frame);

// What the main menu shows, from the settings, the club file and the account.
struct MenuState {
    ScaleModel scale{ScaleModel::kBaseWidth, ScaleModel::kBaseHeight};
    bool fullScreen = false;
    Language language = Language::English;
    QString dataFolder;  // where the calendar pack is looked for first
    int menuDesign = 0;     // 0 coloured buttons, 1 card texture
    int captionColour = 1;  // 1..7
    int clubViewMode = 1;   // 1 games and score, 2 games and rating
    bool netGame = false;
    bool gifAnimation = true;
    std::array<std::optional<ClubMember>, kClubSlots> members;
    // The logged-in account's row in place of slot 5 (local games only), as read from the service.
    std::optional<std::string> accountRow;
    TableFonts fonts;
    bool loggedIn = false;
    AccountState accountState = AccountState::LoggedOut;
};

// The main menu: title, caption and heading pictures, the club table, the menu buttons, two
// candles with flickering flames, the two animations, the calendar when its pack is there, the
// markers of unread news and chat and, in large windows, the digital clock and the statistics
// display.
class MenuScreen : public QWidget {
    Q_OBJECT
public:
    using StatisticsSource = std::function<std::optional<StatisticsReading>(int figure)>;

    explicit MenuScreen(Pictures& pictures, QWidget* parent = nullptr);
    ~MenuScreen() override;

    // Lays the menu out and paints it; on entry and after any change of what it shows.
    void showMenuScreen(const MenuState& state, const QDateTime& now = QDateTime::currentDateTime());
    // One tick of the 20 ms timer: the flames, the clock and, at second 1 of a minute, the
    // statistics display.
    void menuTick(const QDateTime& now);
    const CalendarView& calendar() const { return *calendar_; }
    // Shows the markers of unread news and chat, or hides them.
    void setCommunityMarkers(bool news, bool chat);
    CommunityMarkers& communityMarkers() { return *markers_; }
    // Where the statistics display reads its figures; until one is set the service never answers.
    void setStatisticsSource(StatisticsSource source) { statisticsSource_ = std::move(source); }

    const MenuLayout& layout() const { return layout_; }
    const StatisticsFace& statistics() const { return statistics_; }
    int flamePhase() const { return flamePhase_; }
    TQivCardsButton* clubRow(int slot) { return &rows_.at(static_cast<std::size_t>(slot - 1)); }
    TQivCardsButton* headerRow() { return &header_; }
    TQivCardsButton* newPlayerButton() { return &newPlayer_; }
    TQivCardsButton* topTenButton() { return &topTen_; }
    TQivCardsButton* optionsButton() { return &options_; }
    TQivCardsButton* historyButton() { return &history_; }
    TQivCardsButton* modeButton() { return &mode_; }
    TQivCardsButton* exitButton() { return &exit_; }
    AccountStar* accountStar() { return star_; }
    TQivCardsButton* worldTopTenButton() { return &worldTopTen_; }
    TQivCardsButton* worldStatsButton() { return &worldStats_; }
    TQivCardsButton* tournamentButton() { return &tournament_; }
    void showRadio(RadioFace face);
    void showMusic(MusicFace face);
    PicturePad* radioPad() { return radio_; }
    // 0 play/pause, 1 next, 2 volume.
    PicturePad* musicButton(int index) { return music_[std::size_t(index)]; }

Q_SIGNALS:
    void clubRowClicked(int slot);  // 1..5, occupied rows only
    void newPlayerClicked();
    void topTenClicked();
    void optionsClicked();
    void historyClicked();
    void modeClicked();
    void exitClicked();
    void captionClicked();
    void accountClicked();
    void worldTopTenClicked();
    void worldStatsClicked();
    void tournamentClicked();
    void radioToggled();         // a left click on the radio
    void radioWindowAsked();     // a right click on the radio
    void musicPlayPauseClicked();
    void musicNextClicked();
    void musicVolumeClicked(int x);  // where on the button, 0 to 60
    void newsClicked();
    void chatClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeButtons();
    void styleButtons();
    void fillClubRows();
    void paintBackground();
    void paintFlames(QPainter& p) const;
    void paintClock(QPainter& p) const;
    void paintStatistics(QPainter& p) const;
    void readStatistics(int minute);
    QImage picture(const QString& name, QSize size) const;

    Pictures& pictures_;
    MenuState state_;
    MenuLayout layout_;
    Texts texts_;
    QPixmap background_;
    TQivCardsButton header_;
    std::array<TQivCardsButton, kMenuClubRows> rows_;
    std::array<bool, kMenuClubRows> occupied_{};
    TQivCardsButton newPlayer_, topTen_, options_, history_, mode_, exit_;
    TQivCardsButton worldTopTen_, worldStats_, tournament_;
    AnimatedPicture* animations_[2];
    CalendarView* calendar_;
    AccountStar* star_;
    PicturePad* radio_;
    std::array<PicturePad*, 3> music_;
    RadioFace radioFace_;
    MusicFace musicFace_;
    int radioFrame_ = 0;
    CommunityMarkers* markers_;
    StatisticsSource statisticsSource_;
    StatisticsFace statistics_;
    bool statisticsReadThisSecond_ = false;
    int flamePhase_ = 0;
    QTime clockShown_;
    bool separatorShown_ = false;
};

}  // namespace kirra
