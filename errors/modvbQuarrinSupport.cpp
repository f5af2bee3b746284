// The error reporter's state, the global dump and the report.
#include "errors/modvbQuarrinSupport.h"

#include "errors/ComponentRegistry.h"
#include "errors/IExternalErrorHandler.h"
#include "host/values/RuntimeError.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/user/MessageBox.h"

namespace zarvel {
namespace {

SubclassSwitchReader& SwitchReader() {
  static SubclassSwitchReader reader = nullptr;
  return reader;
}

std::string VersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

}  // namespace

vbqnModuleState& vbqnState() {
  thread_local vbqnModuleState state;
  return state;
}

void vbqnInitialise() {
  vbqnModuleState& state = vbqnState();
  if (!state.vbqnHasInitialised) state.vbqnHasInitialised = true;
}

void vbqnCaptureError(const host::ErrObject& error) {
  vbqnModuleState& state = vbqnState();
  state.vbqnErrorNumber = error.Number();
  state.vbqnErrorDescription = error.Description();
  state.vbqnErrorLine = error.Line();
  state.vbqnErrorSource = error.Source();
}

void SetSubclassSwitchReader(SubclassSwitchReader reader) { SwitchReader() = reader; }

std::string vbqnDumpGlobals() {
  const SubclassSwitches switches = SwitchReader() ? SwitchReader()() : SubclassSwitches{};
  const vbqnModuleState& state = vbqnState();
  std::string out;
  out += vbqnDumpVariable("mSubClassTraceEnabled", switches.mSubClassTraceEnabled, 99);
  out += vbqnDumpVariable("mSubClassingDisabled", switches.mSubClassingDisabled, 99);
  out += vbqnDumpVariable("mSubClassRegTraceEnabled", switches.mSubClassRegTraceEnabled, 99);
  out += vbqnDumpVariable("vbqnVariableDump", state.vbqnVariableDump, 99);
  out += vbqnDumpVariable("vbqnHasInitialised", state.vbqnHasInitialised, 99);
  out += vbqnDumpVariable("vbqnErrorNumber", state.vbqnErrorNumber, 99);
  out += vbqnDumpVariable("vbqnErrorDescription", state.vbqnErrorDescription, 99);
  out += vbqnDumpVariable("vbqnErrorLine", state.vbqnErrorLine, 99);
  out += vbqnDumpVariable("vbqnErrorSource", state.vbqnErrorSource, 99);
  return out;
}

std::string vbqnReportText(std::string_view localVariables, std::string_view moduleVariables,
                           std::string_view globalVariables, std::string_view parameters) {
  std::string out;
  const auto line = [&](std::string_view tag) { out.append(tag).append(kCrLf); };
  line("<Variables>");
  line("<LocalVariables>");
  out.append(localVariables);
  line("</LocalVariables>");
  line("<ModuleVariables>");
  out.append(moduleVariables);
  line("</ModuleVariables>");
  line("<GlobalVariables>");
  out.append(globalVariables);
  line("</GlobalVariables>");
  line("</Variables>");
  line("<Parameters>");
  out.append(parameters);
  out.append("</Parameters>");  // the report ends without a line end
  return out;
}

std::string vbqnMessageText(int32_t number, std::string_view module, std::string_view procedure,
                            std::string_view description, int32_t line) {
  std::string out(kProjectName);
  out.append(" has encountered a problem. We are sorry for the inconvenience.").append(kCrLf).append(kCrLf);
  out.append("Module: ").append(module).append(kCrLf);
  out.append("Procedure: ").append(procedure).append(kCrLf);
  out.append("Line Number: ").append(std::to_string(line)).append(kCrLf).append(kCrLf);
  out.append(description).append(" (").append(std::to_string(number)).append(")");
  return out;
}

std::string vbqnReportError(int32_t number, std::string_view module, std::string_view procedure,
                            std::string_view description, int32_t line, std::string_view localVariables,
                            std::string_view moduleVariables, std::string_view parameters) {
  const auto component = CreateComponent(kErrorComponentName);
  if (auto* handler = dynamic_cast<IExternalErrorHandler*>(component.get())) {
    try {
      handler->ErrorHandler(number, std::string(kProjectName), std::string(module), std::string(procedure),
                            std::string(description), line,
                            vbqnReportText(localVariables, moduleVariables, vbqnDumpGlobals(), parameters),
                            VersionText());
      // Action is read as the component's answer, though the raise that
      // follows means no caller ever receives it.
      (void)host::CStr(handler->Action());
    } catch (...) {
      // The report never fails on its own account: whatever the component
      // does, the caller gets error 65535.
    }
    throw host::RuntimeError(kReportedErrorNumber);
  }
  // The message box is a narrow call: its text goes as Windows-1252.
  const std::string text = vbqnMessageText(number, module, procedure, description, line);
  win::MessageBoxA(0, win::text::ToCp1252(win::text::FromUtf8(text)).c_str(), "Application Error",
                   win::MB_OK | win::MB_ICONERROR);
  return {};
}

}  // namespace zarvel
