// Dispatch through the shared procedure when things move underneath it:
// nested messages, listeners that went away and emptied slots; and the
// manager's small services: the attach and detach trace, the trace line
// format, the errors it raises and removing a window's properties.
#include <gtest/gtest.h>

#include "host/values/RuntimeError.h"
#include "tests/subclass/SubclassFixture.h"

namespace {

using namespace win;
using namespace zarvel;
using zarvel::test::Recorder;
using zarvel::test::SubclassFixture;
using Calls = std::vector<std::string>;

constexpr UINT kMsg = WM_USER + 1;  // 1025, 0x401

class DispatchTest : public SubclassFixture {};

TEST_F(DispatchTest, AListenerSendingToItsOwnWindowGetsANestedDispatch) {
  HWND h = Window();
  auto outer = std::make_shared<Recorder>("outer", calls, kMsgResponseCallAfter, 1);
  auto inner = std::make_shared<Recorder>("inner", calls, kMsgResponseCallAfter, 7);
  // The outer listener says how to treat the previous procedure by the current message.
  outer->responseRule = [&] {
    calls.push_back("outer asked at " + std::to_string(modSubclass::CurrentMessage()));
    return modSubclass::CurrentMessage() == static_cast<std::int32_t>(kMsg) ? kMsgResponseCallAfter
                                                                            : kMsgResponseConsume;
  };
  outer->action = [&](HWND w, UINT) {
    calls.push_back("nested answer " + std::to_string(SendMessageA(w, kMsg + 1, 0, 0)));
  };
  modSubclass::AttachMessage(*outer, h, kMsg);
  modSubclass::AttachMessage(*inner, h, kMsg + 1);

  EXPECT_EQ(SendMessageA(h, kMsg, 0, 0), kPreviousAnswer);
  EXPECT_EQ(calls, (Calls{"outer asked at 1025", "outer:1025", "inner:1026", "prev:1026", "nested answer 100",
                          // Back from the nested dispatch the current message is the outer one again.
                          "outer asked at 1025", "prev:1025"}));
  EXPECT_EQ(modSubclass::CurrentMessage(), static_cast<std::int32_t>(kMsg));
}

TEST_F(DispatchTest, AListenerAttachedDuringDispatchHearsTheNextMessage) {
  HWND h = Window();
  auto first = std::make_shared<Recorder>("first", calls);
  auto second = std::make_shared<Recorder>("second", calls);
  first->action = [&](HWND w, UINT msg) { modSubclass::AttachMessage(*second, w, msg); };
  modSubclass::AttachMessage(*first, h, kMsg);
  SendMessageA(h, kMsg, 0, 0);
  first->action = nullptr;
  SendMessageA(h, kMsg, 0, 0);
  EXPECT_EQ(calls, (Calls{"first:1025", "second:1025", "first:1025"}));
}

TEST_F(DispatchTest, AnErrorInAListenerEndsTheMessageWithTheResultSoFar) {
  HWND h = Window();
  auto failing = std::make_shared<Recorder>("failing", calls, kMsgResponseCallAfter, 9);
  auto answering = std::make_shared<Recorder>("answering", calls, kMsgResponseConsume, 5);
  failing->action = [](HWND, UINT) { throw host::RuntimeError(5); };
  modSubclass::AttachMessage(*failing, h, kMsg);
  modSubclass::AttachMessage(*answering, h, kMsg);
  StartDebugCapture();
  EXPECT_EQ(SendMessageA(h, kMsg, 0, 0), 5);
  // The previous procedure the failing listener asked for afterwards is skipped.
  EXPECT_EQ(calls, (Calls{"answering:1025", "failing:1025"}));
  EXPECT_EQ(Traces(), (Calls{"WindowProc: ***ERROR hwnd " + Hex(h) + " Err 5 : Invalid procedure call or argument"}));
}

// A listener owned by value (no shared owner): reached by its address while it
// lives, reported gone once its destructor has run.
class SelfEnding : public ISubclass {
 public:
  explicit SelfEnding(std::unique_ptr<SelfEnding>& owner, Calls& log) : owner_(owner), log_(log) {
    SetMsgResponse(kMsgResponseCallAfter);
  }
  bool endInWindowProc = false;
  LRESULT WindowProc(HWND, UINT msg, WPARAM, LPARAM) override {
    log_.push_back("self:" + std::to_string(msg));
    if (endInWindowProc) owner_.reset();  // nothing of this object is touched afterwards
    return 3;
  }

