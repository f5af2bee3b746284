// A late-bound event sink: the program's object that receives a source
// interface's events by dispatch identifier.
#pragma once

#include <span>

#include "host/values/Variant.h"
#include "typelib/Automation.h"

namespace zarvel::typelib {

class DispatchSink {
 public:
  virtual ~DispatchSink() = default;
  // Arguments in declaration order; what the sink leaves in a by-reference
  // argument is read back by the one raising the event. A sink that does
  // not handle the event answers DISP_E_MEMBERNOTFOUND.
  virtual HRESULT Invoke(DISPID id, std::span<host::Variant> args) = 0;
};

}  // namespace zarvel::typelib
