/*
 * Compares the news page's number with the seen number kept in a small shared file, which is read
 * again on every check rather than cached. checkNews stores the last number it found in
 * pageNumber_, and markNewsSeen writes that stored number, so a seen mark needs an earlier check
 * that found a marker.
 */
#include "online/news_watch.h"

#include "data/bounded_read.h"
#include "data/save_file.h"
#include "data/shared_files.h"
#include "online/news_number.h"
#include "online/seen_state.h"

namespace kirra {

namespace {

// One short line; a larger file is no state of ours and counts as 0.
constexpr qint64 kStateReadLimit = 64;

}  // namespace

NewsWatch::NewsWatch(OnlineClub& club, QString dataFolder) : club_(club), dataFolder_(std::move(dataFolder)) {}

QString NewsWatch::statePath() const { return sharedFilePath(dataFolder_, QLatin1String(kNewsStateFile)); }

int NewsWatch::seenNumber() const {
    const auto bytes = readBounded(statePath(), kStateReadLimit);
    return bytes ? readNewsSeenNumber(bytesView(*bytes)) : 0;
}

bool NewsWatch::checkNews() {
    const int seen = seenNumber();
    const auto page = club_.newsPage();
    if (!page) return false;
    // A page without the marker leaves the previous number in place, while a marker with bad
    // digits stores 0.
    if (const auto number = newsNumber(bytesView(*page))) pageNumber_ = number;
    const bool fresh = pageNumber_ && newsPending(seen, *pageNumber_);
    if (fresh) pending_ = true;
    return fresh;
}

void NewsWatch::markNewsSeen() {
    pending_ = false;
    if (pageNumber_) saveFileAtomically(statePath(), QByteArray::fromStdString(writeNewsSeenNumber(*pageNumber_)));
}

}  // namespace kirra
