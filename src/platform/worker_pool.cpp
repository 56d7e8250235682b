#include "platform/worker_pool.h"

#include "platform/floating_point_modes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <sched.h>
#include <thread>
#include <utility>
#include <vector>

namespace pairfield {

namespace {

thread_local bool onWorker = false;

// How long a worker stays awake after its task, looking for the next, before it sleeps: the next
// task of a search's stages usually comes within a fraction of a millisecond, and waking a
// sleeping thread takes as long.
constexpr auto kAwake = std::chrono::microseconds(250);

// Waits until `value` no longer holds `old` and returns what it holds: awake, giving the
// processor to any other thread that wants it, for kAwake, then asleep.
std::uint32_t AwaitChange(const std::atomic<std::uint32_t>& value, std::uint32_t old)
{
    const auto until = std::chrono::steady_clock::now() + kAwake;
    for (;;) {
        const std::uint32_t now = value.load(std::memory_order_acquire);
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

// A task is offered to the workers as its number and the places on it still open: whichever
// workers see it first take them, those awake before any asleep, so that a task for two workers
// goes to one that is free at once and wakes none, and one for more wakes only as many sleepers
// as it may lack.
struct WorkerPool::State {
    static std::uint64_t Offer(std::uint32_t task, std::uint32_t places) { return std::uint64_t{task} << 32 | places; }
    static std::uint32_t TaskOf(std::uint64_t offer) { return static_cast<std::uint32_t>(offer >> 32); }
    static std::uint32_t PlacesOf(std::uint64_t offer) { return static_cast<std::uint32_t>(offer); }

    std::mutex lock;    // the failure, the threads' list
    std::mutex runLock; // one Run at a time
    const std::function<void()>* task = nullptr;
    std::uint32_t tasks = 0; // how many were offered
    alignas(64) std::atomic<std::uint64_t> offer{0};
    alignas(64) std::atomic<std::uint32_t> done{0}; // workers done with the task
    alignas(64) std::atomic<std::uint32_t> bell{0}; // rung to wake the sleepers
    std::atomic<std::uint32_t> sleeping{0};
    std::atomic<bool> ending{false};
    std::exception_ptr failure;
    std::size_t capacity = 1;
    std::vector<std::thread> threads;

    // Takes a place on a task newer than `seen`, if one is open; `seen` becomes the newest task.
    bool Take(std::uint32_t& seen)
    {
        std::uint64_t now = offer.load(std::memory_order_acquire);
        while (TaskOf(now) != seen) {
            if (PlacesOf(now) == 0) {
                seen = TaskOf(now);
                return false;
            }
            if (offer.compare_exchange_weak(now, now - 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
                seen = TaskOf(now);
                return true;
            }
        }
        return false;
    }

    // Waits for a place on a task newer than `seen` and takes it; false once the pool ends.
    bool Await(std::uint32_t& seen)
    {
        const auto until = std::chrono::steady_clock::now() + kAwake;
        for (;;) {
            if (ending.load(std::memory_order_acquire))
                return false;
            if (Take(seen))
                return true;
            if (std::chrono::steady_clock::now() >= until)
                break;
            std::this_thread::yield();
        }
        for (;;) {
            // Counted among the sleepers before it looks again, so that a task offered from now
            // on rings the bell (all sequentially consistent).
            sleeping.fetch_add(1);
            const std::uint32_t rung = bell.load();
            const bool ends = ending.load();
            const bool took = !ends && Take(seen);
            if (!ends && !took)
                bell.wait(rung);
            sleeping.fetch_sub(1);
            if (ends)
                return false;
            if (took)
                return true;
        }
    }

    void Work(std::uint32_t seen)
    {
        onWorker = true;
        ResetFloatingPoint();
        while (Await(seen)) {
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
            done.fetch_add(1, std::memory_order_acq_rel);
            done.notify_one();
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
    state_->ending.store(true);
    state_->bell.fetch_add(1);
    state_->bell.notify_all();
    for (std::thread& thread : state_->threads)
        thread.join();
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
    const auto taking = static_cast<std::uint32_t>(std::clamp<std::size_t>(workers, 1, s.capacity) - 1);
    {
        const std::lock_guard<std::mutex> held(s.lock);
        while (s.threads.size() < taking)
            s.threads.emplace_back([&s, seen = s.tasks] { s.Work(seen); });
        s.failure = nullptr;
    }
    s.task = &task;
    s.done.store(0, std::memory_order_relaxed);
    s.offer.store(State::Offer(++s.tasks, taking));
    if (taking > 0 && s.sleeping.load() > 0) {
        s.bell.fetch_add(1);
        for (std::uint32_t k = 0; k < taking; ++k)
            s.bell.notify_one();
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
    for (std::uint32_t finished = s.done.load(std::memory_order_acquire); finished != taking;)
        finished = AwaitChange(s.done, finished);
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
