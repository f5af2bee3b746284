// The intrinsic label: a caption in a font and colours, aligned, optionally
// word-wrapped and sized to its text. An ampersand in the caption marks an
// access key, which passes the focus on to the next control in tab order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/controls/FontBinding.h"
#include "host/controls/IntrinsicControl.h"

namespace host::controls {

class Label : public IntrinsicControl {
 public:
  static constexpr int16_t kLeftJustify = 0;
  static constexpr int16_t kRightJustify = 1;
  static constexpr int16_t kCenter = 2;
  static constexpr int16_t kTransparent = 0;
  static constexpr int16_t kOpaque = 1;

  Label();

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const std::shared_ptr<StdFont>& Font() const { return font_.Font(); }
  void SetFont(std::shared_ptr<StdFont> font);
  uint32_t BackColor() const { return backColor_; }
  void SetBackColor(uint32_t colour);
  uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(uint32_t colour);
  // 0 transparent, 1 opaque; else error 380.
  int16_t BackStyle() const { return backStyle_; }
  void SetBackStyle(int16_t style);
  // 0 left, 1 right, 2 centre; else error 380.
  int16_t Alignment() const { return alignment_; }
  void SetAlignment(int16_t alignment);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  // The label takes the size of its text: wider on one line, or, with word
  // wrap, taller at its width.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  // Off: ampersands are shown as they are and mark no access key.
  bool UseMnemonic() const { return useMnemonic_; }
  void SetUseMnemonic(bool on);

 protected:
  void OnInitProperties() override;
  std::span<const PropertyRow> OwnProperties() const override;
  void OnPropertiesRead() override { UpdateAccessKeys(); }
  void Draw(win::HDC dc) override;

 private:
  win::UINT TextFormat() const;
  void Fit();
  void UpdateAccessKeys();
  void CaptionChanged();

  std::string caption_;
  FontBinding font_;
  uint32_t backColor_ = 0x8000000F;
  uint32_t foreColor_ = 0x80000012;
  int16_t backStyle_ = kOpaque;
  int16_t alignment_ = kLeftJustify;
  bool wordWrap_ = false;
  bool autoSize_ = false;
  bool useMnemonic_ = true;
};

}  // namespace host::controls
