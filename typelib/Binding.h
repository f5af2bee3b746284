// Turns a C++ member function into the getter or putter a member row of an
// interface table holds, so that each row names the function it reaches and
// nothing else. Arguments have already been converted to the parameter
// types by the dispatcher; these only unwrap and wrap them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/values/HostObject.h"
#include "host/values/Variant.h"

namespace zarvel::typelib::binding {

template <class F>
struct Traits;
template <class C, class R, class... A>
struct Traits<R (C::*)(A...)> {
  using Class = C;
  using Result = R;
  using Args = std::tuple<std::remove_cvref_t<A>...>;
};
template <class C, class R, class... A>
struct Traits<R (C::*)(A...) const> : Traits<R (C::*)(A...)> {};

template <class T>
T FromVariant(const host::Variant& v) {
  using U = std::remove_cvref_t<T>;
  // The dispatcher hands over values already of the parameter's type; the
  // conversions below are for by-reference values a sink left.
  if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, std::int16_t> || std::is_same_v<U, std::int32_t> ||
                std::is_same_v<U, float> || std::is_same_v<U, std::string>) {
    if (const U* exact = v.If<U>()) return *exact;
  }
  if constexpr (std::is_same_v<U, host::Variant>) {
    return v;
  } else if constexpr (std::is_same_v<U, bool>) {
    return host::CBool(v);
  } else if constexpr (std::is_same_v<U, std::int16_t>) {
    return host::CInt(v);
  } else if constexpr (std::is_same_v<U, std::int32_t>) {
    return host::CLng(v);
  } else if constexpr (std::is_same_v<U, float>) {
    return host::CSng(v);
  } else if constexpr (std::is_same_v<U, std::string>) {
    return host::CStr(v);
  } else {
    // An object pointer: the dispatcher has checked the class already.
    return std::dynamic_pointer_cast<typename U::element_type>(v.Object());
  }
}

template <class T>
host::Variant ToVariant(T&& value) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::uint32_t>) {
    return host::Variant(static_cast<std::int32_t>(value));  // handles are Longs
  } else {
    return host::Variant(std::forward<T>(value));
  }
}

template <auto F>
typename Traits<decltype(F)>::Class& Self(host::HostObject& self) {
  // The dispatcher calls a table's functions only for objects the
  // interface's implementedBy test accepted.
  return static_cast<typename Traits<decltype(F)>::Class&>(self);
}

template <auto F, std::size_t... I>
host::Variant Invoke(host::HostObject& self, std::span<host::Variant> args, std::index_sequence<I...>) {
  using T = Traits<decltype(F)>;
  using Args = typename T::Args;
  if constexpr (std::is_void_v<typename T::Result>) {
    (Self<F>(self).*F)(FromVariant<std::tuple_element_t<I, Args>>(args[I])...);
    return host::Variant();
  } else {
    return ToVariant((Self<F>(self).*F)(FromVariant<std::tuple_element_t<I, Args>>(args[I])...));
  }
}

// A property read or a method call with the member function's arguments.
template <auto F>
host::Variant Call(host::HostObject& self, std::span<host::Variant> args) {
  using Args = typename Traits<decltype(F)>::Args;
  return Invoke<F>(self, args, std::make_index_sequence<std::tuple_size_v<Args>>());
}

// A property write through a setter of one argument.
template <auto F>
void Put(host::HostObject& self, std::span<host::Variant>, const host::Variant& value) {
  using Arg = std::tuple_element_t<0, typename Traits<decltype(F)>::Args>;
  (Self<F>(self).*F)(FromVariant<Arg>(value));
}

}  // namespace zarvel::typelib::binding
