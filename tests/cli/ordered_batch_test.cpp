#include "cli/ordered_batch.h"
#include "platform/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pairfield {

namespace {

struct Item {
    std::size_t number = 0;
    std::size_t square = 0;
};

// Items of uneven cost, some a thousand times their neighbours, come out in the order they
// went in, each solved once, with no more in flight than the engine says.
TEST(OrderedBatch, WritesInInputOrderWithBoundedItemsInFlight)
{
    constexpr std::size_t kItems = 20000;
    std::size_t read = 0;
    std::atomic<std::size_t> inFlight{0}; // read and written on different threads
    std::size_t mostInFlight = 0;
    std::vector<std::size_t> written;
    SolveInOrder<Item>(
        [&](Item& item) {
            if (read == kItems)
                return false;
            item.number = read++;
            mostInFlight = std::max(mostInFlight, ++inFlight);
            return true;
        },
        [&](Item& item) {
            if (item.number % 997 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            item.square = item.number * item.number;
        },
        [&](const Item& item) {
            --inFlight;
            EXPECT_EQ(item.square, item.number * item.number);
            written.push_back(item.number);
        },
        [](const Item&) { return std::size_t{0}; });
    ASSERT_EQ(written.size(), kItems);
    for (std::size_t k = 0; k < kItems; ++k)
        ASSERT_EQ(written[k], k);
    EXPECT_LE(mostInFlight, ItemsInFlight());
}

// Items that hold much memory are read ahead only while those in flight hold a few MiB
// together, and never fewer than one: memory stays bounded by the bytes, not the count.
TEST(OrderedBatch, ReadsAheadNoMoreBytesThanItsShare)
{
    constexpr std::size_t kItems = 200;
    constexpr std::size_t kItemBytes = std::size_t{3} << 20;
    std::size_t read = 0;
    std::atomic<std::size_t> inFlight{0};
    std::size_t mostInFlight = 0;
    std::size_t writtenCount = 0;
    SolveInOrder<Item>(
        [&](Item& item) {
            if (read == kItems)
                return false;
            item.number = read++;
            mostInFlight = std::max(mostInFlight, ++inFlight);
            return true;
        },
        [](Item&) { std::this_thread::sleep_for(std::chrono::microseconds(100)); },
        [&](const Item&) {
            --inFlight;
            ++writtenCount;
        },
        [](const Item&) { return kItemBytes; });
    EXPECT_EQ(writtenCount, kItems);
    EXPECT_GE(mostInFlight, 1u);
    EXPECT_LE(mostInFlight, 3u); // 4 MiB in flight: two items of 3 MiB at most, and one more read past it
}

// Whichever step throws first, its exception comes out, the items before it that were
// solved are written in order, and reading stops within the items in flight.
TEST(OrderedBatch, PassesOnTheFirstExceptionOfAnyStep)
{
    enum class Step { Read, Solve, Write };
    for (const Step failing : {Step::Read, Step::Solve, Step::Write}) {
        SCOPED_TRACE(static_cast<int>(failing));
        constexpr std::size_t kFailing = 500;
        std::size_t read = 0;
        std::vector<std::size_t> written;
        const auto fail = [&](Step step, std::size_t number) {
            if (step == failing && number == kFailing)
                throw std::runtime_error("item " + std::to_string(number));
        };
        try {
            SolveInOrder<Item>(
                [&](Item& item) {
                    fail(Step::Read, read);
                    item.number = read++;
                    return true; // endless: only the failure ends it
                },
                [&](Item& item) { fail(Step::Solve, item.number); },
                [&](const Item& item) {
                    fail(Step::Write, item.number);
                    written.push_back(item.number);
                },
                [](const Item&) { return std::size_t{0}; });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), std::string("item 500"));
        }
        EXPECT_LE(read, kFailing + ItemsInFlight());
        EXPECT_LE(written.size(), kFailing);
        for (std::size_t k = 0; k < written.size(); ++k)
            ASSERT_EQ(written[k], k);
    }
}

// A batch of a few items is solved on the calling thread alone, sooner than threads could be
// started for it; a long one on more threads, where the process may use more processors.
TEST(OrderedBatch, StartsThreadsOnlyForTheItemsThereAre)
{
    const auto threadsFor = [](std::size_t count) {
        std::size_t read = 0;
        std::mutex lock;
        std::set<std::thread::id> threads;
        SolveInOrder<Item>([&](Item&) { return read++ < count; },
                           [&](Item&) {
                               std::this_thread::sleep_for(std::chrono::microseconds(200));
                               const std::lock_guard<std::mutex> held(lock);
                               threads.insert(std::this_thread::get_id());
                           },
                           [](const Item&) {}, [](const Item&) { return std::size_t{0}; });
        return threads;
    };
    EXPECT_EQ(threadsFor(3), std::set<std::thread::id>{std::this_thread::get_id()});
    if (ProcessorsAvailable() > 1) {
        EXPECT_GT(threadsFor(400).size(), 1u);
    }
}

} // namespace

} // namespace pairfield
