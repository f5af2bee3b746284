// Pattern brushes' pixels: a tile repeated over rectangles of a target from
// a phase fixed to the surface.
//
// Implementation notes:
// - Surface pixel (sx, sy) takes tile pixel (TileIndex(sx - phase.x, w),
//   TileIndex(sy - phase.y, h)) through the target's mix mode.
// - Copying, a row repeats every tile width and a box every tile height, so
//   only one run of a row is taken from the tile: the rest of the row is
//   that run copied on, doubling (each copy a whole number of periods long,
//   so it stays in phase), and a row a tile height below another is that
//   row again. A one-pixel column steps the surface by its width.
// - A tile may hold several periods side by side in each row: a run of all
//   but one of them then starts at any column of the first without
//   wrapping, and a tile in the surface's own form is copied byte for byte.
// - Mixing reads every destination pixel: the mode is reduced to masks
//   once, and each pixel goes through them with its own pattern value.
#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/RasterTarget.h"

namespace win {

// A tile as TileFiller reads it: each row of `pixels` holds one period of
// `width` pixels or several side by side.
struct Tile {
  const Bitmap* pixels = nullptr;  // alive for the call
  int width = 0;                   // the period along a row
  bool stored = false;             // the pixels are already as the surface keeps them
};

class TileFiller {
 public:
  // `tile` holds at least one pixel; `phase` is in surface coordinates.
  TileFiller(RasterTarget& target, const Tile& tile, POINT phase) : target_(target), tile_(tile), phase_(phase) {}

  // Writes the rectangle [x0, x1) x [y0, y1) (logical; the target clips).
  void Fill(int x0, int y0, int x1, int y1);

 private:
  // One clip rectangle's part (surface coordinates, inside the surface);
  // pen(v) is what the surface keeps of a tile value.
  template <class Pen>
  void CopyBox(RECT box, Pen pen);
  template <class Store>
  void MixBox(Store store, const RECT& box);
  // CopyBox's two ways, given the tile pixel (column, tileRow) that lands
  // on the box's top left corner.
  template <class Pen>
  void CopyRows(RECT box, int column, int tileRow, Pen pen);
  template <class Pen>
  void CopyColumn(RECT box, int column, int tileRow, Pen pen);

  RasterTarget& target_;
  Tile tile_;
  POINT phase_;
};

}  // namespace win
