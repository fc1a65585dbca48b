/*
 * Runs a timed HTTP load against the club service: it reads --url, --clients and --seconds,
 * prepares every simulated member through one shared setup connection, then runs one thread per
 * member until a common deadline. Each thread owns its own KeepAliveHttp and PlayerMix and records
 * the latency of every request and its failures by kind. main merges the results, sorts the
 * latencies and prints throughput, percentiles and errors, exiting with 1 if any request failed.
 * Preparation finishes before the clock starts, so registration is not part of the measurement.
 */
#include <QCoreApplication>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "keepalive_http.h"
#include "player_mix.h"

using namespace kirra::service;
using Clock = std::chrono::steady_clock;

namespace {

// Zero means unset; parse rejects a result whose clients or seconds stay below 1.
struct LoadOptions {
    QUrl url;
    int clients = 0;
    int seconds = 0;
};

// What one load thread saw.
struct ThreadResult {
    // Every request adds a latency here, failed or not, so the error counts are a subset of this
    // total.
    std::vector<double> latenciesMs;
    std::map<std::string, int> errors;  // by kind of request
};

int failure(int code, const std::string& line) {
    std::cerr << "kirra-service-load: " << line << std::endl;
    return code;
}

// Arguments come as name and value pairs, and a later repeat of a switch overrides an earlier one;
// toInt gives 0 for a non-number, which the range check then rejects. For "--clients 4 --seconds",
// the loop reads only the first pair and the odd count returns nullopt.
std::optional<LoadOptions> parse(const QStringList& arguments) {
    LoadOptions options;
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        if (name == QLatin1String("--url"))
            options.url = QUrl(value);
        else if (name == QLatin1String("--clients"))
            options.clients = value.toInt();
        else if (name == QLatin1String("--seconds"))
            options.seconds = value.toInt();
        else
            return std::nullopt;
    }
    if (arguments.size() % 2 != 0 || !options.url.isValid() || options.url.host().isEmpty() || options.clients < 1 ||
        options.seconds < 1)
        return std::nullopt;
    return options;
}

// The request path is the URL's own path followed by the service path; a nullopt reply (non-200
// status or broken connection) fails at once, otherwise the request's own test decides.
bool send(KeepAliveHttp& http, const QUrl& url, const LoadRequest& request) {
    const auto reply = http.post(url.path().toLatin1() + request.path, request.body);
    return reply && request.accepted(std::string_view(reply->constData(), reply->size()));
}

// The mix is moved in, so each thread has its own generator and game counter; the deadline is
// checked only before a request starts, so the last one may finish after end.
ThreadResult play(const LoadOptions& options, PlayerMix mix, Clock::time_point end) {
    ThreadResult result;
    // port(80) supplies 80 when the URL names no port.
    KeepAliveHttp http(options.url.host(), static_cast<quint16>(options.url.port(80)));
    while (Clock::now() < end) {
        const LoadRequest request = mix.next();
        const auto start = Clock::now();
        const bool ok = send(http, options.url, request);
        result.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!ok) ++result.errors[std::string(request.kind)];
    }
    return result;
}

// Rounds share times (n - 1) to the nearest index: for 200 sorted values and 0.99, 0.99 * 199 +
// 0.5 = 197.51, giving index 197; std::min keeps a share above 1 in range.
double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0.0;
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto options = parse(app.arguments().mid(1));
    if (!options) return failure(2, "usage: kirra-service-load --url http://HOST:PORT --clients N --seconds S");

    // Fresh members for this run, so that runs against one club do not collide.
    std::random_device entropy;
    // The run tag keeps each member's nick unique between runs, as "L<run>_<i>".
    const unsigned run = entropy() % 1000000;
    std::vector<PlayerMix> players;
    KeepAliveHttp setup(options->url.host(), static_cast<quint16>(options->url.port(80)));
    for (int i = 0; i < options->clients; ++i) {
        players.emplace_back("L" + std::to_string(run) + "_" + std::to_string(i), "load" + std::to_string(i % 10000),
                             entropy());
        // preparation also advances the member's game counter, and the thread later continues from
        // that value; the first refused step ends the program with no measurement.
        for (const LoadRequest& step : players.back().preparation()) {
            if (!send(setup, options->url, step))
                return failure(1, "the club refused the preparation: " + std::string(step.kind));
        }
    }

    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(options->seconds);
    std::vector<ThreadResult> results(players.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < players.size(); ++i)
        threads.emplace_back([&, i] { results[i] = play(*options, std::move(players[i]), end); });
    for (auto& thread : threads) thread.join();
    // Elapsed time is taken after the joins, so requests that overran the deadline are included;
    // it is at least the requested seconds, never zero.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> latencies;
    std::map<std::string, int> errors;
    for (const auto& result : results) {
        latencies.insert(latencies.end(), result.latenciesMs.begin(), result.latenciesMs.end());
        for (const auto& [kind, count] : result.errors) errors[kind] += count;
    }
    std::sort(latencies.begin(), latencies.end());
    int errorCount = 0;
    for (const auto& [kind, count] : errors) errorCount += count;

    std::printf("clients %d, %.1f s, %zu requests: %.0f requests/s\n", options->clients, elapsed, latencies.size(),
                static_cast<double>(latencies.size()) / elapsed);
    std::printf("latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", percentile(latencies, 0.50),
                percentile(latencies, 0.99), latencies.empty() ? 0.0 : latencies.back());
    std::printf("errors %d\n", errorCount);
    for (const auto& [kind, count] : errors) std::printf("  %s: %d\n", kind.c_str(), count);
    return errorCount == 0 ? 0 : 1;
}
