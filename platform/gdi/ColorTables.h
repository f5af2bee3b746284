// The colour tables a bitmap of each indexed depth uses by default: black
// and white for 1 bpp, the sixteen standard colours for 4 bpp, the halftone
// palette for 8 bpp. Device-dependent bits index into these, and so does
// what GetDIBits reports for those depths.
#pragma once

#include <array>
#include <span>

#include "platform/gdi/PixelFormat.h"

namespace win {

// The sixteen standard colours in their usual order: the eight dark ones,
// light grey, dark grey, then the eight bright ones.
const std::array<Pixel, 16>& StandardColors16();

// What a 4-bpp bitmap keeps of a colour: the nearest of the sixteen.
Pixel QuantizeStandard16(Pixel p);

// The default table of an indexed depth (1, 4, 8); empty for the others.
std::span<const Pixel> DefaultColorTable(int bitsPerPixel);

// The colour table the platform makes up for a device-independent image of
// an indexed depth that GetDIBits reports: black and white for 1 bpp; the
// sixteen VGA colours for 4 bpp, dark grey before light grey; for 8 bpp the
// twenty static colours at both ends around a 3-3-2 mix (entry i holds red
// (i & 7) << 5, green (i & 0x38) << 2, blue i & 0xC0). Empty for the others.
std::span<const Pixel> DibColorTable(int bitsPerPixel);

// Index of the table entry nearest to the colour (squared RGB distance, the
// first of equally near entries wins); 0 for an empty table.
int NearestInTable(std::span<const Pixel> table, Pixel p);

}  // namespace win
