// Registering the intrinsic controls with a thread's factory of control types.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "host/container/ControlFactory.h"
#include "host/container/UserControl.h"
#include "host/controls/IntrinsicControls.h"
#include "host/controls/Label.h"

namespace {

// Each thread has a factory of its own; a new thread's starts empty.
template <class Body>
void OnAFreshThread(Body body) {
  // A thread that is still joinable when destroyed ends the whole process, so the join is
  // required. It also keeps the test from finishing before the body's expectations have run.
  std::thread thread(body);
  thread.join();
}

// It gives the same type name as the intrinsic label, so TypeName() can't tell the two apart and
// the test below has to cast to this class.
class OwnLabel : public host::UserControl {
 public:
  OwnLabel() : UserControl("Label") {}
};

TEST(IntrinsicControlsRegistration, EveryIntrinsicTypeMakesItsControl) {
  OnAFreshThread([] {
    host::ControlFactory& factory = host::ControlFactory::Instance();
    EXPECT_FALSE(factory.IsRegistered("Label"));
    host::controls::RegisterIntrinsicControls(factory);
    for (const char* type : {"Label", "Image", "CommandButton", "Line", "Shape"}) {
      const std::shared_ptr<host::UserControl> control = factory.Create(type);
      EXPECT_EQ(control->TypeName(), type);
    }
    // The lower-case name must find the same maker, so the lookup ignores case.
    EXPECT_NE(std::dynamic_pointer_cast<host::controls::Label>(factory.Create("label")), nullptr);
  });
}

TEST(IntrinsicControlsRegistration, AProgramsOwnMakerUnderAnIntrinsicNameStays) {
  OnAFreshThread([] {
    host::ControlFactory& factory = host::ControlFactory::Instance();
    ASSERT_TRUE(factory.Register("Label", [] { return std::make_shared<OwnLabel>(); }));
    host::controls::RegisterIntrinsicControls(factory);
    host::controls::RegisterIntrinsicControls(factory);  // a second time changes nothing
    EXPECT_NE(std::dynamic_pointer_cast<OwnLabel>(factory.Create("Label")), nullptr);
    // One own "Label" and the four other intrinsic types make five names.
    EXPECT_EQ(factory.TypeNames().size(), 5u);
  });
}

}  // namespace
