// Replays every input kept under tests/fuzz-regressions/<target>/ for the
// fuzz targets over the control (the seeds they start from and every input
// one of them ever failed on) through the very case the fuzzer runs: each
// must run to its end without a FuzzFault or any other exception (and, in
// the sanitizer build, without a sanitizer report).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "fuzz/DropDownItemsCase.h"
#include "fuzz/LateBoundCase.h"
#include "fuzz/ZarvelFormCase.h"

namespace zarvel::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  void (*run)(std::span<const std::uint8_t>);
};

class FuzzRegression : public ::testing::TestWithParam<Target> {};

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(FuzzRegression, EveryKeptInputRunsClean) {
  const fs::path dir = fs::path(ZARVEL_SOURCE_DIR) / "tests" / "fuzz-regressions" / GetParam().name;
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no kept inputs";
  int replayed = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
    EXPECT_NO_THROW(GetParam().run(bytes));
    ++replayed;
  }
  EXPECT_GT(replayed, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression,
                         ::testing::Values(Target{"ZarvelFormFuzz", &ZarvelFormCase::Run},
                                           Target{"LateBoundFuzz", &LateBoundCase::Run},
                                           Target{"DropDownItemsFuzz", &DropDownItemsCase::Run}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvel::fuzz
