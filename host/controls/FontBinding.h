// A control's font property: the shared font object, a listener on it that
// calls the control back when an attribute changes, and a platform font made
// from it on demand.
#pragma once

#include <functional>
#include <memory>

#include "host/values/StdFont.h"
#include "platform/Types.h"

namespace host::controls {

class FontBinding {
 public:
  explicit FontBinding(std::function<void()> changed);
  ~FontBinding();
  FontBinding(const FontBinding&) = delete;
  FontBinding& operator=(const FontBinding&) = delete;

  const std::shared_ptr<StdFont>& Font() const { return font_; }
  // Shares the object (not a copy); null is error 380.
  void SetFont(std::shared_ptr<StdFont> font);

  // The platform font for the current attributes, made again after a change.
  win::HFONT Handle();

 private:
  class Relay;
  void Release();

  std::shared_ptr<StdFont> font_;
  std::shared_ptr<Relay> relay_;
  win::HFONT handle_ = 0;
};

}  // namespace host::controls
