// The About window as it was designed: each control with its position,
// size, font, colours and texts. Positions are pixels of the client area;
// the separator, the panel, the watermark and the OK button are placed by
// Form_Resize afterwards.
#include "about/frmAbout.h"

#include "about/AboutDefaults.h"
#include "about/AboutPictures.h"

namespace zarvel {

using host::controls::Label;

namespace {

constexpr uint32_t kBlue = 0x00FF0000;   // RGB(0, 0, 255) as an OLE colour
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kPanel = AboutPictures::kPanelColour;

// Each call makes a separate font: ShrinkNameToFit resizes the name label's font in place, and a
// shared one could shrink other labels too.
std::shared_ptr<host::StdFont> MakeFont(const char* name, double points, bool bold = false, bool underline = false) {
  auto font = host::StdFont::Create();
  font->SetName(name);
  font->SetSize(points);
  font->SetBold(bold);
  font->SetUnderline(underline);
  return font;
}

template <class Control>
std::shared_ptr<Control> Place(host::Form& form, const char* name, int left, int top, int width, int height) {
  auto control = std::make_shared<Control>();
  form.Add(control, name, left, top, width, height);
  return control;
}

// A label that takes the size of its text.
std::shared_ptr<Label> Text(host::Form& form, const char* name, int left, int top, int width, int height,
                            std::shared_ptr<host::StdFont> font, const std::string& caption) {
  auto label = Place<Label>(form, name, left, top, width, height);
  label->SetFont(std::move(font));
  // A caller's product name may contain "&", which must show as a character and not mark an access
  // key.
  label->SetUseMnemonic(false);
  label->SetCaption(caption);
  // ShrinkNameToFit relies on this: it measures the label's width again after each smaller font
  // size.
  label->SetAutoSize(true);
  return label;
}

}  // namespace

void frmAbout::MakeControls() {
  form_->SetCaption("About " + AboutDefaults::Title());
  MakeOrnaments();
  MakeTexts();
  MakeLinks();
  // Must stay last: Form_Resize does nothing while cmdOK is null, and after that uses the other
  // controls unchecked. The right edge is 378 + 76 = 454, which leaves kMargin of 466.
  cmdOK = Place<host::controls::CommandButton>(*form_, "cmdOK", kDesignWidth - 88, kDesignHeight - 34, 76, 22);
  cmdOK->SetCaption("OK");
  cmdOK->SetFont(MakeFont("Tahoma", 8.25));
  form_->SetDefaultButton(cmdOK);
}

// Added first, so that what lies on them paints over them.
void frmAbout::MakeOrnaments() {
  // Starts at -1 so that the left and top border fall outside the client area. The height is the
  // separator's 272 plus 2, as in Form_Resize.
  shpPanel = Place<host::controls::Shape>(*form_, "shpPanel", -1, -1, 76, 274);
  shpPanel->SetFillStyle(host::controls::Shape::kFillSolid);
  shpPanel->SetFillColor(kPanel);
  shpPanel->SetBorderColor(kPanel);
  imgLogo = Place<host::controls::Image>(*form_, "imgLogo", 15, 15, 46, 46);
  imgLogo->SetPicture(AboutPictures::Logo());
  linSep = Place<host::controls::Line>(*form_, "linSep", 0, 272, kDesignWidth, 1);
  linSep->SetEnds(0, 272, kDesignWidth, 272);
  linSep->SetBorderColor(0x80000010);  // button shadow
  // Ends on the separator, 220 + 52 = 272, and stays without a picture unless SetUp is given one.
  imgWatermark = Place<host::controls::Image>(*form_, "imgWatermark", kDesignWidth - 67, 220, 67, 52);
}

void frmAbout::MakeTexts() {
  lblAppName1 = Text(*form_, "lblAppName1", 96, 15, 238, 23, MakeFont("Verdana", 14.25), AboutDefaults::Title());
  lblAppName2 = Text(*form_, "lblAppName2", 96, 39, 140, 16, MakeFont("Verdana", 9.75), AboutDefaults::VersionText());
  // The blanks pad the coloured background; ShowVersionCode puts them around the real code too, or
  // hides the label when there is none.
  lblTag = Text(*form_, "lblTag", 96, 97, 101, 13, MakeFont("Verdana", 8.25, true), "  Tag  ");
  lblTag->SetForeColor(kWhite);
  lblTag->SetBackColor(kPanel);
  lblCopyright1 = Text(*form_, "lblCopyright1", 96, 149, 231, 13, MakeFont("Verdana", 8.25), "");
  lblCopyright2 =
      Text(*form_, "lblCopyright2", 96, 169, 115, 13, MakeFont("Verdana", 8.25), kCopyright2Placeholder);
  // Not made with Text, as it wraps inside a fixed box. Its top anchors Form_Resize: 284 - 12 puts
  // the separator at 272.
  lblDisclaimer = Place<Label>(*form_, "lblDisclaimer", 9, 284, 302, 65);
  lblDisclaimer->SetFont(MakeFont("Tahoma", 8.25));
  lblDisclaimer->SetUseMnemonic(false);
  lblDisclaimer->SetWordWrap(true);
  lblDisclaimer->SetCaption(AboutDefaults::Disclaimer());
}

void frmAbout::MakeLinks() {
  const std::shared_ptr<host::StdPicture> pointer = AboutPictures::LinkPointer();
  const auto link = [&](const char* name, int top, const std::string& text, const std::string& target,
                        const char* tip) {
    auto label = Text(*form_, name, 96, top, 132, 13, MakeFont("Tahoma", 8.25, false, true), text);
    label->SetForeColor(kBlue);
    // OpenLink passes the tag to the shell, so the target can differ from the text shown.
    label->SetTag(target);
    label->SetMouseIcon(pointer);
    label->SetMousePointer(host::UserControl::vbCustom);
    label->SetToolTipText(tip);
    return label;
  };
  lblURL = link("lblURL", 231, AboutDefaults::WebText(), AboutDefaults::WebLink(), "Visit the Tallisk web site");
  lblMail = link("lblMail", 249, AboutDefaults::MailText(), AboutDefaults::MailLink(),
                 "Send email to Technical Support");
}

}  // namespace zarvel
