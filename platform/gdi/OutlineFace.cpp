// FreeType-rendered faces.
//
// Implementation notes: the em size is set in 26.6 pixels at 72 dpi, so one
// unit is one pixel. Vertical metrics come from the OS/2 table's Windows
// ascent and descent (the cell the platform's fonts use), each rounded to
// whole pixels; a positive logical height is the cell itself, so its em
// size is chosen to make ascent + descent that height. Advances are whole
// pixels (light hinting), so a run measures exactly as it draws. A font file
// is opened once and shared by all its realisations, each with a size
// object of its own made active before every load: what the hinter learns
// of the face as a whole is worked out once, not at each new size.
//
// Light hinting fits the outlines vertically only, so an upright stem can
// fall across two columns in two greys (the left stem of an "O" at 11
// pixels). At UI sizes the image is therefore hinted across as well (the
// auto-hinter's full mode puts every stem on whole columns) wherever that
// image keeps to the columns the glyph may ink: those of its advance and
// those its light image inks. Full hinting widens some glyphs by a column;
// those keep their light shape instead, moved by less than half a pixel to
// where their stems lie best on the grid (GlyphPhase). Advances are always
// the light ones, so nothing measures or lines up differently.
#include "platform/gdi/OutlineFace.h"

#include "platform/gdi/GlyphPhase.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace win::text {

FT_Library FreeTypeLibrary() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  return lib;
}

namespace {

// Above this cell height a stem's half-pixel blur no longer shows, and the
// oversampled image would only cost memory.
constexpr int kMaxFittedHeight = 64;

// The open font files; null when a file cannot be opened.
std::shared_ptr<FT_FaceRec_> OpenFile(const FaceFile& file) {
  static std::map<std::pair<std::string, int>, std::shared_ptr<FT_FaceRec_>> open;
  const auto key = std::make_pair(file.path, file.index);
  if (auto it = open.find(key); it != open.end()) return it->second;
  FT_Library lib = FreeTypeLibrary();
  FT_Face face = nullptr;
  if (!lib || FT_New_Face(lib, file.path.c_str(), file.index, &face) != 0) return nullptr;
  std::shared_ptr<FT_FaceRec_> shared(face, [](FT_Face f) { FT_Done_Face(f); });
  open.emplace(key, shared);
  return shared;
}

// A rendered bitmap as a glyph image; `top` is the image's offset below the
// baseline (negative: above).
GlyphImage ImageOf(const FT_Bitmap& bm, int left, int top) {
  GlyphImage img;
  img.left = left;
  img.top = top;
  img.width = static_cast<int>(bm.width);
  img.height = static_cast<int>(bm.rows);
  img.coverage.assign(static_cast<std::size_t>(img.width) * img.height, 0);
  bool solid = true;
  for (int y = 0; y < img.height; ++y) {
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    std::uint8_t* dst = img.coverage.data() + static_cast<std::size_t>(y) * img.width;
    for (int x = 0; x < img.width; ++x) {
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      } else {
        dst[x] = src[x];
        solid = solid && (src[x] == 0 || src[x] == 255);
      }
    }
  }
  img.solid = solid;
  return img;
}

}  // namespace

std::shared_ptr<OutlineFace> OutlineFace::Open(const FaceFile& file, LONG lfHeight, bool embolden, bool oblique,
                                               bool mono, int angle) {
  std::shared_ptr<FT_FaceRec_> opened = OpenFile(file);
  if (!opened) return nullptr;
  std::shared_ptr<OutlineFace> out(new OutlineFace(std::move(opened), angle, mono, embolden, oblique));
  if (!out->size_) return nullptr;
  out->ComputeMetrics(lfHeight, file);
  return out;
}

OutlineFace::OutlineFace(std::shared_ptr<FT_FaceRec_> file, int angle, bool mono, bool embolden, bool oblique)
    : FontFace(angle, mono),
      file_(std::move(file)),
      face_(file_.get()),
      embolden_(embolden),
      oblique_(oblique),
      loadFlags_(FT_LOAD_NO_BITMAP | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT)),
      crispFlags_(FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT) {
  if (FT_New_Size(face_, &size_) != 0) size_ = nullptr;
}

OutlineFace::~OutlineFace() {
  if (size_) FT_Done_Size(size_);
}

