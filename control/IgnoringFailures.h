// Steps the control takes whose own failure is ignored: the answers to the
// host's notifications, the container reads, the dropdown menu's rebuilding.
#pragma once

namespace zarvel {

template <class Step>
void IgnoringFailures(Step step) {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace zarvel
