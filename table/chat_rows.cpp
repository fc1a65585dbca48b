/*
 * Turns the chat board's records into the ten rows the board view draws. A row is marked unseen
 * when its record's score is above seenNumber, and the whole array can be reversed so the newest
 * stands at the bottom.
 */
#include "chat_rows.h"

#include <algorithm>

#include "online/chat_text.h"
#include "world_rows.h"

namespace kirra {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

ChatRow chatRow(const TQivRecord& record, int seenNumber) {
    // A record whose nick is kNoText gives a default ChatRow, whose empty number makes it an empty
    // row.
    if (record.nick == kNoText) return {};
    return {
        .number = QString::number(record.score) + '.',
        .flag = text(record.country),
        .sexPicture = sexPicture(record.r07 == "M" ? 'M' : 'W'),
        .heading = text(record.city) + " : " + text(shownChatText(record.r09)) + ' ' + text(record.r08) + " : " +
                   text(record.nick),
        .message = text(shownChatText(record.r10)),
        .unseen = record.score > seenNumber,
    };
}

}  // namespace

ChatRows chatRows(const TopTenRows& board, int seenNumber, bool newestAtBottom) {
    ChatRows rows;
    std::transform(board.begin(), board.end(), rows.begin(),
                   [seenNumber](const TQivRecord& record) { return chatRow(record, seenNumber); });
    if (newestAtBottom) std::reverse(rows.begin(), rows.end());
    return rows;
}

}  // namespace kirra
