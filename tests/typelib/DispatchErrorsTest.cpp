// What a wrong late-bound call gets: the platform's result code from the
// dispatcher, and the host's run-time error from a program's call.
#include <gtest/gtest.h>

#include "host/values/StdFont.h"
#include "items/DropDownItems.h"
#include "tests/support/ExpectError.h"
#include "tests/typelib/LateBindingFixture.h"
#include "typelib/Dispatch.h"
#include "typelib/LateBound.h"

namespace zarvel::test {
namespace {

using host::Variant;
namespace tl = typelib;
using tl::LateBound;

struct ErrorCase {
  const char* what;
  tl::DISPID id;
  std::uint16_t flags;
  std::vector<Variant> args;
  tl::HRESULT hr;
  int32_t runtimeError;
};

class DispatchErrors : public LateBindingFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DispatchErrors, ResultCodeAndRuntimeError) {
  const ErrorCase& c = GetParam();
  std::vector<Variant> args = c.args;
  tl::ExcepInfo excep;
  Variant result;
  EXPECT_EQ(tl::Invoke(obj_, c.id, c.flags, args, &result, &excep), c.hr);
  EXPECT_EQ(tl::RuntimeErrorFor(c.hr, excep), c.runtimeError);
  args = c.args;
  EXPECT_RUNTIME_ERROR(LateBound::Invoke(obj_, c.id, c.flags, args), c.runtimeError);
}

constexpr auto kGet = tl::DISPATCH_PROPERTYGET;
constexpr auto kPut = tl::DISPATCH_PROPERTYPUT;
constexpr auto kPutRef = tl::DISPATCH_PROPERTYPUTREF;
constexpr auto kCall = tl::DISPATCH_METHOD;

INSTANTIATE_TEST_SUITE_P(
    Zarvel, DispatchErrors,
    ::testing::Values(
        ErrorCase{"UnknownId", 0x12345, kGet, {}, tl::DISP_E_MEMBERNOTFOUND, 438},
        ErrorCase{"ReadOnlyWritten", -515, kPut, {Variant(int32_t{1})}, tl::DISP_E_MEMBERNOTFOUND, 438},
        ErrorCase{"MethodReadAsProperty", -550, kGet, {}, tl::DISP_E_MEMBERNOTFOUND, 438},
        ErrorCase{"ValueAssignedByReference", -518, kPutRef, {Variant("x")}, tl::DISP_E_MEMBERNOTFOUND, 438},
        ErrorCase{"ArgumentToAProperty", -518, kGet, {Variant(int32_t{1})}, tl::DISP_E_BADPARAMCOUNT, 450},
        ErrorCase{"ArgumentToAMethod", -550, kCall, {Variant(int32_t{1})}, tl::DISP_E_BADPARAMCOUNT, 450},
        ErrorCase{"WriteWithoutAValue", -518, kPut, {}, tl::DISP_E_BADPARAMCOUNT, 450},
        ErrorCase{"TextForABoolean", 0x68030014, kPut, {Variant("maybe")}, tl::DISP_E_TYPEMISMATCH, 13},
        ErrorCase{"NumberForAFont", -512, kPutRef, {Variant(int32_t{3})}, tl::DISP_E_TYPEMISMATCH, 13},
        ErrorCase{"CollectionForAFont", -512, kPutRef, {Variant(DropDownItems::Create())}, tl::DISP_E_TYPEMISMATCH, 13},
        ErrorCase{"NullForAColour", -501, kPut, {Variant::Null()}, tl::DISP_E_TYPEMISMATCH, 13},
        // The member's own error, with its number.
        ErrorCase{"OutOfRange", -502, kPut, {Variant(int32_t{2})}, tl::DISP_E_EXCEPTION, 380},
        ErrorCase{"NoFont", -512, kPutRef, {Variant::Nothing()}, tl::DISP_E_EXCEPTION, 380}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LateBindingFixture, NamesAndObjects) {
  EXPECT_RUNTIME_ERROR(LateBound::Get(obj_, "Captions"), 438);
  EXPECT_RUNTIME_ERROR(LateBound::Get(obj_, ""), 438);
  tl::DISPID id = 0;
  EXPECT_EQ(tl::GetIDOfName(obj_, "CAPTION", id), tl::S_OK);
  EXPECT_EQ(id, -518);
  EXPECT_EQ(tl::GetIDOfName(obj_, "Nope", id), tl::DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, tl::DISPID_UNKNOWN);
  // No object at all, and an object the library does not describe.
  EXPECT_RUNTIME_ERROR(LateBound::Get(nullptr, "Caption"), 91);
  EXPECT_RUNTIME_ERROR(LateBound::Get(host::StdFont::Create(), "Caption"), 438);
  EXPECT_RUNTIME_ERROR(LateBound::ForEach(obj_), 438);  // the control has no enumerator
}

TEST_F(LateBindingFixture, MemberErrorCarriesItsSourceAndDescription) {
  std::vector<Variant> args = {Variant(int32_t{9})};
  tl::ExcepInfo excep;
  EXPECT_EQ(tl::Invoke(obj_, -504, kPut, args, nullptr, &excep), tl::DISP_E_EXCEPTION);
  EXPECT_EQ(excep.number, 380);
  EXPECT_EQ(excep.description, "Invalid property value");
  EXPECT_EQ(z_->BorderStyle(), 1);  // nothing stored
}

TEST(DispatchArguments, CountsMissingMarkersAndTheFailingPosition) {
  host::ObjectRef items = DropDownItems::Create();
  // Move takes one to three arguments; Index is required.
  std::vector<Variant> none;
  EXPECT_EQ(tl::Invoke(items, 0x60030003, kCall, none, nullptr), tl::DISP_E_BADPARAMCOUNT);
  std::vector<Variant> four(4, Variant(int32_t{1}));
  EXPECT_EQ(tl::Invoke(items, 0x60030003, kCall, four, nullptr), tl::DISP_E_BADPARAMCOUNT);
  std::vector<Variant> missingIndex = {Variant::Missing(), Variant(int32_t{1})};
  EXPECT_EQ(tl::Invoke(items, 0x60030003, kCall, missingIndex, nullptr), tl::DISP_E_PARAMNOTOPTIONAL);
  EXPECT_RUNTIME_ERROR(LateBound::Call(items, "Move", missingIndex), 449);
  // Add's Enabled is the third parameter.
  std::vector<Variant> add = {Variant("k"), Variant("K"), Variant("never")};
  std::uint32_t argErr = 99;
  EXPECT_EQ(tl::Invoke(items, 0x60030008, kCall, add, nullptr, nullptr, &argErr), tl::DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argErr, 2u);
  EXPECT_EQ(LateBound::Get(items, "Count").VarType(), host::vbLong);
  EXPECT_EQ(host::CLng(LateBound::Get(items, "Count")), 0);  // nothing added
}

}  // namespace
}  // namespace zarvel::test
