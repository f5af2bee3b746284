// Default colour tables of the indexed depths.
#include "platform/gdi/ColorTables.h"

#include "platform/gdi/HalftonePalette.h"

namespace win {

namespace {

constexpr std::array<Pixel, 2> kMonoTable = {kBlackPixel, kWhitePixel};

constexpr std::array<Pixel, 16> kStandard16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

const std::array<Pixel, 256>& HalftoneTable() {
  static const std::array<Pixel, 256> table = [] {
    std::array<Pixel, 256> t{};
    const auto& entries = HalftonePalette::Entries();
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = MakePixel(entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
    return t;
  }();
  return table;
}

constexpr std::array<Pixel, 16> kDib16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

const std::array<Pixel, 256>& Dib256() {
  static const std::array<Pixel, 256> table = [] {
    std::array<Pixel, 256> t{};
    const auto& statics = HalftoneTable();  // its first and last ten are the static colours
    for (std::size_t i = 0; i < t.size(); ++i) {
      const int v = static_cast<int>(i);
      t[i] = i < 10 || i >= 246 ? statics[i] : MakePixel((v & 0x07) << 5, (v & 0x38) << 2, v & 0xC0);
    }
    return t;
  }();
  return table;
}

}  // namespace

std::span<const Pixel> DibColorTable(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1: return kMonoTable;
    case 4: return kDib16;
    case 8: return Dib256();
    default: return {};
  }
}

const std::array<Pixel, 16>& StandardColors16() { return kStandard16; }

Pixel QuantizeStandard16(Pixel p) { return kStandard16[static_cast<std::size_t>(NearestInTable(kStandard16, p))]; }

std::span<const Pixel> DefaultColorTable(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1: return kMonoTable;
    case 4: return kStandard16;
    case 8: return HalftoneTable();
    default: return {};
  }
}

int NearestInTable(std::span<const Pixel> table, Pixel p) {
  int best = 0;
  long bestDistance = -1;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const long dr = long{PixelRed(table[i])} - PixelRed(p);
    const long dg = long{PixelGreen(table[i])} - PixelGreen(p);
    const long db = long{PixelBlue(table[i])} - PixelBlue(p);
    const long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
      if (d == 0) break;
    }
  }
  return best;
}

}  // namespace win
