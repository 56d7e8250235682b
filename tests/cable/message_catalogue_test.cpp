/*
 * Builds gettext catalogues in memory and checks what a reader finds in them. CatalogueOf lays out
 * the header, the two tables and the strings; one test looks messages up in the result in both
 * byte orders, another breaks it in one place at a time, or cuts it short, and expects no
 * translation at all. The offsets patched there fit only the layout CatalogueOf gives kMessages,
 * so the three must change together. The last test reads the catalogue made by the build, so that
 * file has to exist before it runs.
 */
#include "cable/message_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace pairfield {

namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

// A catalogue as msgfmt writes one (the originals sorted, each string NUL-terminated), but
// without the hash table, in either byte order.
std::string CatalogueOf(const Messages& messages, bool bigEndian)
{
    std::string bytes;
    const auto word = [&](std::size_t value) {
        // The magic number 0x950412de becomes the bytes DE 12 04 95 in little-endian order and 95
        // 04 12 DE in big-endian order, which is how a reader can tell the two apart.
        for (int k = 0; k < 4; ++k)
            bytes += static_cast<char>(value >> (bigEndian ? 24 - 8 * k : 8 * k));
    };
    const std::size_t n = messages.size();
    // Seven header words take 28 bytes, and each message has an eight-byte entry in both tables:
    // with five messages the first string starts at 28 + 80 = 108.
    std::size_t strings = 28 + 16 * n;
    for (const std::size_t header :
         {std::size_t{0x950412de}, std::size_t{0}, n, std::size_t{28}, 28 + 8 * n, std::size_t{0}, strings})
        word(header);
    std::string text;
    for (const bool translations : {false, true}) {
        for (const auto& [original, translation] : messages) {
            const std::string& s = translations ? translation : original;
            // The length leaves out the NUL, and the offset is taken before the string is
            // appended, so that it points at the string's first byte.
            word(s.size());
            word(strings + text.size());
            text += s + '\0';
        }
    }
    return bytes + text;
}

// CatalogueOf does not sort, so these must stay in the byte order of their originals. "alpha" has
// to be second, where kAlphaLength and kAlphaOffset point.
const Messages kMessages = {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                            {"alpha", "альфа"},
                            {"beta %1", "бета %1"},
                            {"empty", ""},
                            {"gamma", "гамма"}};

TEST(MessageCatalogue, FindsTheTranslationsInEitherByteOrder)
{
    for (const bool bigEndian : {false, true}) {
        const MessageCatalogue catalogue(CatalogueOf(kMessages, bigEndian));
        // The size counts the header and the empty translation too, though Find gives neither.
        EXPECT_EQ(catalogue.Size(), 5u);
        EXPECT_EQ(catalogue.Find("alpha"), "альфа");
        EXPECT_EQ(catalogue.Find("beta %1"), "бета %1");
        EXPECT_EQ(catalogue.Find("gamma"), "гамма");
        EXPECT_EQ(catalogue.Find("beta"), std::nullopt);
        EXPECT_EQ(catalogue.Find("delta"), std::nullopt);
        EXPECT_EQ(catalogue.Find("empty"), std::nullopt) << "an empty translation is none";
        EXPECT_EQ(catalogue.Find(""), std::nullopt) << "the header is no message";
    }
    EXPECT_EQ(MessageCatalogue().Find("alpha"), std::nullopt);
}

// The header's words by their offsets, and those of the entry of "alpha" in the originals'
// table, after the header's: its length, its offset.
constexpr std::size_t kRevision = 4, kCount = 8, kOriginals = 12, kTranslations = 16, kAlphaLength = 36,
                      kAlphaOffset = 40;

// Writes the low byte first, so it suits only a catalogue built with bigEndian false.
void Put(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + static_cast<std::size_t>(k)] = static_cast<char>(value >> (8 * k));
}

TEST(MessageCatalogue, ADamagedOneTranslatesNothing)
{
    const std::string whole = CatalogueOf(kMessages, false);
    // A count of 6 stretches the translations' table, which starts at 68, to 116, over the strings
    // that begin at 108. An originals' table eight bytes before the end has room for one entry,
    // not five.
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
        {"another magic number", [](std::string& b) { b[0] = 0x12; }},
        {"a revision of another format", [](std::string& b) { Put(b, kRevision, 2u << 16); }},
        {"more messages than the tables hold", [](std::string& b) { Put(b, kCount, 6); }},
        {"the most messages a word can count", [](std::string& b) { Put(b, kCount, 0xffffffff); }},
        {"the originals' table beyond the end", [&](std::string& b) { Put(b, kOriginals, whole.size() - 8); }},
        {"the translations' table beyond the end", [](std::string& b) { Put(b, kTranslations, 0xfffffff8); }},
        {"a string beyond the end", [&](std::string& b) { Put(b, kAlphaOffset, whole.size()); }},
        {"a length that wraps the offset round", [](std::string& b) { Put(b, kAlphaLength, 0xffffffff); }},
        {"a string without its NUL", [&](std::string& b) { b.back() = 'x'; }},
        {"the originals out of order",
         [](std::string& b) {
             // Swaps the whole entries of "alpha" and "beta %1". Both still point at sound
             // strings, so only comparing neighbouring originals shows the damage.
             std::swap_ranges(b.begin() + kAlphaLength, b.begin() + kAlphaLength + 8, b.begin() + kAlphaLength + 8);
         }},
    };
    for (const auto& [damage, apply] : damages) {
        std::string bytes = whole;
        apply(bytes);
        const MessageCatalogue catalogue(bytes);
        EXPECT_EQ(catalogue.Size(), 0u) << damage;
        EXPECT_EQ(catalogue.Find("alpha"), std::nullopt) << damage;
    }
    // Cut anywhere, in the header, the tables or the strings.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(MessageCatalogue(whole.substr(0, size)).Find("gamma"), std::nullopt) << "cut at " << size;
}

// The catalogue the build makes of the translation holds every one of its messages.
TEST(MessageCatalogue, ReadsTheBuiltCatalogue)
{
    // A file that is not there gives no catalogue at all, while damaged bytes give one of size 0.
    EXPECT_EQ(MessageCatalogue::Read(PAIRFIELD_BINARY_DIR "/no such catalogue.mo"), std::nullopt);
    const std::optional<MessageCatalogue> catalogue = MessageCatalogue::Read(
        PAIRFIELD_BINARY_DIR "/locale/ru/LC_MESSAGES/pairfield-solve.mo");
    ASSERT_TRUE(catalogue);
    std::ifstream translation(PAIRFIELD_SOURCE_DIR "/resources/translations/pairfield-solve_ru.ts");
    std::stringstream text;
    text << translation.rdbuf();
    std::size_t messages = 0;
    for (std::size_t at = 0; (at = text.str().find("<message>", at)) != std::string::npos; ++at)
        ++messages;
    EXPECT_EQ(catalogue->Size(), messages + 1) << "every message, and the header";
    EXPECT_EQ(catalogue->Find("the map"), "карту");
    EXPECT_EQ(catalogue->Find("cannot write %1 to '%2': %3"), "не удаётся записать %1 в «%2»: %3");
}

} // namespace

} // namespace pairfield
