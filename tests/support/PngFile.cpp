// PNG files built by hand for the decoder tests.
#include "tests/support/PngFile.h"

#include <zlib.h>

namespace zarvel::test {
namespace {

void AppendBig32(PngBytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

const PngBytes kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

PngBytes Header(const PngPlan& plan) {
  PngBytes ihdr;
  AppendBig32(ihdr, static_cast<std::uint32_t>(plan.width));
  AppendBig32(ihdr, static_cast<std::uint32_t>(plan.height));
  ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(plan.depth), static_cast<std::uint8_t>(plan.colour), 0, 0,
                           static_cast<std::uint8_t>(plan.interlaced ? 1 : 0)});
  return PngChunk("IHDR", ihdr);
}

// Rows of the pixels (x0 + k * dx, y0 + j * dy), each after filter byte 0.
void AppendPass(const PngPlan& plan, int x0, int y0, int dx, int dy, PngBytes& raw) {
  const int channels = PngChannels(plan.colour);
  for (int y = y0; y < plan.height; y += dy) {
    if (x0 >= plan.width) return;
    raw.push_back(0);
    for (int x = x0; x < plan.width; x += dx) {
      for (int c = 0; c < channels; ++c) {
        const std::uint16_t v = plan.samples[(static_cast<std::size_t>(y) * plan.width + x) * channels + c];
        if (plan.depth == 16) raw.push_back(static_cast<std::uint8_t>(v >> 8));
        raw.push_back(static_cast<std::uint8_t>(v));
      }
    }
  }
}

}  // namespace

int PngChannels(int colour) {
  switch (colour) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

PngBytes PngChunk(const std::string& name, const PngBytes& data, std::int64_t claimedLength) {
  PngBytes out;
  AppendBig32(out, static_cast<std::uint32_t>(claimedLength >= 0 ? claimedLength : static_cast<std::int64_t>(data.size())));
  PngBytes body(name.begin(), name.end());
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  AppendBig32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
  return out;
}

PngBytes MakePngFile(const PngPlan& plan) {
  PngBytes raw;
  if (plan.interlaced) {
    // Adam7: the start and step of each of the seven passes.
    static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& p : kPasses) AppendPass(plan, p[0], p[1], p[2], p[3], raw);
  } else {
    AppendPass(plan, 0, 0, 1, 1, raw);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  PngBytes packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packedSize);

  PngBytes out = kSignature;
  auto append = [&](const PngBytes& b) { out.insert(out.end(), b.begin(), b.end()); };
  append(Header(plan));
  append(plan.beforeData);
  if (!plan.palette.empty()) append(PngChunk("PLTE", plan.palette));
  if (!plan.transparency.empty()) append(PngChunk("tRNS", plan.transparency));
  append(PngChunk("IDAT", packed));
  append(PngChunk("IEND", {}));
  return out;
}

PngBytes PngWithTrailingChunk(const PngBytes& chunk) {
  PngPlan plan;
  PngBytes out = kSignature;
  const PngBytes header = Header(plan);
  out.insert(out.end(), header.begin(), header.end());
  out.insert(out.end(), chunk.begin(), chunk.end());
  return out;
}

}  // namespace zarvel::test
