// The host's standard picture object: a bitmap or an icon handle with its
// kind and its size in hundredths of a millimetre (HIMETRIC). A picture
// that owns its handle deletes the bitmap or destroys the icon when it goes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/values/HostObject.h"
#include "platform/Types.h"

namespace host {

class StdPicture : public HostObject {
 public:
  // The picture kinds (`Type`).
  static constexpr int16_t kNone = 0;
  static constexpr int16_t kBitmap = 1;
  static constexpr int16_t kMetafile = 2;
  static constexpr int16_t kIcon = 3;

  // Use the factories: they say who owns the handle.
  StdPicture(int16_t type, win::HANDLE handle, win::HPALETTE palette, bool owns);
  ~StdPicture() override;
  StdPicture(const StdPicture&) = delete;
  StdPicture& operator=(const StdPicture&) = delete;

  static std::shared_ptr<StdPicture> FromBitmap(win::HBITMAP bitmap, win::HPALETTE palette = 0, bool owns = true);
  static std::shared_ptr<StdPicture> FromIcon(win::HICON icon, bool owns = true);
  // A metafile picture keeps its handle but has nothing to draw: its size is 0 x 0.
  static std::shared_ptr<StdPicture> FromMetafile(win::HANDLE metafile, bool owns = true);
  static std::shared_ptr<StdPicture> None();

  int16_t Type() const { return type_; }
  win::HANDLE Handle() const { return handle_; }
  win::HPALETTE hPal() const { return palette_; }
  void SethPal(win::HPALETTE palette) { palette_ = palette; }
  bool OwnsHandle() const { return owns_; }

  // Hundredths of a millimetre: pixels * 2540 / 96, rounded. 0 for a
  // picture with nothing to draw or whose handle no longer lives.
  int32_t Width() const { return PixelsToHimetric(PixelSize().cx); }
  int32_t Height() const { return PixelsToHimetric(PixelSize().cy); }
  // The size of the bitmap or icon in pixels (0 x 0 for the other kinds).
  win::SIZE PixelSize() const;

  static int32_t PixelsToHimetric(int32_t pixels);

  // Draws the picture with its top-left corner at (x, y), stretched to
  // cx x cy (0: its own size): a bitmap copied, an icon through its mask
  // or alpha. False when there is nothing to draw.
  bool Render(win::HDC dc, int x, int y, int cx = 0, int cy = 0) const;

  // An independent picture holding its own copy of the bitmap or icon.
  // Throws run-time error 7 when the platform has no handle left for it.
  std::shared_ptr<StdPicture> Copy() const;

  std::string TypeName() const override { return "StdPicture"; }
  // A property bag keeps a picture as a copy of its own.
  std::shared_ptr<HostObject> PersistentCopy() const override { return Copy(); }

 private:
  int16_t type_;
  win::HANDLE handle_;
  win::HPALETTE palette_;
  bool owns_;
};

}  // namespace host
