#pragma once

#include "platform/floating_point_modes.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace pairfield {

// Runs body(i) for every i from 0 to count - 1, spread over one thread per processor (the
// threads take every n-th i, so that neighbouring rows or pixels, alike in cost, are shared
// out evenly). Each thread starts in the model's floating-point modes, which belong to a
// thread. Returns when all are done; the first exception a body throws is thrown again then.
template <class Body>
void ParallelFor(std::size_t count, const Body& body)
{
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                        std::max<std::size_t>(count, 1));
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto run = [&](std::size_t first) {
        ResetFloatingPoint();
        try {
            for (std::size_t i = first; i < count; i += threads)
                body(i);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(run, t);
    run(0);
    for (std::thread& worker : workers)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace pairfield
