// Realised fonts: the shared registry and the glyph cache front.
#include "platform/gdi/FontFace.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontResolver.h"
#include "platform/gdi/MarlettFace.h"
#include "platform/gdi/OutlineFace.h"
#include "platform/gdi/StockObjects.h"

namespace win::text {

namespace {
std::uint64_t NextSerial() {
  static std::uint64_t made = 0;
  return ++made;
}
}  // namespace

FontFace::FontFace(int angle, bool mono) : serial_(NextSerial()), angle_(angle), mono_(mono) {
  // Quarter turns are exact, so that text at 90, 180 and 270 degrees is
  // placed on whole pixels.
  switch (angle) {
    case 0: dirX_ = 1, dirY_ = 0; break;
    case 900: dirX_ = 0, dirY_ = -1; break;
    case 1800: dirX_ = -1, dirY_ = 0; break;
    case 2700: dirX_ = 0, dirY_ = 1; break;
    default: {
      const double a = angle * 3.14159265358979323846 / 1800.0;
      dirX_ = std::cos(a);
      dirY_ = -std::sin(a);  // counter-clockwise on a y-down surface
    }
  }
}

int FontFace::MeasureAndKeepAdvance(char32_t cp) {
  const int advance = MeasureAdvance(cp);
  cache_.InsertAdvance(cp, advance);
  return advance;
}

const GlyphImage& FontFace::RenderAndKeep(char32_t cp) { return cache_.Insert(cp, Render(cp)); }

int EmSize26(LONG lfHeight, double cellPerEm) {
  const long h = lfHeight;
  if (h < 0) return static_cast<int>(std::clamp(-static_cast<long long>(h), 1LL, static_cast<long long>(kMaxPixelHeight))) * 64;
  const long cell = h == 0 ? kDefaultCellHeight : std::min<long>(h, kMaxPixelHeight);
  const double em = cell / std::max(cellPerEm, 0.01);
  return std::max(64, static_cast<int>(std::lround(em * 64.0)));
}

namespace {

struct Realisation {
  std::string path;
  int index;
  LONG height;
  bool bold;
  bool italic;
  bool mono;
  int angle;
  bool operator<(const Realisation& o) const {
    return std::tie(path, index, height, bold, italic, mono, angle) <
           std::tie(o.path, o.index, o.height, o.bold, o.italic, o.mono, o.angle);
  }
};

std::string FaceNameOf(const LOGFONTA& lf) {
  std::size_t n = 0;
  while (n < LF_FACESIZE && lf.lfFaceName[n] != 0) ++n;
  return std::string(lf.lfFaceName, n);
}

int NormalisedAngle(LONG escapement) {
  long a = escapement % 3600;
  if (a < 0) a += 3600;
  return static_cast<int>(a);
}

std::shared_ptr<FontFace> Realise(const LOGFONTA& lf) {
  const bool bold = lf.lfWeight >= FW_SEMIBOLD;
  const bool italic = lf.lfItalic != 0;
  const bool mono = lf.lfQuality == NONANTIALIASED_QUALITY;
  const int angle = NormalisedAngle(lf.lfEscapement);
  const FaceFile& file = FontResolver::Resolve(FaceNameOf(lf), bold, italic);
  // Heights beyond the clamp are the same realisation as the clamp itself.
  const LONG height = std::clamp<LONG>(lf.lfHeight, -kMaxPixelHeight, kMaxPixelHeight);
  const Realisation key{file.builtInSymbol ? std::string("\x01marlett") : file.path, file.index, height, bold,
                        italic, mono, angle};
  static std::map<Realisation, std::shared_ptr<FontFace>> faces;
  if (auto it = faces.find(key); it != faces.end()) return it->second;
  if (faces.size() >= 64) {
    // Drop what no font holds any more.
    std::erase_if(faces, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
  std::shared_ptr<FontFace> face;
  if (!file.builtInSymbol && !file.path.empty()) {
    face = OutlineFace::Open(file, height, bold && !file.bold, italic && !file.italic, mono, angle);
  }
  if (!face) face = std::make_shared<MarlettFace>(height, mono, angle);
  faces.emplace(key, face);
  return face;
}

Font& SystemFont() { return *HandleTable::Instance().Lookup<Font>(StockObjects::Get(SYSTEM_FONT)); }

// The face attached to a font, without a reference-count round trip.
FontFace& FaceRef(Font& font) {
  if (!font.resolved) font.resolved = Realise(font.logical);
  return *static_cast<FontFace*>(font.resolved.get());
}

}  // namespace

std::shared_ptr<FontFace> FaceOf(Font& font) {
  FaceRef(font);
  return std::static_pointer_cast<FontFace>(font.resolved);
}

std::shared_ptr<FontFace> FaceOfSelected(HFONT selected, LOGFONTA* logical) {
  Font* font = HandleTable::Instance().Lookup<Font>(selected);
  if (!font) font = &SystemFont();
  if (logical) *logical = font->logical;
  return FaceOf(*font);
}

ContextFont FontOf(const DeviceContext& dc) {
  Font& font = dc.Selected().font ? *dc.Selected().font : SystemFont();
  return {FaceRef(font), font.logical};
}

}  // namespace win::text
