// Headless rendering of forms and controls.
#include "host/forms/FormRenderer.h"

#include <algorithm>

#include "host/container/UserControl.h"
#include "host/forms/Form.h"
#include "platform/HandleTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/Windows.h"

namespace host {

using namespace win;

namespace {

// More than any form needs to settle; a window that keeps asking for a
// paint stops here instead of looping for ever.
constexpr int kMaxMessages = 10000;

}  // namespace

std::shared_ptr<Bitmap> FormRenderer::ClientPixels(HWND window) {
  const std::shared_ptr<Bitmap> surface = WindowSurface(window);
  if (!surface) return nullptr;
  RECT client;
  GetClientRect(window, &client);
  const POINT origin = WindowSurfaceOrigin(window);
  OffsetRect(&client, origin.x, origin.y);
  const RECT area = Intersection(client, surface->Bounds());
  if (Empty(area)) return nullptr;
  auto image = std::make_shared<Bitmap>(Width(area), Height(area), 32);
  for (int y = area.top; y < area.bottom; ++y) std::copy_n(surface->Row(y) + area.left, Width(area), image->Row(y - area.top));
  return image;
}

void FormRenderer::DispatchPending() {
  MSG m;
  for (int n = 0; n < kMaxMessages && PeekMessageA(&m, 0, 0, 0, PM_REMOVE); ++n) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

void FormRenderer::ShowSettled(Form& form) {
  if (!IsWindowVisible(form.hWnd())) form.Show();
  DispatchPending();
}

std::shared_ptr<Bitmap> FormRenderer::Render(Form& form) {
  if (!IsWindow(form.hWnd())) return nullptr;
  ShowSettled(form);
  return ClientPixels(form.hWnd());
}

std::shared_ptr<Bitmap> FormRenderer::Render(const UserControl& control) {
  // Only a form can be shown; a control sited elsewhere is not rendered here.
  const std::shared_ptr<Form> form = std::dynamic_pointer_cast<Form>(control.Parent());
  if (!form || !IsWindow(form->hWnd()) || !IsWindow(control.hWnd())) return nullptr;
  ShowSettled(*form);
  if (!IsWindowVisible(control.hWnd())) return nullptr;
  return ClientPixels(control.hWnd());
}

bool FormRenderer::RenderPng(Form& form, const std::string& path) {
  const std::shared_ptr<Bitmap> image = Render(form);
  return SavePng(image, path);
}

bool FormRenderer::RenderPng(const UserControl& control, const std::string& path) {
  const std::shared_ptr<Bitmap> image = Render(control);
  return SavePng(image, path);
}

// The export takes a handle: the image has one for as long as the write takes.
bool FormRenderer::SavePng(const std::shared_ptr<Bitmap>& image, const std::string& path) {
  if (!image) return false;
  const HBITMAP handle = HandleTable::Instance().Add(image);
  const bool written = SaveBitmapPng(handle, path);
  HandleTable::Instance().Remove(handle);
  return written;
}

}  // namespace host
