#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace pairfield {

// How many processors this process may run on: those of its affinity mask (taskset, cgroups'
// cpusets), at least one.
std::size_t ProcessorsAvailable();

// Up to one worker a processor the process may run on: the thread that runs a task, and
// threads each started when a task first needs it and kept until the process ends, so that a
// batch of a million rows starts its threads once, a batch of three rows two, and one of one row
// none. A task goes to the workers that are free first: a worker stays awake a quarter of a
// millisecond after its task, as a search's stages follow one another, before it sleeps, and a
// task wakes sleepers only when some are asleep. Each worker runs every task in the model's
// floating-point modes, which belong to a thread.
class WorkerPool {
public:
    static WorkerPool& Shared();

    explicit WorkerPool(std::size_t workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // How many workers the pool may have.
    std::size_t Size() const;

    // Runs task() on that many workers at once (at least one, at most Size()), the calling
    // thread among them, and returns when all have returned; the first exception any of them
    // throws is thrown again then. Called from outside the pool: a worker that called it would
    // wait for itself.
    void Run(const std::function<void()>& task, std::size_t workers);
    void Run(const std::function<void()>& task) { Run(task, Size()); }

    // Whether the calling thread is a worker of a pool.
    static bool OnWorker();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace pairfield
