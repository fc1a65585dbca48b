/*
 * Sends the game server's messages to the club as asynchronous form posts through one
 * QNetworkAccessManager. Each call encodes its fields in the route's style and may pass the reply
 * text to a callback, with an empty text for any failure. report repeats on a timer, readSeats
 * joins two seat reads into one answer, and results and freed seats are sent without waiting for a
 * reply.
 */
#include "service_reporter.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <iostream>
#include <memory>

#include "engine/cp1251.h"
#include "online/reply_readers.h"
#include "online/segment_fields.h"

namespace kirra::tournament {

namespace {

// A post is abandoned when no data moves for 10 seconds.
constexpr int kReplyMs = 10000;
const std::string kGame = std::to_string(kGameNumber);

// The holder's nick from a read-seat reply; "X" is a free seat.
std::optional<std::string> holderOf(const std::string& reply) {
    const auto segment = firstSegment(reply);
    if (!segment) return std::nullopt;
    const auto nick = fieldAt(segmentFields(*segment), 1);
    if (!nick || nick->empty() || *nick == "X" || *nick == "#") return std::nullopt;
    return cp1251ToUtf8(*nick);
}

}  // namespace

ServiceReporter::ServiceReporter(Settings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
    // The constructor only sets the interval; the timer runs once start is called.
    reportTimer_.setInterval(kReportIntervalMs);
    connect(&reportTimer_, &QTimer::timeout, this, &ServiceReporter::report);
}

void ServiceReporter::start() {
    report();
    reportTimer_.start();
}

void ServiceReporter::report() {
    post(Request::TournamentServer,
         {{"tourserver", "0"},
          {"key", settings_.key.toStdString()},
          {"ip", settings_.host.toStdString()},
          {"port", std::to_string(settings_.portBase)},
          {"greeting", "Kirra_tournament_tables"}},
         [this](const std::string& reply) {
             // Only the first refusal is printed; an accepted report later does not reset the
             // flag.
             if (hasMarker(reply, "ok") || refusalTold_) return;
             refusalTold_ = true;
             std::cerr << "kirra-tournament: the club did not take the report (is the key right?)" << std::endl;
         });
}

void ServiceReporter::readSeats(int table, SeatHolders done) {
    struct Pending {
        std::optional<std::string> nicks[2];
        int answers = 0;
    };
    // The shared state outlives this call, kept alive by both callbacks, and done runs once, after
    // the second answer, whichever seat's reply comes last.
    auto pending = std::make_shared<Pending>();
    for (const int seat : {1, 2}) {
        post(Request::ReadSeat,
             {{"readclient" + std::to_string(seat), "0"}, {"gid", kGame}, {"num", std::to_string(table)}},
             [pending, seat, done](const std::string& reply) {
                 // A failed read arrives as empty text and goes through holderOf like any other
                 // reply.
                 pending->nicks[seat - 1] = holderOf(reply);
                 if (++pending->answers == 2) done(pending->nicks[0], pending->nicks[1]);
             });
    }
}

void ServiceReporter::reportResult(int table, const std::string& nick1, const std::string& nick2, int margin) {
    // No callback is given, so the club's answer to the result is ignored.
    post(Request::TournamentResult, {{"tourresult", "0"},
                                     {"key", settings_.key.toStdString()},
                                     {"num", std::to_string(table)},
                                     {"nick1", nick1},
                                     {"nick2", nick2},
                                     {"result1", std::to_string(margin)}});
}

void ServiceReporter::freeSeat(int table, int seat) {
    post(Request::TournamentSeatFree, {{"tourfree", "0"},
                                       {"key", settings_.key.toStdString()},
                                       {"num", std::to_string(table)},
                                       {"seat", std::to_string(seat)}});
}

// A reply that never came reads as an empty text, which no caller takes for a success.
void ServiceReporter::post(Request request, const std::vector<BodyField>& fields,
                           std::function<void(const std::string& reply)> done) {
    const RequestRoute& route = requestRoute(request);
    const auto body = route.style == BodyStyle::Fields ? fieldsBody(fields) : formBody(fields);
    // With no body the callback runs at once, before post returns, and nothing is sent.
    if (!body) {
        if (done) done({});
        return;
    }
    // The service path is appended to the club address, which is why that address carries no path
    // of its own.
    QNetworkRequest http(QUrl(settings_.serviceUrl + QString::fromLatin1(servicePath(route.service))));
    http.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    http.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kAccessMark.data(), kAccessMark.size()));
    http.setTransferTimeout(kReplyMs);
    QNetworkReply* reply = network_.post(http, QByteArray::fromStdString(*body));
    // The reply deletes itself after finishing; on a network error any body it carried is
    // discarded and the callback gets empty text.
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        if (!done) return;
        done(reply->error() == QNetworkReply::NoError ? reply->readAll().toStdString() : std::string());
    });
}

}  // namespace kirra::tournament
