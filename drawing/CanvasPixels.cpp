// Canvas: work on single pixels. Tinting and recolouring a surface, a
// bitmap picture's bits read and written as blue-green-red triples, and
// the software blend of a picture over the surface at a constant opacity.
//
// Implementation notes
// - Bits are exchanged as the platform's device-dependent rows: top to
//   bottom, each padded to an even number of bytes. 8 bpp holds indices
//   into the picture's palette (256 entries read from hPal); 16 bpp a
//   little-endian word 5-5-5, red on top and the top bit clear, which is
//   what this platform's 16-bpp bitmaps keep (a sixth green bit would be
//   lost on the way in, so written pixels would not read back); 24 bpp
//   blue, green, red; 32 bpp the same and a fourth byte, written as 0 and
//   never read.
// - An 8-bpp picture without a palette of its own indexes the platform's
//   default 8-bpp table, the halftone palette, which then stands in.
// - Writing starts from the bitmap's own bits, so pixels the array does
//   not hold keep what they were.
// - Channel scaling rounds to nearest with ties to even (nearbyint in the
//   default rounding mode).
// - The blend rounds red on its own scale, but green and blue on their
//   shifted scales (x 256, x 65536) before the low bits are dropped, so
//   their fractions are cut: red at 128 over blue gives (128, 0, 127).
// - The blend reads the ground under its area with one copy, not pixel by
//   pixel: each pixel read through the platform costs a context lookup.
// - The blended copy is a new screen-deep bitmap. It is written in its own
//   depth (a bitmap source read in another depth would not fit it), and
//   only when the source's pixels could be read: otherwise it is painted
//   as it was made, unblended.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/SurfaceBits.h"
#include "drawing/WorkContext.h"
#include "host/pictures/StdPicture.h"
#include "platform/gdi/Gdi.h"
#include "colour/ModColor.h"

