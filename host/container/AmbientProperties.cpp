// The container's ambient properties.
#include "host/container/AmbientProperties.h"

namespace host {

bool AmbientProperties::SetFont(std::shared_ptr<StdFont> font) {
  if (!font || font == font_) return false;
  font_ = std::move(font);
  return true;
}

}  // namespace host
