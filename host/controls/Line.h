// The intrinsic line: a straight line from (X1, Y1) to (X2, Y2) in pixels of
// the form, in a colour and width. Its window covers the line's bounding
// box and takes no input.
#pragma once

#include <cstdint>

#include "host/controls/IntrinsicControl.h"

namespace host::controls {

class Line : public IntrinsicControl {
 public:
  Line();

  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  // Sets both ends and moves the window around them.
  void SetEnds(int x1, int y1, int x2, int y2);
  uint32_t BorderColor() const { return borderColor_; }
  void SetBorderColor(uint32_t colour);
  // Pixels, at least 1; else error 380.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);

 protected:
  void OnInitProperties() override;
  std::span<const PropertyRow> OwnProperties() const override;
  void OnPropertiesRead() override;
  void Draw(win::HDC dc) override;

 private:
  void Place();

  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  uint32_t borderColor_ = 0x80000008;  // window text
  int borderWidth_ = 1;
};

}  // namespace host::controls