namespace zarvel {
namespace {

using host::StdPicture;
using modColor::kNoColor;
using modColor::TranslateColor;
using PixelTriple = Canvas::PixelTriple;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kLightenBy = 30;
constexpr win::COLORREF kPaletteRelative = 0x02000000;

constexpr std::int32_t Red(std::int32_t c) { return c & 0xFF; }
constexpr std::int32_t Green(std::int32_t c) { return (c >> 8) & 0xFF; }
constexpr std::int32_t Blue(std::int32_t c) { return (c >> 16) & 0xFF; }

std::int32_t ToColor(const PixelTriple& p) { return static_cast<std::int32_t>(win::RGB(p.Red, p.Green, p.Blue)); }
PixelTriple ToTriple(std::int32_t c) {
  return PixelTriple{static_cast<std::uint8_t>(Blue(c)), static_cast<std::uint8_t>(Green(c)),
                     static_cast<std::uint8_t>(Red(c))};
}

// A channel field of 0..max widened to 0..255, and back (capped at max).
std::uint8_t Widen(int value, int max) { return static_cast<std::uint8_t>(std::nearbyint(value * 255.0 / max)); }
int Narrow(int value, int max) { return std::min(max, static_cast<int>(std::nearbyint(value * max / 255.0))); }

bool IsListedDepth(int bitsPerPixel) {
  return bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

bool BitmapHeader(const StdPicture* picture, win::BITMAP& header) {
  header = {};
  return picture && picture->Type() == StdPicture::kBitmap &&
         win::GetObject(picture->Handle(), sizeof header, &header) != 0 && header.bmWidth > 0 &&
         header.bmHeight > 0;
}

// The palette an 8-bpp picture's indices refer to: its own, or the
// halftone palette for a picture without one.
class IndexPalette {
 public:
  explicit IndexPalette(const StdPicture& picture) : handle_(picture.hPal()) {
    if (win::GetPaletteEntries(handle_, 0, 256, entries_.data()) != 0) return;
    handle_ = own_ = dc_.CreateHalftonePaletteFromScreen();
    win::GetPaletteEntries(handle_, 0, 256, entries_.data());  // entries it lacks read as black
  }
  ~IndexPalette() {
    if (own_ != 0) dc_.DeletePalette(own_);
  }
  IndexPalette(const IndexPalette&) = delete;
  IndexPalette& operator=(const IndexPalette&) = delete;

  win::HPALETTE Handle() const { return handle_; }
  const std::array<win::PALETTEENTRY, 256>& Entries() const { return entries_; }

 private:
  DC dc_;
  win::HPALETTE handle_ = 0;
  win::HPALETTE own_ = 0;
  std::array<win::PALETTEENTRY, 256> entries_{};
};

PixelTriple Decode(int bitsPerPixel, const win::BYTE* p, const std::array<win::PALETTEENTRY, 256>& palette) {
  switch (bitsPerPixel) {
    case 8: {
      const win::PALETTEENTRY& e = palette[p[0]];
      return PixelTriple{e.peBlue, e.peGreen, e.peRed};
    }
    case 16: {
      const int word = p[0] | (p[1] << 8);
      return PixelTriple{Widen(word & 0x1F, 31), Widen((word >> 5) & 0x1F, 31), Widen((word >> 10) & 0x1F, 31)};
    }
    default: return PixelTriple{p[0], p[1], p[2]};  // 24 and 32
  }
}

void Encode(int bitsPerPixel, const PixelTriple& t, win::HPALETTE palette, win::BYTE* p) {
  switch (bitsPerPixel) {
    case 8:
      p[0] = static_cast<win::BYTE>(win::GetNearestPaletteIndex(palette, win::RGB(t.Red, t.Green, t.Blue) |
                                                                             kPaletteRelative));
      break;
    case 16: {
      const int word = (Narrow(t.Red, 31) << 10) | (Narrow(t.Green, 31) << 5) | Narrow(t.Blue, 31);
      p[0] = static_cast<win::BYTE>(word);
      p[1] = static_cast<win::BYTE>(word >> 8);
      break;
    }
    default:
      p[0] = t.Blue;
      p[1] = t.Green;
      p[2] = t.Red;
      if (bitsPerPixel == 32) p[3] = 0;
  }
}

// The colour blended from ground g towards c, Alpha 255 being all c.
std::int32_t BlendColor(std::int32_t g, std::int32_t c, std::int32_t alpha) {
  if (alpha == 0) return g;
  if (alpha == 255) return c;
  const double a = alpha / 255.0, b = (255 - alpha) / 255.0;
  // An opacity outside 0..255 would push a channel past a byte into its
  // neighbour; each channel is kept to its own byte.
  auto channel = [&](std::int32_t cc, std::int32_t gc, double scale, int shift) {
    const double v = std::nearbyint(scale * (cc * a + gc * b));
    return std::clamp(static_cast<std::int64_t>(v) >> shift, std::int64_t{0}, std::int64_t{255});
  };
  const auto red = channel(Red(c), Red(g), 1.0, 0);
  const auto green = channel(Green(c), Green(g), 256.0, 8);
  const auto blue = channel(Blue(c), Blue(g), 65536.0, 16);
  return static_cast<std::int32_t>(red | (green << 8) | (blue << 16));
}

constexpr std::int32_t kOutside = static_cast<std::int32_t>(win::CLR_INVALID);

// Whether RecolourPixel changes a pixel: one on the surface that is not
// the mask colour, or white with IncludeWhite.
bool Recolours(std::int32_t pixel, std::int32_t maskColor, bool includeWhite) {
  return pixel != kOutside && (pixel != maskColor || (includeWhite && pixel == kWhite));
}

// A surface pixel (a plain colour) lightened by 30 a channel, capped at
// 255: the channel shift of the colour utilities, worked out here because
// it runs for every pixel of a picture.
constexpr std::int32_t Lightened(std::int32_t pixel) {
  auto up = [](std::int32_t channel) { return std::min(channel + kLightenBy, 255); };
  return up(Red(pixel)) | (up(Green(pixel)) << 8) | (up(Blue(pixel)) << 16);
}
static_assert(Lightened(0xF0E100) == 0xFFFF1E);

// What it becomes: the colour, or for none the pixel lightened.
std::int32_t Recoloured(std::int32_t pixel, std::int32_t color) { return color == kNoColor ? Lightened(pixel) : color; }

// The surface's pixels, read through the Canvas one at a time.
class CanvasPoints {
 public:
  explicit CanvasPoints(Canvas& canvas) : canvas_(canvas) {}
  std::int32_t Get(std::int32_t x, std::int32_t y) const { return canvas_.Point(x, y); }
  void Set(std::int32_t x, std::int32_t y, std::int32_t color) { canvas_.Plot(x, y, color); }

 private:
  Canvas& canvas_;
};

// The pixels of a surface under an area, read with one copy into a
// true-colour temporary: what Point reads there, but for pixels off the
// surface, which read as black here instead of as no colour (and what is
// blended over them is never shown). Loaded is false when the copy could
// not be made, and Point stands in.
class Ground {
 public:
  Ground(win::HDC surface, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
      : width_(width) {
    drawing::WorkContext copy;
    if (copy.Make(width, height) &&
        win::BitBlt(copy.hDC(), 0, 0, width, height, surface, left, top, win::SRCCOPY) != 0)
      words_ = drawing::TrueColourWords(copy.Bitmap());
  }
  bool Loaded() const { return !words_.empty(); }
  std::int32_t At(std::int32_t x, std::int32_t y) const {
    return drawing::WordToColor(words_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x]);
  }

 private:
  std::int32_t width_;
  std::vector<std::uint32_t> words_;
};

// Runs loop(pixels) over the Canvas's surface: in one piece when its
// bitmap can be taken so, else pixel by pixel through the Canvas.
template <class Loop>
void WithSurfacePixels(Canvas& canvas, win::HBITMAP surface, Loop loop) {
  drawing::SurfaceBits bits(surface);
  if (bits.Loaded()) {
    loop(bits);
    return;
  }
  CanvasPoints points(canvas);
  loop(points);
}

}  // namespace

void Canvas::PixelArray::Resize(std::int32_t width, std::int32_t height) {
  Width = std::max(0, width);
  Height = std::max(0, height);
  Pixels.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height), PixelTriple{});
}

