// Every member of `_Zarvel` reached late-bound, once by name and once by
// dispatch identifier: each writable property is written one way and read
// back the other, read-only properties read both ways agree, methods run.
#include <gtest/gtest.h>

#include <map>

#include "host/pictures/StdPicture.h"
#include "host/values/StdFont.h"
#include "items/DropDownItems.h"
#include "platform/gdi/Gdi.h"
#include "tests/typelib/LateBindingFixture.h"
#include "typelib/Interfaces.h"
#include "typelib/LateBound.h"
#include "typelib/ZarvelEventForwarder.h"

namespace zarvel::test {
namespace {

using host::Variant;
using typelib::LateBound;
using typelib::MemberInfo;
using typelib::MemberKind;
using typelib::ValueType;
namespace tl = typelib;

// Two valid values for each enumerated property, the first different from
// the default, so that a write is a change both times. Style 7 is no member
// but is kept.
const std::map<std::string, std::pair<int32_t, int32_t>> kEnumValues = {
    {"BackStyle", {0, 1}},       {"FocusStyle", {2, 3}},   {"Alignment", {1, 2}},
    {"CaptionAlignment", {7, 0}}, {"PictureAlignment", {3, 8}}, {"BorderStyle", {4, 5}},
    {"MousePointer", {99, 15}},  {"OLEDropMode", {1, 0}},   {"Style", {4, 7}},
    {"Appearance", {0, 1}},
};

std::shared_ptr<host::StdPicture> NewPicture() {
  return host::StdPicture::FromBitmap(win::CreateBitmap(2, 2, 1, 32, nullptr));
}

// The two values a property is given, chosen by its type.
std::pair<Variant, Variant> ValuesFor(const MemberInfo& m, const Variant& current) {
  if (auto e = kEnumValues.find(std::string(m.name)); e != kEnumValues.end()) {
    return {Variant(e->second.first), Variant(e->second.second)};
  }
  if (m.type.name == "StdFont") return {Variant(host::StdFont::Create()), Variant(host::StdFont::Create())};
  if (m.type.name == "StdPicture") return {Variant(NewPicture()), Variant(NewPicture())};
  switch (m.type.kind) {
    case ValueType::Boolean: return {Variant(!host::CBool(current)), current};
    case ValueType::String: return {Variant("E&xit"), Variant("e&xit")};
    default: return {Variant(int32_t{0x00123456}), Variant(int32_t{0x00654321})};
  }
}

int32_t VarTypeOf(ValueType kind) {
  switch (kind) {
    case ValueType::Boolean: return host::vbBoolean;
    case ValueType::String: return host::vbString;
    case ValueType::Object: return host::vbObject;
    default: return host::vbLong;
  }
}

void ExpectSame(const Variant& actual, const Variant& expected, std::string_view member) {
  if (expected.IsObject()) {
    EXPECT_EQ(actual.Object(), expected.Object()) << member;
  } else {
    EXPECT_TRUE(host::SameValue(actual, expected)) << member << ": " << actual << " != " << expected;
  }
}

class ZarvelMembers : public LateBindingFixture, public ::testing::WithParamInterface<std::string_view> {
 protected:
  void SetUp() override {
    LateBindingFixture::SetUp();
    // OLEDrag asks the program first; the sink allows no effect, so no drag
    // loop runs.
    sink_->answer = [](tl::DISPID id, std::span<Variant> args) {
      if (id == 10) args[1] = Variant(int32_t{0});
    };
    z_->SetEvents(events_);
  }
  Variant ReadById(const MemberInfo& m) { return LateBound::Invoke(obj_, m.dispId, tl::DISPATCH_PROPERTYGET); }
  void WriteById(const MemberInfo& m, Variant v) {
    const auto kind = v.IsObject() ? tl::DISPATCH_PROPERTYPUTREF : tl::DISPATCH_PROPERTYPUT;
    LateBound::Invoke(obj_, m.dispId, kind, std::span(&v, 1));
  }
  void WriteByName(const MemberInfo& m, Variant v) {
    v.IsObject() ? LateBound::Set(obj_, m.name, v) : LateBound::Let(obj_, m.name, v);
  }

