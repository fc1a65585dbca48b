/*
 * Runs one pack download at a time. downloadPack starts a GET and wires the reply to received and
 * done; received gathers the body and aborts past the size limit; done judges the outcome, saves
 * through saved and emits finished. A non-null reply_ is the shared marker of a running download.
 */
#include "data/pack_download.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "data/pack_check.h"
#include "data/save_file.h"

namespace kirra {

PackDownload::PackDownload(QString dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(std::move(dataFolder)) {}

// A reply cut off by our going away reports to no one.
PackDownload::~PackDownload() {
    // Disconnecting keeps received and done from running against an object being destroyed.
    if (reply_) reply_->disconnect(this);
}

QUrl PackDownload::packUrl(const QString& address, const QString& fileName) {
    QString base = address;
    while (base.endsWith('/')) base.chop(1);
    return QUrl(base + "/downloads/progr/cards/" + fileName);
}

bool PackDownload::downloadPack(const QString& fileName) {
    if (running()) return false;
    fileName_ = fileName;
    body_.clear();
    tooLarge_ = false;
    QNetworkRequest request(packUrl(address_, fileName));
    // Redirects are followed only when they do not lower security, so https is never redirected to
    // http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);
    request.setTransferTimeout(limits_.idleTimeoutMs);
    reply_ = manager_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &PackDownload::received);
    connect(reply_, &QNetworkReply::finished, this, &PackDownload::done);
    return true;
}

// The body is gathered in memory only up to the limit; a larger one ends the download.
void PackDownload::received() {
    body_ += reply_->readAll();
    // A missing Content-Length reads as 0 and passes, and the gathered size still limits the body.
    const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (body_.size() <= limits_.maxBytes && announced <= limits_.maxBytes) return;
    tooLarge_ = true;
    body_.clear();
    // Aborting makes the reply finish, so done runs with tooLarge_ set and reports failure.
    reply_->abort();
}

void PackDownload::done() {
    QNetworkReply* reply = reply_;
    // reply_ is cleared before the emit, so a finished() handler can start the next download;
    // deleteLater is used because this runs inside the reply's own signal.
    reply_.clear();
    reply->deleteLater();
    if (!tooLarge_) body_ += reply->readAll();
    const bool whole = !tooLarge_ && reply->error() == QNetworkReply::NoError &&
                       reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    const bool ok = whole && saved();
    body_.clear();
    Q_EMIT finished(fileName_, ok);
}

bool PackDownload::saved() const {
    // Only a bare file name is accepted, so a name with folder parts cannot write outside the
    // target folder.
    if (fileName_.isEmpty() || QFileInfo(fileName_).fileName() != fileName_) return false;
    if (body_.size() > limits_.maxBytes || !isPackFile(fileName_, body_)) return false;
    // The pack is saved in the data folder's parent, the second place packFolders searches.
    const QString parent = QFileInfo(dataFolder_).absolutePath();
    return saveFileAtomically(QDir(parent).filePath(fileName_), body_);
}

}  // namespace kirra
