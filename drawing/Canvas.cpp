// Canvas: construction, the surface's life cycle (Create, Resize,
// ReleaseObjects) and the state properties that live in the DC.
#include "drawing/Canvas.h"

#include "platform/gdi/Gdi.h"
#include "platform/system/Version.h"
#include "colour/ModColor.h"

namespace zarvel {
namespace {

// Object tracking is a diagnostic aid: on only in a diagnostic build.
constexpr bool IsDiagnosticBuild() {
#ifdef ZARVEL_DIAGNOSTIC_BUILD
  return true;
#else
  return false;
#endif
}

bool ReadVersion(win::OSVERSIONINFOA& info) {
  info = {};
  info.dwOSVersionInfoSize = sizeof info;
  return win::GetVersionExA(&info) != 0;
}

bool IsWindows95() {
  win::OSVERSIONINFOA info;
  return ReadVersion(info) && info.dwPlatformId == 1 && info.dwMajorVersion == 4 && info.dwMinorVersion == 0;
}

bool IsWindowsNT4() {
  win::OSVERSIONINFOA info;
  return ReadVersion(info) && info.dwPlatformId == 2 && info.dwMajorVersion == 4;
}

constexpr std::uint32_t kDitherRows = 0xAAAA5555;  // 55 55 AA AA in memory: rows 0101... and 1010...
constexpr std::int32_t kButtonText = static_cast<std::int32_t>(0x80000012);

}  // namespace

Canvas::Canvas() : iIsOldWindows(IsWindowsNT4() || IsWindows95()) { pDC.SetTrackObjects(IsDiagnosticBuild()); }

Canvas::~Canvas() {
  try {
    ReleaseObjects();
  } catch (...) {  // end of life: the DC's own errors are ignored
  }
}

// Properties.

std::int32_t Canvas::BackgroundMode() const { return pDC.BackMode(); }
void Canvas::SetBackgroundMode(std::int32_t mode) { pDC.SetBackMode(mode); }
std::int32_t Canvas::DrawMode() const { return pDC.ROP2(); }
void Canvas::SetDrawMode(std::int32_t mode) { pDC.SetROP2(mode); }
std::int32_t Canvas::ForeColor() const { return static_cast<std::int32_t>(pDC.TextColor()); }

void Canvas::SetForeColor(std::int32_t color) {
  pDC.SetTextColor(static_cast<win::COLORREF>(modColor::TranslateColor(color)));
}

// Life cycle.

bool Canvas::Create(std::int32_t width, std::int32_t height, std::int32_t backColor,
                    const std::shared_ptr<host::StdFont>& font,
                    const std::shared_ptr<host::StdPicture>& picture, std::int32_t pictureLeft,
                    std::int32_t pictureTop) {
  ReleaseObjects();
  if (width < 1 || height < 1) return false;
  if (pDC.CreateFromScreenDC() == 0) {
    ReleaseObjects();
    return false;
  }
  pBitmap = pDC.CreateCompatibleBitmapFromScreen(width, height);
  if (pBitmap == 0) {
    ReleaseObjects();
    return false;
  }
  pDC.SelectBitmap(pBitmap);
  pWidth = width;
  pHeight = height;
  pBackColor = backColor;

  SetBackgroundMode(win::TRANSPARENT);
  SetForeColor(kButtonText);  // translated now, not when drawing
  if (backColor != modColor::kNoColor) DrawBox(0, 0, width, height, -1, backColor, 1, 0, 0);

  // A picture given is painted plainly at its own size.
  if (picture)
    PaintPicture(picture, pictureLeft, pictureTop, -1, -1, kStylePlain, true, 0xFF00FF,
                 static_cast<std::int32_t>(0x8000000D), static_cast<std::int32_t>(0x80000005),
                 static_cast<std::int32_t>(0x80000010), true, false, 0, 0xFFFFFF, 255);

  if (font) CreateFont(font, "", 0, false, false, false, false);

  // The dither brush: a one-pixel checkerboard, 16 x 8 at one bit per pixel.
  iPattern.fill(kDitherRows);
  win::BITMAP bits{};
  bits.bmType = 0;
  bits.bmWidth = 16;
  bits.bmHeight = 8;
  bits.bmWidthBytes = 2;
  bits.bmPlanes = 1;
  bits.bmBitsPixel = 1;
  bits.bmBits = iPattern.data();
  win::HBITMAP pattern = pDC.CreateBitmapIndirect(bits);
  if (pattern != 0) {
    iBrush = pDC.CreatePatternBrush(pattern);
    pDC.DeleteBitmap(pattern);  // the brush keeps its own copy
  }
  return true;
}

void Canvas::Resize(std::int32_t width, std::int32_t height, bool clear) {
  ResolveSize(width, height);
  win::HBITMAP bitmap = pDC.CreateCompatibleBitmapFromScreen(width, height);
  // The new bitmap goes in before the old one is deleted. A bitmap that
  // could not be made is not selected: the wrapper would then take "no
  // bitmap" for its selection and fail when it is destroyed; deleting the
  // old one puts the context's own bitmap back instead.
  if (bitmap != 0) pDC.SelectBitmap(bitmap);
  if (pBitmap != 0) pDC.DeleteBitmap(pBitmap);
  pBitmap = bitmap;
  pWidth = width;
  pHeight = height;
  if (clear) DrawBox(0, 0, -1, -1, -1, pBackColor, 1, 0, 0);
}

void Canvas::ReleaseObjects() {
  if (iBrush != 0) pDC.DeleteBrush(iBrush);
  if (pBitmap != 0) pDC.DeleteBitmap(pBitmap);
  if (iFont != 0) pDC.DeleteFont(iFont);
  pDC.Destroy();
}

void Canvas::ResolveSize(std::int32_t& width, std::int32_t& height) const {
  if (width < 0) width = pWidth;
  if (height < 0) height = pHeight;
}

std::int32_t Canvas::GetHatchStyle(std::int32_t fillStyle) {
  // FillStyle 2..7: horizontal, vertical, upward diagonal, downward
  // diagonal, cross, diagonal cross.
  return fillStyle >= 2 && fillStyle <= 7 ? fillStyle - 2 : win::HS_HORIZONTAL;
}

}  // namespace zarvel