void OutlineFace::ComputeMetrics(LONG lfHeight, const FaceFile& file) {
  const double upem = face_->units_per_EM > 0 ? face_->units_per_EM : 2048;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
  double winAscent = face_->ascender, winDescent = -face_->descender;
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    winAscent = os2->usWinAscent;
    winDescent = os2->usWinDescent;
  }
  const int em26 = EmSize26(lfHeight, (winAscent + winDescent) / upem);
  FT_Activate_Size(size_);
  FT_Set_Char_Size(face_, 0, em26, 72, 72);
  const double scale = em26 / 64.0 / upem;
  FaceMetrics& m = metrics_;
  m.ascent = static_cast<int>(std::lround(winAscent * scale));
  m.descent = static_cast<int>(std::lround(winDescent * scale));
  if (lfHeight > 0) m.descent = std::max(0, static_cast<int>(std::min<LONG>(lfHeight, kMaxPixelHeight)) - m.ascent);
  if (lfHeight == 0) m.descent = std::max(0, kDefaultCellHeight - m.ascent);
  m.height = m.ascent + m.descent;
  m.internalLeading = std::max(0, m.height - static_cast<int>(std::lround(em26 / 64.0)));
  if (hhea) {
    const double gap = hhea->Line_Gap - ((winAscent + winDescent) - (hhea->Ascender - hhea->Descender));
    m.externalLeading = std::max(0, static_cast<int>(std::lround(gap * scale)));
  }
  m.maxCharWidth = static_cast<int>(std::lround(face_->max_advance_width * scale));
  if (os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0) {
    m.aveCharWidth = static_cast<int>(std::lround(os2->xAvgCharWidth * scale));
  } else {
    m.aveCharWidth = Advance(U'x');
  }
  m.aveCharWidth = std::max(1, m.aveCharWidth);
  // Lines: the post table's underline (its position is the line's centre)
  // and the OS/2 strike-out, kept inside the cell.
  m.underlineThickness = std::max(1, static_cast<int>(std::lround(face_->underline_thickness * scale)));
  m.underlineOffset = static_cast<int>(std::lround(-face_->underline_position * scale - m.underlineThickness / 2.0));
  m.underlineOffset = std::clamp(m.underlineOffset, 0, std::max(0, m.descent - m.underlineThickness));
  m.strikeThickness = m.underlineThickness;
  double strikeTop = m.ascent * 0.3 + m.strikeThickness / 2.0;  // no OS/2: near the middle of the x-height
  if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
    m.strikeThickness = std::max(1, static_cast<int>(std::lround(os2->yStrikeoutSize * scale)));
    strikeTop = os2->yStrikeoutPosition * scale;
  }
  m.strikeOffset = -static_cast<int>(std::lround(strikeTop));
  m.fixedPitch = file.fixedPitch || FT_IS_FIXED_WIDTH(face_);
  m.family = file.family5;
  if (embolden_) {
    emboldenStrength_ = std::max(64, ((em26 / 24) + 32) & ~63);
  }
}

FT_UInt OutlineFace::GlyphIndex(char32_t cp) const {
  if (cp < 0x20 || cp == 0x7F) return 0;  // controls (a NUL too) take the default glyph's advance
  return FT_Get_Char_Index(face_, cp);
}

bool OutlineFace::LoadHinted(char32_t cp, int flags) {
  return FT_Activate_Size(size_) == 0 && FT_Load_Glyph(face_, GlyphIndex(cp), flags) == 0;
}

bool OutlineFace::Load(char32_t cp, int flags) {
  if (!LoadHinted(cp, flags)) return false;
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (oblique_) {
    FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // x += 0.21 y
    FT_Outline_Transform(&slot->outline, &shear);
  }
  if (embolden_) FT_Outline_Embolden(&slot->outline, emboldenStrength_);
  if (Angle() != 0) {
    const FT_Fixed c = static_cast<FT_Fixed>(std::lround(DirX() * 65536.0));
    const FT_Fixed s = static_cast<FT_Fixed>(std::lround(-DirY() * 65536.0));
    FT_Matrix turn{c, -s, s, c};
    FT_Outline_Transform(&slot->outline, &turn);
  }
  return true;
}

int OutlineFace::MeasureAdvance(char32_t cp) {
  if (!LoadHinted(cp, loadFlags_)) return 0;
  return static_cast<int>((face_->glyph->advance.x + 32) >> 6) + emboldenStrength_ / 64;
}

GlyphImage OutlineFace::Render(char32_t cp) {
  if (cp < 0x20 || cp == 0x7F) return {};  // controls have an advance but no ink
  if (Mono() || Angle() != 0 || metrics_.height > kMaxFittedHeight) {
    if (!Load(cp, loadFlags_)) return {};
    if (FT_Render_Glyph(face_->glyph, Mono() ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return {};
    return ImageOf(face_->glyph->bitmap, face_->glyph->bitmap_left, -face_->glyph->bitmap_top);
  }
  const int advance = Advance(cp);  // (measuring loads a glyph too, so first)
  // The light image, oversampled across: the columns the glyph may ink, and
  // the image to move onto whole pixels when the crisp one does not fit.
  if (!Load(cp, loadFlags_)) return {};
  FT_GlyphSlot slot = face_->glyph;
  FT_Matrix widen{kPhaseSteps * 0x10000, 0, 0, 0x10000};
  FT_Outline_Transform(&slot->outline, &widen);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_Bitmap& bm = slot->bitmap;
  std::vector<std::uint8_t> steps(static_cast<std::size_t>(bm.width) * bm.rows);
  for (unsigned y = 0; y < bm.rows; ++y) {
    std::copy_n(bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch, bm.width, steps.data() + std::size_t{y} * bm.width);
  }
  const WideCoverage wide{slot->bitmap_left, -slot->bitmap_top, static_cast<int>(bm.width), static_cast<int>(bm.rows),
                          static_cast<int>(bm.width), steps.data()};
  const ColumnRange allowed = AllowedColumns(wide, advance);
  if (Load(cp, crispFlags_) && FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    GlyphImage crisp = ImageOf(face_->glyph->bitmap, face_->glyph->bitmap_left, -face_->glyph->bitmap_top);
    if (InkWithin(crisp, allowed)) return crisp;
  }
  return OnWholePixels(wide, allowed);
}

}  // namespace win::text
