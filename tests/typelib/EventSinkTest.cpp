// Events delivered to a late-bound sink by dispatch identifier, with the
// by-reference arguments the sink changes read back into the raiser's
// variables.
#include <gtest/gtest.h>

#include "host/container/DataObject.h"
#include "host/values/RuntimeError.h"
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"
#include "tests/typelib/LateBindingFixture.h"
#include "typelib/DropDownItemsEventForwarder.h"
#include "typelib/LateBound.h"
#include "typelib/ScopedDataObject.h"
#include "typelib/ZarvelEventForwarder.h"

namespace zarvel::test {
namespace {

using host::Variant;
namespace tl = typelib;
using tl::LateBound;

// Each raise packs the variables into variants, lets the sink rewrite them, then converts each
// variant back to the variable's own type. Text "4" returns to shift as 4 and the Integer -3
// returns to y as -3.0.
TEST(ZarvelEventSink, ByReferenceArgumentsComeBackConverted) {
  auto sink = std::make_shared<LogSink>();
  // LogSink stores its line and its copies before calling this, so the changes made here show up
  // in the raiser's variables but not in the log.
  sink->answer = [](tl::DISPID id, std::span<Variant> args) {
    if (id == 2) {  // MouseDown: every argument changed, as text and numbers
      args[0] = Variant(int32_t{2});
      args[1] = Variant("4");
      args[2] = Variant(1.5);
      args[3] = Variant(int16_t{-3});
    }
    if (id == -603) args[0] = Variant("not a number");  // KeyPress: does not convert, stays
    if (id == 11) args[0] = Variant(true);               // Dropdown: CancelDefault
  };
  tl::ZarvelEventForwarder events(sink);

  std::int16_t button = 1, shift = 0;
  float x = 10, y = 20;
  events.MouseDown(button, shift, x, y);
  EXPECT_EQ(button, 2);
  EXPECT_EQ(shift, 4);
  EXPECT_FLOAT_EQ(x, 1.5f);
  EXPECT_FLOAT_EQ(y, -3.0f);

  // The text the sink leaves cannot become an Integer, so the variable keeps 65 and no error
  // reaches the raiser.
  std::int16_t keyAscii = 65;
  events.KeyPress(keyAscii);
  EXPECT_EQ(keyAscii, 65);

  bool cancel = false;
  events.Dropdown(cancel);
  EXPECT_TRUE(cancel);

  events.Click();
  // The log holds values as raised: button appears as 1 although the variable is 2 by now. Click
  // has no arguments, so nothing follows its colon.
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"2: 1, 0, 10, 20", "-603: 65", "11: False", "-600:"}));
  // Argument kinds as the event interface declares them.
  EXPECT_EQ(sink->received[0][0].VarType(), host::vbInteger);
  // The first index is the order of the events and the second the argument, so received[2][0] is
  // the cancel flag of the third event, Dropdown.
  EXPECT_EQ(sink->received[0][2].VarType(), host::vbSingle);
  EXPECT_EQ(sink->received[2][0].VarType(), host::vbBoolean);
}

// The sink gets a wrapper around a pointer to the raiser's local object. The wrapper is emptied
// when the event ends, so a sink that holds on to it finds null instead of a dangling pointer.
TEST(ZarvelEventSink, ADataObjectIsLentOnlyForTheEvent) {
  auto sink = std::make_shared<LogSink>();
  host::DataObject* seen = nullptr;
  sink->answer = [&](tl::DISPID id, std::span<Variant> args) {
    if (id != 9) return;
    seen = std::dynamic_pointer_cast<tl::ScopedDataObject>(args[0].Object())->Get();
    args[0] = Variant::Nothing();  // the sink drops its argument; the loan still ends
  };
  tl::ZarvelEventForwarder events(sink);
  host::DataObject data;
  std::int16_t format = 1;
  events.OLESetData(data, format);
  EXPECT_EQ(seen, &data);
  // The log's copy was taken before the sink overwrote args[0], so it still owns the wrapper and
  // plays the part of a sink that kept its argument.
  const auto kept = std::dynamic_pointer_cast<tl::ScopedDataObject>(sink->received[0][0].Object());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Get(), nullptr);
  EXPECT_EQ(sink->lines[0], "9: DataObject, 1");
}

