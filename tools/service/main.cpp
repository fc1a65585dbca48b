#include <QCoreApplication>
#include <iostream>
#include <variant>

#include "club_http_server.h"
#include "club_service.h"
#include "club_store.h"
#include "service_options.h"

using namespace kirra::service;

namespace {

int failure(int code, const QString& line) {
    std::cerr << "kirra-service: " << line.simplified().toStdString() << std::endl;
    return code;
}

int topUp(ClubStore& store, const Credit& credit) {
    const std::string nick = credit.nick.toStdString();
    std::optional<qint64> balance;
    try {
        store.inTransaction([&] {
            if (!store.addQivs(nick, credit.amount)) return false;
            balance = store.qivs(nick);
            return true;
        });
    } catch (const StoreFailure& failed) {
        return failure(1, QString::fromUtf8(failed.what()));
    }
    if (!balance) {
        if (!store.hasAccount(nick))
            return failure(1, QStringLiteral("no club member has the nick %1").arg(credit.nick));
        return failure(1, QStringLiteral("the balance of %1 would leave 0 to %2 Qivs").arg(credit.nick).arg(kMaxQivs));
    }
    std::cout << *balance << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto parsed = parseServiceOptions(app.arguments().mid(1));
    if (const auto* error = std::get_if<QString>(&parsed)) return failure(2, *error);
    const auto& options = std::get<ServiceOptions>(parsed);

    QString error;
    const auto store = ClubStore::open(options.database, &error);
    if (!store) return failure(1, QStringLiteral("cannot open the database %1: %2").arg(options.database, error));
    if (options.credit) return topUp(*store, *options.credit);

    std::optional<std::string> tournamentKey;
    if (options.tournamentKey) tournamentKey = options.tournamentKey->toStdString();
    ClubService service(*store, options.startBalance, tournamentKey);
    ClubHttpServer server(service, {avatarFolder(options), options.packFolder, options.pauseChat, options.pauseTopTen,
                                    options.newsFile, mediaFolder(options, QCoreApplication::applicationDirPath())});
    const quint16 port = server.listen(options.port);
    if (port == 0) return failure(1, QStringLiteral("cannot listen on port %1").arg(options.port));
    std::cout << "listening on " << port << std::endl;
    return app.exec();
}
