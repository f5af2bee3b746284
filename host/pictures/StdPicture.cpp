// The standard picture object.
#include "host/pictures/StdPicture.h"

#include "host/values/RuntimeError.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icon.h"
#include "platform/user/Icons.h"

namespace host {

namespace {

// Creates, measures, draws, copies and frees a picture held as a platform handle, with type_
// choosing how that handle is treated. The pixel size is read through the handle table on each
// call, so a handle that has died measures 0 x 0 and Render gives up on it. Copy duplicates the
// bitmap or icon under a new handle and wraps it through the same factories, as a picture that
// owns it.
win::HandleTable& Table() { return win::HandleTable::Instance(); }

// A copy of a live picture that cannot get a handle must not pass for an
// empty picture.
[[noreturn]] void NoHandleForCopy() {
  throw RuntimeError(err::OutOfMemory, "StdPicture",
                     std::string(err::StandardDescription(err::OutOfMemory)) + ": no handle is left for the copy");
}

}  // namespace

StdPicture::StdPicture(int16_t type, win::HANDLE handle, win::HPALETTE palette, bool owns)
    : type_(type), handle_(handle), palette_(palette), owns_(owns) {}

StdPicture::~StdPicture() {
  // A borrowed handle belongs to someone else, and freeing it here would take it from under them.
  if (!owns_ || handle_ == 0) return;
  if (type_ == kBitmap) {
    win::DeleteObject(handle_);
  } else if (type_ == kIcon) {
    win::DestroyIcon(handle_);
  }
}

std::shared_ptr<StdPicture> StdPicture::FromBitmap(win::HBITMAP bitmap, win::HPALETTE palette, bool owns) {
  return std::make_shared<StdPicture>(kBitmap, bitmap, palette, owns);
}

std::shared_ptr<StdPicture> StdPicture::FromIcon(win::HICON icon, bool owns) {
  return std::make_shared<StdPicture>(kIcon, icon, 0, owns);
}

std::shared_ptr<StdPicture> StdPicture::FromMetafile(win::HANDLE metafile, bool owns) {
  return std::make_shared<StdPicture>(kMetafile, metafile, 0, owns);
}

std::shared_ptr<StdPicture> StdPicture::None() { return std::make_shared<StdPicture>(kNone, 0, 0, false); }

win::SIZE StdPicture::PixelSize() const {
  if (type_ == kBitmap) {
    if (auto bitmap = Table().Get<win::Bitmap>(handle_)) return win::SIZE{bitmap->Width(), bitmap->Height()};
  } else if (type_ == kIcon) {
    if (auto icon = Table().Get<win::Icon>(handle_)) return win::SIZE{icon->Width(), icon->Height()};
  }
  return win::SIZE{};
}

int32_t StdPicture::PixelsToHimetric(int32_t pixels) {
  // 2540 hundredths of a millimetre to the inch, 96 pixels to the inch.
  const int64_t scaled = int64_t{pixels} * 2540;
  // Half the divisor is added away from zero because integer division truncates, so negatives
  // round as positives do: 1 pixel gives 2588 / 96 = 26, and -1 gives -26.
  return static_cast<int32_t>(scaled >= 0 ? (scaled + 48) / 96 : (scaled - 48) / 96);
}

bool StdPicture::Render(win::HDC dc, int x, int y, int cx, int cy) const {
  const win::SIZE size = PixelSize();
  if (size.cx == 0 || size.cy == 0) return false;
  if (cx == 0) cx = size.cx;
  if (cy == 0) cy = size.cy;
  if (type_ == kIcon) return win::DrawIconEx(dc, x, y, handle_, cx, cy, 0, 0, win::DI_NORMAL) != 0;
  const win::HDC source = win::CreateCompatibleDC(dc);
  if (source == 0) return false;
  const win::HGDIOBJ old = win::SelectObject(source, handle_);
  bool drawn = false;
  if (old != 0) {
    drawn = win::StretchBlt(dc, x, y, cx, cy, source, 0, 0, size.cx, size.cy, win::SRCCOPY) != 0;
    // The DC's first object goes back in so that the picture's bitmap is no longer selected when
    // the DC is deleted.
    win::SelectObject(source, old);
  }
  win::DeleteDC(source);
  return drawn;
}

std::shared_ptr<StdPicture> StdPicture::Copy() const {
  if (type_ == kBitmap) {
    auto bitmap = Table().Get<win::Bitmap>(handle_);
    auto copy = bitmap ? win::CopyBitmapPixels(*bitmap, bitmap->Width(), bitmap->Height()) : nullptr;
    if (copy) {
      const win::HBITMAP handle = Table().Add(std::move(copy));
      if (handle == 0) NoHandleForCopy();
      // The palette handle is passed on, not duplicated; owning covers the new bitmap alone, as
      // the destructor never frees a palette.
      return FromBitmap(handle, palette_, true);
    }
  } else if (type_ == kIcon) {
    if (const win::HICON icon = win::CopyIcon(handle_)) return FromIcon(icon, true);
    // An icon still in the table means the copying itself failed; a dead handle falls through to
    // an empty picture.
    if (Table().Lookup<win::Icon>(handle_)) NoHandleForCopy();
  } else if (type_ == kMetafile) {
    // Nothing to draw, so nothing to copy: the copy is an empty metafile picture.
    return FromMetafile(0, false);
  }
  return None();
}

}  // namespace host
