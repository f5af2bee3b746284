// TextOut: one run at a start point, in the context's text colour, over its
// background colour in opaque mode, underlined and struck out as its font
// asks, clipped by the context.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/TextBidi.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/gdi/TextRun.h"

namespace win {

namespace {

BOOL Output(HDC h, int x, int y, const std::u32string& text) {
  DeviceContext* dc = HandleTable::Instance().Lookup<DeviceContext>(h);
  if (!dc) return FALSE;
  const text::ContextFont font = text::FontOf(*dc);
  if (text.empty()) return TRUE;
  RasterTarget target(*dc);
  // Right-to-left runs show turned; the line reads left to right.
  const text::BidiOrder bidi = text::ResolveBidi(text, false);
  const text::RunStyle style = text::StyleOf(*dc, font.logical);
  if (bidi.order.empty()) {
    text::DrawRun(target, font.face, text, x, y, style);
  } else {
    text::DrawRun(target, font.face, text::InDisplayOrder(text, bidi), x, y, style);
  }
  return TRUE;
}

}  // namespace

BOOL TextOutA(HDC dc, int x, int y, const char* text, int count) {
  if (count < 0 || (count > 0 && !text)) return FALSE;
  return Output(dc, x, y, text::FromCp1252(text, count));
}

BOOL TextOutW(HDC dc, int x, int y, const WCHAR* text, int count) {
  if (count < 0 || (count > 0 && !text)) return FALSE;
  return Output(dc, x, y, text::FromUtf16(text, count));
}

}  // namespace win
