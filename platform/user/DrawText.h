// DrawText and DrawTextEx: formatted text in a rectangle (alignment, line
// breaks, word wrapping, tabs, access-key prefixes, ellipses, measuring).
// The constants and DRAWTEXTPARAMS are in platform/gdi/Text.h.
#pragma once

#include "platform/gdi/Text.h"

namespace win {

// Returns the height of the text (with DT_VCENTER or DT_BOTTOM, the offset
// from the rectangle's top to the bottom of the text; measuring with
// DT_BOTTOM, 1), 0 on failure and for a count of 0, which leaves the
// rectangle alone. A count of -1 stops at the first NUL. With
// DT_MODIFYSTRING and an end or path ellipsis, a one-line text that had to
// be shortened is written back as shown, so the text must then be a
// writable buffer with room for four more characters.
int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format);
int DrawTextW(HDC dc, const WCHAR* text, int count, RECT* rect, UINT format);
int DrawTextExA(HDC dc, const char* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params);
int DrawTextExW(HDC dc, const WCHAR* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params);

namespace text {
// DrawTextExW through the general layout whatever the text, never the
// one-line shortcut for plain text: the reference that shortcut must match
// pixel for pixel.
int DrawTextExWGeneral(HDC dc, const WCHAR* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params);
}  // namespace text

}  // namespace win
