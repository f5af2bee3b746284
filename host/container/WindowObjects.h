// Which live object each of the host's windows belongs to (a form, a
// control), so that a window procedure can find its object. A window that
// is not in the map (gone, or not one of ours) has none. One map per kind
// of object and thread.
#pragma once

#include <map>

#include "platform/Types.h"

namespace host {

template <class T>
class WindowObjects {
 public:
  static void Add(win::HWND window, T* object) { Map()[window] = object; }
  static void Remove(win::HWND window) { Map().erase(window); }
  static T* Find(win::HWND window) {
    const auto it = Map().find(window);
    return it == Map().end() ? nullptr : it->second;
  }

 private:
  static std::map<win::HWND, T*>& Map() {
    thread_local std::map<win::HWND, T*> live;
    return live;
  }
};

}  // namespace host
