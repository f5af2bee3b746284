// Canvas: painting pictures in their eleven styles, the drawing steps the
// styles are made of (plain, transparent, disabled, one-colour copies), the
// transparent copy over a mask colour, picture sizes, the surface as a
// picture, and tiling a picture or its shape over an area.
//
// Implementation notes
// - A picture's bitmap is borrowed into a temporary memory context to be
//   copied from. A bitmap can be selected into one context only, so when it
//   is already held elsewhere (another Canvas's surface) the copy is
//   skipped, as for any temporary that cannot be made.
// - The transparent copy builds temporaries A, the ground (a copy of the
//   destination), and B, the image; A takes B's pixels wherever they are not
//   the mask colour, and goes back to the destination. The platform's way
//   to that join is a third, one-bit temporary C set where the image has
//   the mask colour, then B AND NOT C, A AND C and A OR B: three passes
//   with depth conversions at every pixel, costlier by far than the copy
//   itself. With both temporaries true colour and the mask a plain colour
//   the join is made on their bits instead, to the same pixels; the mask
//   steps remain for anything else.
// - With Mode 1 the image is stretched into B at the destination's size, so
//   the ground under a stretched picture is the destination's own.
// - The disabled and one-colour looks of a bitmap draw it transparently
//   onto white first: the state drawing takes every non-white pixel as the
//   shape, so the mask colour and the white ground both drop out.
// - Tiles step from (Left, Top) while the tile's corner is not past the
//   area's right or bottom edge; the last tiles are cut to the area. Tiles
//   wholly outside the surface are not visited.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "drawing/Canvas.h"
#include "drawing/WorkContext.h"
#include "host/pictures/OlePicture.h"
#include "host/persistence/PropertyBag.h"
#include "host/pictures/StdPicture.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/UiDrawing.h"
#include "colour/ModColor.h"

namespace zarvel {
namespace {

using drawing::TrueColourWords;
using drawing::WorkContext;
using host::StdPicture;
using modColor::kNoColor;
using modColor::TranslateColor;

// Hundredths of a millimetre per pixel at 96 dots per inch.
constexpr double kHimetricPerPixel = 26.45833;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kDefaultFocus = static_cast<std::int32_t>(0x8000000D);
constexpr std::int32_t kDefaultCut = static_cast<std::int32_t>(0x80000005);

bool IsDrawable(const StdPicture* picture) {
  return picture && (picture->Type() == StdPicture::kBitmap || picture->Type() == StdPicture::kIcon);
}

win::SIZE BitmapSize(win::HBITMAP bitmap) {
  win::BITMAP header{};
  if (win::GetObject(bitmap, sizeof header, &header) == 0) return {};
  return win::SIZE{header.bmWidth, header.bmHeight};
}

std::int32_t IconPixels(std::int32_t himetric) {
  return static_cast<std::int32_t>(std::nearbyint(himetric / kHimetricPerPixel));  // ties to even
}

win::SIZE PictureSize(const StdPicture& picture) {
  if (picture.Type() == StdPicture::kBitmap) return BitmapSize(picture.Handle());
  if (picture.Type() == StdPicture::kIcon) return win::SIZE{IconPixels(picture.Width()), IconPixels(picture.Height())};
  return {};
}

win::BOOL DrawState(win::HDC hDC, win::HBRUSH brush, win::HANDLE image, int x, int y, int cx, int cy, win::UINT flags) {
  return win::DrawStateA(hDC, brush, nullptr, static_cast<win::LPARAM>(image), 0, x, y, cx, cy, flags);
}

// Each word of `above` that is not `transparent` replaces the word of
// `below` at its place. Four words go at a time as a select on a compare
// where the processor has 128-bit registers: no branch per pixel.
void LayOpaqueWords(std::uint32_t* below, const std::uint32_t* above, std::size_t n, std::uint32_t transparent) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i clear = _mm_set1_epi32(static_cast<int>(transparent));
  for (; i + 4 <= n; i += 4) {
    const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
    const __m128i ground = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + i));
    const __m128i seeThrough = _mm_cmpeq_epi32(top, clear);
    const __m128i joined = _mm_or_si128(_mm_and_si128(seeThrough, ground), _mm_andnot_si128(seeThrough, top));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(below + i), joined);
  }
