#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace pairfield {

// How many items a batch keeps in flight: a few for each worker, so that none waits for the
// next while the slowest of its neighbours holds up the output, and memory stays the same
// however long the input.
std::size_t ItemsInFlight();

// The engine of a batch, on slots 0 to slots - 1 that the caller keeps. On the calling
// thread, read(slot) fills a free slot with the next item (false when there is none) and
// write(slot) takes the items in the order they were read, each as soon as it and every one
// before it is solved; solve(slot) runs on the shared pool's workers, which take the items as
// they come. Reading and writing go on while the workers solve; weigh(slot) says how many bytes
// an item read holds, and no more is read ahead while those in flight hold a few MiB. Once
// any of the three throws, no further item is begun, and the first exception is thrown again
// when the workers are done.
void RunOrderedBatch(std::size_t slots, const std::function<bool(std::size_t)>& read,
                     const std::function<void(std::size_t)>& solve, const std::function<void(std::size_t)>& write,
                     const std::function<std::size_t(std::size_t)>& weigh);

// The same on items of the caller's type, up to ItemsInFlight() of them, each made when its slot
// is first read into (a batch of three rows makes three) and then kept and reused from item to
// item (a row's storage with them); weigh(item) gives the bytes it holds.
template <class Item, class Read, class Solve, class Write, class Weigh>
void SolveInOrder(const Read& read, const Solve& solve, const Write& write, const Weigh& weigh)
{
    std::vector<std::unique_ptr<Item>> items(ItemsInFlight());
    RunOrderedBatch(
        items.size(),
        [&](std::size_t slot) {
            if (!items[slot])
                items[slot] = std::make_unique<Item>();
            return read(*items[slot]);
        },
        [&](std::size_t slot) { solve(*items[slot]); }, [&](std::size_t slot) { write(*items[slot]); },
        [&](std::size_t slot) { return weigh(*items[slot]); });
}

} // namespace pairfield
