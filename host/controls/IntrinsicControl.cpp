// The intrinsic controls' shared part.
#include "host/controls/IntrinsicControl.h"

#include "host/container/UserControlPropertyError.h"
#include "host/controls/BagValues.h"
#include "host/controls/ControlPaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"

namespace host::controls {

using namespace win;

namespace {

RECT BoxOf(const UserControl& c) { return RECT{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

bool Overlap(const UserControl& a, const UserControl& b) {
  const RECT ra = BoxOf(a), rb = BoxOf(b);
  RECT both;
  return b.Visible() && b.hWnd() != 0 && IntersectRect(&both, &ra, &rb);
}

}  // namespace

// Without sibling clipping, what a control beneath would paint is drawn
// here first, so the picture is the same whichever window paints last.
void IntrinsicControl::PaintBeneath(HDC dc) const {
  FillSolid(dc, RECT{0, 0, ScaleWidth(), ScaleHeight()}, ResolveColor(Ambient().BackColor()));
  const std::shared_ptr<ControlSite> form = Parent();
  if (!form) return;
  for (const auto& c : form->Controls()) {
    if (c.get() == this) break;
    auto* below = dynamic_cast<IntrinsicControl*>(c.get());
    if (!below || !Overlap(*this, *below)) continue;
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    SetViewportOrgEx(dc, origin.x + below->Left() - Left(), origin.y + below->Top() - Top(), nullptr);
    below->Draw(dc);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  }
}

void IntrinsicControl::SetTag(std::string tag) {
  if (tag == tag_) return;
  tag_ = std::move(tag);
  PropertyChanged("Tag");
}

void IntrinsicControl::OnClick() {
  if (auto form = Parent()) form->ControlClicked(*this);
}

void IntrinsicControl::ReadCommon(const PropertyBag& bag) {
  SetEnabled(ReadBool(bag, "Enabled", true));
  const int32_t pointer = ReadRange(bag, "MousePointer", vbDefault, vbDefault, vbCustom);
  UserControlPropertyError::Reading("MousePointer", [&] { SetMousePointer(static_cast<int16_t>(pointer)); });
  SetMouseIcon(ReadPicture(bag, "MouseIcon"));
  tag_ = ReadText(bag, "Tag", "");
  SetToolTipText(ReadText(bag, "ToolTipText", ""));
}

void IntrinsicControl::WriteCommon(PropertyBag& bag) const {
  WriteBool(bag, "Enabled", Enabled(), true);
  WriteLong(bag, "MousePointer", MousePointer(), 0);
  WritePicture(bag, "MouseIcon", MouseIcon());
  WriteText(bag, "Tag", tag_, "");
  WriteText(bag, "ToolTipText", ToolTipText(), "");
}

void IntrinsicControl::Changed(const char* propertyName) {
  PropertyChanged(propertyName);
  Refresh();
  // This control's window painted over the ones above it where they overlap.
  const std::shared_ptr<ControlSite> form = Parent();
  if (!form) return;
  bool above = false;
  for (const auto& c : form->Controls()) {
    if (above && Overlap(*this, *c)) c->Refresh();
    above = above || c.get() == this;
  }
}

}  // namespace host::controls