#endif
  for (; i < n; ++i) {
    if (above[i] != transparent) below[i] = above[i];
  }
}

// The ground where the image has the mask colour, the image elsewhere,
// worked out on the two true-colour temporaries' bits: the same pixels the
// one-bit mask and the AND and OR copies give, without three passes of
// depth conversions. False, with nothing changed, when the bits cannot be
// taken so (the mask steps are then made instead).
bool JoinOverMaskColour(win::HBITMAP ground, win::HBITMAP image, win::COLORREF mask) {
  if (mask > 0xFFFFFF) return false;  // not a plain colour: the platform decides what it matches
  // Both are made at the same size, so the same count of words is the same shape.
  std::vector<std::uint32_t> below = TrueColourWords(ground);
  const std::vector<std::uint32_t> above = TrueColourWords(image);
  if (below.empty() || above.size() != below.size()) return false;
  const std::uint32_t transparent = drawing::ColorToWord(mask);
  LayOpaqueWords(below.data(), above.data(), below.size(), transparent);
  return win::SetBitmapBits(ground, static_cast<win::DWORD>(below.size() * 4), below.data()) != 0;
}

// The same join made by the platform's copies: a one-bit mask C, set where
// the image has the mask colour, then B AND NOT C blackens the image's
// transparent pixels, A AND C blackens the ground under the opaque ones,
// and A OR B joins them.
void JoinThroughMask(WorkContext& ground, WorkContext& image, int width, int height, win::COLORREF mask) {
  constexpr win::DWORD kAndNotSource = 0x00220326;  // D & ~S
  WorkContext shape;
  if (!shape.Make(width, height, true)) return;
  win::SetBkColor(image.hDC(), mask);
  win::SetTextColor(image.hDC(), win::RGB(255, 255, 255));
  win::BitBlt(shape.hDC(), 0, 0, width, height, image.hDC(), 0, 0, win::SRCCOPY);
  // Set mask bits arrive as white (the background) and clear ones as black.
  win::SetTextColor(image.hDC(), win::RGB(0, 0, 0));
  win::SetBkColor(image.hDC(), win::RGB(255, 255, 255));
  win::BitBlt(image.hDC(), 0, 0, width, height, shape.hDC(), 0, 0, kAndNotSource);  // transparent pixels black
  win::BitBlt(ground.hDC(), 0, 0, width, height, shape.hDC(), 0, 0, win::SRCAND);   // ground where transparent
  win::BitBlt(ground.hDC(), 0, 0, width, height, image.hDC(), 0, 0, win::SRCPAINT);
}

// Calls tile(x, y, w, h) for each tile of pw x ph over the area, the last
// ones cut to it, skipping those that are empty or off the surface.
template <class Tile>
void ForEachTile(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, win::SIZE tileSize,
                 win::SIZE surface, Tile tile) {
  const std::int64_t pw = tileSize.cx, ph = tileSize.cy;
  if (pw < 1 || ph < 1) return;
  const std::int64_t right = std::int64_t{left} + width, bottom = std::int64_t{top} + height;
  // The first tile that reaches into the surface, in whole steps.
  auto first = [](std::int64_t start, std::int64_t step) { return start >= 0 ? start : start + (-start / step) * step; };
  for (std::int64_t x = first(left, pw); x <= right && x < surface.cx; x += pw) {
    for (std::int64_t y = first(top, ph); y <= bottom && y < surface.cy; y += ph) {
      const auto w = static_cast<std::int32_t>(std::min(pw, right - x));
      const auto h = static_cast<std::int32_t>(std::min(ph, bottom - y));
      if (w > 0 && h > 0) tile(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), w, h);
    }
  }
}

}  // namespace

