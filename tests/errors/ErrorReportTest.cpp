// The error report of an instrumented procedure: the message box without
// the error-handling component, the report handed to the component when it
// is installed, the global dump, and error 65535 towards the caller.
#include <gtest/gtest.h>

#include <stdexcept>

#include "errors/ComponentRegistry.h"
#include "errors/ErrorReporting.h"
#include "errors/IExternalErrorHandler.h"
#include "errors/StateDump.h"
#include "errors/modvbQuarrinSupport.h"
#include "host/values/RuntimeError.h"
#include "platform/user/MessageBox.h"

namespace zarvel {
namespace {

using host::Variant;

// Records what the reporter hands over; Action answers "Ignore".
class RecordingHandler : public host::HostObject, public IExternalErrorHandler {
 public:
  std::string TypeName() const override { return "Error"; }
  void ErrorHandler(int32_t number, const std::string& project, const std::string& module,
                    const std::string& procedure, const std::string& description, int32_t line,
                    const std::string& variables, const std::string& version) override {
    calls.push_back({std::to_string(number), project, module, procedure, description, std::to_string(line), variables,
                     version});
  }
  Variant Action() override {
    ++actionReads;
    return Variant("Ignore");
  }
  std::vector<std::vector<std::string>> calls;
  int actionReads = 0;
};

class ErrorReport : public testing::Test {
 protected:
  void SetUp() override {
    vbqnState() = vbqnModuleState{};
    win::StartMessageBoxCapture();
  }
  void TearDown() override {
    win::StopMessageBoxCapture();
    RegisterComponent(kErrorComponentName, nullptr);
  }

  // The procedure of the module that turns access-key text into keys, failing
  // part-way with the error given.
  static void GetAccessKeys(const std::string& Data, const host::RuntimeError& failure) {
    int32_t Position = 0;
    std::string Character, Keys;
    RunWithErrorReport("modZarvel", "GetAccessKeys",
                       {.locals =
                            [&] {
                              return StateDump().Add("Position", Position).Add("Character", Character).Add("Keys", Keys).Str();
                            },
                        .parameters = [&] { return StateDump().Add("Data", Data).Str(); }},
                       [&] {
                         Position = 3;
                         Character = "x";
                         throw failure;
                       });
  }