 private:
  std::unique_ptr<SelfEnding>& owner_;
  Calls& log_;
};

TEST_F(DispatchTest, AListenerWithoutSharedOwnersIsReachedOnlyWhileItLives) {
  HWND h = Window();
  std::unique_ptr<SelfEnding> listener;
  listener = std::make_unique<SelfEnding>(listener, calls);
  const DWORD id = listener->Identity();
  modSubclass::AttachMessage(*listener, h, kMsg);
  EXPECT_EQ(SendMessageA(h, kMsg, 0, 0), kPreviousAnswer);
  EXPECT_EQ(calls, (Calls{"self:1025", "prev:1025"}));

  // Ending inside its own WindowProc: the call after the listeners is skipped, nothing dangles.
  listener->endInWindowProc = true;
  calls.clear();
  EXPECT_EQ(SendMessageA(h, kMsg, 0, 0), 3);
  EXPECT_EQ(listener, nullptr);
  EXPECT_EQ(calls, (Calls{"self:1025"}));

  calls.clear();
  StartDebugCapture();
  EXPECT_EQ(SendMessageA(h, kMsg, 0, 0), 0);
  EXPECT_EQ(calls, Calls{});
  EXPECT_EQ(Traces(), (Calls{"WindowProc: ***ERROR SubClasser " + std::to_string(static_cast<std::int32_t>(id)) +
                             "no longer exists for hwnd " + Hex(h) + ", msg 0x401."}));
}

// ---------------------------------------------------------------------------
// Slots that no longer name a listener.

enum class Break { ListenerDestroyed, SlotEmptied };

struct BrokenSlotCase {
  const char* label;
  bool withFirst;  // a listener attached before the broken one, answering 1 and calling after
  Break how;
  Calls calls;
  LRESULT result;
  const char* trace;  // %ID and %H filled in
};

class BrokenSlotTest : public SubclassFixture, public ::testing::WithParamInterface<BrokenSlotCase> {};

TEST_P(BrokenSlotTest, TheMessageGoesOnWithoutIt) {
  const BrokenSlotCase& c = GetParam();
  HWND h = Window();
  auto first = std::make_shared<Recorder>("first", calls, kMsgResponseCallAfter, 1);
  auto broken = std::make_shared<Recorder>("broken", calls, kMsgResponseCallBefore, 2);
  if (c.withFirst) modSubclass::AttachMessage(*first, h, kMsg);
  modSubclass::AttachMessage(*broken, h, kMsg);
  const DWORD id = broken->Identity();
  const std::string slot = "TalSCI1025#" + std::string(c.withFirst ? "2" : "1");
  if (c.how == Break::ListenerDestroyed) {
    broken.reset();  // never detached
  } else {
    RemovePropA(h, slot.c_str());
  }
  StartDebugCapture();
  EXPECT_EQ(SendMessageA(h, kMsg, 0, 0), c.result);
  EXPECT_EQ(calls, c.calls);
  std::string line = c.trace;
  line.replace(line.find("%H"), 2, Hex(h));
  if (line.find("%ID") != std::string::npos) line.replace(line.find("%ID"), 3, std::to_string(static_cast<std::int32_t>(id)));
  EXPECT_EQ(Traces(), (Calls{line}));
  // A listener made afterwards is never mistaken for the one that went.
  auto newcomer = std::make_shared<Recorder>("newcomer", calls);
  EXPECT_NE(newcomer->Identity(), id);
  EXPECT_NE(GetPropA(h, "TalSCIC"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSlotTest,
    ::testing::Values(
        // The listener asked first is gone, so nobody asks for the previous procedure before.
        BrokenSlotCase{"DestroyedBeforeAnother", true, Break::ListenerDestroyed, {"first:1025", "prev:1025"},
                       SubclassFixture::kPreviousAnswer,
                       "WindowProc: ***ERROR SubClasser %IDno longer exists for hwnd %H, msg 0x401."},
        // With nobody left to answer, the message is swallowed.
        BrokenSlotCase{"DestroyedAlone", false, Break::ListenerDestroyed, {}, 0,
                       "WindowProc: ***ERROR SubClasser %IDno longer exists for hwnd %H, msg 0x401."},
        // An empty slot hands the message to the previous procedure in its place.
        BrokenSlotCase{"SlotEmptied", true, Break::SlotEmptied, {"prev:1025", "first:1025", "prev:1025"},
                       SubclassFixture::kPreviousAnswer,
                       "WindowProc: ***ERROR SubClasser pointer 2 for hWnd %H, msg 0x401 was zero, no-one to tell "
                       "about this message."}),
    [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// The trace.

TEST_F(DispatchTest, AttachingAndDetachingTraceEachStep) {
  HWND h = Window();
  const WNDPROC own = CurrentProc(h);
  auto a = std::make_shared<Recorder>("a", calls);
  StartDebugCapture();
  modSubclass::AttachMessage(*a, h, kMsg);
  modSubclass::AttachMessage(*a, h, kMsg + 1);
  modSubclass::DetachMessage(*a, h, kMsg + 1);
  modSubclass::DetachMessage(*a, h, kMsg);
  const std::string H = Hex(h), own10 = std::to_string(static_cast<std::int32_t>(own)),
                    ours10 = std::to_string(static_cast<std::int32_t>(modSubclass::OurWinProc()));
  EXPECT_EQ(Traces(),
            (Calls{"AttachMessage: New subclass. Msg 0x401 to hwnd " + H + ". OldWinProc = " + own10 +
                       " OurWinProc = " + ours10,
                   "AttachMessage: Adding msg 0x402 to hwnd " + H, "DetachMessage: Detaching msg 0x402 from hWnd " + H,
                   "DetachMessage: Detaching msg 0x401 from hWnd " + H,
                   "DetachMessage: No more messages to listen for on hwnd " + H + ", restoring old WinProc (" + own10 +
                       ").",
                   "RestoreOldWinProc: We are the current WinProc for " + H + ". Restoring to " + own10 + "."}));
}

struct TraceLineCase {
  const char* label;
  std::string message;
  bool isError;
  std::string line;
};

class TraceLineTest : public SubclassFixture, public ::testing::WithParamInterface<TraceLineCase> {};

TEST_P(TraceLineTest, OneDebuggerLinePerCall) {
  const TraceLineCase& c = GetParam();
  modSubclass::WriteTrace("Proc", c.message, c.isError);
  EXPECT_EQ(CapturedDebugOutput(), (Calls{c.line}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TraceLineTest,
    ::testing::Values(TraceLineCase{"Plain", "text", false, "ZarvelCtl.Proc: text\r\n"},
                      TraceLineCase{"Error", "text", true, "ZarvelCtl.Proc: ***ERROR text\r\n"},
                      // A NUL would end the line early; it is written as the digit 0.
                      TraceLineCase{"Nul", std::string("a\0b\0", 4), false, "ZarvelCtl.Proc: a0b0\r\n"},
                      TraceLineCase{"Empty", "", true, "ZarvelCtl.Proc: ***ERROR \r\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Errors and the property store.

struct RaisedCase {
  std::int32_t number;
  std::int32_t raised;
  const char* source;
  const char* description;
};

class RaiseTest : public ::testing::TestWithParam<RaisedCase> {};

TEST_P(RaiseTest, NumbersAboveAThousandCarryTheModuleSource) {
  const RaisedCase& c = GetParam();
  try {
    modSubclass::RaiseSubclassError(c.number);
    FAIL() << "nothing raised";
  } catch (const host::RuntimeError& e) {
    EXPECT_EQ(e.Number(), c.raised);
    EXPECT_EQ(e.Source(), c.source);
    EXPECT_EQ(e.Description(), c.description);
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, RaiseTest,
                         ::testing::Values(RaisedCase{13081, -2147208423, "ZarvelCtl.WindowProc", "Can't subclass window"},
                                           RaisedCase{13082, -2147208422, "ZarvelCtl.WindowProc",
                                                      "Message already handled by another class"},
                                           RaisedCase{13083, -2147208421, "ZarvelCtl.WindowProc", "Invalid window"},
                                           RaisedCase{13084, -2147208420, "ZarvelCtl.WindowProc",
                                                      "Can't modify external window"},
                                           RaisedCase{13085, -2147208419, "ZarvelCtl.WindowProc",
                                                      "A call to SetProp failed"},
                                           // The platform's own numbers keep their standard text.
                                           RaisedCase{5, 5, "", "Invalid procedure call or argument"}));

TEST_F(DispatchTest, RemovingAllPropertiesTakesOnlyThePrefixAndAnyNumberOfThem) {
  HWND h = Window();
  for (int i = 1; i <= 23; ++i) SetPropA(h, ("TalSCI" + std::to_string(i)).c_str(), static_cast<HANDLE>(i));
  for (const char* other : {"TalSC", "talSCIx", "XTalSCI"}) SetPropA(h, other, 1);
  SetPropA(h, "TalSCI", 1);
  modSubclass::RemoveAllProperties(h, "TalSCI");
  std::vector<std::string> left;
  EnumPropsA(h, [&](HWND, const char* name, HANDLE) {
    left.push_back(name);
    return TRUE;
  });
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (Calls{"TalSC", "XTalSCI", "talSCIx"}));
}

TEST_F(DispatchTest, WritingZeroRemovesAPropertyAndWritingAgainReplacesIt) {
  HWND h = Window();
  modSubclass::SafeSetProp(h, "X", 5);
  modSubclass::SafeSetProp(h, "X", 6);
  EXPECT_EQ(Props(h), (std::map<std::string, DWORD>{{"X", 6}}));
  modSubclass::SafeSetProp(h, "X", 0);
  EXPECT_TRUE(Props(h).empty());
  EXPECT_EQ(modSubclass::SafeGetProp(h, "X"), 0u);
  // A handle that is no window reads 0 and takes nothing.
  DestroyWindow(h);
  modSubclass::SafeSetProp(h, "X", 5);
  EXPECT_EQ(modSubclass::SafeGetProp(h, "X"), 0u);
}

}  // namespace
