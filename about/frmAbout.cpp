// The About window's behaviour: loading and placing it, putting the texts
// in, the layout after a resize, the OK button and the links.
//
// Every step here ignores its own failure and goes on with the next one:
// the About box never raises an error towards whoever opened it.
#include "about/frmAbout.h"

#include <cmath>
#include <functional>
#include <vector>

#include "about/AboutDefaults.h"
#include "about/ModalForm.h"
#include "host/values/Variant.h"
#include "platform/system/Shell.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Windows.h"

namespace zarvel {

using namespace win;

namespace {

// Runs one step; a failure ends that step only.
void Try(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> SplitAtDots(const std::string& text) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == '.') pieces.emplace_back();
    else pieces.back() += c;
  }
  return pieces;
}

std::string Element(const char* name, bool value) {
  return std::string("<") + name + ">" + host::CStr(host::Variant(value)) + "</" + name + ">\r\n";
}

}  // namespace

std::shared_ptr<frmAbout> frmAbout::Create() { return std::shared_ptr<frmAbout>(new frmAbout()); }

frmAbout::~frmAbout() = default;

bool frmAbout::Loaded() const { return form_ && form_->hWnd() != 0; }

void frmAbout::Load() {
  if (Loaded()) return;
  // The controls of an earlier load went with its window.
  shpPanel.reset(), imgLogo.reset(), linSep.reset(), imgWatermark.reset(), cmdOK.reset();
  lblAppName1.reset(), lblAppName2.reset(), lblTag.reset(), lblCopyright1.reset(), lblCopyright2.reset();
  lblURL.reset(), lblMail.reset(), lblDisclaimer.reset();
  form_ = host::Form::Create("frmAbout", true, kDesignWidth, kDesignHeight);
  form_->SetEventSink(weak_from_this());
  try {
    MakeControls();
  } catch (...) {
    // A box without all its controls is never shown: the steps after this
    // one take every control as there.
    form_->Unload();
    form_.reset();
    throw;
  }
  Form_Load();
}

void frmAbout::ShowAbout(std::string name, std::string version, std::string copyright, const std::string& versionCode,
                         std::shared_ptr<host::StdPicture> watermark) {
  if (name.empty()) name = AboutDefaults::Title();
  if (version.empty()) version = AboutDefaults::VersionText();
  if (copyright.empty()) copyright = AboutDefaults::Copyright();
  SetUp(name, version, copyright, versionCode, watermark);
  Show();
}

void frmAbout::Show() {
  Try([this] { Load(); });
  // The caller may let go of this box from a handler; the form lives until the wait ends.
  const std::shared_ptr<frmAbout> keep = shared_from_this();
  const std::shared_ptr<host::Form> form = form_;
  if (form) ModalForm::Show(*form, [this] { Form_Activate(); });
}

// ---- Handlers -----------------------------------------------------------------

// Centred across, and a little above the middle: the height counts a
// quarter more. The arithmetic is in twips, as the window's position is
// kept; the result is rounded to whole pixels.
void frmAbout::Form_Load() {
  Try([this] {
    RECT r;
    if (!GetWindowRect(form_->hWnd(), &r)) return;
    const double twips = kTwipsPerPixel;
    const double width = (r.right - r.left) * twips, height = (r.bottom - r.top) * twips;
    const double left = (GetSystemMetrics(SM_CXSCREEN) * twips - width) / 2;
    const double top = (GetSystemMetrics(SM_CYSCREEN) * twips - height * 1.25) / 2;
    MoveWindow(form_->hWnd(), static_cast<int>(std::nearbyint(left / twips)),
               static_cast<int>(std::nearbyint(top / twips)), r.right - r.left, r.bottom - r.top, TRUE);
  });
  if (!iNoDefault)
    SetUp(AboutDefaults::Title(), AboutDefaults::VersionText(), AboutDefaults::Copyright(), std::string(), nullptr);
}

void frmAbout::Form_Activate() { SetCursor(LoadCursorA(0, IDC_ARROW)); }

