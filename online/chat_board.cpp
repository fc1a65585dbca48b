/*
 * Tracks the chat board's newest message number against the player's seen number, which lives with
 * two options in a small state file shared with other installations. read fetches the board
 * through the club's top-ten request and stores its newest number in newest_, which checkChat,
 * markSeen and post all build on. post reads the board first, so the number it sends is one above
 * the newest at that moment, and then marks that number seen. Each option setter writes the file
 * right after changing state_.
 */
#include "online/chat_board.h"

#include <QFileInfo>

#include <limits>

#include "data/bounded_read.h"
#include "data/save_file.h"
#include "data/shared_files.h"
#include "online/chat_text.h"

namespace kirra {

namespace {

// Three short lines; a larger file is no state of ours and reads as the defaults.
constexpr qint64 kStateReadLimit = 256;

}  // namespace

std::string chatStamp(const QDateTime& when) {
    const QString stamp = when.toString(QStringLiteral("HH-mm-ss_dd.MM.yyyy_")) + QLatin1String(kChatProgramName);
    return sentChatText(stamp.toStdString());
}

int newestChatNumber(const TopTenRows& board) {
    // The board comes newest first, so the front row holds the highest number; a front row whose
    // nick is kNoText is an empty slot, so an empty board gives 0.
    const TQivRecord& newest = board.front();
    return newest.nick == kNoText ? 0 : newest.score;
}

ChatBoard::ChatBoard(OnlineClub& club, QString dataFolder) : club_(club), dataFolder_(std::move(dataFolder)) {
    readChatState();
}

QString ChatBoard::statePath() const { return sharedFilePath(dataFolder_, QLatin1String(kChatStateFile)); }

void ChatBoard::readChatState() {
    const auto bytes = readBounded(statePath(), kStateReadLimit);
    state_ = bytes ? readChatSeenState(bytesView(*bytes)) : ChatSeenState{};
}

bool ChatBoard::saveChatState() {
    return saveFileAtomically(statePath(), QByteArray::fromStdString(writeChatSeenState(state_)));
}

bool ChatBoard::checkChat() {
    // Another installation may have seen more since.
    readChatState();
    // A missing file is written at once with the state just read, which is then the defaults.
    if (!QFileInfo::exists(statePath())) saveChatState();
    // A failed board read sets newest_ to 0, so the check finds nothing new against a seen number
    // of 0 or more.
    if (!read()) newest_ = 0;
    const bool fresh = state_.seenNumber < newest_;
    if (fresh) pending_ = true;
    return fresh;
}

std::optional<TopTenRows> ChatBoard::read() {
    auto board = club_.topTen(kChatBoardGame);
    if (board) newest_ = newestChatNumber(*board);
    return board;
}

void ChatBoard::markSeen() {
    state_.seenNumber = newest_;
    saveChatState();
}

bool ChatBoard::post(const ChatAuthor& author, std::string_view text, const QDateTime& when) {
    // A board already at the largest number has no next one to give.
    if (!read() || newest_ == std::numeric_limits<int>::max()) return false;
    TQivRecord message;
    // Example: a newest number of 41 sends the message as 42, which is why the board is read just
    // before posting.
    message.score = newest_ + 1;
    message.nick = author.nick;
    message.city = author.city;
    message.country = author.countryCode;
    message.r07 = std::string(1, author.sex);
    message.r09 = chatStamp(when);
    message.r10 = sentChatText(text);
    if (!club_.writeRecord(kChatBoardGame, message)) return false;
    // The posted number becomes both newest and seen, so the player's own message does not count
    // as unseen on the next check.
    newest_ = message.score;
    markSeen();
    return true;
}

void ChatBoard::setNewestAtBottom(bool on) {
    state_.newestAtBottom = on;
    saveChatState();
}

void ChatBoard::setOpenOnNewMessage(bool on) {
    state_.openOnNewMessage = on;
    saveChatState();
}

}  // namespace kirra
