// Replays the form files kept under tests/fuzz-regressions/FormFileFuzz/
// (the fuzzer's seeds and every input it ever failed on): each must load
// and save again to the same bytes, or be refused with a FormFileError.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/persistence/FormFile.h"
#include "tests/host/persistence/FormFileFixtures.h"

namespace host {
namespace {

namespace fs = std::filesystem;

TEST(FormFileRegression, EveryKeptFuzzInputLoadsOrIsRefused) {
  const fs::path dir = fs::path(ZARVEL_SOURCE_DIR) / "tests" / "fuzz-regressions" / "FormFileFuzz";
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no kept inputs";
  FormFileOptions options;  // the fuzzer's limits
  options.limits.imageLimits.maxSide = 256;
  options.limits.imageLimits.maxPixels = std::int64_t{1} << 14;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    const std::string text = formtest::ReadFile(entry.path());
    try {
      const std::string saved = FormFileText(ParseFormFile(text, "kept.json", options), {}, options.limits);
      EXPECT_EQ(FormFileText(ParseFormFile(saved, "saved.json", options), {}, options.limits), saved);
    } catch (const FormFileError& e) {
      EXPECT_FALSE(e.Problem().empty());
    }
  }
}

}  // namespace
}  // namespace host
