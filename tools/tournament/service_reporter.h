#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/request_body.h"
#include "online/service_requests.h"

namespace kirra::tournament {

// The game server's side of the club: it tells the club it is on, learns who holds a table's
// seats, and hands in results and freed seats. Every call is asynchronous; a club that does not
// answer only costs that call.
class ServiceReporter : public QObject {
    Q_OBJECT

public:
    struct Settings {
        QString serviceUrl;  // the club's address, without the path
        QString key;
        QString host;  // the address the players reach the tables at
        quint16 portBase = 0;
    };

    explicit ServiceReporter(Settings settings, QObject* parent = nullptr);

    // The port base is known once the tables listen.
    void setPortBase(quint16 portBase) { settings_.portBase = portBase; }
    // Reports now and every 20 seconds from then on.
    void start();

    // The nicks of a table's two seats (UTF-8); nullopt for a free seat or a club that did not answer.
    using SeatHolders = std::function<void(std::optional<std::string>, std::optional<std::string>)>;
    void readSeats(int table, SeatHolders done);

    void reportResult(int table, const std::string& nick1, const std::string& nick2, int margin);
    void freeSeat(int table, int seat);

private:
    void report();
    void post(Request request, const std::vector<BodyField>& fields,
              std::function<void(const std::string& reply)> done = {});

    Settings settings_;
    QNetworkAccessManager network_;
    QTimer reportTimer_;
    bool refusalTold_ = false;
};

inline constexpr int kReportIntervalMs = 20000;

}  // namespace kirra::tournament
