#include "cli/ordered_batch.h"

#include "platform/worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>

namespace pairfield {

namespace {

// Enough for a row many times slower than its neighbours (a real cable's general solution
// beside symmetric pairs) to hold up the output without leaving a worker idle, and for a worker
// that the system takes off its processor for a few milliseconds, as it does on a busy machine,
// with the row at the head: the others go on with the rows behind it while it is away. With 32,
// the workers of a batch of symmetric pairs (50 us each) waited for the head a sixth of their
// time under a load of 15; with 128 they hardly wait, at 2.5 MiB more (1.3 KiB a row).
constexpr std::size_t kItemsPerWorker = 128;
constexpr std::size_t kItemsReadAtOnce = 8;
// How many items are worth starting a worker's thread for: about as long to solve (tens of µs
// each, the easy ones) as the thread takes to start and be woken.
constexpr std::size_t kItemsForAWorker = 4;
// The bytes that the items in flight may hold before no more is read ahead, beyond the one
// item that is always read: long rows (wide ones, long notes) keep memory bounded as short
// ones do, at this much plus the longest few.
constexpr std::size_t kBytesInFlight = std::size_t{4} << 20;

// The items in flight, by their number in the input: those below `head_` are written, those
// from `head_` to `handedOut_` are being solved or wait to be written (`solved_` says which),
// those from `handedOut_` to `read_` wait for a worker. Item k is in slot k % slots. Every
// worker does whatever is to be done, in this order: write what is solved at the head, read
// while a slot is free, solve the next item; reading and writing one thread at a time, so that
// no thread of their own waits for a processor while the workers run out of items.
class Batch {
public:
    Batch(std::size_t slots, const std::function<bool(std::size_t)>& read,
          const std::function<void(std::size_t)>& solve, const std::function<void(std::size_t)>& write,
          const std::function<std::size_t(std::size_t)>& weigh)
        : read_(read), solve_(solve), write_(write), weigh_(weigh), solved_(slots, false), bytes_(slots, 0)
    {
    }

    void Work()
    {
        std::unique_lock<std::mutex> held(lock_);
        try {
            while (!stopped_) {
                if (!writing_ && solved_[Slot(head_)] && head_ < readCount_)
                    WriteSolved(held);
                else if (!reading_ && !ended_ && RoomToRead())
                    ReadWhileThereIsRoom(held);
                else if (handedOut_ < readCount_)
                    SolveNext(held);
                else if (ended_ && head_ == readCount_)
                    Stop();
                else {
                    ++idle_;
                    work_.wait(held);
                    --idle_;
                }
            }
        } catch (...) {
            if (!held.owns_lock())
                held.lock();
            if (!failure_)
                failure_ = std::current_exception();
            Stop();
        }
    }

    // Reads the first items, a few a worker, before any worker starts, and says how many workers
    // to start: where the input ends among them, one for every few items (a batch of three rows
    // is solved on the calling thread alone, which is sooner than starting a thread for each).
    std::size_t WorkersFor(std::size_t workers)
    {
        std::unique_lock<std::mutex> held(lock_);
        try {
            ReadWhileThereIsRoom(held, workers * kItemsForAWorker);
        } catch (...) {
            if (!held.owns_lock())
                held.lock();
            failure_ = std::current_exception();
            Stop();
        }
        return ended_ ? (readCount_ + kItemsForAWorker - 1) / kItemsForAWorker : workers;
    }

    std::exception_ptr Failure() const { return failure_; }

private:
    std::size_t Slot(std::size_t item) const { return item % solved_.size(); }

    // Whether another item may be read: a slot is free, and the items in flight hold less
    // than their share of memory, or there are none.
    bool RoomToRead() const
    {
        return readCount_ - head_ < solved_.size() && (heldBytes_ < kBytesInFlight || readCount_ == head_);
    }

    // Writes the items solved from the head on; they are this thread's until head_ passes them.
    void WriteSolved(std::unique_lock<std::mutex>& held)
    {
        writing_ = true;
        while (!stopped_ && head_ < readCount_ && solved_[Slot(head_)]) {
            std::size_t end = head_;
            while (end < readCount_ && solved_[Slot(end)])
                ++end;
            held.unlock();
            for (std::size_t item = head_; item < end; ++item)
                write_(Slot(item));
            held.lock();
            for (; head_ < end; ++head_) {
                solved_[Slot(head_)] = false;
                heldBytes_ -= bytes_[Slot(head_)];
            }
        }
        writing_ = false;
    }

    // Reads into the free slots a few at a time, so that the workers waiting for an item and
    // the lock are woken once for several; no further than item `until`.
    void ReadWhileThereIsRoom(std::unique_lock<std::mutex>& held, std::size_t until = SIZE_MAX)
    {
        reading_ = true;
        while (!stopped_ && !ended_ && RoomToRead() && readCount_ < until) {
            const std::size_t first = readCount_;
            const std::size_t last = std::min({head_ + solved_.size(), first + kItemsReadAtOnce, until});
            const std::size_t heldBefore = heldBytes_;
            held.unlock();
            std::size_t end = first;
            std::size_t readBytes = 0;
            bool more = true;
            while (end < last && heldBefore + readBytes < kBytesInFlight && (more = read_(Slot(end)))) {
                bytes_[Slot(end)] = weigh_(Slot(end));
                readBytes += bytes_[Slot(end)];
                ++end;
            }
            held.lock();
            heldBytes_ += readBytes;
            readCount_ = end;
            ended_ = !more;
            if (idle_ > 0) {
                if (ended_ || end - first > 1)
                    work_.notify_all();
                else
                    work_.notify_one();
            }
        }
        reading_ = false;
    }

    void SolveNext(std::unique_lock<std::mutex>& held)
    {
        const std::size_t item = handedOut_++;
        held.unlock();
        solve_(Slot(item));
        held.lock();
        solved_[Slot(item)] = true;
    }

    void Stop()
    {
        stopped_ = true;
        if (idle_ > 0)
            work_.notify_all();
    }

    const std::function<bool(std::size_t)>& read_;
    const std::function<void(std::size_t)>& solve_;
    const std::function<void(std::size_t)>& write_;
    const std::function<std::size_t(std::size_t)>& weigh_;
    std::mutex lock_;
    std::condition_variable work_; // an item to solve, or the end
    std::vector<bool> solved_;
    std::vector<std::size_t> bytes_; // what each slot's item holds
    std::size_t heldBytes_ = 0;      // what the items in flight hold together
    std::size_t readCount_ = 0;
    std::size_t handedOut_ = 0;
    std::size_t head_ = 0;
    bool reading_ = false;
    bool writing_ = false;
    bool ended_ = false;
    bool stopped_ = false;
    std::size_t idle_ = 0; // workers waiting for work_
    std::exception_ptr failure_;
};

} // namespace

std::size_t ItemsInFlight()
{
    return kItemsPerWorker * WorkerPool::Shared().Size();
}

void RunOrderedBatch(std::size_t slots, const std::function<bool(std::size_t)>& read,
                     const std::function<void(std::size_t)>& solve, const std::function<void(std::size_t)>& write,
                     const std::function<std::size_t(std::size_t)>& weigh)
{
    Batch batch(slots, read, solve, write, weigh);
    WorkerPool& pool = WorkerPool::Shared();
    pool.Run([&] { batch.Work(); }, batch.WorkersFor(pool.Size()));
    if (batch.Failure())
        std::rethrow_exception(batch.Failure());
}

} // namespace pairfield
