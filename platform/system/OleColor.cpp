// Translating OLE colours.
#include "platform/system/OleColor.h"

#include "platform/HandleTable.h"
#include "platform/gdi/Palette.h"
#include "platform/system/SystemColorTable.h"

namespace win {

HRESULT OleTranslateColor(OLE_COLOR colour, HPALETTE palette, COLORREF* out) {
  COLORREF result = 0;
  const DWORD low = colour & 0x00FFFFFF;
  switch (colour >> 24) {
    case 0x00:  // a colour; palette-relative once a palette is given
      result = palette != 0 ? (0x02000000u | low) : low;
      break;
    case 0x80:  // a system colour: the index is all of the low 24 bits
      if (low > 0xFF || !IsSysColorIndex(static_cast<int>(low))) return E_INVALIDARG;
      result = GetSysColor(static_cast<int>(low));
      break;
    case 0x01: {  // a palette index: the low word, checked against the palette when there is one
      if ((low >> 16) != 0) return E_INVALIDARG;
      if (palette != 0) {
        auto pal = HandleTable::Instance().Get<Palette>(palette);
        if (!pal || (low & 0xFFFF) >= pal->entries.size()) return E_INVALIDARG;
      }
      result = colour;
      break;
    }
    case 0x02:  // palette-relative stays as it is
      result = colour;
      break;
    default: return E_INVALIDARG;
  }
  if (out) *out = result;
  return S_OK;
}

}  // namespace win
