// PNG files built chunk by chunk from known samples, independent of the
// decoder under test: any colour type, 8 or 16 bits, interlaced or not,
// with extra chunks (and chunks whose length lies) where a test wants them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarvel::test {

using PngBytes = std::vector<std::uint8_t>;

// One chunk: length, name, data, checksum. `claimedLength` replaces the
// length field when it is not negative (the data stays as given).
PngBytes PngChunk(const std::string& name, const PngBytes& data, std::int64_t claimedLength = -1);

struct PngPlan {
  int width = 1;
  int height = 1;
  int depth = 8;   // bits a sample
  int colour = 2;  // the colour type: 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  bool interlaced = false;
  // The samples, rows top to bottom, channels of a pixel in file order
  // (palette images: one index a pixel).
  std::vector<std::uint16_t> samples;
  PngBytes palette;       // PLTE data, RGB triples
  PngBytes transparency;  // tRNS data
  PngBytes beforeData;    // whole chunks put between the header and the image data
};

// Samples per pixel of a colour type.
int PngChannels(int colour);

// The file: signature, IHDR, the extra chunks, PLTE and tRNS when given,
// one IDAT (filter 0 on every row, Adam7 passes when interlaced), IEND.
PngBytes MakePngFile(const PngPlan& plan);

// The signature and a 1 x 1 RGB header, then `chunk` (and nothing after):
// a file whose reader must give up when the chunk's data runs out.
PngBytes PngWithTrailingChunk(const PngBytes& chunk);

}  // namespace zarvel::test
