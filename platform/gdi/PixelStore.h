// How a surface stores a value, as function objects for pixel loops written
// once and instantiated per depth (store(value) -> the word kept): true
// colour only drops the unused top byte, monochrome keeps black or white,
// every other depth goes through Bitmap::Quantize.
#pragma once

#include "platform/gdi/Bitmap.h"

namespace win {

struct TrueColourStore {
  Pixel operator()(Pixel v) const { return v & kPixelMask; }
};

struct MonoStore {
  Pixel operator()(Pixel v) const { return QuantizeMono(v & kPixelMask); }
};

struct QuantizedStore {
  const Bitmap* bitmap;
  Pixel operator()(Pixel v) const { return bitmap->Quantize(v); }
};

// visit(store) with the store for the surface's depth.
template <class Visit>
void VisitStore(const Bitmap& surface, Visit visit) {
  if (surface.KeepsEveryColour()) {
    visit(TrueColourStore{});
  } else if (surface.IsMonochrome()) {
    visit(MonoStore{});
  } else {
    visit(QuantizedStore{&surface});
  }
}

}  // namespace win
