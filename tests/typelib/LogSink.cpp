/*
 * Formats each event as one line of text, stores it with a copy of the arguments, then lets the
 * callback change the originals and reports success.
 */
#include <sstream>

#include "tests/typelib/LateBindingFixture.h"

namespace zarvel::test {

typelib::HRESULT LogSink::Invoke(typelib::DISPID id, std::span<host::Variant> args) {
  std::ostringstream line;
  line << id << ":";
  for (std::size_t i = 0; i < args.size(); ++i) {
    line << (i ? ", " : " ");
    if (args[i].IsObject()) {
      line << (args[i].Object() ? args[i].Object()->TypeName() : "Nothing");
    } else {
      line << host::CStr(args[i]);
    }
  }
  lines.push_back(line.str());
  // Copied before the callback runs, so tests see the values as raised.
  received.emplace_back(args.begin(), args.end());
  if (answer) answer(id, args);
  return typelib::S_OK;
}

}  // namespace zarvel::test
