#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace kirra::service {

// The administrator's top-up: Qivs added to one account without starting the server.
struct Credit {
    QString nick;
    qint64 amount = 0;
};

struct ServiceOptions {
    quint16 port = 25680;
    QString database;
    QString avatarFolder;  // empty: the folder "avatars" beside an SQLite database
    QString packFolder;
    QString newsFile;
    QString mediaFolder;  // empty: the one the build or the installation puts beside the server
    qint64 startBalance = 0;
    bool pauseChat = false;
    bool pauseTopTen = false;
    std::optional<QString> tournamentKey;  // the tournament game server's key; none: its requests are refused
    std::optional<Credit> credit;
};

// The command line without the program's name; the error is one line for the administrator.
std::variant<ServiceOptions, QString> parseServiceOptions(const QStringList& arguments);

// The avatar folder in force: the one given, else "avatars" beside an SQLite file; none for a
// database server.
QString avatarFolder(const ServiceOptions& options);

// The media folder in force: the one given, else "media" beside the program, else the installed
// share folder's.
QString mediaFolder(const ServiceOptions& options, const QString& programFolder);

}  // namespace kirra::service
