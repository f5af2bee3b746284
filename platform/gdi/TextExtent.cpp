// Measuring text: extents, the text metrics and the face name.
#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/FontResolver.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/gdi/TextRun.h"

namespace win {

namespace {

// The font a context draws with; nothing for a bad context.
std::optional<text::ContextFont> FontOfDC(HDC h) {
  DeviceContext* dc = HandleTable::Instance().Lookup<DeviceContext>(h);
  if (!dc) return std::nullopt;
  return text::FontOf(*dc);
}

BOOL Extent(HDC dc, std::u32string_view text, SIZE* out) {
  const auto font = FontOfDC(dc);
  if (!font || !out) return FALSE;
  const long long w = text::RunWidth(font->face, text);
  out->cx = static_cast<LONG>(std::min<long long>(w, 0x7FFFFFFF));
  out->cy = font->face.Metrics().height;
  return TRUE;
}

}  // namespace

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int count, SIZE* out) {
  if (count < 0 || (count > 0 && !text)) return FALSE;
  return Extent(dc, text::FromCp1252(text, count), out);
}

BOOL GetTextExtentPoint32W(HDC dc, const WCHAR* text, int count, SIZE* out) {
  if (count < 0 || (count > 0 && !text)) return FALSE;
  return Extent(dc, text::Utf16Text(text, count).View(), out);
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* out) {
  const auto font = FontOfDC(dc);
  if (!font || !out) return FALSE;
  const LOGFONTA& lf = font->logical;
  const text::FaceMetrics& m = font->face.Metrics();
  TEXTMETRICA tm;
  tm.tmHeight = m.height;
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmInternalLeading = m.internalLeading;
  tm.tmExternalLeading = m.externalLeading;
  tm.tmAveCharWidth = m.aveCharWidth;
  tm.tmMaxCharWidth = m.maxCharWidth;
  tm.tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<LONG>(lf.lfWeight, 1, 1000);
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  const bool symbol = m.family == FF_DECORATIVE;
  tm.tmFirstChar = symbol ? 0x20 : 0x1E;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = symbol ? 0x1F : 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = lf.lfItalic ? 255 : 0;
  tm.tmUnderlined = lf.lfUnderline ? 255 : 0;
  tm.tmStruckOut = lf.lfStrikeOut ? 255 : 0;
  // The first bit is set for a variable pitch, as the platform names it.
  tm.tmPitchAndFamily = static_cast<BYTE>((m.fixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE | m.family);
  tm.tmCharSet = symbol ? SYMBOL_CHARSET : (lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet);
  *out = tm;
  return TRUE;
}

int GetTextFaceA(HDC dc, int count, char* name) {
  const auto font = FontOfDC(dc);
  if (!font || count < 0 || (name && count == 0)) return 0;
  const LOGFONTA& lf = font->logical;
  std::size_t n = 0;
  while (n < LF_FACESIZE && lf.lfFaceName[n] != 0) ++n;
  const std::string reported = text::FontResolver::ReportedName(std::string(lf.lfFaceName, n));
  if (!name) return static_cast<int>(reported.size() + 1);
  const std::size_t copied = std::min<std::size_t>(reported.size(), static_cast<std::size_t>(count) - 1);
  std::memcpy(name, reported.data(), copied);
  name[copied] = 0;
  return static_cast<int>(copied + 1);
}

}  // namespace win
