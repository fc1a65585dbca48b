/*
 * Builds the service endpoints from the two settings sources. The records and statistics addresses
 * are taken from Settings as they are, while the other addresses and the upload host, user,
 * password and folder come from ExtraSettings as QStrings converted with toStdString.
 */
#include "table/club_endpoints.h"

namespace kirra {

ServiceEndpoints configuredEndpoints(const Settings& settings, const ExtraSettings& extra) {
    return {
        .account = extra.accountAddress.toStdString(),
        .records = settings.topTenAddress,
        .statistics = settings.statAddress,
        .tournament = extra.tournamentAddress.toStdString(),
        .config = extra.configAddress.toStdString(),
        .avatars = extra.avatarsAddress.toStdString(),
        .news = extra.newsAddress.toStdString(),
        .topup = extra.topupAddress.toStdString(),
        .packs = extra.packsAddress.toStdString(),
        .publicAddress = extra.ipQueryAddress.toStdString(),
        .radioList = extra.radioListAddress.toStdString(),
        .defaultStation = extra.defaultStationAddress.toStdString(),
        .music = extra.musicAddress.toStdString(),
        .upload = {.host = extra.ftpHost.toStdString(),
                   .port = extra.ftpPort,
                   .user = extra.ftpUser.toStdString(),
                   .password = extra.ftpPassword.toStdString(),
                   .folder = extra.ftpFolder.toStdString()},
    };
}

}  // namespace kirra
