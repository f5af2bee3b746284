// Raises one event of a source interface to a late-bound sink: looks the
// event up in the interface's table, packs the C++ arguments into variants,
// calls the sink and reads the by-reference arguments back into the C++
// variables, converted to their types. A sink's failure, or a value left in
// an argument that does not convert back, is ignored: raising an event
// never fails the one raising it.
#pragma once

#include <array>
#include <cassert>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/values/RuntimeError.h"
#include "typelib/Binding.h"
#include "typelib/DispatchSink.h"
#include "typelib/ScopedDataObject.h"
#include "typelib/TypeInfo.h"

namespace zarvel::typelib {

class EventRaiser {
 public:
  EventRaiser(const InterfaceInfo& events, std::shared_ptr<DispatchSink> sink)
      : events_(events), sink_(std::move(sink)) {}

  template <class... A>
  void Raise(std::string_view event, A&... args) {
    const MemberInfo* m = events_.Find(event);
    assert(m && m->params.size() == sizeof...(A));
    if (!m || !sink_) return;
    std::vector<std::shared_ptr<ScopedDataObject>> lent;
    std::array<host::Variant, sizeof...(A)> packed{Pack(args, lent)...};
    try {
      sink_->Invoke(m->dispId, packed);
    } catch (const std::exception&) {
    }
    [[maybe_unused]] std::size_t i = 0;
    (ReadBack(m->params[i], packed[i], args, i), ...);
    // Held here, not through `packed`, which the sink may have overwritten.
    for (const auto& data : lent) data->Release();
  }

 private:
  template <class T>
  static host::Variant Pack(T& arg, std::vector<std::shared_ptr<ScopedDataObject>>& lent) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_base_of_v<host::DataObject, U>) {
      lent.push_back(std::make_shared<ScopedDataObject>(arg));
      return host::Variant(lent.back());
    } else {
      return host::Variant(arg);
    }
  }

  template <class T>
  static void ReadBack(const ParamInfo& p, const host::Variant& v, T& arg, std::size_t& i) {
    ++i;
    using U = std::remove_cvref_t<T>;
    if constexpr (!std::is_const_v<T> && !std::is_base_of_v<host::DataObject, U>) {
      if (!p.byRef) return;
      try {
        arg = binding::FromVariant<U>(v);
      } catch (const host::RuntimeError&) {
      }
    }
  }

  const InterfaceInfo& events_;
  std::shared_ptr<DispatchSink> sink_;
};

}  // namespace zarvel::typelib
