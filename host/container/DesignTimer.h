// A timer placed on a control at design time: an interval in milliseconds
// and an on/off switch; while it is enabled with a non-zero interval it
// ticks through the owning control's timer notification. It runs on the
// control's window, so it waits while the control has none and stops when
// the window goes. A timer that outlives its control never ticks again.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Types.h"
#include "platform/user/UserTypes.h"

namespace host {

class UserControl;

class DesignTimer {
 public:
  DesignTimer(UserControl& owner, std::string name, uint32_t intervalMs = 0, bool enabled = true);
  ~DesignTimer();
  DesignTimer(const DesignTimer&) = delete;
  DesignTimer& operator=(const DesignTimer&) = delete;

  const std::string& Name() const { return name_; }
  uint32_t Interval() const { return interval_; }
  // Starts the interval anew when the timer runs; 0 stops the ticks.
  void SetInterval(uint32_t ms);
  bool Enabled() const { return enabled_; }
  // Switching on (again) starts the interval anew.
  void SetEnabled(bool enabled);
  // Whether a platform timer is set now.
  bool Running() const { return armed_; }

 private:
  friend class UserControl;

  void Arm();
  void Disarm();
  void Tick();
  void OwnerGone();

  UserControl* owner_;  // null once the control is gone
  std::string name_;
  uint32_t interval_;
  bool enabled_;
  bool armed_ = false;
  win::UINT_PTR id_;
};

}  // namespace host
