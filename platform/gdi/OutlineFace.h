// Faces from installed font files, rendered with FreeType: hinted outlines,
// synthetic bold and oblique where the family has no such face, grayscale
// or one-bit rendering, and rotation by the escapement.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <memory>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/FontResolver.h"

namespace win::text {

// The process's FreeType library (null when it cannot start).
FT_Library FreeTypeLibrary();

class OutlineFace : public FontFace {
 public:
  // Null when the file cannot be opened.
  static std::shared_ptr<OutlineFace> Open(const FaceFile& file, LONG lfHeight, bool emboldenSynthetic,
                                           bool obliqueSynthetic, bool mono, int angle);
  ~OutlineFace() override;

  OutlineFace(const OutlineFace&) = delete;
  OutlineFace& operator=(const OutlineFace&) = delete;

 protected:
  int MeasureAdvance(char32_t cp) override;
  GlyphImage Render(char32_t cp) override;

 private:
  OutlineFace(std::shared_ptr<FT_FaceRec_> file, int angle, bool mono, bool embolden, bool oblique);
  void ComputeMetrics(LONG lfHeight, const FaceFile& file);
  FT_UInt GlyphIndex(char32_t cp) const;
  bool LoadHinted(char32_t cp, int flags);  // at this face's size
  bool Load(char32_t cp, int flags);        // hinted outline in the slot, modified for synthesis

  std::shared_ptr<FT_FaceRec_> file_;  // shared by every size of the file
  FT_Face face_;
  FT_Size size_ = nullptr;             // this face's own size of it
  bool embolden_;
  bool oblique_;
  int emboldenStrength_ = 0;  // 26.6
  int loadFlags_;   // light hinting: advances, metrics, most images
  int crispFlags_;  // hinted across too: the images of small captions
};

}  // namespace win::text
