/*
 * Keeps a translation catalogue's bytes in one string and looks messages up in place, with no
 * index built beside it. The constructor takes the byte order, count and table offsets from the
 * header, then checks the whole structure; a failed check empties the object, so that look-ups
 * find nothing. That one check is what lets the look-up follow offsets without testing them again.
 */
#include "cable/message_catalogue.h"

#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pairfield {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr std::uint64_t kHeaderSize = 7 * 4; // magic, revision, N, O, T, hash table's size and offset

} // namespace

MessageCatalogue::MessageCatalogue(std::string bytes) : bytes_(std::move(bytes))
{
    if (bytes_.size() >= kHeaderSize) {
        // This must come first: once swapped_ is set, Word(0) gives kMagic for either byte order,
        // and the fields below read correctly.
        swapped_ = Word(0) == kSwappedMagic;
        if (Word(0) == kMagic) {
            count_ = Word(8);
            originals_ = Word(12);
            translations_ = Word(16);
        }
    }
    if (!Valid()) {
        // The count is cleared with the bytes, or Find would search entries that are gone.
        bytes_.clear();
        count_ = 0;
    }
}

// There is no bounds check here: the caller must know that four bytes lie at the offset. Copying
// with memcpy allows any alignment.
std::uint32_t MessageCatalogue::Word(std::uint64_t offset) const
{
    std::uint32_t word;
    std::memcpy(&word, bytes_.data() + offset, sizeof word);
    return swapped_ ? __builtin_bswap32(word) : word;
}

std::string_view MessageCatalogue::Entry(std::uint32_t table, std::uint32_t index) const
{
    // A pair takes 8 bytes, length first: entry 2 of a table at 28 has its length at 44 and its
    // offset at 48. The 64-bit sum cannot wrap.
    const std::uint64_t at = table + std::uint64_t{8} * index;
    return std::string_view(bytes_).substr(Word(at + 4), Word(at));
}

// Each test makes the next one's reads possible: the header, then the tables' extent, then the
// strings, then their order. The revision's upper 16 bits decide: 0x00010001 passes, 0x00020000
// does not.
bool MessageCatalogue::Valid() const
{
    // Revisions 0 and 1 of the format, which agree on all that is read here.
    if (bytes_.size() < kHeaderSize || Word(0) != kMagic || Word(4) >> 16 > 1)
        return false;
    const std::uint64_t size = bytes_.size();
    // In a file of 100 bytes, a table at 28 leaves 72, room for 9 pairs; a count of 10 is refused.
    for (const std::uint32_t table : {originals_, translations_})
        if (table > size || (size - table) / 8 < count_)
            return false;
    for (const std::uint32_t table : {originals_, translations_}) {
        for (std::uint32_t k = 0; k < count_; ++k) {
            const std::uint64_t at = table + std::uint64_t{8} * k;
            const std::uint64_t length = Word(at);
            const std::uint64_t offset = Word(at + 4);
            // The closing NUL must lie inside too: of 100 bytes, a string of 10 may start at 89
            // but not at 90.
            if (offset + length >= size || bytes_[offset + length] != '\0')
                return false;
        }
    }
    // The binary search needs the originals in order.
    for (std::uint32_t k = 1; k < count_; ++k)
        if (!(Entry(originals_, k - 1) < Entry(originals_, k)))
            return false;
    return true;
}

std::optional<MessageCatalogue> MessageCatalogue::Read(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::string bytes;
    struct stat status;
    // The format's offsets are 32-bit: a larger file is no catalogue.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= UINT32_MAX) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            // A read may return less than asked, hence the loop; an error or an early end keeps
            // what has come so far.
            const ssize_t got = read(file, bytes.data() + done, bytes.size() - done);
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
    }
    close(file);
    // A directory or other non-regular file that opens arrives here with no bytes and gives an
    // empty catalogue, not nullopt.
    return MessageCatalogue(std::move(bytes));
}

std::optional<std::string_view> MessageCatalogue::Find(std::string_view original) const
{
    // The empty original is the catalogue's header, no message.
    if (original.empty())
        return std::nullopt;
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::string_view candidate = Entry(originals_, middle);
        if (candidate < original) {
            low = middle + 1;
        } else if (original < candidate) {
            high = middle;
        } else {
            const std::string_view translation = Entry(translations_, middle);
            if (translation.empty())
                return std::nullopt;
            // The view points into bytes_, so it must not outlive the catalogue.
            return translation;
        }
    }
    return std::nullopt;
}

} // namespace pairfield
