#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "data/extra_settings.h"

class QNetworkReply;

namespace kirra {

// Fetches a missing pack from the download service into the parent of the data folder, one at a
// time. Only a whole, checked pack is written, through a temporary file and a rename; on any
// failure nothing is written and a pack already there stays as it was.
class PackDownload : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 maxBytes = 100 * 1024 * 1024;
        int idleTimeoutMs = 30'000;  // without a byte received
        int maxRedirects = 5;
    };

    explicit PackDownload(QString dataFolder, QObject* parent = nullptr);
    ~PackDownload() override;

    // Both take effect from the next download on.
    void setAddress(const QString& address) { address_ = address; }
    void setLimits(Limits limits) { limits_ = limits; }

    // "<address>/downloads/progr/cards/<fileName>".
    static QUrl packUrl(const QString& address, const QString& fileName);

    // Starts fetching the pack; false, and no finished(), while another download runs.
    bool downloadPack(const QString& fileName);
    bool running() const { return !reply_.isNull(); }

Q_SIGNALS:
    void finished(const QString& fileName, bool ok);

private:
    void received();
    void done();
    bool saved() const;

    QString address_ = kDefaultPackDownloadAddress;
    QString dataFolder_;
    Limits limits_;
    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    QString fileName_;
    QByteArray body_;
    bool tooLarge_ = false;
};

}  // namespace kirra
