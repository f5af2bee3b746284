// The intrinsic controls' shared part.
#include "host/controls/IntrinsicControl.h"

#include "host/values/RuntimeError.h"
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

void IntrinsicControl::SetTag(std::string tag) { SetProperty("Tag", Variant(std::move(tag))); }

void IntrinsicControl::OnClick() {
  if (auto form = Parent()) form->ControlClicked(*this);
}

// ---- Properties ------------------------------------------------------------

std::span<const PropertyRow> IntrinsicControl::CommonProperties() {
  using K = PropertyKind;
  static constexpr PropertyRow kRows[] = {
      Host<&UserControl::Enabled, &UserControl::SetEnabled>("Enabled", K::Bool, -1),
      Host<&UserControl::MousePointer, &UserControl::SetMousePointer>("MousePointer", K::Long, vbDefault)
          .Range(vbDefault, vbCustom),
      Host<&UserControl::MouseIcon, &UserControl::SetMouseIcon>("MouseIcon", K::Picture),
      Field<&IntrinsicControl::tag_>("Tag", K::Text).Quiet(),
      Host<&UserControl::ToolTipText, &UserControl::SetToolTipText>("ToolTipText", K::Text),
  };
  return kRows;
}

void IntrinsicControl::OnReadProperties(PropertyBag& bag) {
  PropertyTable::Read(*this, OwnProperties(), bag);
  PropertyTable::Read(*this, CommonProperties(), bag);
  OnPropertiesRead();
}

void IntrinsicControl::OnWriteProperties(PropertyBag& bag) {
  PropertyTable::Write(*this, OwnProperties(), bag);
  PropertyTable::Write(*this, CommonProperties(), bag);
}

const PropertyRow* IntrinsicControl::FindProperty(std::string_view name) const {
  if (const PropertyRow* own = PropertyTable::Find(OwnProperties(), name)) return own;
  return PropertyTable::Find(CommonProperties(), name);
}

Variant IntrinsicControl::GetProperty(const std::string& name) const {
  const PropertyRow* row = FindProperty(name);
  if (!row) Raise(err::ObjectDoesNotSupportMember, TypeName());
  return row->load(*this);
}

void IntrinsicControl::SetProperty(const std::string& name, const Variant& value) {
  const PropertyRow* row = FindProperty(name);
  if (!row) Raise(err::ObjectDoesNotSupportMember, TypeName());
  Assign(*row, value);
}

void IntrinsicControl::Assign(const PropertyRow& row, const Variant& value) {
  const Variant converted = PropertyTable::Convert(row, value, TypeName());
  if (!row.store(*this, converted) || row.hostHeld) return;
  if (row.after) row.after(*this);
  if (row.repaints) Changed(row.name);
  else PropertyChanged(row.name);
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
