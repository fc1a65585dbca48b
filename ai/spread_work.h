#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace kirra {

// How many threads a batch of searches uses: one per core, but no more than there are searches.
inline std::size_t workersFor(std::size_t count) {
    return std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
}

// Calls task(i, worker) for every i below count on workersFor(count) threads, each taking the
// next i as it comes free; the calling thread is worker 0.
template <class Task>
void spreadWork(std::size_t count, const Task& task) {
    std::atomic<std::size_t> next{0};
    const auto work = [&](std::size_t worker) {
        for (std::size_t i = next++; i < count; i = next++) task(i, worker);
    };
    std::vector<std::thread> helpers;
    for (std::size_t worker = 1; worker < workersFor(count); ++worker) helpers.emplace_back(work, worker);
    work(0);
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace kirra
