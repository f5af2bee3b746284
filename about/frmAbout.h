// The library's About window: the product's name, version and copyright,
// a version code tag, links to the web site and the support mail address,
// a warning paragraph and an OK button that closes it. It is a host form,
// built in code with the controls and settings it was designed with,
// loaded on first use and shown modally.
#pragma once

#include <memory>
#include <string>

#include "host/controls/CommandButton.h"
#include "host/controls/Image.h"
#include "host/controls/Label.h"
#include "host/controls/Line.h"
#include "host/controls/Shape.h"
#include "host/forms/Form.h"
#include "host/forms/FormEvents.h"
#include "host/pictures/StdPicture.h"

namespace zarvel {

class frmAbout : public host::FormEvents, public std::enable_shared_from_this<frmAbout> {
 public:
  // The client area it is designed at.
  static constexpr int kDesignWidth = 466;
  static constexpr int kDesignHeight = 361;
  // Space kept between the OK button and the right and bottom edges, and
  // between the separator and the warning paragraph.
  static constexpr int kMargin = 12;
  static constexpr const char* kCopyright2Placeholder = "All rights reserved";

  // Not loaded yet: the window appears on first use.
  static std::shared_ptr<frmAbout> Create();
  ~frmAbout() override;

  // Fills in the defaults for empty texts, puts them into the window and
  // shows it modally; returns once it is closed. Nothing here fails towards
  // the caller.
  void ShowAbout(std::string name = {}, std::string version = {}, std::string copyright = {},
                 const std::string& versionCode = {}, std::shared_ptr<host::StdPicture> watermark = nullptr);
  // Shows the window modally (loading it with the defaults when it is not
  // loaded); returns once it is closed.
  void Show();
  // Loads the window now when it is not loaded: the controls are made and
  // Form_Load runs. A window that cannot be made raises the host's error and
  // leaves the box unloaded.
  void Load();
  bool Loaded() const;
  // The loaded form, or null.
  std::shared_ptr<host::Form> Form() const { return form_; }

  // Every field in declaration order, as the error report writes them.
  std::string MemberDump() const;

  // Handlers of the form and its controls.
  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  void cmdOK_Click();
  void lblURL_Click();
  void lblMail_Click();

  // FormEvents
  void Resize(host::Form& form) override;
  void Click(host::UserControl& control) override;

 private:
  frmAbout() = default;

  void SetUp(const std::string& name, const std::string& version, const std::string& copyright,
             const std::string& versionCode, const std::shared_ptr<host::StdPicture>& watermark);
  void ShrinkNameToFit();
  void SplitCopyright(const std::string& copyright);
  void ShowVersionCode(const std::string& versionCode);
  void OpenLink(const host::controls::Label& label);

  // The design: frmAboutDesign.cpp.
  void MakeControls();
  void MakeTexts();
  void MakeLinks();
  void MakeOrnaments();

  bool iNoDefault = false;
  bool iShowCompany = false;

  std::shared_ptr<host::Form> form_;
  std::shared_ptr<host::controls::Shape> shpPanel;
  std::shared_ptr<host::controls::Image> imgLogo;
  std::shared_ptr<host::controls::Label> lblAppName1, lblAppName2, lblTag, lblCopyright1, lblCopyright2;
  std::shared_ptr<host::controls::Label> lblURL, lblMail, lblDisclaimer;
  std::shared_ptr<host::controls::Line> linSep;
  std::shared_ptr<host::controls::Image> imgWatermark;
  std::shared_ptr<host::controls::CommandButton> cmdOK;
};

}  // namespace zarvel
