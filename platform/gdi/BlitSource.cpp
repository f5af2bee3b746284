// The source side of a blit.
//
// Depth conversions, as the platform makes them:
// - colour to monochrome: a source pixel equal to the SOURCE context's
//   background colour becomes white (1), every other pixel black (0);
// - monochrome to colour: black (0) bits become the DESTINATION context's
//   text colour and white (1) bits its background colour.
#include "platform/gdi/BlitSource.h"

#include <algorithm>

namespace win {

bool BlitSource::Prepare(HDC src, const DeviceContext& dest, const Bitmap& destSurface) {
  const DeviceContext* dc = HandleTable::Instance().Lookup<DeviceContext>(src);
  if (!dc) return false;
  surface_ = dc->Surface();
  if (!surface_) return false;
  readable_ = surface_->Bounds();
  if (dc->deviceClip) readable_ = Intersection(readable_, *dc->deviceClip);  // a window reads only its own area
  offset_ = dc->LogicalToSurface();
  if (surface_->IsMonochrome() && !destSurface.IsMonochrome()) {
    conversion_ = Conversion::MonoToColor;
    zero_ = ToPixel(dest.state.textColor);
    one_ = ToPixel(dest.state.bkColor);
  } else if (!surface_->IsMonochrome() && destSurface.IsMonochrome()) {
    conversion_ = Conversion::ColorToMono;
    background_ = surface_->Quantize(ToPixel(dc->state.bkColor));
  }
  return true;
}

void BlitSource::Snapshot(RECT area) {
  area = Intersection(area, readable_);
  copyArea_ = area;
  copied_ = true;
  const int w = Width(area);
  copy_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(Height(area)), 0);
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* row = surface_->Row(y) + area.left;
    std::copy(row, row + w, copy_.begin() + static_cast<std::ptrdiff_t>(y - area.top) * w);
  }
}

Pixel BlitSource::Convert(Pixel s) const {
  switch (conversion_) {
    case Conversion::ColorToMono: return ColourToMono{background_}(s);
    case Conversion::MonoToColor: return MonoToColour{zero_, one_}(s);
    default: return s;
  }
}

void BlitSource::ConvertRow(const Pixel* in, int n, Pixel* out) const {
  for (int i = 0; i < n; ++i) out[i] = Convert(in[i]);
}

}  // namespace win
