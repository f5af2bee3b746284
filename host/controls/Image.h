// The intrinsic image: shows a picture at its top-left corner, or stretched
// to the control's size. Without stretching, the control takes the
// picture's size whenever a picture is assigned.
#pragma once

#include <memory>

#include "host/pictures/StdPicture.h"
#include "host/controls/IntrinsicControl.h"

namespace host::controls {

class Image : public IntrinsicControl {
 public:
  Image();

  const std::shared_ptr<StdPicture>& Picture() const { return picture_; }
  void SetPicture(std::shared_ptr<StdPicture> picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  // 0 none, 1 a one-pixel black frame; else error 380.
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t style);

 protected:
  std::span<const PropertyRow> OwnProperties() const override;
  void Draw(win::HDC dc) override;

 private:
  void FitToPicture();

  std::shared_ptr<StdPicture> picture_;
  bool stretch_ = false;
  int16_t borderStyle_ = 0;
};

}  // namespace host::controls
