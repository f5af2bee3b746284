// The intrinsic image.
#include "host/controls/Image.h"

#include "host/values/RuntimeError.h"
#include "host/controls/BagValues.h"
#include "platform/gdi/Gdi.h"

namespace host::controls {

using namespace win;

Image::Image() : IntrinsicControl("Image") { SetCanGetFocus(false); }

void Image::SetPicture(std::shared_ptr<StdPicture> picture) {
  picture_ = std::move(picture);
  FitToPicture();
  Changed("Picture");
}

void Image::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  FitToPicture();
  Changed("Stretch");
}

void Image::SetBorderStyle(int16_t style) {
  if (style != 0 && style != 1) Raise(err::InvalidPropertyValue, "Image");
  Store(borderStyle_, style, "BorderStyle");
}

void Image::FitToPicture() {
  if (stretch_ || !picture_ || hWnd() == 0) return;
  const SIZE size = picture_->PixelSize();
  if (size.cx > 0 && size.cy > 0) Move(Left(), Top(), size.cx + 2 * borderStyle_, size.cy + 2 * borderStyle_);
}

void Image::Draw(HDC dc) {
  const int w = ScaleWidth(), h = ScaleHeight();
  PaintBeneath(dc);  // an image has no background of its own
  const int inset = borderStyle_;
  if (picture_) {
    if (stretch_) picture_->Render(dc, inset, inset, w - 2 * inset, h - 2 * inset);
    else picture_->Render(dc, inset, inset);
  }
  if (borderStyle_ == 1) {
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, 0, 0, w, h);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
  }
}

void Image::OnReadProperties(PropertyBag& bag) {
  picture_ = ReadPicture(bag, "Picture");
  stretch_ = ReadBool(bag, "Stretch", false);
  borderStyle_ = static_cast<int16_t>(ReadRange(bag, "BorderStyle", 0, 0, 1));
  ReadCommon(bag);
}

void Image::OnWriteProperties(PropertyBag& bag) {
  WritePicture(bag, "Picture", picture_);
  WriteBool(bag, "Stretch", stretch_, false);
  WriteLong(bag, "BorderStyle", borderStyle_, 0);
  WriteCommon(bag);
}

}  // namespace host::controls
