#include "platform/worker_pool.h"

#include "platform/floating_point_modes.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <sched.h>
#include <thread>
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
    std::size_t running = 0;    // workers still on the task
    std::exception_ptr failure;
    bool ending = false;
    std::vector<std::thread> threads;

    void Work()
    {
        onWorker = true;
        ResetFloatingPoint();
        std::size_t done = 0;
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            started.wait(held, [&] { return ending || generation != done; });
            if (ending)
                return;
            done = generation;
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
    for (std::size_t k = 0; k < std::max<std::size_t>(workers, 1); ++k)
        state_->threads.emplace_back([this] { state_->Work(); });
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
    return state_->threads.size();
}

void WorkerPool::Run(const std::function<void()>& task)
{
    const std::lock_guard<std::mutex> one(state_->runLock);
    {
        const std::lock_guard<std::mutex> held(state_->lock);
        state_->task = &task;
        state_->running = state_->threads.size();
        state_->failure = nullptr;
        ++state_->generation;
    }
    state_->started.notify_all();
    std::unique_lock<std::mutex> held(state_->lock);
    state_->finished.wait(held, [&] { return state_->running == 0; });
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
