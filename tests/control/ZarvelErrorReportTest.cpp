// Unexpected failures inside the control's instrumented procedures: the
// message box, the report handed to an installed error handler with the
// face's values and the control's member dump, and error 65535 for the
// caller. And extreme property values, which paint without failing.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "errors/ComponentRegistry.h"
#include "errors/IExternalErrorHandler.h"
#include "errors/modvbQuarrinSupport.h"
#include "host/values/RuntimeError.h"
#include "host/values/StdFont.h"
#include "platform/user/MessageBox.h"
#include "tests/control/ZarvelFixture.h"

namespace zarvel {
namespace {

// Forces failures inside the control and checks what is reported and what the caller receives.
// FailNextRefresh arms an error that Refresh meets; the failing procedure reports it and raises
// 65535 in its place. With no error component registered the report is a message box, which the
// tests capture; a registered RecordingHandler receives the module, procedure and variable dump
// instead. The last test arms nothing and uses the same capture to show that extreme property
// values cause no report.
class RecordingHandler : public host::HostObject, public IExternalErrorHandler {
 public:
  std::string TypeName() const override { return "Error"; }
  void ErrorHandler(int32_t, const std::string&, const std::string& module, const std::string& procedure,
                    const std::string&, int32_t, const std::string& variables, const std::string&) override {
    reports.push_back({module, procedure, variables});
  }
  host::Variant Action() override { return host::Variant(""); }
  struct Report {
    std::string module, procedure, variables;
  };
  std::vector<Report> reports;
};

class ZarvelErrorReportTest : public ZarvelFixture {
 protected:
  void TearDown() override {
    // The registration is not tied to one test. Left in place, it would hand a later test's report
    // to this handler, and the message box expected there would not appear.
    RegisterComponent(kErrorComponentName, nullptr);
    ZarvelFixture::TearDown();
  }
  // Returns the error number the caller sees, or 0 if Refresh did not throw. The failure is armed
  // after the control exists, because creating a control refreshes it too and would use up the
  // failure there.
  static std::int32_t FailingRefresh(Zarvel& z) {
    Zarvel::FailNextRefresh(5);
    try {
      z.Refresh();
    } catch (const host::RuntimeError& e) {
      return e.Number();
    }
    return 0;
  }
};

// The two numbers differ on purpose: the box names the original error 5, while the caller gets
// 65535.
TEST_F(ZarvelErrorReportTest, AFailingRefreshShowsTheMessageBoxAndRaises65535) {
  auto z = AddZarvel();
  win::StartMessageBoxCapture();
  EXPECT_EQ(FailingRefresh(*z), 65535);
  // Capturing ends before the ASSERT below, which leaves the test at once when it fails and would
  // otherwise skip this call.
  win::StopMessageBoxCapture();
  ASSERT_EQ(win::CapturedMessageBoxes().size(), 1u);
  EXPECT_EQ(win::CapturedMessageBoxes()[0].caption, "Application Error");
  EXPECT_EQ(win::CapturedMessageBoxes()[0].text,
            "ZarvelCtl has encountered a problem. We are sorry for the inconvenience.\r\n\r\n"
            "Module: Zarvel\r\nProcedure: Refresh\r\nLine Number: 0\r\n\r\n"
            "Invalid procedure call or argument (5)");
}

TEST_F(ZarvelErrorReportTest, TheReportListsTheFacesValuesAndTheControlsFields) {
  auto z = AddZarvel();
  z->SetCaption("&Go");
  auto handler = std::make_shared<RecordingHandler>();
  // The lambda holds a shared pointer, so the handler lives on in the registry until TearDown
  // clears it, and the test reads the same object that took the report.
  RegisterComponent(kErrorComponentName, [handler] { return handler; });
  EXPECT_EQ(FailingRefresh(*z), 65535);
  ASSERT_EQ(handler->reports.size(), 1u);
  const auto& report = handler->reports[0];
  EXPECT_EQ(report.module, "Zarvel");
  EXPECT_EQ(report.procedure, "Refresh");
  // The failure came before anything was worked out: every value at its start.
  const std::string locals =
      "<LocalVariables>\r\n"
      "<Pushed>False</Pushed>\r\n<DropPushed>False</DropPushed>\r\n<TextOffset>0</TextOffset>\r\n"
      "<TextLeft>0</TextLeft>\r\n<TextTop>0</TextTop>\r\n<TextWidth>0</TextWidth>\r\n<TextHeight>0</TextHeight>\r\n"
      "<PictureLeft>0</PictureLeft>\r\n<PictureTop>0</PictureTop>\r\n<PictureHeight>0</PictureHeight>\r\n"
      "<PictureWidth>0</PictureWidth>\r\n<Offset>0</Offset>\r\n<Margin>0</Margin>\r\n<InnerWidth>0</InnerWidth>\r\n"
      "<SizeOffset>0</SizeOffset>\r\n<Character></Character>\r\n"
      "<ForeColor>{Cannot dump external UDTs}</ForeColor><Style>{Cannot dump external UDTs}</Style>"
      "<Region>{Cannot dump external UDTs}</Region></LocalVariables>";
  // The text is matched as one run, so the order of the values and their line breaks count: a
  // plain value is followed by a line break, a {Cannot dump external UDTs} entry is not.
  EXPECT_NE(report.variables.find(locals), std::string::npos) << report.variables;
  const std::string members =
      "<ModuleVariables>\r\n<pFont>{StdFont}</pFont>\r\n"
      "<pDropdownItems>{Cannot dump external UDTs}</pDropdownItems>"
      "<pBackColor>{Cannot dump external UDTs}</pBackColor>";
  EXPECT_NE(report.variables.find(members), std::string::npos) << report.variables;
  // The caption is dumped as it was set, with its ampersand.
  EXPECT_NE(report.variables.find("<pCaption>&Go</pCaption>\r\n"), std::string::npos);
  EXPECT_NE(report.variables.find("<pPicture>{Nothing}</pPicture>\r\n<ioeTracking>{Cannot dump external UDTs}"
                                  "</ioeTracking>"),
            std::string::npos);
  EXPECT_NE(report.variables.find("<iRuntime>True</iRuntime>\r\n<iLastButton>{Cannot dump external UDTs}"
                                  "</iLastButton><iDropButton>{Cannot dump external UDTs}</iDropButton>"
                                  "</ModuleVariables>"),
            std::string::npos);
  // Refresh takes no arguments, and the dump says so with {None} instead of leaving the section
  // out.
  EXPECT_NE(report.variables.find("<Parameters>\r\n{None}</Parameters>"), std::string::npos);
}

TEST_F(ZarvelErrorReportTest, AFailureDuringInitialisationIsReportedOnce) {
  auto handler = std::make_shared<RecordingHandler>();
  RegisterComponent(kErrorComponentName, [handler] { return handler; });
  // Armed before the control is made, so that the refresh during its initialisation is the one
  // that fails.
  Zarvel::FailNextRefresh(5);
  EXPECT_THROW(AddZarvel(), host::RuntimeError);
  // One failure gives two reports, the inner procedure first. A third would mean that the
  // notification had reported it as well.
  ASSERT_EQ(handler->reports.size(), 2u);
  EXPECT_EQ(handler->reports[0].procedure, "Refresh");
  // zInitialize reports what reached it; the notification passes 65535 on.
  EXPECT_EQ(handler->reports[1].procedure, "zInitialize");
  // A control whose initialisation failed must not stay on the form.
  EXPECT_TRUE(form_->Controls().empty());
}

// Nothing is checked about which values are accepted or how they look. The setters must return
// without throwing, and no message box may have been captured by the end.
TEST_F(ZarvelErrorReportTest, ExtremeValuesPaintWithoutFailing) {
  auto z = AddZarvel();
  win::StartMessageBoxCapture();
  // First 100000 letters without a place to break, then two words of 50000 with an access key
  // between them, so that both wrapping modes meet text far wider than the button.
  z->SetCaption(std::string(100000, 'W'));
  z->SetWordWrap(false);
  z->SetCaption(std::string(50000, 'x') + " &" + std::string(50000, 'y'));
  z->SetWordWrap(true);
  for (std::int32_t style : {std::numeric_limits<std::int32_t>::min(), -1, 1, 5, 9999, 4, 3}) z->SetStyle(style);
  // These are no colour (-1), a plain value with its upper bits set, and two values with the top
  // bit set, which are looked up as system colours by their low byte, FF and FE.
  for (std::int32_t colour : {-1, 0x7FFFFFFF, static_cast<std::int32_t>(0x800000FF), static_cast<std::int32_t>(0xFFFFFFFE)}) {
    z->SetBackColor(colour);
    z->SetForeColor(colour);
    z->SetThemeColor(colour);
    z->SetMaskColor(colour);
  }
  z->SetPicture(SolidPicture(1, 1, 0));
  z->SetPicture(host::StdPicture::None());
  // The smallest sizes leave less than nothing between the margins, and all the border styles are
  // painted at each size.
  for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {2, 300}, {75, 23}}) {
    z->Move(10, 10, w, h);
    for (std::int32_t border = 0; border <= 5; ++border) z->SetBorderStyle(border);
  }
  z->Move(10, 10, 10000, 10000);  // one repaint of 400 MB of surface
  auto font = host::StdFont::Create();
  font->SetSize(2000.0);
  z->SetFont(font);
  win::StopMessageBoxCapture();
  // Indexing the first box is fine even though the list should be empty, because the streamed
  // message is evaluated when the check fails, and then there is a box.
  EXPECT_TRUE(win::CapturedMessageBoxes().empty()) << win::CapturedMessageBoxes()[0].text;
}

}  // namespace
}  // namespace zarvel
