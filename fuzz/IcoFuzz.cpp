// Fuzz target: icon files, every image reachable through the size asked for.
#include <cstddef>
#include <cstdint>

#include "host/pictures/IcoDecoder.h"
#include "host/pictures/PictureCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::ImageLimits limits;
  limits.maxPixels = std::int64_t{1} << 18;
  // The last byte picks the size asked for, so that every entry can be chosen.
  const int desired = size > 0 ? data[size - 1] : 0;
  const host::DecodeResult r = host::DecodeIco(data, size, desired, desired, limits);
  if (r.Ok()) host::PictureFromImage(r.image);
  return 0;
}
