/*
 * Uploads a player's photo to an FTP server. uploadPhoto refuses a nick that validateName does not
 * rate Latin, bytes QImage cannot decode as a JPEG, and an endpoint that photoUrl cannot turn into
 * an address, all before any connection. It then hands a Transfer holding the address, login and
 * bytes to perform on a QtConcurrent worker, where libcurl pulls the bytes through readChunk.
 * Meanwhile the caller waits in a local event loop until the worker's future finishes.
 */
#include "online/photo_upload.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QImage>
#include <QUrl>
#include <QtConcurrent>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "online/name_validation.h"

namespace kirra {

namespace {

struct Transfer {
    std::string url;
    std::string user;
    std::string password;
    QByteArray bytes;
    long timeoutMs;
};

// Tracks how far the upload has got through bytes; the reference stays valid because perform keeps
// both this and its Transfer alive for the whole call.
struct ReadPosition {
    const QByteArray& bytes;
    qsizetype sent = 0;
};

// libcurl's read callback copies at most size*count of the unsent bytes, so 10 bytes left and a 16
// KiB buffer give 10; returning 0 once all are sent ends the upload.
std::size_t readChunk(char* buffer, std::size_t size, std::size_t count, void* data) {
    auto& position = *static_cast<ReadPosition*>(data);
    const auto left = static_cast<std::size_t>(position.bytes.size() - position.sent);
    const std::size_t chunk = std::min(size * count, left);
    std::memcpy(buffer, position.bytes.constData() + position.sent, chunk);
    position.sent += static_cast<qsizetype>(chunk);
    return chunk;
}

// Runs on a worker thread: one connection, one STOR, QUIT.
bool perform(const Transfer& transfer) {
    // The deleter frees the handle on every return, including a failed perform.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return false;
    ReadPosition position{transfer.bytes};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    // Only ftp is allowed for this address.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(handle, CURLOPT_USERNAME, transfer.user.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, transfer.password.c_str());
    // No FTPPORT: the data connection is passive.
    curl_easy_setopt(handle, CURLOPT_FTPPORT, nullptr);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, readChunk);
    curl_easy_setopt(handle, CURLOPT_READDATA, &position);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(transfer.bytes.size()));
    // The same limit covers connecting and the whole transfer, 30000 ms by default.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, transfer.timeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, transfer.timeoutMs);
    // Signals belong to the program, not to a worker thread's name lookup.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    return curl_easy_perform(handle) == CURLE_OK;
}

bool isJpeg(const QByteArray& bytes) {
    QImage picture;
    return picture.loadFromData(bytes, "JPG");
}

// ftp://host:port/folder/nick.jpg, each part percent-encoded; empty when the host is no host.
std::string photoUrl(const FtpEndpoint& endpoint, const QString& nick) {
    QString folder = QString::fromStdString(endpoint.folder);
    if (!folder.isEmpty() && !folder.endsWith('/')) folder += '/';
    QUrl url;
    url.setScheme("ftp");
    url.setHost(QString::fromStdString(endpoint.host), QUrl::StrictMode);
    url.setPort(endpoint.port);
    url.setPath('/' + folder + nick + ".jpg");
    // StrictMode makes a malformed host invalidate the URL; folder "pics" and nick "Ann" give the
    // path /pics/Ann.jpg, and an empty folder gives /Ann.jpg.
    return url.isValid() && !url.host().isEmpty() ? url.toEncoded().toStdString() : std::string();
}

}  // namespace

bool uploadPhoto(const FtpEndpoint& endpoint, const QString& nick, const QByteArray& jpeg,
                 std::chrono::milliseconds timeout) {
    if (validateName(nick.toStdString(), NameKind::Nick, NameWindow::Account) != NameValidity::Latin) return false;
    if (!isJpeg(jpeg)) return false;
    const std::string url = photoUrl(endpoint, nick);
    if (url.empty()) return false;

    static std::once_flag curlReady;
    // Global libcurl setup runs once per process, on the calling thread, before any worker uses
    // curl.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const Transfer transfer{url, endpoint.user, endpoint.password, jpeg,
                            static_cast<long>(timeout.count())};
    QFutureWatcher<bool> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(perform, transfer));
    // Skips the loop when the worker has already finished; the loop keeps painting but holds back
    // user input, and result() is read only after finished.
    if (!watcher.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return watcher.result();
}

}  // namespace kirra
