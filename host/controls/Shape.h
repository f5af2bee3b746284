// The intrinsic shape: a rectangle, square, oval, circle, rounded rectangle
// or rounded square in its box, outlined in a border colour and width and
// filled in a fill colour (or its back colour, or nothing). It takes no input.
#pragma once

#include <cstdint>

#include "host/controls/IntrinsicControl.h"

namespace host::controls {

class Shape : public IntrinsicControl {
 public:
  enum Kind : int16_t { kRectangle = 0, kSquare, kOval, kCircle, kRoundedRectangle, kRoundedSquare };
  static constexpr int16_t kFillSolid = 0;
  static constexpr int16_t kFillTransparent = 1;

  Shape();

  // 0..5; else error 380.
  int16_t ShapeKind() const { return shape_; }
  void SetShapeKind(int16_t kind);
  // 0 solid, 1 transparent; else error 380.
  int16_t FillStyle() const { return fillStyle_; }
  void SetFillStyle(int16_t style);
  uint32_t FillColor() const { return fillColor_; }
  void SetFillColor(uint32_t colour);
  // 0 transparent, 1 opaque: the back colour behind a transparent fill.
  int16_t BackStyle() const { return backStyle_; }
  void SetBackStyle(int16_t style);
  uint32_t BackColor() const { return backColor_; }
  void SetBackColor(uint32_t colour);
  uint32_t BorderColor() const { return borderColor_; }
  void SetBorderColor(uint32_t colour);
  // 0 no border, 1 solid; else error 380.
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t style);
  // At least 1; else error 380.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);

 protected:
  void OnInitProperties() override;
  std::span<const PropertyRow> OwnProperties() const override;
  void OnPropertiesRead() override;
  void Draw(win::HDC dc) override;

 private:
  win::RECT Outline() const;

  int16_t shape_ = kRectangle;
  int16_t fillStyle_ = kFillTransparent;
  uint32_t fillColor_ = 0;
  int16_t backStyle_ = 0;
  uint32_t backColor_ = 0x80000005;  // window background
  uint32_t borderColor_ = 0x80000008;
  int16_t borderStyle_ = 1;
  int borderWidth_ = 1;
};

}  // namespace host::controls
