// Setting and reading the intrinsic controls' properties by name, as
// late-bound code does: the value converted to the property's kind, the
// same checks and side effects as the typed setters, and the errors.
#include <gtest/gtest.h>

#include <functional>

#include "host/controls/CommandButton.h"
#include "host/controls/Image.h"
#include "host/controls/Label.h"
#include "host/controls/Line.h"
#include "host/controls/Shape.h"
#include "host/forms/Form.h"
#include "platform/user/WindowInspection.h"
#include "tests/support/ExpectError.h"

namespace {

using namespace host::controls;
using host::Variant;

class PropertyTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::ResetUserState();
    form_ = host::Form::Create("frmTable", true, 320, 200);
  }
  void TearDown() override {
    form_.reset();
    win::ResetUserState();
  }

  IntrinsicControl& Add(const char* type) {
    auto control = std::dynamic_pointer_cast<IntrinsicControl>(form_->Add(type, "ctl", 10, 10, 60, 40));
    EXPECT_TRUE(control) << type;
    return *control;
  }

  std::shared_ptr<host::Form> form_;
};

// A value set by name and what the typed getter then says.
struct SetCase {
  const char* type;
  const char* name;  // as late-bound code may spell it
  Variant value;
  std::function<bool(IntrinsicControl&)> holds;
};

TEST_F(PropertyTableTest, AValueSetByNameIsConvertedToTheKindAndTakesEffect) {
  const SetCase cases[] = {
      {"Label", "caption", Variant("&Name"),  // any letter case; the access key follows
       [](IntrinsicControl& c) { return dynamic_cast<Label&>(c).Caption() == "&Name" && c.AccessKeys() == "N"; }},
      {"Label", "BackColor", Variant(static_cast<int32_t>(0x80000005)),
       [](IntrinsicControl& c) { return dynamic_cast<Label&>(c).BackColor() == 0x80000005; }},
      {"Label", "WordWrap", Variant(int16_t{-1}), [](IntrinsicControl& c) { return dynamic_cast<Label&>(c).WordWrap(); }},
      {"Shape", "BorderWidth", Variant("7"),  // text that reads as a number
       [](IntrinsicControl& c) { return dynamic_cast<Shape&>(c).BorderWidth() == 7; }},
      {"Line", "X2", Variant(int32_t{100}),  // the window follows the end
       [](IntrinsicControl& c) { return dynamic_cast<Line&>(c).X2() == 100 && c.Width() == 91; }},
      {"Image", "Stretch", Variant(true), [](IntrinsicControl& c) { return dynamic_cast<Image&>(c).Stretch(); }},
      {"CommandButton", "Font", Variant(host::StdFont::Create()),
       [](IntrinsicControl& c) { return dynamic_cast<CommandButton&>(c).Font() != nullptr; }},
      {"Image", "Enabled", Variant(false), [](IntrinsicControl& c) { return !c.Enabled(); }},  // held by the host
      {"Shape", "MousePointer", Variant(int16_t{99}), [](IntrinsicControl& c) { return c.MousePointer() == 99; }},
      {"Label", "Tag", Variant(int32_t{42}), [](IntrinsicControl& c) { return c.Tag() == "42"; }},
  };
  for (const SetCase& c : cases) {
    IntrinsicControl& control = Add(c.type);
    control.SetProperty(c.name, c.value);
    EXPECT_TRUE(c.holds(control)) << c.type << "." << c.name;
    form_->Remove("ctl");
  }
}

TEST_F(PropertyTableTest, ReadingByNameGivesTheValueAsItsKind) {
  auto& label = dynamic_cast<Label&>(Add("Label"));
  label.SetForeColor(0x80000008);
  label.SetAlignment(Label::kCenter);
  EXPECT_EQ(label.GetProperty("ForeColor").VarType(), host::vbLong);
  EXPECT_EQ(static_cast<uint32_t>(host::CLng(label.GetProperty("ForeColor"))), 0x80000008u);
  EXPECT_EQ(host::CLng(label.GetProperty("ALIGNMENT")), Label::kCenter);
  EXPECT_EQ(label.GetProperty("UseMnemonic").VarType(), host::vbBoolean);
  EXPECT_EQ(label.GetProperty("MouseIcon").VarType(), host::vbObject);  // Nothing
  EXPECT_EQ(label.GetProperty("Font").Object(), label.Font());
}

TEST_F(PropertyTableTest, AValueTheTableRefusesRaisesTheErrorAndChangesNothing) {
  auto& shape = dynamic_cast<Shape&>(Add("Shape"));
  try {
    shape.SetProperty("Shape", Variant(int32_t{6}));
    ADD_FAILURE() << "out of range was taken";
  } catch (const host::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 380);
    EXPECT_EQ(e.Source(), "Shape");
  }
  EXPECT_EQ(shape.ShapeKind(), Shape::kRectangle);
  EXPECT_RUNTIME_ERROR(shape.SetProperty("BorderWidth", Variant(int32_t{0})), 380);
  EXPECT_RUNTIME_ERROR(shape.SetProperty("FillColor", Variant("red")), 13);
  EXPECT_RUNTIME_ERROR(shape.SetProperty("NoSuchThing", Variant(int32_t{1})), 438);
  EXPECT_RUNTIME_ERROR(shape.GetProperty("NoSuchThing"), 438);
}

TEST_F(PropertyTableTest, ObjectsOfTheWrongKindAreATypeMismatchAndAControlKeepsItsFont) {
  auto& image = dynamic_cast<Image&>(Add("Image"));
  EXPECT_RUNTIME_ERROR(image.SetProperty("Picture", Variant(host::StdFont::Create())), 13);
  EXPECT_RUNTIME_ERROR(image.SetProperty("Picture", Variant(int32_t{5})), 13);
  image.SetProperty("Picture", Variant::Nothing());  // no picture is allowed
  EXPECT_EQ(image.Picture(), nullptr);
  form_->Remove("ctl");
  auto& label = dynamic_cast<Label&>(Add("Label"));
  const auto font = label.Font();
  EXPECT_RUNTIME_ERROR(label.SetProperty("Font", Variant::Nothing()), 380);
  EXPECT_EQ(label.Font(), font);
}

TEST_F(PropertyTableTest, OnlyAValueThatDiffersCountsAsAChange) {
  auto& label = dynamic_cast<Label&>(Add("Label"));
  label.ClearChangedProperties();
  label.SetProperty("BackStyle", Variant(int32_t{Label::kOpaque}));  // the value it holds
  EXPECT_FALSE(label.PropertyNeedsSaving("BackStyle"));
  label.SetProperty("BackStyle", Variant(int32_t{Label::kTransparent}));
  EXPECT_TRUE(label.PropertyNeedsSaving("BackStyle"));
  label.SetProperty("Tag", Variant("kept"));
  EXPECT_TRUE(label.PropertyNeedsSaving("Tag"));
}

}  // namespace
