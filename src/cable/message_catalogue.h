#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pairfield {

// A translation as GNU gettext's message catalogues (.mo) hold it: a header of 32-bit words
// (the magic number 0x950412de in the byte order of the machine that wrote it, the format's
// revision, the number N of messages, the offsets of the table of originals and of the table
// of translations), each table N pairs (length, offset) of NUL-terminated strings, the
// originals sorted by their bytes. Every offset is checked once, when the catalogue is read: a
// damaged or truncated one translates nothing, and a look-up is a binary search in place.
class MessageCatalogue {
public:
    // Translates nothing.
    MessageCatalogue() = default;

    // From the bytes of a catalogue, in either byte order.
    explicit MessageCatalogue(std::string bytes);

    // From a file, read once; nothing where there is no file to read.
    static std::optional<MessageCatalogue> Read(const std::string& path);

    // The translation of an original; nothing where the catalogue has none, or an empty one.
    std::optional<std::string_view> Find(std::string_view original) const;

    // How many messages it holds (the header's entry among them); 0 for one that is damaged.
    std::uint32_t Size() const { return count_; }

private:
    std::uint32_t Word(std::uint64_t offset) const;
    std::string_view Entry(std::uint32_t table, std::uint32_t index) const;
    bool Valid() const;

    std::string bytes_;
    bool swapped_ = false; // written in the other byte order
    std::uint32_t count_ = 0;
    std::uint32_t originals_ = 0;    // offset of the table of originals
    std::uint32_t translations_ = 0; // and of the translations
};

} // namespace pairfield