void frmAbout::Form_Resize() {
  if (!Loaded() || !cmdOK) return;  // the button comes last: until then the design is not complete
  const int w = form_->ScaleWidth(), h = form_->ScaleHeight();
  Try([&] { cmdOK->Move(w - (cmdOK->Width() + kMargin), h - (cmdOK->Height() + kMargin), cmdOK->Width(),
                        cmdOK->Height()); });
  const int y = lblDisclaimer->Top() - kMargin;
  Try([&] { linSep->SetEnds(linSep->X1(), y, linSep->X2(), y); });
  Try([&] { shpPanel->Move(-1, -1, 76, y + 2); });
  Try([&] { lblAppName2->Move(lblAppName2->Left(), lblAppName1->Top() + lblAppName1->Height() + 2,
                              lblAppName2->Width(), lblAppName2->Height()); });
  Try([&] { imgWatermark->Move(w - imgWatermark->Width(), y - imgWatermark->Height(), imgWatermark->Width(),
                               imgWatermark->Height()); });
}

void frmAbout::cmdOK_Click() {
  if (Loaded()) form_->Unload();
}

void frmAbout::lblURL_Click() { OpenLink(*lblURL); }
void frmAbout::lblMail_Click() { OpenLink(*lblMail); }

// The shell is told to open the tag as one target; what it answers (no
// opener, no association) is ignored, as the box has nothing to offer instead.
void frmAbout::OpenLink(const host::controls::Label& label) {
  if (!Loaded() || label.Tag().empty()) return;
  ShellExecuteA(form_->hWnd(), "open", label.Tag().c_str(), nullptr, nullptr, SW_SHOW);
}

void frmAbout::Resize(host::Form&) { Form_Resize(); }

void frmAbout::Click(host::UserControl& control) {
  if (&control == cmdOK.get()) cmdOK_Click();
  else if (&control == lblURL.get()) lblURL_Click();
  else if (&control == lblMail.get()) lblMail_Click();
}

// ---- Setting up ---------------------------------------------------------------

void frmAbout::SetUp(const std::string& name, const std::string& version, const std::string& copyright,
                     const std::string& versionCode, const std::shared_ptr<host::StdPicture>& watermark) {
  iNoDefault = true;
  Try([this] { Load(); });
  if (Loaded()) {
    Try([&] { lblAppName1->SetCaption(name); });
    ShrinkNameToFit();
    Try([&] { lblAppName2->SetCaption(version); });
    Try([&] { SplitCopyright(copyright); });
    Try([&] { ShowVersionCode(versionCode); });
    if (watermark) Try([&] { imgWatermark->SetPicture(watermark); });
    Form_Resize();
  }
  iNoDefault = false;
}

// The label follows its text; a point less at a time until its right edge
// and 9 pixels fit. A font that cannot get smaller ends the loop with an error.
void frmAbout::ShrinkNameToFit() {
  Try([this] {
    while (lblAppName1->Left() + lblAppName1->Width() + 9 > form_->ScaleWidth())
      lblAppName1->Font()->SetSize(lblAppName1->Font()->SizePoints() - 1);
  });
}

void frmAbout::SplitCopyright(const std::string& copyright) {
  const std::vector<std::string> pieces = SplitAtDots(copyright);
  lblCopyright1->SetCaption(TrimBlanks(pieces[0]) + ".");
  if (pieces.size() > 1) lblCopyright2->SetCaption(TrimBlanks(pieces[1]));
}

void frmAbout::ShowVersionCode(const std::string& versionCode) {
  if (versionCode.empty()) {
    lblTag->SetVisible(false);
    return;
  }
  // Shown again: a box loaded with the defaults hid it.
  lblTag->SetVisible(true);
  lblTag->SetCaption("  " + versionCode + "  ");
  lblTag->SetAutoSize(false);
  lblTag->Move(lblTag->Left(), lblTag->Top(), lblTag->Width(), lblTag->Height() + 1);
}

std::string frmAbout::MemberDump() const { return Element("iNoDefault", iNoDefault) + Element("iShowCompany", iShowCompany); }

}  // namespace zarvel
