// Icon and cursor files.
#include "host/pictures/IcoDecoder.h"

#include <cstdlib>

#include "host/pictures/ByteReader.h"
#include "host/pictures/DibReader.h"
#include "host/pictures/PngCodec.h"
#include "platform/user/Icons.h"

namespace host {

namespace {
// Picks one image out of an icon or cursor file and decodes it. DecodeIco reads the whole
// directory, drops the entries whose bytes do not lie inside the file, lets ChooseIconEntry pick
// among those left, and hands the chosen bytes to the PNG or the bitmap decoder. Both constants
// are byte counts: entry i starts at 6 + 16 * i, so the third entry starts at 38.
constexpr std::size_t kDirHeaderSize = 6, kDirEntrySize = 16;
}  // namespace

bool LooksLikeIco(const std::uint8_t* data, std::size_t size) {
  // Reserved 0, then type 1 (icon) or 2 (cursor).
  return size >= 4 && data[0] == 0 && data[1] == 0 && (data[2] == 1 || data[2] == 2) && data[3] == 0;
}

bool ReadIconDirectory(const std::uint8_t* data, std::size_t size, std::vector<IconDirEntry>& entries,
                       std::string& error) {
  const ByteReader reader(data, size);
  std::uint16_t count = 0;
  if (!LooksLikeIco(data, size)) {
    error = "not an icon file";
    return false;
  }
  if (!reader.U16(4, count)) {
    error = "the icon directory is cut short";
    return false;
  }
  if (count == 0) {
    error = "the icon file holds no images";
    return false;
  }
  // One check covers the whole table, which is why the loop below indexes the bytes directly and
  // ignores the results of U16 and U32. Two entries need 32 bytes from offset 6, so 38 in all.
  if (!reader.Has(kDirHeaderSize, std::uint64_t{count} * kDirEntrySize)) {
    error = "the icon directory is cut short";
    return false;
  }
  entries.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kDirHeaderSize + i * kDirEntrySize;
    IconDirEntry e;
    e.width = data[at] ? data[at] : 256;
    e.height = data[at + 1] ? data[at + 1] : 256;
    std::uint16_t bits = 0;
    reader.U16(at + 6, bits);
    e.bitCount = bits;
    reader.U32(at + 8, e.bytes);
    reader.U32(at + 12, e.offset);
    entries.push_back(e);
  }
  return true;
}

// The list must not be empty: for an empty one the result is still 0. When 32x32 is asked for,
// 16x16 and 48x48 are both at distance 32, so the deeper one wins, and at equal depth the earlier
// one stays.
std::size_t ChooseIconEntry(const std::vector<IconDirEntry>& entries, int desiredWidth, int desiredHeight) {
  const int dw = desiredWidth > 0 ? desiredWidth : win::kSystemIconSize;
  const int dh = desiredHeight > 0 ? desiredHeight : win::kSystemIconSize;
  std::size_t best = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const auto distance = [&](const IconDirEntry& e) { return std::abs(e.width - dw) + std::abs(e.height - dh); };
    const int d = distance(entries[i]);
    const int bestD = distance(entries[best]);
    if (d < bestD || (d == bestD && entries[i].bitCount > entries[best].bitCount)) best = i;
  }
  return best;
}

DecodeResult DecodeIco(const std::uint8_t* data, std::size_t size, int desiredWidth, int desiredHeight,
                       const ImageLimits& limits) {
  std::vector<IconDirEntry> all;
  std::string error;
  if (!ReadIconDirectory(data, size, all, error)) return DecodeResult::Fail(error);
  // Only images that lie inside the file can be chosen.
  const ByteReader reader(data, size);
  std::vector<IconDirEntry> usable;
  for (const IconDirEntry& e : all) {
    if (e.bytes > 0 && reader.Has(e.offset, e.bytes)) usable.push_back(e);
  }
  if (usable.empty()) return DecodeResult::Fail("every icon image lies outside the file");
  // The index counts in the filtered list, not in the file's directory.
  const IconDirEntry& e = usable[ChooseIconEntry(usable, desiredWidth, desiredHeight)];
  const std::uint8_t* image = data + e.offset;
  DecodeResult result;
  if (LooksLikePng(image, e.bytes)) {
    result = DecodePng(image, e.bytes, limits);
    if (!result.Ok()) return result;
    // A PNG image's mask is where it is fully transparent.
    DecodedImage& im = result.image;
    // An opaque PNG gets a mask too, all zeros; because it is not empty, PictureFromImage still
    // makes an icon.
    im.mask.resize(im.pixels.size());
    for (std::size_t i = 0; i < im.pixels.size(); ++i) im.mask[i] = (im.pixels[i] >> 24) == 0 ? 1 : 0;
    return result;
  }
  // The reader spans this image's bytes alone, so offsets count from the image's start, not the
  // file's.
  return DecodeDib(ByteReader(image, e.bytes), 0, std::nullopt, DibKind::IconImage, limits);
}

}  // namespace host
