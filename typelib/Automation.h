// The automation codes late binding speaks: the invoke kinds and the special
// dispatch identifiers, with the platform's own values (the result codes are
// the platform's, platform/system/ComResults.h), and the run-time error a
// failed call turns into.
#pragma once

#include <cstdint>
#include <string>

#include "platform/system/ComResults.h"

namespace zarvel::typelib {

using win::HRESULT;
using win::S_OK;
using win::E_INVALIDARG;
using namespace win::com;
using DISPID = std::int32_t;

// Invoke kinds; a caller that cannot tell a method from a property read
// passes both METHOD and PROPERTYGET.
inline constexpr std::uint16_t DISPATCH_METHOD = 0x1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 0x2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 0x4;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUTREF = 0x8;

inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_NEWENUM = -4;

// What a member that failed with a run-time error reports to its caller
// alongside DISP_E_EXCEPTION.
struct ExcepInfo {
  std::int32_t number = 0;
  std::string source;
  std::string description;
};

// The host's run-time error number for a failed dispatch call: 438 for an
// unknown member (or a read-only one written), 450 for a wrong argument
// count, 13 for a type mismatch, 449 for a required argument left out; the
// member's own number for DISP_E_EXCEPTION; 440 for anything else.
std::int32_t RuntimeErrorFor(HRESULT hr, const ExcepInfo& excep);

}  // namespace zarvel::typelib
