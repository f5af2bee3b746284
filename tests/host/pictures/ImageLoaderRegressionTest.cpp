// Replays every input kept for the image fuzzers under
// tests/fuzz-regressions/<target>/, the seeds they start from (seed-*, one
// small file of each kind the decoders know) and any input that ever
// crashed them: each must load or be refused with a message, under the
// same small limits the fuzzers use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/pictures/BmpDecoder.h"
#include "host/pictures/IcoDecoder.h"
#include "host/pictures/ImageLoader.h"
#include "host/pictures/PngCodec.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ImageLoaderRegression, EveryKeptFuzzInputLoadsOrFailsCleanly) {
  const fs::path root = fs::path(ZARVEL_SOURCE_DIR) / "tests" / "fuzz-regressions";
  ImageLimits limits;
  limits.maxPixels = std::int64_t{1} << 18;
  for (const char* target : {"BmpFuzz", "IcoFuzz", "PngFuzz"}) {
    const fs::path dir = root / target;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      SCOPED_TRACE(entry.path().string());
      const std::vector<std::uint8_t> data = ReadAll(entry.path());
      const std::string name = target;
      DecodeResult r;
      if (name == "BmpFuzz") r = DecodeBmp(data.data(), data.size(), limits);
      if (name == "IcoFuzz") r = DecodeIco(data.data(), data.size(), data.empty() ? 0 : data.back(), data.empty() ? 0 : data.back(), limits);
      if (name == "PngFuzz") r = DecodePng(data.data(), data.size(), limits);
      // A refusal always says why; a success gives a whole image.
      if (r.Ok()) {
        EXPECT_EQ(r.image.pixels.size(), static_cast<std::size_t>(r.image.width) * r.image.height);
        EXPECT_TRUE(PictureFromImage(r.image).Ok());
      } else {
        EXPECT_FALSE(r.error.empty());
      }
      const PictureResult any = LoadPictureFromMemory(data.data(), data.size(), 0, 0, limits);
      EXPECT_TRUE(any.Ok() || !any.error.empty());
    }
  }
}

}  // namespace
}  // namespace host
