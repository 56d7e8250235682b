/*
 * Checks that WriteWholeFile puts exactly the bytes it is given on disk, and that a failed write
 * ends in a CommandError with status Failed whose message carries the caller's name for the
 * content.
 */
#include "cli/output_file.h"

#include "cable/command_error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace pairfield {

namespace {

TEST(OutputFile, WritesAWholeFileOrSaysWhyNot)
{
    const std::string path = testing::TempDir() + "/picture file.png";
    // The length is explicit because the literal holds a zero byte: without it the view would end
    // after 4 bytes, not 6.
    WriteWholeFile(path, std::string_view("\x89PNG\0x", 6), "the map");
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), std::string("\x89PNG\0x", 6));
    std::remove(path.c_str());

    // /dev/full opens but refuses the bytes, while the missing folder fails at opening, hence two
    // wordings.
    for (const auto& [target, message] :
         {std::pair<std::string, std::string>{
              "/dev/full", "cannot write the map: cannot write to '/dev/full': No space left on device"},
          std::pair<std::string, std::string>{testing::TempDir() + "/no such folder/map.png",
                                              "cannot write the map to '" + testing::TempDir() +
                                                  "/no such folder/map.png': No such file or directory"}}) {
        try {
            WriteWholeFile(target, "bytes", "the map");
            ADD_FAILURE() << target;
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Status(), ExitStatus::Failed);
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace

} // namespace pairfield