void Canvas::PaintPicture(const std::shared_ptr<host::StdPicture>& picture, std::int32_t left, std::int32_t top,
                          std::int32_t width, std::int32_t height, std::int32_t style, bool enabled,
                          std::int32_t maskColor, std::int32_t focusColor, std::int32_t cutColor,
                          std::int32_t monoDitherColor, bool useMaskColor, bool selected, std::int32_t mode,
                          std::int32_t blendColor, std::int32_t blendLevel) {
  if (!IsDrawable(picture.get())) return;
  const StdPicture& pic = *picture;
  maskColor = TranslateColor(maskColor);
  if (maskColor == kNoColor) useMaskColor = false;
  if (width < 1 || height < 1) {
    const win::SIZE own = PictureSize(pic);
    if (width < 1) width = own.cx;
    if (height < 1) height = own.cy;
  }
  if (width < 1 || height < 1) return;  // a picture with nothing to draw
  const win::HDC target = hDC();

  if (!enabled || style == kStyleDisabled) {
    DrawDisabledPicture(target, pic, left, top, width, height, maskColor, mode);
    return;
  }
  if (selected) style = kStyleSelected;
  const bool isBitmap = pic.Type() == StdPicture::kBitmap;
  if (style == kStyleTransparent && (!isBitmap || !useMaskColor)) style = kStylePlain;

  // The recoloured styles work on a copy painted plainly over the mask colour.
  std::unique_ptr<Canvas> work;
  if (style != kStylePlain && style != kStyleTransparent && style != kStyleMono && style != kStyleMonoDisabled) {
    work = std::make_unique<Canvas>();
    const bool made = style == kStyleRaised ? work->Create(width + 2, height + 2, maskColor, nullptr, picture, 2, 2)
                                            : work->Create(width, height, maskColor, nullptr, picture, 0, 0);
    if (!made) return;
  }

  switch (style) {
    case kStylePlain: DrawPictureDirect(target, pic, left, top, width, height, mode); break;
    case kStyleTransparent: DrawPictureTransparent(target, pic, left, top, width, height, maskColor, mode); break;
    case kStyleSelected: TintSurface(*work, maskColor, focusColor, 128); break;
    case kStyleCut: TintSurface(*work, maskColor, cutColor, 128); break;
    case kStyleMono:
      DrawMonoPicture(target, pic, left, top, width, height, monoDitherColor, maskColor, mode);
      break;
    case kStyleDithered: RecolourSurface(*work, maskColor, monoDitherColor, false, false); break;
    case kStyleMonoDisabled:
      DrawMonoPicture(target, pic, left, top, width, height, modColor::LightenColor(monoDitherColor), maskColor,
                      mode);
      break;
    case kStyleLightened: RecolourSurface(*work, maskColor, kNoColor, true, false); break;
    case kStyleTinted: TintSurface(*work, maskColor, blendColor, blendLevel); break;
    case kStyleRaised: {
      // The silhouette fills the copy's picture at (2, 2); the picture
      // itself goes over it at (0, 0), and the whole is placed 2 up and left.
      RecolourSurface(*work, maskColor, modColor::LightenColor(monoDitherColor), true, true);
      if (isBitmap && useMaskColor)
        DrawPictureTransparent(work->hDC(), pic, 0, 0, width, height, maskColor, mode);
      else
        DrawPictureDirect(work->hDC(), pic, 0, 0, width, height, mode);
      left -= 2;
      top -= 2;
      break;
    }
    default: break;  // unknown styles: the plain copy below
  }

  if (!work) return;
  if (useMaskColor)
    TransparentCopy(target, work->hDC(), left, top, work->Width(), work->Height(), maskColor, mode);
  else
    work->BitBlt(target, left, top, work->Width(), work->Height());
}

void Canvas::DrawPictureDirect(win::HDC hDC, const host::StdPicture& picture, std::int32_t left, std::int32_t top,
                               std::int32_t width, std::int32_t height, std::int32_t mode) {
  if (picture.Type() == StdPicture::kIcon) {
    DrawState(hDC, 0, picture.Handle(), left, top, width, height, win::DST_ICON | win::DSS_NORMAL);
    return;
  }
  if (picture.Type() != StdPicture::kBitmap) return;
  WorkContext source;
  if (!source.Borrow(picture.Handle())) return;
  if (mode == 1) {
    const win::SIZE full = BitmapSize(picture.Handle());
    win::StretchBlt(hDC, left, top, width, height, source.hDC(), 0, 0, full.cx, full.cy, win::SRCCOPY);
  } else {
    win::BitBlt(hDC, left, top, width, height, source.hDC(), 0, 0, win::SRCCOPY);
  }
}