void Canvas::TintSurface(Canvas& canvas, std::int32_t maskColor, std::int32_t color, std::int32_t level) {
  maskColor = TranslateColor(maskColor);
  color = TranslateColor(color);
  WithSurfacePixels(canvas, canvas.pBitmap, [&](auto& pixels) {
    for (std::int32_t y = 0; y < canvas.Height(); ++y) {
      for (std::int32_t x = 0; x < canvas.Width(); ++x) {
        const std::int32_t pixel = pixels.Get(x, y);
        if (pixel == maskColor || pixel == kOutside) continue;
        pixels.Set(x, y, modColor::MixColors(pixel, color, level));
      }
    }
  });
}

void Canvas::RecolourSurface(Canvas& canvas, std::int32_t maskColor, std::int32_t color, bool allPixels,
                             bool includeWhite) {
  maskColor = TranslateColor(maskColor);
  color = TranslateColor(color);
  WithSurfacePixels(canvas, canvas.pBitmap, [&](auto& pixels) {
    auto recolour = [&](std::int32_t x, std::int32_t y) {
      const std::int32_t pixel = pixels.Get(x, y);
      if (Recolours(pixel, maskColor, includeWhite)) pixels.Set(x, y, Recoloured(pixel, color));
    };
    for (std::int32_t y = 0; y < canvas.Height(); y += 2) {
      for (std::int32_t x = 0; x < canvas.Width(); x += 2) {
        recolour(x, y);
        recolour(x + 1, y + 1);
        if (!allPixels) continue;
        recolour(x + 1, y);
        recolour(x, y + 1);
      }
    }
  });
}

void Canvas::RecolourPixel(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t maskColor,
                           std::int32_t color, bool includeWhite) {
  if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height()) return;
  const std::int32_t pixel = canvas.Point(x, y);
  if (Recolours(pixel, TranslateColor(maskColor), includeWhite))
    canvas.Plot(x, y, Recoloured(pixel, TranslateColor(color)));
}

bool Canvas::ReadPictureBits(const std::shared_ptr<host::StdPicture>& picture, PixelArray& pixels,
                             std::int32_t& bitsPerPixel) {
  pixels = {};
  bitsPerPixel = 0;
  win::BITMAP header;
  if (!BitmapHeader(picture.get(), header)) return false;
  bitsPerPixel = header.bmBitsPixel;
  if (!IsListedDepth(bitsPerPixel)) return false;
  const std::vector<win::BYTE> rows = drawing::BitmapRows(picture->Handle(), header);
  if (rows.empty()) return false;
  std::array<win::PALETTEENTRY, 256> palette{};
  if (bitsPerPixel == 8) palette = IndexPalette(*picture).Entries();

  const std::size_t stride = static_cast<std::size_t>(header.bmWidthBytes);
  const int bytes = bitsPerPixel / 8;
  pixels.Resize(header.bmWidth, header.bmHeight);
  for (std::int32_t y = 0; y < header.bmHeight; ++y) {
    const win::BYTE* row = rows.data() + stride * y;
    for (std::int32_t x = 0; x < header.bmWidth; ++x) pixels.At(x, y) = Decode(bitsPerPixel, row + x * bytes, palette);
  }
  return true;
}

