#include "platform/floating_point_modes.h"
#include "platform/parallel_for.h"
#include "platform/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sched.h>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace pairfield {

namespace {

// The workers follow the processors the process may use, not those the machine has: under
// `taskset -c 0` one worker, not one a processor of the machine.
TEST(WorkerPool, CountsTheProcessorsOfTheAffinityMask)
{
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &saved)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(ProcessorsAvailable(), 1u);
    ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
    EXPECT_EQ(ProcessorsAvailable(), static_cast<std::size_t>(CPU_COUNT(&saved)));
}

// A task runs on as many workers as it asks for, within the pool's size, whichever of them
// were started for an earlier task; one started for a later task runs no earlier one.
TEST(WorkerPool, RunsATaskOnTheWorkersItAsksFor)
{
    WorkerPool pool(4);
    for (const auto& [asked, runs] : {std::pair<std::size_t, int>{2, 2}, {1, 1}, {4, 4}, {3, 3}, {99, 4}, {0, 1}}) {
        std::atomic<int> calls{0};
        pool.Run([&] { ++calls; }, asked);
        EXPECT_EQ(calls, runs) << asked << " workers asked for";
    }
}

// Workers left idle long enough to fall asleep are woken for the next task, as many as it asks
// for, and the pool ends with them asleep.
TEST(WorkerPool, WakesTheWorkersThatSleep)
{
    WorkerPool pool(4);
    for (const std::size_t asked : {4, 2, 4, 3}) {
        std::atomic<int> calls{0};
        pool.Run([&] { ++calls; }, asked);
        EXPECT_EQ(calls, static_cast<int>(asked));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(ParallelFor, RunsEveryIndexOnceInTheModelsModes)
{
    std::vector<std::atomic<int>> runs(10000);
    std::atomic<bool> modes{true};
    ParallelFor(runs.size(), [&](std::size_t i) {
        ++runs[i];
        if (FloatingPointControlWord() != kFloatingPointControlWord)
            modes = false;
    });
    for (const std::atomic<int>& count : runs)
        ASSERT_EQ(count, 1);
    EXPECT_TRUE(modes);
}

// A loop within a loop (a tolerance study within a batch's row) runs on its worker alone
// instead of waiting for workers that are all busy.
TEST(ParallelFor, WithinALoopRunsOnItsThread)
{
    std::atomic<std::size_t> inner{0};
    ParallelFor(64, [&](std::size_t) { ParallelFor(100, [&](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner, 6400u);
}

TEST(ParallelFor, PassesOnTheExceptionAndBeginsNoFurtherIndex)
{
    std::atomic<std::size_t> begun{0};
    EXPECT_THROW(ParallelFor(1000000,
                             [&](std::size_t i) {
                                 ++begun;
                                 if (i == 10)
                                     throw std::runtime_error("index 10");
                             }),
                 std::runtime_error);
    EXPECT_LT(begun, 1000000u);
    // The pool is whole again for the next loop.
    std::atomic<std::size_t> after{0};
    ParallelFor(1000, [&](std::size_t) { ++after; });
    EXPECT_EQ(after, 1000u);
}

} // namespace

} // namespace pairfield
