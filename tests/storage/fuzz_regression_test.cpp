// The inputs the fuzzer of the data file keeps, its seeds and every input that once made it
// fail, run again through the fuzzer's own pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../fuzz/one_input.h"
#include "engine/scenario.h"
#include "test_support.h"

namespace zirvan {
namespace {

std::vector<std::string> KeptInputs() {
    std::vector<std::string> files;
    for (const std::string& folder : {std::string(ZIRVAN_TEST_DATA) + "/fuzz-regressions",
                                      std::string(ZIRVAN_FUZZ_CORPUS)}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().string());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegressionTest : public test::EngineTest {
  protected:
    test::TempFolder folder_;  // the program's folder, the fuzzer's scratch space
};

TEST_F(FuzzRegressionTest, EveryKeptInputPassesTheFuzzersChecks) {
    const std::vector<std::string> inputs = KeptInputs();
    ASSERT_FALSE(inputs.empty()) << "the seed corpus is missing";
    for (const std::string& input : inputs) {
        const std::string bytes = test::ReadFile(input);
        EXPECT_EQ(fuzz::RunOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                  "")
            << input;
    }
}

}  // namespace
}  // namespace zirvan
