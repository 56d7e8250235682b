#pragma once

#include "platform/worker_pool.h"

#include <atomic>
#include <cstddef>

namespace pairfield {

// Runs body(i) for every i from 0 to count - 1 on the shared pool's workers, which take the
// next i as each finishes one, so that uneven costs (a tight gap's rows, the pixels near a
// conductor) still keep every processor busy. On a worker, as a row of a batch solved in
// parallel, the loop runs on that thread alone. Returns when all are done; once a body throws,
// no further i is begun, and its exception is thrown again.
template <class Body>
void ParallelFor(std::size_t count, const Body& body)
{
    WorkerPool* pool = count > 1 && !WorkerPool::OnWorker() ? &WorkerPool::Shared() : nullptr;
    if (!pool || pool->Size() == 1) {
        for (std::size_t i = 0; i < count; ++i)
            body(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    pool->Run(
        [&] {
            try {
                for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
                    body(i);
            } catch (...) {
                next.store(count, std::memory_order_relaxed);
                throw;
            }
        },
        count);
}

} // namespace pairfield
