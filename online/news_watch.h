#pragma once

#include <QString>

#include <optional>

#include "online/online_club.h"

namespace kirra {

inline constexpr char kNewsStateFile[] = "QivNewsQiv.ini";

// Watches the number on the news page against the number last seen, which lives in
// QivNewsQiv.ini beside the shared files. A page that cannot be downloaded is no news; a missing or
// damaged file counts as 0; a file that cannot be written stays as it was.
class NewsWatch {
public:
    NewsWatch(OnlineClub& club, QString dataFolder);

    // The background check: the page is downloaded and its number kept; true, and the news
    // pending, when the number is above the one last seen.
    bool checkNews();
    // The player opened the news: the page's number is written as seen and nothing is pending.
    // Without a number read from the page, the file keeps what it holds.
    void markNewsSeen();

    bool pending() const { return pending_; }
    // The number last read from the page.
    std::optional<int> pageNumber() const { return pageNumber_; }
    // What the file holds now.
    int seenNumber() const;
    QString pageAddress() const { return QString::fromStdString(club_.endpoints().news); }
    QString statePath() const;

private:
    OnlineClub& club_;
    QString dataFolder_;
    std::optional<int> pageNumber_;
    bool pending_ = false;
};

}  // namespace kirra