bool Canvas::WritePictureBits(const std::shared_ptr<host::StdPicture>& picture, const PixelArray& pixels,
                              std::int32_t bitsPerPixel) {
  win::BITMAP header;
  if (!IsListedDepth(bitsPerPixel) || !BitmapHeader(picture.get(), header)) return false;
  // The rows are laid out in the depth asked for; a bitmap of another
  // depth would take them for something else.
  if (header.bmBitsPixel != bitsPerPixel) return false;
  std::vector<win::BYTE> rows = drawing::BitmapRows(picture->Handle(), header);
  if (rows.empty()) return false;
  std::unique_ptr<IndexPalette> palette;
  if (bitsPerPixel == 8) palette = std::make_unique<IndexPalette>(*picture);

  const std::size_t stride = static_cast<std::size_t>(header.bmWidthBytes);
  const int bytes = bitsPerPixel / 8;
  const std::int32_t columns = std::min(header.bmWidth, pixels.Width);
  const std::int32_t lines = std::min(header.bmHeight, pixels.Height);
  for (std::int32_t y = 0; y < lines; ++y) {
    win::BYTE* row = rows.data() + stride * y;
    for (std::int32_t x = 0; x < columns; ++x)
      Encode(bitsPerPixel, pixels.At(x, y), palette ? palette->Handle() : 0, row + x * bytes);
  }
  return win::SetBitmapBits(picture->Handle(), static_cast<win::DWORD>(rows.size()), rows.data()) != 0;
}

void Canvas::AlphaBlendPicture(const std::shared_ptr<host::StdPicture>& picture, std::int32_t left,
                               std::int32_t top, std::int32_t width, std::int32_t height, std::int32_t alpha,
                               std::int32_t maskColor) {
  constexpr std::int32_t kFocus = static_cast<std::int32_t>(0x8000000D);
  constexpr std::int32_t kCut = static_cast<std::int32_t>(0x80000005);
  constexpr std::int32_t kShadow = static_cast<std::int32_t>(0x80000010);
  auto paint = [&](const std::shared_ptr<host::StdPicture>& what) {
    PaintPicture(what, left, top, width, height, kStyleTransparent, true, maskColor, kFocus, kCut, kShadow, true,
                 false, 0, kWhite, 255);
  };
  if (alpha == 255) {
    paint(picture);
    return;
  }
  if (alpha == 0 || !picture) return;
  const bool isIcon = picture->Type() == StdPicture::kIcon;
  if (!isIcon && picture->Type() != StdPicture::kBitmap) return;

  // The work copy: an icon is flattened onto the mask colour (or white) and
  // read from there; a bitmap is read as it is.
  const std::int32_t mask = TranslateColor(maskColor);
  Canvas work;
  std::shared_ptr<host::StdPicture> source = picture;
  if (isIcon && mask != kNoColor)
    work.Create(GetImageWidth(picture), GetImageHeight(picture), mask, nullptr, picture, 0, 0);
  else
    work.CreateFromPicture(picture);
  if (work.Width() < 1 || work.Height() < 1 || work.pBitmap == 0) return;
  if (isIcon) source = work.Picture();

  PixelArray pixels;
  std::int32_t bitsPerPixel = 0;
  const bool read = ReadPictureBits(source, pixels, bitsPerPixel);
  // Only pixels inside both the area asked for and the source are blended.
  const std::int32_t columns = std::min(width, pixels.Width), lines = std::min(height, pixels.Height);
  if (columns > 0 && lines > 0) {
    const Ground ground(hDC(), left, top, columns, lines);
    for (std::int32_t x = 0; x < columns; ++x) {
      for (std::int32_t y = 0; y < lines; ++y) {
        const std::int32_t c = ToColor(pixels.At(x, y));
        if (c == mask) continue;
        const std::int32_t g = ground.Loaded() ? ground.At(x, y) : Point(left + x, top + y);
        pixels.At(x, y) = ToTriple(BlendColor(g, c, alpha));
      }
    }
  }
  const std::shared_ptr<host::StdPicture> blended = work.Picture();
  if (!blended) return;
  win::BITMAP copy;
  if (read && BitmapHeader(blended.get(), copy)) WritePictureBits(blended, pixels, copy.bmBitsPixel);
  paint(blended);
}

}  // namespace zarvel