  std::shared_ptr<LogSink> sink_ = std::make_shared<LogSink>();
  std::shared_ptr<ZarvelEvents> events_ = std::make_shared<tl::ZarvelEventForwarder>(sink_);
};

TEST_P(ZarvelMembers, ByNameAndByDispId) {
  const MemberInfo& m = *tl::ZarvelInterface().Find(GetParam());
  switch (m.kind) {
    case MemberKind::Property: {
      const auto [a, b] = ValuesFor(m, LateBound::Get(obj_, m.name));
      // Writing Value reports a click and stores nothing.
      const bool stores = m.name != "Value";
      WriteByName(m, a);
      const Variant readA = ReadById(m);
      EXPECT_EQ(readA.VarType(), VarTypeOf(m.type.kind)) << m.name;
      ExpectSame(readA, stores ? a : Variant(false), m.name);
      WriteById(m, b);
      ExpectSame(LateBound::Get(obj_, m.name), stores ? b : Variant(false), m.name);
      break;
    }
    case MemberKind::ReadOnlyProperty: {
      const Variant byName = LateBound::Get(obj_, m.name);
      EXPECT_EQ(byName.VarType(), VarTypeOf(m.type.kind)) << m.name;
      ExpectSame(ReadById(m), byName, m.name);
      break;
    }
    case MemberKind::Method:
      LateBound::Call(obj_, m.name);
      LateBound::Invoke(obj_, m.dispId, tl::DISPATCH_METHOD);
      break;
  }
}

std::vector<std::string_view> AllMembers() {
  std::vector<std::string_view> names;
  for (const MemberInfo& m : tl::ZarvelInterface().members) names.push_back(m.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Zarvel, ZarvelMembers, ::testing::ValuesIn(AllMembers()),
                         [](const auto& info) { return std::string(info.param); });

// What the generic rows cannot see: the values reach the control itself.
TEST_F(LateBindingFixture, ReadOnlyMembersAndWritesReachTheControl) {
  EXPECT_EQ(host::CLng(LateBound::Get(obj_, "hWnd")), static_cast<int32_t>(z_->hWnd()));
  const Variant items = LateBound::Get(obj_, "dropdownitems");
  EXPECT_EQ(items.Object(), z_->DropDownItems());
  EXPECT_EQ(LateBound::Get(obj_, "DropDownItems").Object(), items.Object());

  LateBound::Let(obj_, "caption", Variant("&Save"));
  EXPECT_EQ(z_->Caption(), "&Save");
  EXPECT_EQ(z_->AccessKeys(), "S");
  // Arguments convert as the host converts: text to a number, a number to
  // a Boolean.
  LateBound::Let(obj_, "BorderStyle", Variant("3"));
  EXPECT_EQ(z_->BorderStyle(), 3);
  LateBound::Let(obj_, "HotEffects", Variant(int32_t{1}));
  EXPECT_TRUE(z_->HotEffects());
  const auto font = host::StdFont::Create();
  LateBound::Set(obj_, "Font", Variant(font));
  EXPECT_EQ(z_->Font(), font);
}

// Value is written late-bound as a program would: the click is reported
// to the late-bound sink, and Value reads true only inside the handler.
TEST_F(LateBindingFixture, WritingValueReportsAClickToTheSink) {
  auto sink = std::make_shared<LogSink>();
  std::vector<bool> valueInside;
  sink->answer = [&](tl::DISPID, std::span<Variant>) { valueInside.push_back(host::CBool(LateBound::Get(obj_, "Value"))); };
  auto events = std::make_shared<tl::ZarvelEventForwarder>(sink);
  z_->SetEvents(events);
  LateBound::Let(obj_, "Value", Variant(false));
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"-600:"}));
  EXPECT_EQ(valueInside, (std::vector<bool>{true}));
  EXPECT_FALSE(host::CBool(LateBound::Get(obj_, "Value")));
}

}  // namespace
}  // namespace zarvel::test
