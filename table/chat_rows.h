#pragma once

#include <QString>

#include <array>

#include "online/records_requests.h"

namespace kirra {

// One message of the chat board as the window draws it; a row without a number stays empty.
struct ChatRow {
    QString number;      // "12."
    QString flag;        // the country code whose flag the row shows
    QString sexPicture;  // "FaceMan16" or "FaceWoman16"
    QString heading;     // "city : stamp version : nick"
    QString message;
    bool unseen = false;  // newer than the last message seen: marked "GNew"

    bool empty() const { return number.isEmpty(); }
    friend bool operator==(const ChatRow&, const ChatRow&) = default;
};
using ChatRows = std::array<ChatRow, 10>;

// The board's records (newest first) as rows: newest first, or all ten turned round so the newest
// stands at the bottom; "_" shows as a space in the stamp and the message. A record without a
// nick is an empty row.
ChatRows chatRows(const TopTenRows& board, int seenNumber, bool newestAtBottom);

}  // namespace kirra
