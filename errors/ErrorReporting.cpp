// The error-handler tail: capture, dump, report, raise 65535.
#include "errors/ErrorReporting.h"

#include <algorithm>

#include "errors/modvbQuarrinSupport.h"
#include "host/values/ErrObject.h"

namespace zarvel {
namespace {

// A dump that fails while being taken must not stop the report.
std::string Section(const std::function<std::string()>& dump) {
  return dump ? DumpOrFailure(dump) : std::string(kNoEntries);
}

}  // namespace

void ReportCurrentError(std::string_view module, std::string_view procedure, const ReportDumps& dumps) {
  host::ErrObject& err = host::Err();
  err.CaptureCurrentException();
  const int32_t number = err.Number();
  if (number != 0 && std::find(dumps.passThrough.begin(), dumps.passThrough.end(), number) != dumps.passThrough.end()) {
    throw;
  }

  vbqnCaptureError(err);
  vbqnModuleState& state = vbqnState();
  state.vbqnVariableDump = Section(dumps.locals);
  const std::string members = Section(dumps.members);
  const std::string parameters = Section(dumps.parameters);
  (void)vbqnReportError(state.vbqnErrorNumber, module, procedure, state.vbqnErrorDescription, state.vbqnErrorLine,
                        state.vbqnVariableDump, members, parameters);
  // No source and no description of its own: the host's text for the
  // number applies.
  throw host::RuntimeError(kReportedErrorNumber);
}

}  // namespace zarvel
