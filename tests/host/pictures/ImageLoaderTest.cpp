// Loading pictures: bitmap files of every depth in both row orders,
// run-length compression, icon files and their nearest size, PNG with and
// without transparency, files on disk, and broken data rejected with a
// message that says what is wrong.
#include <gtest/gtest.h>

#include <png.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/ExpectError.h"
#include "tests/support/HandleLimit.h"
#include "tests/support/TestFiles.h"
#include "tests/host/pictures/ImageFixtures.h"
#include "host/pictures/BmpDecoder.h"
#include "host/pictures/IcoDecoder.h"
#include "host/pictures/ImageLoader.h"
#include "host/pictures/PngCodec.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Icon.h"

namespace host {
namespace {

using namespace fixtures;

// An asymmetric grid: a row-order or channel-order mistake changes it.
const std::vector<std::string> kGrid = {"RGBWK", "KRGBW", "WKRGB"};
const std::vector<std::string> kTwoColours = {"RBRBB", "BBRRB", "RRRBR"};

::testing::AssertionResult HasPixels(const DecodedImage& image, const std::vector<std::string>& rows) {
  if (image.height != static_cast<int>(rows.size()) || image.width != static_cast<int>(rows[0].size())) {
    return ::testing::AssertionFailure() << "size " << image.width << " x " << image.height;
  }
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t want = kColours.at(rows[y][x]);
      if ((image.At(x, y) & 0xFFFFFF) != want) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << image.At(x, y)
                                             << ", not " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct DepthCase {
  const char* name;
  DibSpec spec;
};

class BmpDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(BmpDepths, DecodeInBothRowOrders) {
  for (bool topDown : {false, true}) {
    DibSpec spec = GetParam().spec;
    spec.topDown = topDown && !spec.coreHeader;
    const Bytes file = MakeBmp(spec);
    const DecodeResult r = DecodeBmp(file.data(), file.size());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(HasPixels(r.image, spec.rows)) << (topDown ? "top-down" : "bottom-up");
    EXPECT_FALSE(r.image.hasAlpha);
    EXPECT_EQ(r.image.bitsPerPixel, spec.bpp);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Depths, BmpDepths,
    ::testing::Values(
        // Rows of 5 pixels pad to 4 bytes at every depth below 32.
        DepthCase{"bpp1", Dib(kTwoColours, 1)}, DepthCase{"bpp4", Dib(kGrid, 4)}, DepthCase{"bpp8", Dib(kGrid, 8)},
        DepthCase{"bpp16_555", Dib(kGrid, 16)},
        DepthCase{"bpp16_565", Dib(kGrid, 16, 3, {0xF800, 0x07E0, 0x001F})},
        DepthCase{"bpp24", Dib(kGrid, 24)}, DepthCase{"bpp32", Dib(kGrid, 32)},
        // Masks in another order than the default catch a fixed channel order.
        DepthCase{"bpp32_fields", Dib(kGrid, 32, 3, {0x0000FF00, 0x00FF0000, 0xFF000000})},
        // The small header: 3-byte colour entries, always bottom-up.
        DepthCase{"core8", Dib(kGrid, 8, 0, {}, true)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageLoader, RunLengthCompressedBitmaps) {
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  // 8 bits; rows run bottom-up, and what no run reaches stays black.
  const Bytes rle8 = {4, 1, 0, 0,           // bottom: RRRR, end of row
                      0, 2, 2, 0,           // move right 2
                      2, 2, 0, 0,           // middle: ..GG, end of row
                      0, 3, 3, 2, 1, 0,     // top: literal B G R, padded to an even count
                      1, 3,                 // a run of one B
                      0, 1};                // end of bitmap
  const Bytes file8 = MakeRleBmp(4, 3, 8, palette, rle8);
  DecodeResult r = DecodeBmp(file8.data(), file8.size());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_TRUE(HasPixels(r.image, {"BGRB", "KKGG", "RRRR"}));

  // 4 bits: a run alternates the two nibbles; a literal of three nibbles pads to two bytes.
  const Bytes rle4 = {4, 0x12, 0, 0, 0, 3, 0x32, 0x10, 1, 0x33, 0, 1};
  const Bytes file4 = MakeRleBmp(4, 2, 4, palette, rle4);
  r = DecodeBmp(file4.data(), file4.size());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_TRUE(HasPixels(r.image, {"BGRB", "RGRG"}));

  // Odd widths: encoders that write each row to an even count put one
  // pixel past its end; that pixel and any run after it in the row are
  // dropped, in runs and literals alike.
  const Bytes odd = {4, 1, 2, 3, 0, 0,              // bottom: RRR (a fourth R), a run of B past the end
                     0, 4, 2, 2, 2, 3, 0, 0,        // top: literal G G G (a fourth B)
                     0, 1};
  const Bytes fileOdd = MakeRleBmp(3, 2, 8, palette, odd);
  r = DecodeBmp(fileOdd.data(), fileOdd.size());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_TRUE(HasPixels(r.image, {"GGG", "RRR"}));
  const Bytes odd4 = {4, 0x12, 0, 0, 0, 4, 0x32, 0x13, 0, 0, 0, 1};  // RG R(G) / BGR(B) at 4 bits
  const Bytes fileOdd4 = MakeRleBmp(3, 2, 4, palette, odd4);
  r = DecodeBmp(fileOdd4.data(), fileOdd4.size());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_TRUE(HasPixels(r.image, {"BGR", "RGR"}));
}

// An icon image of one colour, size x size, its top-left pixel in the mask.
IconImage DibIcon(int size, int bits, const std::vector<std::uint8_t>& alpha = {}) {
  DibSpec spec;
  spec.rows.assign(size, std::string(size, bits == 32 ? 'G' : 'R'));
  spec.bpp = bits;
  spec.alpha = alpha;
  spec.andMask.assign(size, std::string(size, '0'));
  spec.andMask[0][0] = '1';
  return IconImage{size, size, bits, MakeIconDib(spec)};
}

// A 32-bit icon image may stop after its colour rows: its alpha is its
// mask. Without alpha it is opaque; shallower images still need the mask.
TEST(ImageLoader, ThirtyTwoBitIconImagesNeedNoAndMask) {
  // The AND mask of a 4 x 4 image: 4 rows of 4 bytes (1 bit a pixel, padded to 32 bits).
  std::vector<std::uint8_t> alpha(16, 255);
  alpha[0] = 0, alpha[5] = 128;
  IconImage translucent = DibIcon(4, 32, alpha);
  translucent.data.resize(translucent.data.size() - 4 * 4);
  Bytes file = MakeIco({translucent});
  DecodeResult r = DecodeIco(file.data(), file.size());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_TRUE(r.image.hasAlpha);
  EXPECT_EQ(r.image.At(0, 0) >> 24, 0u);  // alpha is listed top row first
  EXPECT_EQ(r.image.At(1, 1) >> 24, 128u);
  std::vector<std::uint8_t> expectedMask(16, 0);
  expectedMask[0] = 1;
  EXPECT_EQ(r.image.mask, expectedMask);

  IconImage opaque = DibIcon(4, 32);
  opaque.data.resize(opaque.data.size() - 4 * 4);
  file = MakeIco({opaque});
  r = DecodeIco(file.data(), file.size());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_FALSE(r.image.hasAlpha);
  EXPECT_EQ(r.image.mask, std::vector<std::uint8_t>(16, 0));
  EXPECT_EQ(r.image.At(2, 2), 0xFF00FF00u);

  IconImage shallow = DibIcon(4, 8);
  shallow.data.resize(shallow.data.size() - 4 * 4);
  file = MakeIco({shallow});
  r = DecodeIco(file.data(), file.size());
  EXPECT_NE(r.error.find("the pixel data is cut short"), std::string::npos) << r.error;
}

TEST(ImageLoader, IconFileGivesTheNearestSize) {
  std::vector<std::uint8_t> alpha(16, 255);
  alpha[5] = 128;
  DecodedImage png;
  png.width = png.height = 6;
  png.pixels.assign(36, 0x800000FFu);  // half-transparent blue
  png.hasAlpha = true;
  const Bytes file = MakeIco({DibIcon(2, 4), DibIcon(4, 8), DibIcon(4, 32, alpha), {6, 6, 24, EncodePng(png)}});

  struct Ask {
    int w, h, expectedWidth;
  } asks[] = {
      {1, 1, 2},    // below the smallest
      {0, 0, 6},    // no size asks for the system icon size: the largest here
      {4, 4, 4},    // exact; of the two 4 x 4 images the deeper one
      {5, 5, 4},    // as near to 4 as to 6: the 32-bpp 4 x 4 beats the 24-bpp PNG
      {100, 6, 6},  // width and height distances add up
  };
  for (const Ask& a : asks) {
    const DecodeResult r = DecodeIco(file.data(), file.size(), a.w, a.h);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.image.width, a.expectedWidth) << a.w << " x " << a.h;
  }

  // The 32-bpp image keeps its alpha and its mask; the 8-bpp one only a mask.
  DecodeResult deep = DecodeIco(file.data(), file.size(), 4, 4);
  EXPECT_TRUE(deep.image.hasAlpha);
  EXPECT_EQ(deep.image.At(1, 1) >> 24, 128u);
  EXPECT_EQ(deep.image.mask[0], 1);
  EXPECT_EQ(deep.image.mask[1], 0);
  const Bytes shallow = MakeIco({DibIcon(4, 8)});
  DecodeResult flat = DecodeIco(shallow.data(), shallow.size());
  EXPECT_FALSE(flat.image.hasAlpha);
  EXPECT_EQ(flat.image.mask[0], 1);

  // As pictures: icons, with the alpha plane only where the image has one.
  PictureResult pic = LoadPictureFromMemory(file.data(), file.size(), 4, 4);
  ASSERT_TRUE(pic.Ok()) << pic.error;
  EXPECT_EQ(pic.picture->Type(), StdPicture::kIcon);
  auto icon = win::HandleTable::Instance().Get<win::Icon>(pic.picture->Handle());
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->HasAlpha());
  EXPECT_EQ(icon->AlphaAt(1, 1), 128);
  EXPECT_TRUE(icon->MaskBit(0, 0));
  pic = LoadPictureFromMemory(shallow.data(), shallow.size());
  icon = win::HandleTable::Instance().Get<win::Icon>(pic.picture->Handle());
  EXPECT_FALSE(icon->HasAlpha());
  EXPECT_TRUE(icon->MaskBit(0, 0));
  EXPECT_FALSE(icon->MaskBit(1, 0));
  EXPECT_EQ(icon->Image(1, 0), 0xFF0000u);
}

// A 2 x 1 palette PNG whose second entry is transparent through a tRNS chunk.
Bytes PalettePngWithTransparency() {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = 2;
  png.height = 1;
  png.format = PNG_FORMAT_RGBA_COLORMAP;
  png.colormap_entries = 2;
  const std::uint8_t colormap[8] = {255, 0, 0, 255, 0, 0, 255, 0};
  const std::uint8_t indices[2] = {0, 1};
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&png, nullptr, &size, 0, indices, 0, colormap);
  Bytes out(size);
  png_image_write_to_memory(&png, out.data(), &size, 0, indices, 0, colormap);
  out.resize(size);
  return out;
}

TEST(ImageLoader, PngWithTransparencyLoadsAsAnIcon) {
  DecodedImage opaque;
  opaque.width = 2;
  opaque.height = 1;
  opaque.pixels = {0xFFFF0000u, 0xFF0000FFu};
  const Bytes rgb = EncodePng(opaque);
  PictureResult r = LoadPictureFromMemory(rgb.data(), rgb.size());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.picture->Type(), StdPicture::kBitmap);
  auto bitmap = win::HandleTable::Instance().Get<win::Bitmap>(r.picture->Handle());
  EXPECT_EQ(bitmap->At(0, 0), 0xFF0000u);
  EXPECT_EQ(bitmap->At(1, 0), 0x0000FFu);

  for (const Bytes& file : {PalettePngWithTransparency(), [&] {
         DecodedImage a = opaque;
         a.hasAlpha = true;
         a.pixels[1] = 0x000000FFu;
         return EncodePng(a);
       }()}) {
    r = LoadPictureFromMemory(file.data(), file.size());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.picture->Type(), StdPicture::kIcon);
    auto icon = win::HandleTable::Instance().Get<win::Icon>(r.picture->Handle());
    EXPECT_FALSE(icon->MaskBit(0, 0));
    EXPECT_TRUE(icon->MaskBit(1, 0));  // the transparent pixel is in the mask
    EXPECT_EQ(icon->AlphaAt(1, 0), 0);
    EXPECT_EQ(icon->Image(0, 0), 0xFF0000u);
  }
}

TEST(ImageLoader, LoadPictureFromFiles) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zarvel-image-loader-test";
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const Bytes& bytes) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  };
  const std::string good = write("good.bmp", MakeBmp(Dib(kGrid, 24)));
  auto picture = LoadPicture(good);
  EXPECT_EQ(picture->Type(), StdPicture::kBitmap);
  EXPECT_EQ(picture->Width(), StdPicture::PixelsToHimetric(5));

  EXPECT_EQ(LoadPicture("")->Type(), StdPicture::kNone);
  EXPECT_RUNTIME_ERROR(LoadPicture((dir / "missing.bmp").string()), 53);

  Bytes cut = MakeBmp(Dib(kGrid, 24));
  cut.resize(cut.size() - 1);
  const std::string bad = write("cut.bmp", cut);
  try {
    LoadPicture(bad);
    ADD_FAILURE() << "a cut-short file loaded";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 481);
    EXPECT_NE(e.Description().find("Invalid picture"), std::string::npos) << e.Description();
    EXPECT_NE(e.Description().find(bad), std::string::npos) << e.Description();
    EXPECT_NE(e.Description().find("the pixel data is cut short"), std::string::npos) << e.Description();
  }
  EXPECT_RUNTIME_ERROR(LoadPicture(write("empty.bmp", {})), 481);
  {
    zarvel::test::HandleLimit none(0);  // a good file, but no handle for it: out of memory
    EXPECT_RUNTIME_ERROR(LoadPicture(good), 7);
  }
  std::filesystem::remove_all(dir);
}

