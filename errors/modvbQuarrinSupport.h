// The error reporter: the state of the error being reported (once per
// thread), the dump of single values, the global dump, and the report itself,
// handed to the separately installed error-handling component when there is
// one, else shown in a message box.
//
// Dump text: one element per named value, "<Name>text</Tag>" and CR LF,
// where Tag is Name up to its first space. Values are written as they are,
// not escaped. A section with no entries is "{None}".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/values/ErrObject.h"
#include "host/values/Variant.h"

namespace zarvel {

inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr std::string_view kNoEntries = "{None}";
inline constexpr std::string_view kProjectName = "ZarvelCtl";
// The registered name of the optional error-handling component.
inline constexpr std::string_view kErrorComponentName = "TalliskError.Error";
// What the failing procedure raises to its caller, whatever went wrong.
inline constexpr int32_t kReportedErrorNumber = 65535;

// The library's version, as the report gives it (major.minor.revision).
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 33;

// The reporter's module state, one per thread. The error fields keep the
// last reported error until the next report.
struct vbqnModuleState {
  std::string vbqnVariableDump;
  bool vbqnHasInitialised = false;
  int32_t vbqnErrorNumber = 0;
  std::string vbqnErrorDescription;
  int32_t vbqnErrorLine = 0;
  std::string vbqnErrorSource;
};
vbqnModuleState& vbqnState();

void vbqnInitialise();
void vbqnCaptureError(const host::ErrObject& error);

// The element text of one value. Never throws: a failure while rendering
// makes the whole result "{Error N formatting for output}". Depth is passed
// on to nested values and does not change the text.
std::string vbqnDumpVariable(std::string_view name, const host::Variant& value, int32_t depth = 99);
// The text a dump gives, or "{Error N formatting for output}" when it fails
// (N the run-time error's number, 7 when memory ran out, 51 for anything
// else): a failing dump never stops the report.
std::string DumpOrFailure(const std::function<std::string()>& dump);

// The subclass manager's switches, read for the global dump. The manager
// installs a reader for its own (per-thread) switches; without one they are
// all off.
struct SubclassSwitches {
  bool mSubClassTraceEnabled = false;
  bool mSubClassingDisabled = false;
  bool mSubClassRegTraceEnabled = false;  // never set
};
using SubclassSwitchReader = SubclassSwitches (*)();
void SetSubclassSwitchReader(SubclassSwitchReader reader);

std::string vbqnDumpGlobals();

// The Variables and Parameters text handed to the error-handling component.
std::string vbqnReportText(std::string_view localVariables, std::string_view moduleVariables,
                           std::string_view globalVariables, std::string_view parameters);
// The message box text used when there is no component.
std::string vbqnMessageText(int32_t number, std::string_view module, std::string_view procedure,
                            std::string_view description, int32_t line);

// Reports one error. With the component present it is given the report, its
// Action is read, and error 65535 is raised; without it the message box is
// shown and the result is empty.
std::string vbqnReportError(int32_t number, std::string_view module, std::string_view procedure,
                            std::string_view description, int32_t line, std::string_view localVariables,
                            std::string_view moduleVariables, std::string_view parameters);

}  // namespace zarvel
