// Every file of every seed corpus goes through its target once, in the normal build: an input
// that once crashed a reader stays a test.
#include "FuzzTargets.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

TEST(FuzzCorpusReplay, EveryCorpusInputIsReadOrRefusedCleanly) {
    const auto root = std::filesystem::path(testsupport::SourceDir()) / "tests" / "fuzz" / "corpus";
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    for (const auto& target : fuzz::Targets()) {
        const auto folder = root / target.name;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
        std::size_t inputs = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            SCOPED_TRACE(entry.path().string());
            target.run(bytes.data(), bytes.size());
            ++inputs;
        }
        EXPECT_GT(inputs, 0u) << target.name << " has no seed inputs";
    }
}

} // namespace