// What is not a plain file is named for what it is, and a pipe is not waited on.
TEST(ImageLoader, LoadPictureNamesWhatIsNoFile) {
  const std::filesystem::path dir = zarvel::test::FreshFolder("image-loader");
  const std::filesystem::path pipe = dir / "pipe.bmp";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* kind;
  } cases[] = {{dir.string(), "a folder"}, {pipe.string(), "a pipe"}, {"/dev/null", "a device"}};
  for (const auto& c : cases) {
    try {
      LoadPicture(c.path);
      ADD_FAILURE() << c.path << " loaded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 75) << e.Description();
      EXPECT_EQ(e.Description(), "Path/File access error: " + c.path + ": this is " + c.kind + ", not a file");
    }
  }
}

// The first bytes and the size are checked before the file is read: a
// large file of something else is refused for what it is, a file beyond
// the limit with its real size.
TEST(ImageLoader, LoadPictureChecksFormatAndSizeFirst) {
  const std::filesystem::path dir = zarvel::test::FreshFolder("image-loader");
  auto sparse = [&](const char* name, std::uintmax_t bytes, const Bytes& head) {
    const std::filesystem::path path = dir / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(head.data()), head.size());
    std::filesystem::resize_file(path, bytes);  // a hole: no disk used
    return path.string();
  };
  auto description = [](const std::string& path) {
    try {
      LoadPicture(path);
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 481);
      return e.Description();
    }
    return std::string("loaded");
  };
  const std::string text = sparse("notes.bmp", std::uintmax_t{1} << 30, {'h', 'e', 'l', 'l', 'o'});
  EXPECT_EQ(description(text), "Invalid picture: " + text + ": not a bitmap, icon or PNG image");
  const std::uintmax_t tooLarge = static_cast<std::uintmax_t>(win::Bitmap::kMaxBytes) + 12345;
  const std::string huge = sparse("huge.bmp", tooLarge, MakeBmp(Dib(kGrid, 24)));
  EXPECT_NE(description(huge).find("the file is " + std::to_string(tooLarge) + " bytes"), std::string::npos)
      << description(huge);
  // A file shorter than any signature is still judged by what it has.
  EXPECT_NE(description(sparse("tiny.bmp", 1, {'B'})).find("not a bitmap, icon or PNG image"), std::string::npos);
}

