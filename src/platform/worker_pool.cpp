#include "platform/worker_pool.h"

#include "platform/floating_point_modes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <sched.h>
#include <thread>
#include <utility>
#include <vector>

namespace pairfield {

namespace {

thread_local bool onWorker = false;

// Waits until `value` no longer holds `old` and returns what it holds: first awake, giving the
// processor to any other thread that wants it, for a while after the last change, since the next
// task of a search's stages or the last worker of a task usually comes within a fraction of a
// millisecond and waking a sleeping thread takes as long; then asleep.
template <class T>
T AwaitChange(const std::atomic<T>& value, T old)
{
    constexpr auto kAwake = std::chrono::microseconds(250);
    const auto until = std::chrono::steady_clock::now() + kAwake;
    for (;;) {
        const T now = value.load(std::memory_order_acquire);
        if (now != old)
            return now;
        if (std::chrono::steady_clock::now() >= until)
            break;
        std::this_thread::yield();
    }
    value.wait(old, std::memory_order_acquire);
    return value.load(std::memory_order_acquire);
}

} // namespace

std::size_t ProcessorsAvailable()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0 && CPU_COUNT(&mask) > 0)
        return static_cast<std::size_t>(CPU_COUNT(&mask));
    return std::max(1u, std::thread::hardware_concurrency());
}

struct WorkerPool::State {
    // A started worker: how many tasks it was given, each woken on its own, so that a task for
    // two workers wakes one thread and not every one the pool started.
    struct alignas(64) Worker {
        std::atomic<std::uint32_t> given{0};
        std::thread thread;
    };

    std::mutex lock;    // the failure, the workers' list
    std::mutex runLock; // one Run at a time
    const std::function<void()>* task = nullptr;
    std::atomic<std::uint32_t> running{0}; // workers still on the task
    std::exception_ptr failure;
    std::atomic<bool> ending{false};
    std::size_t capacity = 1;
    std::vector<std::unique_ptr<Worker>> workers;

    void Work(Worker& worker)
    {
        onWorker = true;
        ResetFloatingPoint();
        for (std::uint32_t done = 0;;) {
            done = AwaitChange(worker.given, done);
            if (ending.load(std::memory_order_acquire))
                return;
            std::exception_ptr thrown;
            try {
                ResetFloatingPoint();
                (*task)();
            } catch (...) {
                thrown = std::current_exception();
            }
            if (thrown) {
                const std::lock_guard<std::mutex> held(lock);
                if (!failure)
                    failure = thrown;
            }
            if (running.fetch_sub(1, std::memory_order_acq_rel) == 1)
                running.notify_one();
        }
    }
};

WorkerPool& WorkerPool::Shared()
{
    static WorkerPool pool(ProcessorsAvailable());
    return pool;
}

WorkerPool::WorkerPool(std::size_t workers) : state_(std::make_unique<State>())
{
    state_->capacity = std::max<std::size_t>(workers, 1);
}

WorkerPool::~WorkerPool()
{
    state_->ending.store(true, std::memory_order_release);
    for (const std::unique_ptr<State::Worker>& worker : state_->workers) {
        worker->given.fetch_add(1, std::memory_order_release);
        worker->given.notify_one();
    }
    for (const std::unique_ptr<State::Worker>& worker : state_->workers)
        worker->thread.join();
}

std::size_t WorkerPool::Size() const
{
    return state_->capacity;
}

void WorkerPool::Run(const std::function<void()>& task, std::size_t workers)
{
    const std::lock_guard<std::mutex> one(state_->runLock);
    State& s = *state_;
    // The calling thread is one of the workers; a thread started now takes the tasks from this
    // one on.
    const std::size_t taking = std::clamp<std::size_t>(workers, 1, s.capacity) - 1;
    {
        const std::lock_guard<std::mutex> held(s.lock);
        while (s.workers.size() < taking) {
            s.workers.push_back(std::make_unique<State::Worker>());
            State::Worker& worker = *s.workers.back();
            worker.thread = std::thread([&s, &worker] { s.Work(worker); });
        }
        s.failure = nullptr;
    }
    s.task = &task;
    s.running.store(static_cast<std::uint32_t>(taking), std::memory_order_relaxed);
    for (std::size_t i = 0; i < taking; ++i) {
        s.workers[i]->given.fetch_add(1, std::memory_order_release);
        s.workers[i]->given.notify_one();
    }
    std::exception_ptr own;
    {
        const bool wasWorker = std::exchange(onWorker, true);
        try {
            ResetFloatingPoint();
            task();
        } catch (...) {
            own = std::current_exception();
        }
        onWorker = wasWorker;
    }
    for (std::uint32_t left = s.running.load(std::memory_order_acquire); left != 0;)
        left = AwaitChange(s.running, left);
    std::exception_ptr thrown;
    {
        const std::lock_guard<std::mutex> held(s.lock);
        if (own && !s.failure)
            s.failure = own;
        thrown = s.failure;
    }
    if (thrown)
        std::rethrow_exception(thrown);
}

bool WorkerPool::OnWorker()
{
    return onWorker;
}

} // namespace pairfield
