// Writes the demo's form file: a dozen Zarvel buttons across the four
// styles, the three looks, picture positions, word wrap, hot effects, a
// disabled and a default button, an About button and the event log label.
// The file is committed (examples/demo-form.json); run this again only to
// change the form: zarvel-demo-form examples/demo-form.json
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "control/Zarvel.h"
#include "host/controls/Label.h"
#include "host/forms/Form.h"
#include "host/pictures/StdPicture.h"
#include "platform/gdi/Gdi.h"

namespace {

using namespace zarvel;

constexpr std::int32_t kMagenta = 0xFF00FF;  // the control's default mask colour

// A 20 x 20 picture on the mask colour: a ring of `colour` around a white
// dot, so the mask and hot-image effects have something to show.
std::shared_ptr<host::StdPicture> Badge(win::COLORREF colour) {
  const win::HDC dc = win::CreateCompatibleDC(0);
  const win::HBITMAP bitmap = win::CreateBitmap(20, 20, 1, 32, nullptr);
  const win::HGDIOBJ oldBitmap = win::SelectObject(dc, bitmap);
  const win::HBRUSH mask = win::CreateSolidBrush(kMagenta);
  const win::RECT all{0, 0, 20, 20};
  win::FillRect(dc, &all, mask);
  const win::HBRUSH ring = win::CreateSolidBrush(colour);
  const win::HPEN outline = win::CreatePen(0, 1, 0);
  const win::HGDIOBJ oldBrush = win::SelectObject(dc, ring);
  const win::HGDIOBJ oldPen = win::SelectObject(dc, outline);
  win::Ellipse(dc, 1, 1, 19, 19);
  const win::HBRUSH dot = win::CreateSolidBrush(win::RGB(255, 255, 255));
  win::SelectObject(dc, dot);
  win::Ellipse(dc, 7, 7, 13, 13);
  win::SelectObject(dc, oldBrush);
  win::SelectObject(dc, oldPen);
  win::SelectObject(dc, oldBitmap);
  for (win::HGDIOBJ o : {win::HGDIOBJ(mask), win::HGDIOBJ(ring), win::HGDIOBJ(outline), win::HGDIOBJ(dot)})
    win::DeleteObject(o);
  win::DeleteDC(dc);
  return host::StdPicture::FromBitmap(bitmap);
}

enum class Look { Classic, VisualStyles, Themed };

struct ButtonPlan {
  const char* name;
  const char* caption;
  ZarvelStyleConstants style;
  Look look;
};

constexpr int kColumnWidth = 150, kRowHeight = 56, kButtonWidth = 138, kButtonHeight = 46, kMargin = 12;

std::shared_ptr<Zarvel> AddButton(host::Form& form, const ButtonPlan& plan, int column, int row) {
  auto button = std::make_shared<Zarvel>();
  form.Add(button, plan.name, kMargin + column * kColumnWidth, kMargin + row * kRowHeight, kButtonWidth,
           kButtonHeight);
  button->SetCaption(plan.caption);
  button->SetStyle(plan.style);
  button->SetUseVisualStyles(plan.look == Look::VisualStyles);
  if (plan.look == Look::Themed) button->SetBorderStyle(zvBorderStyleThemed);
  button->SetHotEffects(true);
  return button;
}

void Build(host::Form& form) {
  // One row per look; the four styles run across each row.
  const ButtonPlan classic[] = {{"cmdStandard", "&Standard", zvStyleStandard, Look::Classic},
                                {"cmdDropdown", "&Dropdown", zvStyleDropdown, Look::Classic},
                                {"cmdDropRight", "Dropdown &right", zvStyleDropdownRight, Look::Classic},
                                {"cmdSplit", "S&plit", zvStyleSplitDropdown, Look::Classic}};
  const ButtonPlan styled[] = {{"vsPicLeft", "Picture &left", zvStyleStandard, Look::VisualStyles},
                               {"vsPicTop", "Picture top", zvStyleDropdown, Look::VisualStyles},
                               {"vsWrap", "Word wrap keeps a long caption inside", zvStyleStandard, Look::VisualStyles},
                               {"vsSplit", "Split &menu", zvStyleSplitDropdown, Look::VisualStyles}};
  const ButtonPlan themed[] = {{"thStandard", "&Themed", zvStyleStandard, Look::Themed},
                               {"thPicRight", "Picture right", zvStyleDropdownRight, Look::Themed},
                               {"thDisabled", "Disabled", zvStyleStandard, Look::Themed},
                               {"thSplit", "Themed spl&it", zvStyleSplitDropdown, Look::Themed}};
  for (int i = 0; i < 4; ++i) {
    AddButton(form, classic[i], i, 0);
    AddButton(form, styled[i], i, 1);
    AddButton(form, themed[i], i, 2);
  }

  auto picLeft = std::dynamic_pointer_cast<Zarvel>(form.Control("vsPicLeft"));
  picLeft->SetPicture(Badge(win::RGB(0, 120, 215)));
  picLeft->SetPictureAlignment(zvAlignmentExMiddleLeft);
  picLeft->SetHotImageEffects(true);
  auto picTop = std::dynamic_pointer_cast<Zarvel>(form.Control("vsPicTop"));
  picTop->SetPicture(Badge(win::RGB(0, 160, 60)));
  picTop->SetPictureAlignment(zvAlignmentExTopCenter);
  picTop->SetCaptionAlignment(zvAlignmentExBottomCenter);
  std::dynamic_pointer_cast<Zarvel>(form.Control("vsWrap"))->SetWordWrap(true);
  auto picRight = std::dynamic_pointer_cast<Zarvel>(form.Control("thPicRight"));
  picRight->SetPicture(Badge(win::RGB(200, 60, 0)));
  picRight->SetPictureAlignment(zvAlignmentExMiddleRight);
  picRight->SetThemeColor(0x3C9B2E);  // a green seed, beside the default blue
  std::dynamic_pointer_cast<Zarvel>(form.Control("thDisabled"))->SetEnabled(false);
  std::dynamic_pointer_cast<Zarvel>(form.Control("thSplit"))->SetThemeColor(0x2E6BD9);  // orange

  // The last row: the default button, the About button and the event log.
  const int bottom = kMargin + 3 * kRowHeight;
  auto ok = std::make_shared<Zarvel>();
  form.Add(ok, "cmdOK", kMargin, bottom, kButtonWidth, 30);
  ok->SetCaption("&OK");
  form.SetDefaultButton(ok);
  auto about = std::make_shared<Zarvel>();
  form.Add(about, "cmdAbout", kMargin + kColumnWidth, bottom, kButtonWidth, 30);
  about->SetCaption("A&bout...");
  about->SetUseVisualStyles(false);

  auto log = std::make_shared<host::controls::Label>();
  form.Add(log, "lblLog", kMargin + 2 * kColumnWidth, bottom, 2 * kColumnWidth - kMargin, 76);
  log->SetCaption("Events appear here.");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: zarvel-demo-form FILE\n", stderr);
    return 2;
  }
  try {
    Zarvel::Register();
    auto form = host::Form::Create("frmDemo", true, 2 * kMargin + 4 * kColumnWidth - 12, 290);
    form->SetCaption("Zarvel demo");
    Build(*form);
    form->Save(argv[1]);
    form->Unload();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarvel-demo-form: %s\n", e.what());
    return 1;
  }
  return 0;
}