void Canvas::DrawPictureTransparent(win::HDC hDC, const host::StdPicture& picture, std::int32_t left,
                                    std::int32_t top, std::int32_t width, std::int32_t height,
                                    std::int32_t maskColor, std::int32_t mode) {
  if (picture.Type() == StdPicture::kIcon) {
    DrawState(hDC, 0, picture.Handle(), left, top, 0, 0, win::DST_ICON | win::DSS_NORMAL);  // its own size
    return;
  }
  if (picture.Type() != StdPicture::kBitmap) return;
  WorkContext source;
  if (source.Borrow(picture.Handle()))
    TransparentCopy(hDC, source.hDC(), left, top, width, height, maskColor, mode);
}

void Canvas::TransparentCopy(win::HDC hDest, win::HDC hSrc, std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height, std::int32_t maskColor, std::int32_t mode) {
  // Mode 1 reads all of the source's bitmap, whatever size it is.
  win::SIZE source{width, height};
  if (mode == 1) source = BitmapSize(win::GetCurrentObject(hSrc, win::OBJ_BITMAP));
  if (width < 1 || height < 1 || source.cx < 1 || source.cy < 1) return;
  const win::COLORREF mask = static_cast<win::COLORREF>(TranslateColor(maskColor));

  WorkContext ground, image;
  if (!ground.Make(width, height) || !image.Make(width, height)) return;
  win::BitBlt(ground.hDC(), 0, 0, width, height, hDest, left, top, win::SRCCOPY);
  if (mode == 1)
    win::StretchBlt(image.hDC(), 0, 0, width, height, hSrc, 0, 0, source.cx, source.cy, win::SRCCOPY);
  else
    win::BitBlt(image.hDC(), 0, 0, width, height, hSrc, 0, 0, win::SRCCOPY);
  if (!JoinOverMaskColour(ground.Bitmap(), image.Bitmap(), mask)) JoinThroughMask(ground, image, width, height, mask);
  win::BitBlt(hDest, left, top, width, height, ground.hDC(), 0, 0, win::SRCCOPY);
}

void Canvas::DrawDisabledPicture(win::HDC hDC, const host::StdPicture& picture, std::int32_t left, std::int32_t top,
                                 std::int32_t width, std::int32_t height, std::int32_t maskColor,
                                 std::int32_t mode) {
  if (picture.Type() == StdPicture::kIcon) {
    DrawState(hDC, 0, picture.Handle(), left, top, 0, 0, win::DST_ICON | win::DSS_DISABLED);
    return;
  }
  if (picture.Type() != StdPicture::kBitmap || width < 1 || height < 1) return;
  WorkContext white;
  if (!white.Make(width, height)) return;
  win::PatBlt(white.hDC(), 0, 0, width, height, win::WHITENESS);
  DrawPictureTransparent(white.hDC(), picture, 0, 0, width, height, maskColor, mode);
  DrawState(hDC, 0, white.Deselect(), left, top, width, height, win::DST_BITMAP | win::DSS_DISABLED);
}

void Canvas::DrawMonoPicture(win::HDC hDC, const host::StdPicture& picture, std::int32_t left, std::int32_t top,
                             std::int32_t width, std::int32_t height, std::int32_t color, std::int32_t maskColor,
                             std::int32_t mode) {
  if (!IsDrawable(&picture)) return;
  win::HBRUSH brush = pDC.CreateSolidBrush(static_cast<win::COLORREF>(TranslateColor(color)));
  if (brush == 0) return;
  if (picture.Type() == StdPicture::kIcon) {
    DrawState(hDC, brush, picture.Handle(), left, top, width, height, win::DST_ICON | win::DSS_MONO);
  } else if (width > 0 && height > 0) {
    WorkContext white;
    if (white.Make(width, height)) {
      win::PatBlt(white.hDC(), 0, 0, width, height, win::WHITENESS);
      DrawPictureTransparent(white.hDC(), picture, 0, 0, width, height, maskColor, mode);
      DrawState(hDC, brush, white.Deselect(), left, top, width, height, win::DST_BITMAP | win::DSS_MONO);
    }
  }
  pDC.DeleteBrush(brush);
}