TEST(ZarvelEventSink, AFailingSinkDoesNotFailTheRaiser) {
  class Throwing : public tl::DispatchSink {
    tl::HRESULT Invoke(tl::DISPID, std::span<Variant> args) override {
      // Written before the throw, so the copy back into keyCode has to happen on the failure path
      // too.
      args[0] = Variant(int16_t{9});
      throw host::RuntimeError(5);
    }
  };
  tl::ZarvelEventForwarder events(std::make_shared<Throwing>());
  std::int16_t keyCode = 1, shift = 0;
  EXPECT_NO_THROW(events.KeyDown(keyCode, shift));
  EXPECT_EQ(keyCode, 9);  // what it left before failing still counts
}

// Through the control: the sink allows no drop effect, so no drag runs and
// the completion reports none.
TEST_F(LateBindingFixture, OLEDragAsksTheSinkFirst) {
  auto sink = std::make_shared<LogSink>();
  sink->answer = [](tl::DISPID id, std::span<Variant> args) {
    // Event 10 arrives with 3 in its second argument, the allowed effects. Setting it to 0 ends
    // the drag at once, and event 5 then reports 0.
    if (id == 10) args[1] = Variant(int32_t{0});
  };
  auto events = std::make_shared<tl::ZarvelEventForwarder>(sink);
  // The control does not keep the forwarder alive, so the local shared_ptr has to last as long as
  // events are wanted.
  z_->SetEvents(events);
  LateBound::Call(obj_, "OLEDrag");
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"10: DataObject, 3", "5: 0"}));
  // The program let go of its forwarder: the control raises into nothing.
  events.reset();
  EXPECT_NO_THROW(LateBound::Call(obj_, "OLEDrag"));
  EXPECT_EQ(sink->lines.size(), 2u);
}

TEST(DropDownItemsEventSink, CancelAndTheCollectionsEvents) {
  auto sink = std::make_shared<LogSink>();
  sink->answer = [](tl::DISPID id, std::span<Variant> args) {
    // The id is tested first because other events have different arguments: event 7 has none, so
    // reading args[0] there would run past the span, and event 4 passes a number, not an object.
    const bool veto = (id == 1 || id == 2) && host::CStr(LateBound::Get(args[0].Object(), "Caption")) == "Veto";
    // Any nonzero number converts to True, so -1 cancels.
    if (veto) args[1] = Variant(int32_t{-1});
  };
  auto events = std::make_shared<tl::DropDownItemsEventForwarder>(sink);
  const auto items = DropDownItems::Create();
  items->SetEvents(events);
  const host::ObjectRef obj = items;

  std::vector<Variant> veto = {Variant("v"), Variant("Veto")};
  // A cancelled Add returns Nothing and leaves no item behind, which is why the next item added
  // can be addressed as index 1 below.
  EXPECT_EQ(LateBound::Call(obj, "Add", veto).Object(), nullptr);
  std::vector<Variant> keep = {Variant("k"), Variant("Keep")};
  const host::ObjectRef item = LateBound::Call(obj, "Add", keep).Object();
  LateBound::Let(item, "Checked", Variant(true));
  LateBound::Let(item, "Caption", Variant("Veto"));
  LateBound::Call(item, "Remove");  // vetoed now
  // Moving the only item from 1 to 1 still raises event 7.
  std::vector<Variant> move = {Variant(int32_t{1}), Variant(int32_t{1})};
  LateBound::Call(obj, "Move", move);
  std::vector<Variant> first = {Variant(int32_t{1})};
  // The sink reads the caption at the time of each event, so renaming the item lifts the veto. The
  // removal then raises 2 before it happens and 4 with the index afterwards.
  LateBound::Let(item, "Caption", Variant("Go"));
  LateBound::Call(obj, "Remove", first);
  // The collection is already empty here, yet Clear still raises event 5.
  LateBound::Call(obj, "Clear");
  EXPECT_EQ(sink->lines, (std::vector<std::string>{
                             "1: DropDownItem, False",
                             "1: DropDownItem, False",
                             "3: DropDownItem",
                             "6: DropDownItem, Checked, True",
                             "6: DropDownItem, Caption, Veto",
                             "2: DropDownItem, False",
                             "7:",
                             "6: DropDownItem, Caption, Go",
                             "2: DropDownItem, False",
                             "4: 1",
                             "5:",
                         }));
}

}  // namespace
}  // namespace zarvel::test
