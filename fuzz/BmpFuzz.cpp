// Fuzz target: bitmap files, decoded and turned into pictures.
#include <cstddef>
#include <cstdint>

#include "host/pictures/BmpDecoder.h"
#include "host/pictures/PictureCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Small limits, so that a header claiming a huge image is refused rather
  // than filling the fuzzer's memory and time (a compressed bitmap can
  // claim its whole size in a few bytes).
  host::ImageLimits limits;
  limits.maxPixels = std::int64_t{1} << 18;
  const host::DecodeResult r = host::DecodeBmp(data, size, limits);
  if (r.Ok()) host::PictureFromImage(r.image);
  return 0;
}
