// The pictures the About box carries with it: the product logo on its
// coloured panel, and the pointing-hand pointer shown over its links. Both
// are drawn here rather than read from files, so the box needs nothing
// installed beside the library.
#pragma once

#include <memory>

#include "host/pictures/StdPicture.h"
#include "platform/gdi/GdiTypes.h"

namespace zarvel {

class AboutPictures {
 public:
  // The panel's colour, which the logo's background matches.
  static constexpr win::COLORREF kPanelColour = win::RGB(49, 106, 197);
  static constexpr int kLogoSize = 46;
  static constexpr int kPointerSize = 32;

  // A 46 x 46 bitmap: a white button face with a "Z" on the panel colour.
  static std::shared_ptr<host::StdPicture> Logo();
  // A 32 x 32 monochrome cursor, its hot spot at the finger's tip.
  static std::shared_ptr<host::StdPicture> LinkPointer();
};

}  // namespace zarvel
