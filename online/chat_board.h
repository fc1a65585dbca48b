#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "online/online_club.h"
#include "online/seen_state.h"

namespace kirra {

// The chat board is the records service's category 100: one record per message, its score the
// message's number.
inline constexpr int kChatBoardGame = 100;
// The program's name ends the stamp of every message it posts.
inline constexpr char kChatProgramName[] = "Kirra";
inline constexpr char kChatStateFile[] = "QivChatQiv.ini";

// Who posts: the passport's nick, city, country code and sex letter.
struct ChatAuthor {
    std::string nick;
    std::string city;
    std::string countryCode;
    char sex = 'M';
};

// The stamp of a message posted at `when` (local time), as sent: "21-05-33_13.12.2026_Kirra".
std::string chatStamp(const QDateTime& when);

// The number of the board's newest message: the first record's; 0 on an empty board.
int newestChatNumber(const TopTenRows& board);

// The chat board and what the player has seen of it. The seen number and the two options live in
// QivChatQiv.ini beside the shared files, so installations side by side share them. Nothing here
// fails loudly: a board that cannot be read is nullopt or nothing new, a file that cannot be
// written stays as it was.
class ChatBoard {
public:
    ChatBoard(OnlineClub& club, QString dataFolder);

    // The background check: the file is read (and created when missing), then the board's newest
    // number. True, and the chat pending, when it is above the seen number; a failed read finds
    // nothing.
    bool checkChat();

    // The board, newest first (empty rows have the nick "#"); its newest number is kept.
    std::optional<TopTenRows> read();
    // The board just shown: its newest number becomes the seen one, and the file is written.
    void markSeen();

    // Posts a typed message (UTF-8; unsafe characters go as "_") stamped `when`: the board is read
    // for its newest number N, and the message goes out as N + 1. Then N + 1 is both the newest and
    // the seen number, and the file is written. False when the read or the post failed.
    bool post(const ChatAuthor& author, std::string_view text, const QDateTime& when);

    // Reads the file again (another installation may have written it); a missing or damaged one
    // gives the defaults.
    void readChatState();
    // Writes the file; false when it could not be written.
    bool saveChatState();
    const ChatSeenState& state() const { return state_; }
    // Each option is written at once.
    void setNewestAtBottom(bool on);
    void setOpenOnNewMessage(bool on);

    int newestNumber() const { return newest_; }
    int seenNumber() const { return state_.seenNumber; }
    bool pending() const { return pending_; }
    void clearPending() { pending_ = false; }

    QString statePath() const;

private:
    OnlineClub& club_;
    QString dataFolder_;
    ChatSeenState state_;
    int newest_ = 0;
    bool pending_ = false;
};

}  // namespace kirra
