// The inputs the fuzzers keep, their seeds and every input that once made one fail (with one
// of each kind of bad file the storage tests build), run again through both fuzzers' passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../fuzz/one_input.h"
#include "../../fuzz/read_input.h"
#include "../../fuzz/sealed_image_input.h"
#include "../../fuzz/sealed_input.h"
#include "engine/scenario.h"
#include "test_support.h"

namespace zirvan {
namespace {

// The regular files of folder, sorted; fails the test when the folder is missing or empty.
std::vector<std::string> FilesOf(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().string());
        }
    }
    EXPECT_FALSE(error) << folder << ": " << error.message();
    EXPECT_FALSE(files.empty()) << folder << " holds no inputs";
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegressionTest : public test::EngineTest {
  protected:
    test::TempFolder folder_;  // the program's folder, the fuzzers' scratch space
};

TEST_F(FuzzRegressionTest, EveryKeptInputPassesBothFuzzersChecks) {
    std::vector<std::string> inputs = FilesOf(std::string(ZIRVAN_TEST_DATA) + "/fuzz-regressions");
    for (const std::string& seed : FilesOf(ZIRVAN_FUZZ_CORPUS)) {
        inputs.push_back(seed);
    }
    for (const std::string& input : inputs) {
        const std::string bytes = test::ReadFile(input);
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        EXPECT_EQ(fuzz::RunReadInput(data, bytes.size()), "") << input;
        EXPECT_EQ(fuzz::RunOneInput(data, bytes.size()), "") << input;
    }
}

// The sealed reader's seeds open by the fixed code and passphrase (so that the fuzzer reaches
// the decryption and what follows it), and every kept input passes its checks.
TEST_F(FuzzRegressionTest, TheSealedReadersSeedsOpenAndEveryKeptInputPassesItsChecks) {
    const std::vector<std::string> seeds = FilesOf(std::string(ZIRVAN_FUZZ_CORPUS) + "-sealed");
    for (const std::string& seed : seeds) {
        const std::string bytes = test::ReadFile(seed);
        RecordSeal seal;
        SecretBytes image;
        EXPECT_EQ(seal.OpenWithRecoveryCode(bytes, fuzz::kFuzzRecoveryCode, image), SealFault::None)
            << seed;
        EXPECT_EQ(seal.OpenWithPassphrase(bytes, fuzz::kFuzzPassphrase, image), SealFault::None)
            << seed;
    }
    std::vector<std::string> inputs = FilesOf(std::string(ZIRVAN_TEST_DATA) + "/fuzz-regressions");
    inputs.insert(inputs.end(), seeds.begin(), seeds.end());
    for (const std::string& input : inputs) {
        const std::string bytes = test::ReadFile(input);
        EXPECT_EQ(
            fuzz::RunSealedInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "")
            << input;
    }
}

// The fuzzer behind the seal: its kept inputs, every input that once made a fuzzer fail and the
// sealed reader's seeds, each sealed under the fixed test seal and read back, pass its checks.
TEST_F(FuzzRegressionTest, EveryKeptInputSealedAndReadBackPassesTheChecksBehindTheSeal) {
    std::vector<std::string> inputs = FilesOf(std::string(ZIRVAN_FUZZ_CORPUS) + "-sealed-image");
    for (const std::string& kept : FilesOf(std::string(ZIRVAN_TEST_DATA) + "/fuzz-regressions")) {
        inputs.push_back(kept);
    }
    for (const std::string& seed : FilesOf(std::string(ZIRVAN_FUZZ_CORPUS) + "-sealed")) {
        inputs.push_back(seed);
    }
    for (const std::string& input : inputs) {
        const std::string bytes = test::ReadFile(input);
        EXPECT_EQ(
            fuzz::RunSealedImageInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
            "")
            << input;
    }
}

}  // namespace
}  // namespace zirvan