std::int32_t Canvas::GetImageWidth(const std::shared_ptr<host::StdPicture>& picture) {
  return IsDrawable(picture.get()) ? PictureSize(*picture).cx : 0;
}

std::int32_t Canvas::GetImageHeight(const std::shared_ptr<host::StdPicture>& picture) {
  return IsDrawable(picture.get()) ? PictureSize(*picture).cy : 0;
}

std::shared_ptr<host::StdPicture> Canvas::Picture() const {
  if (pBitmap == 0) return nullptr;
  // A picture that only borrows the surface; a property bag keeps its own
  // copy of what is written to it, and that copy is what comes back.
  win::PICTDESC description;
  description.picType = win::PICTYPE_BITMAP;
  description.bmp = {pBitmap, 0};
  std::shared_ptr<StdPicture> borrowed;
  if (win::OleCreatePictureIndirect(&description, win::IID_IDispatch, win::FALSE, &borrowed) != win::S_OK ||
      !borrowed)
    return nullptr;
  host::PropertyBag bag;
  bag.WriteProperty("Picture", host::Variant(borrowed));
  const host::Variant copy = bag.ReadProperty("Picture");
  return copy.IsObject() ? std::dynamic_pointer_cast<StdPicture>(copy.Object()) : nullptr;
}

bool Canvas::CreateFromPicture(const std::shared_ptr<host::StdPicture>& picture) {
  return Create(GetImageWidth(picture), GetImageHeight(picture), kWhite, nullptr, picture, 0, 0);
}

void Canvas::DrawMask(const std::shared_ptr<host::StdPicture>& picture, std::int32_t left, std::int32_t top,
                      std::int32_t width, std::int32_t height, std::int32_t maskColor, std::int32_t imageMaskColor) {
  ResolveSize(width, height);
  if (!IsDrawable(picture.get())) return;
  const win::SIZE tile = PictureSize(*picture);
  const bool isIcon = picture->Type() == StdPicture::kIcon;
  win::HBRUSH brush = isIcon ? pDC.CreateSolidBrush(static_cast<win::COLORREF>(TranslateColor(maskColor))) : 0;
  ForEachTile(left, top, width, height, tile, win::SIZE{pWidth, pHeight},
              [&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
                if (isIcon)
                  DrawState(hDC(), brush, picture->Handle(), x, y, w, h, win::DST_ICON | win::DSS_MONO);
                else
                  PaintPicture(picture, x, y, w, h, kStyleMono, true, imageMaskColor, kDefaultFocus, kDefaultCut,
                               maskColor, true, false, 0, kWhite, 255);
              });
  if (brush != 0) pDC.DeleteBrush(brush);
}

void Canvas::TileImage(const std::shared_ptr<host::StdPicture>& picture, std::int32_t left, std::int32_t top,
                       std::int32_t width, std::int32_t height, std::int32_t maskColor, std::int32_t alpha) {
  ResolveSize(width, height);
  if (!IsDrawable(picture.get())) return;
  const win::SIZE tile = PictureSize(*picture);
  const win::SIZE surface{pWidth, pHeight};
  auto blend = [&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    AlphaBlendPicture(picture, x, y, w, h, alpha, maskColor);
  };
  if (picture->Type() == StdPicture::kIcon) {
    if (alpha != 255) {
      ForEachTile(left, top, width, height, tile, surface, blend);
      return;
    }
    ForEachTile(left, top, width, height, tile, surface,
                [&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
                  DrawState(hDC(), 0, picture->Handle(), x, y, w, h, win::DST_ICON | win::DSS_NORMAL);
                });
    return;
  }
  // Blended tiles read the bitmap themselves, and must find it free.
  if (alpha != 255) {
    ForEachTile(left, top, width, height, tile, surface, blend);
    return;
  }
  WorkContext source;
  if (!source.Borrow(picture->Handle())) return;
  const std::int32_t mask = TranslateColor(maskColor);
  ForEachTile(left, top, width, height, tile, surface,
              [&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
                if (mask == kNoColor)
                  win::BitBlt(hDC(), x, y, w, h, source.hDC(), 0, 0, win::SRCCOPY);
                else
                  TransparentCopy(hDC(), source.hDC(), x, y, w, h, mask, 0);
              });
}

}  // namespace zarvel
