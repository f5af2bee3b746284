// Rendering a form, or one control sited on it, into an image without a
// screen: the form is shown, the messages waiting are dispatched until no
// window waits to be painted, and the pixels are read back from the
// window's surface. Tests, golden images and the form-to-PNG renderer all
// go through here, so each sees the same settled picture.
#pragma once

#include <memory>
#include <string>

#include "platform/Types.h"
#include "platform/gdi/Bitmap.h"

namespace host {

class Form;
class UserControl;

class FormRenderer {
 public:
  // Dispatches (with key translation) every message readable now,
  // paints included, until none is left. A bound on the count keeps a
  // window that invalidates itself from every paint from hanging the caller.
  static void DispatchPending();

  // The form's client area as it shows once settled; a hidden form is shown
  // first. Null when the form has no window (it was unloaded) or no area.
  static std::shared_ptr<win::Bitmap> Render(Form& form);
  // The control's client area on its shown, settled form. Null when it is
  // not sited on a form, has no window or is not visible there.
  static std::shared_ptr<win::Bitmap> Render(const UserControl& control);

  // The same, written as a PNG file; false (and nothing written) when
  // there is nothing to render or the file cannot be written.
  static bool RenderPng(Form& form, const std::string& path);
  static bool RenderPng(const UserControl& control, const std::string& path);

  // A copy of a window's client area as its surface holds it now, without
  // showing or settling anything; null for no window or an empty area.
  static std::shared_ptr<win::Bitmap> ClientPixels(win::HWND window);

  // Writes an image as a PNG file through the platform's export.
  static bool SavePng(const std::shared_ptr<win::Bitmap>& image, const std::string& path);

 private:
  static void ShowSettled(Form& form);
};

}  // namespace host
