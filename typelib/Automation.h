// The automation codes late binding speaks: the invoke kinds, the result
// codes of a dispatch call and the special dispatch identifiers, with the
// platform's own values, and the run-time error a failed call turns into.
#pragma once

#include <cstdint>
#include <string>

namespace zarvel::typelib {

using HRESULT = std::int32_t;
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

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
inline constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = static_cast<HRESULT>(0x8002000Fu);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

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
