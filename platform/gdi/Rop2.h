// The sixteen mix modes as data: each row is the mode's boolean expression
// of pen (P) and destination (D), applied bitwise to pixel values.
#pragma once

#include "platform/gdi/PixelFormat.h"

namespace win {

inline Pixel ApplyRop2(int mode, Pixel pen, Pixel dst) {
  switch (mode) {
    case 1: return 0;                     // R2_BLACK       0
    case 2: return ~(dst | pen);          // R2_NOTMERGEPEN DPon
    case 3: return dst & ~pen;            // R2_MASKNOTPEN  DPna
    case 4: return ~pen;                  // R2_NOTCOPYPEN  Pn
    case 5: return pen & ~dst;            // R2_MASKPENNOT  PDna
    case 6: return ~dst;                  // R2_NOT         Dn
    case 7: return dst ^ pen;             // R2_XORPEN      DPx
    case 8: return ~(dst & pen);          // R2_NOTMASKPEN  DPan
    case 9: return dst & pen;             // R2_MASKPEN     DPa
    case 10: return ~(dst ^ pen);         // R2_NOTXORPEN   DPxn
    case 11: return dst;                  // R2_NOP         D
    case 12: return dst | ~pen;           // R2_MERGENOTPEN DPno
    case 13: return pen;                  // R2_COPYPEN     P
    case 14: return pen | ~dst;           // R2_MERGEPENNOT PDno
    case 15: return dst | pen;            // R2_MERGEPEN    DPo
    case 16: return 0xFFFFFFFF;           // R2_WHITE       1
    default: return pen;
  }
}

// A mix mode with its pen fixed is, bit by bit, one of "0", "1", "D" and
// "not D": dst' = (dst & keep) ^ flip. Reduced once per call, the pixel
// loop no longer looks at the mode. Mode m's truth table is m - 1, whose bit
// (P << 1 | D) is the result; modes outside 1..16 copy the pen, as above.
struct Rop2Masks {
  Pixel keep = 0;
  Pixel flip = 0;
  Pixel Apply(Pixel dst) const { return (dst & keep) ^ flip; }
};

// True when the mode writes the pen as it is (modes outside 1..16 included).
constexpr bool Rop2Copies(int mode) { return mode == 13 || mode < 1 || mode > 16; }

// The same reduction with the pen left open, for pens that change from pixel
// to pixel (pattern brushes): each mask is its value for clear pen bits,
// with the bits that differ for set pen bits flipped in.
struct Rop2Mix {
  Pixel keepClear = 0, keepChange = 0;
  Pixel flipClear = 0, flipChange = 0;
  constexpr Rop2Masks For(Pixel pen) const {
    return Rop2Masks{keepClear ^ (pen & keepChange), flipClear ^ (pen & flipChange)};
  }
  Pixel Apply(Pixel pen, Pixel dst) const { return For(pen).Apply(dst); }
};

constexpr Rop2Mix MixOfRop2(int mode) {
  if (mode < 1 || mode > 16) mode = 13;
  const unsigned table = static_cast<unsigned>(mode - 1);
  auto all = [table](unsigned bit) { return ((table >> bit) & 1) ? ~Pixel{0} : Pixel{0}; };
  const Pixel p0d0 = all(0), p0d1 = all(1), p1d0 = all(2), p1d1 = all(3);
  const Pixel keepClear = p0d0 ^ p0d1, keepSet = p1d0 ^ p1d1;
  return Rop2Mix{keepClear, keepClear ^ keepSet, p0d0, p0d0 ^ p1d0};
}

constexpr Rop2Masks ReduceRop2(int mode, Pixel pen) { return MixOfRop2(mode).For(pen); }

}  // namespace win