  // Runs the call and returns the error the caller receives.
  template <class F>
  static host::RuntimeError CallerSees(F&& f) {
    try {
      f();
    } catch (const host::RuntimeError& e) {
      return e;
    }
    ADD_FAILURE() << "no error reached the caller";
    return host::RuntimeError(0);
  }
};

TEST_F(ErrorReport, WithoutTheComponentAMessageBoxShowsTheEssentials) {
  const auto seen = CallerSees([] { GetAccessKeys("&Go", host::RuntimeError(5, "ZarvelCtl", "", {}, 0, 12)); });
  EXPECT_EQ(seen.Number(), 65535);
  EXPECT_EQ(seen.Source(), "");
  EXPECT_EQ(seen.Description(), "Application-defined or object-defined error");

  ASSERT_EQ(win::CapturedMessageBoxes().size(), 1u);
  const auto& box = win::CapturedMessageBoxes()[0];
  EXPECT_EQ(box.caption, "Application Error");
  EXPECT_EQ(box.type, 16u);
  EXPECT_EQ(box.text,
            "ZarvelCtl has encountered a problem. We are sorry for the inconvenience.\r\n\r\n"
            "Module: modZarvel\r\n"
            "Procedure: GetAccessKeys\r\n"
            "Line Number: 12\r\n\r\n"
            "Invalid procedure call or argument (5)");

  // The error that occurred survives in the reporter's state.
  const vbqnModuleState& state = vbqnState();
  EXPECT_EQ(state.vbqnErrorNumber, 5);
  EXPECT_EQ(state.vbqnErrorSource, "ZarvelCtl");
  EXPECT_EQ(state.vbqnErrorLine, 12);
  EXPECT_EQ(state.vbqnVariableDump, "<Position>3</Position>\r\n<Character>x</Character>\r\n<Keys></Keys>\r\n");
}

TEST_F(ErrorReport, TheComponentReceivesTheWholeReport) {
  auto handler = std::make_shared<RecordingHandler>();
  RegisterComponent("talliskerror.error", [handler] { return handler; });  // names ignore case
  vbqnInitialise();

  const auto seen = CallerSees([] { GetAccessKeys("&Go", host::RuntimeError(-2147024809, "Src", "Bad arg")); });
  EXPECT_EQ(seen.Number(), 65535);
  EXPECT_TRUE(win::CapturedMessageBoxes().empty());
  EXPECT_EQ(handler->actionReads, 1);
  ASSERT_EQ(handler->calls.size(), 1u);
  const auto& call = handler->calls[0];
  EXPECT_EQ(call[0], "-2147024809");
  EXPECT_EQ(call[1], "ZarvelCtl");
  EXPECT_EQ(call[2], "modZarvel");
  EXPECT_EQ(call[3], "GetAccessKeys");
  EXPECT_EQ(call[4], "Bad arg");
  EXPECT_EQ(call[5], "0");  // no line recorded
  EXPECT_EQ(call[7], "1.1.33");
  const std::string locals = "<Position>3</Position>\r\n<Character>x</Character>\r\n<Keys></Keys>\r\n";
  EXPECT_EQ(call[6],
            "<Variables>\r\n"
            "<LocalVariables>\r\n" +
                locals +
                "</LocalVariables>\r\n"
                "<ModuleVariables>\r\n{None}</ModuleVariables>\r\n"
                "<GlobalVariables>\r\n"
                "<mSubClassTraceEnabled>False</mSubClassTraceEnabled>\r\n"
                "<mSubClassingDisabled>False</mSubClassingDisabled>\r\n"
                "<mSubClassRegTraceEnabled>False</mSubClassRegTraceEnabled>\r\n"
                "<vbqnVariableDump>" +
                locals +
                "</vbqnVariableDump>\r\n"
                "<vbqnHasInitialised>True</vbqnHasInitialised>\r\n"
                "<vbqnErrorNumber>-2147024809</vbqnErrorNumber>\r\n"
                "<vbqnErrorDescription>Bad arg</vbqnErrorDescription>\r\n"
                "<vbqnErrorLine>0</vbqnErrorLine>\r\n"
                "<vbqnErrorSource>Src</vbqnErrorSource>\r\n"
                "</GlobalVariables>\r\n"
                "</Variables>\r\n"
                "<Parameters>\r\n<Data>&Go</Data>\r\n</Parameters>");
}

TEST_F(ErrorReport, TheGlobalDumpReadsTheSubclassSwitches) {
  SetSubclassSwitchReader([] { return SubclassSwitches{true, false, false}; });
  const std::string globals = vbqnDumpGlobals();
  SetSubclassSwitchReader(nullptr);
  EXPECT_TRUE(globals.starts_with("<mSubClassTraceEnabled>True</mSubClassTraceEnabled>\r\n"
                                  "<mSubClassingDisabled>False</mSubClassingDisabled>\r\n"));
  EXPECT_NE(globals.find("<vbqnHasInitialised>False</vbqnHasInitialised>"), std::string::npos);
}

TEST_F(ErrorReport, AComponentThatCannotBeUsedCountsAsAbsent) {
  // Creation that fails, and an object under the name without the handler's
  // members: both fall back to the message box.
  const ComponentFactory factories[] = {
      []() -> std::shared_ptr<host::HostObject> { throw host::RuntimeError(429); },
      [] { return std::shared_ptr<host::HostObject>(); },
      [] { return std::make_shared<RecordingHandler>(); },  // usable: no box
  };
  std::size_t boxes = 0;
  for (const auto& factory : factories) {
    RegisterComponent(kErrorComponentName, factory);
    EXPECT_EQ(CallerSees([] { GetAccessKeys("", host::RuntimeError(13)); }).Number(), 65535);
    boxes = win::CapturedMessageBoxes().size();
  }
  EXPECT_EQ(boxes, 2u);
}

TEST_F(ErrorReport, WhatPassesThroughAndWhatIsReported) {
  const ReportDumps dumps{.members = [] { return std::string("<pCount>2</pCount>\r\n"); },
                          .passThrough = {35600, 35602, 35603}};
  // A listed error reaches the caller as it is, without a report.
  const auto listed = CallerSees([&] {
    RunWithErrorReport("DropDownItems", "Item", dumps, [] { throw host::RuntimeError(35602, "src", "dup"); });
  });
  EXPECT_EQ(listed.Number(), 35602);
  EXPECT_EQ(listed.Description(), "dup");
  EXPECT_TRUE(win::CapturedMessageBoxes().empty());

  // Any other exception is an internal error carrying its text.
  EXPECT_EQ(CallerSees([&] {
              RunWithErrorReport("DropDownItems", "Item", dumps, []() -> int { throw std::runtime_error("boom"); });
            }).Number(),
            65535);
  ASSERT_EQ(win::CapturedMessageBoxes().size(), 1u);
  EXPECT_TRUE(win::CapturedMessageBoxes()[0].text.ends_with("\r\n\r\nboom (51)"));

  // A dump that fails while being taken still lets the report through.
  const ReportDumps failing{.locals = []() -> std::string { throw host::RuntimeError(91); }};
  EXPECT_EQ(CallerSees([&] { RunWithErrorReport("m", "p", failing, [] { throw host::RuntimeError(6); }); }).Number(),
            65535);
  EXPECT_EQ(vbqnState().vbqnVariableDump, "{Error 91 formatting for output}");

  // Without an error the body's result comes back untouched.
  EXPECT_EQ(RunWithErrorReport("DropDownItems", "Item", dumps, [] { return 42; }), 42);
  EXPECT_EQ(win::CapturedMessageBoxes().size(), 2u);
}

}  // namespace
}  // namespace zarvel
