// The intrinsic image.
#include "host/controls/Image.h"

#include "platform/gdi/Gdi.h"

namespace host::controls {

using namespace win;

Image::Image() : IntrinsicControl("Image") { SetCanGetFocus(false); }

void Image::SetPicture(std::shared_ptr<StdPicture> picture) { SetProperty("Picture", PropertyTable::To(picture)); }

void Image::SetStretch(bool stretch) { SetProperty("Stretch", stretch); }

void Image::SetBorderStyle(int16_t style) { SetProperty("BorderStyle", style); }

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

std::span<const PropertyRow> Image::OwnProperties() const {
  using K = PropertyKind;
  static constexpr PropertyRow kRows[] = {
      Field<&Image::picture_>("Picture", K::Picture).Then<&Image::FitToPicture>(),
      Field<&Image::stretch_>("Stretch", K::Bool).Then<&Image::FitToPicture>(),
      Field<&Image::borderStyle_>("BorderStyle", K::Long).Range(0, 1),
  };
  return kRows;
}

}  // namespace host::controls