struct BrokenCase {
  const char* name;
  std::function<Bytes()> make;
  const char* message;  // a part of the error
};

// Offsets into a bitmap file: the info header starts at 14.
constexpr std::size_t kWidthAt = 18, kHeightAt = 22, kBppAt = 28, kCompressionAt = 30, kColorsUsedAt = 46;

Bytes Patched(Bytes b, std::size_t at, std::uint32_t v, int bytes = 4) {
  if (bytes == 2) {
    Put16(b, at, v);
  } else {
    Put32(b, at, v);
  }
  return b;
}

Bytes Bmp24() { return MakeBmp(Dib(kGrid, 24)); }
Bytes Bmp8() { return MakeBmp(Dib(kGrid, 8)); }
Bytes Rle(const Bytes& bits) { return MakeRleBmp(4, 2, 8, {0, 0xFF0000}, bits); }
Bytes Truncated(Bytes b, std::size_t size) {
  b.resize(size);
  return b;
}

class BrokenFiles : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFiles, AreRejectedWithTheirProblem) {
  const Bytes data = GetParam().make();
  const PictureResult r = LoadPictureFromMemory(data.data(), data.size());
  EXPECT_FALSE(r.Ok());
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFiles,
    ::testing::Values(
        BrokenCase{"Empty", [] { return Bytes{}; }, "empty"},
        BrokenCase{"UnknownFormat", [] { return Bytes{'G', 'I', 'F', '8'}; }, "not a bitmap, icon or PNG"},
        BrokenCase{"FileHeaderCut", [] { return Truncated(Bmp24(), 10); }, "file header is cut short"},
        BrokenCase{"InfoHeaderCut", [] { return Truncated(Bmp24(), 30); }, "header is cut short"},
        BrokenCase{"OddHeaderSize", [] { return Patched(Bmp24(), 14, 20); }, "unknown size"},
        BrokenCase{"ZeroWidth", [] { return Patched(Bmp24(), kWidthAt, 0); }, "not positive"},
        BrokenCase{"NegativeWidth", [] { return Patched(Bmp24(), kWidthAt, static_cast<std::uint32_t>(-5)); }, "not positive"},
        BrokenCase{"MostNegativeHeight", [] { return Patched(Bmp24(), kHeightAt, 0x80000000u); }, "out of range"},
        // Sizes whose row bytes would overflow 32 bits are refused before any arithmetic on them.
        BrokenCase{"HugeSize", [] { return Patched(Patched(Bmp24(), kWidthAt, 0x7FFFFFFF), kHeightAt, 0x7FFFFFFF); }, "too large"},
        BrokenCase{"TallerThanAllowed", [] { return Patched(Bmp24(), kHeightAt, 40000); }, "too large"},
        BrokenCase{"OddDepth", [] { return Patched(Bmp24(), kBppAt, 7, 2); }, "unsupported depth"},
        BrokenCase{"JpegInside", [] { return Patched(Bmp24(), kCompressionAt, 4); }, "unsupported compression"},
        BrokenCase{"RleAtWrongDepth", [] { return Patched(Bmp24(), kCompressionAt, 1); }, "does not match"},
        BrokenCase{"FieldsAt8Bits", [] { return Patched(Bmp8(), kCompressionAt, 3); }, "need 16 or 32"},
        BrokenCase{"PaletteTooLong", [] { return Patched(Bmp8(), kColorsUsedAt, 1000); }, "too many entries"},
        BrokenCase{"PaletteCut", [] { return Truncated(Patched(Bmp8(), kColorsUsedAt, 256), 80); }, "colour table is cut short"},
        BrokenCase{"OffsetPastEnd", [] { return Patched(Bmp24(), 10, 0xFFFFFF00u); }, "past the end"},
        BrokenCase{"PixelsCut", [] { return Truncated(Bmp24(), Bmp24().size() - 3); }, "pixel data is cut short"},
        BrokenCase{"RleMoveOutside", [] { return Rle({0, 2, 1, 5, 0, 1}); }, "leaves the bitmap"},
        BrokenCase{"RlePastLastRow", [] { return Rle({0, 0, 0, 0, 1, 1, 0, 1}); }, "past the last row"},
        BrokenCase{"RleEndsEarly", [] { return Rle({4, 1, 0, 0, 0, 3, 1}); }, "ends early"},
        BrokenCase{"RleTopDown", [] { return Patched(Rle({0, 1}), kHeightAt, static_cast<std::uint32_t>(-2)); }, "top-down"},
        BrokenCase{"IconWithoutImages", [] { return Bytes{0, 0, 1, 0, 0, 0}; }, "no images"},
        BrokenCase{"IconDirectoryCut", [] { return Truncated(MakeIco({DibIcon(2, 4)}), 12); }, "directory is cut short"},
        BrokenCase{"IconImageOutside", [] { return Patched(MakeIco({DibIcon(2, 4)}), 18, 0xFFFFFFF0u); }, "outside the file"},
        BrokenCase{"IconMaskMissing", [] {
                     // The last mask row is gone, and the directory agrees.
                     const Bytes b = MakeIco({DibIcon(2, 4)});
                     return Patched(Truncated(b, b.size() - 4), 14, static_cast<std::uint32_t>(b.size() - 4 - 22));
                   }, "cut short"},
        BrokenCase{"IconImageBrokenPng", [] { return MakeIco({{4, 4, 32, Truncated(EncodePng([] {
                                                 DecodedImage d;
                                                 d.width = d.height = 4;
                                                 d.pixels.assign(16, 0xFF00FF00u);
                                                 return d;
                                               }()), 40)}}); }, "PNG"},
        BrokenCase{"PngHeaderGarbage", [] { return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3}; }, "PNG header"},
        BrokenCase{"PngHugeSize", [] {
                     DecodedImage d;
                     d.width = d.height = 1;
                     d.pixels = {0xFF000000u};
                     Bytes b = EncodePng(d);
                     // The header's width (big-endian at 16) becomes 65536, its checksum made to match.
                     b[16] = 0x00, b[17] = 0x01, b[18] = 0x00, b[19] = 0x00;
                     const uLong crc = crc32(0, b.data() + 12, 17);
                     for (int i = 0; i < 4; ++i) b[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
                     return b;
                   }, "too large"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host
