#include "platform/worker_pool.h"

#include "platform/floating_point_modes.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <sched.h>
#include <thread>
#include <utility>
#include <vector>

namespace pairfield {

namespace {

thread_local bool onWorker = false;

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
    std::mutex lock;
    std::condition_variable started;  // a task is given, or the pool ends
    std::condition_variable finished; // the last worker is done with the task
    std::mutex runLock;               // one Run at a time
    const std::function<void()>* task = nullptr;
    std::size_t generation = 0; // how many tasks were given
    std::size_t taking = 0;     // how many workers, the first ones, take the task
    std::size_t running = 0;    // workers still on the task
    std::exception_ptr failure;
    bool ending = false;
    std::size_t capacity = 1;
    std::vector<std::thread> threads;

    // The work of the worker of this index, started when `done` tasks had been given.
    void Work(std::size_t index, std::size_t done)
    {
        onWorker = true;
        ResetFloatingPoint();
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            started.wait(held, [&] { return ending || generation != done; });
            if (ending)
                return;
            done = generation;
            if (index >= taking)
                continue;
            const std::function<void()>& given = *task;
            held.unlock();
            std::exception_ptr thrown;
            try {
                ResetFloatingPoint();
                given();
            } catch (...) {
                thrown = std::current_exception();
            }
            held.lock();
            if (thrown && !failure)
                failure = thrown;
            if (--running == 0)
                finished.notify_all();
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
    {
        const std::lock_guard<std::mutex> held(state_->lock);
        state_->ending = true;
    }
    state_->started.notify_all();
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
    {
        const std::lock_guard<std::mutex> held(state_->lock);
        State& s = *state_;
        // The calling thread is one of the workers; a thread started now takes the tasks from
        // this one on.
        const std::size_t taking = std::clamp<std::size_t>(workers, 1, s.capacity) - 1;
        while (s.threads.size() < taking)
            s.threads.emplace_back([&s, index = s.threads.size(), done = s.generation] { s.Work(index, done); });
        state_->task = &task;
        state_->taking = taking;
        state_->running = taking;
        state_->failure = nullptr;
        ++state_->generation;
    }
    if (state_->taking > 0)
        state_->started.notify_all();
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
    std::unique_lock<std::mutex> held(state_->lock);
    state_->finished.wait(held, [&] { return state_->running == 0; });
    if (own && !state_->failure)
        state_->failure = own;
    const std::exception_ptr thrown = state_->failure;
    held.unlock();
    if (thrown)
        std::rethrow_exception(thrown);
}

bool WorkerPool::OnWorker()
{
    return onWorker;
}

} // namespace pairfield
