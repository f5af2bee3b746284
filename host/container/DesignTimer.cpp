// Design-time timers on the owning control's window.
#include "host/container/DesignTimer.h"

#include "host/container/UserControl.h"
#include "platform/user/Windows.h"

namespace host {

// Runs one platform timer on the owner's window, under an id drawn from the owner. The timer
// enters itself in the owner's list, through which the control arms it once a window exists,
// passes it WM_TIMER and tells it when the control is gone. The setters disarm before arming,
// which restarts the interval.
DesignTimer::DesignTimer(UserControl& owner, std::string name, uint32_t intervalMs, bool enabled)
    : owner_(&owner), name_(std::move(name)), interval_(intervalMs), enabled_(enabled), id_(owner.NextTimerId()) {
  owner_->AddTimer(this);
  Arm();
}

DesignTimer::~DesignTimer() {
  Disarm();
  if (owner_) owner_->RemoveTimer(this);
}

void DesignTimer::SetInterval(uint32_t ms) {
  interval_ = ms;
  Disarm();
  Arm();
}

void DesignTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Disarm();
  Arm();
}

void DesignTimer::OwnerGone() {
  armed_ = false;  // the window, and the platform timer with it, went with the control
  owner_ = nullptr;
}

void DesignTimer::Arm() {
  if (!owner_ || !enabled_ || interval_ == 0 || owner_->hWnd() == 0) return;
  armed_ = win::SetTimer(owner_->hWnd(), id_, interval_, 0) != 0;
}

void DesignTimer::Disarm() {
  if (armed_ && owner_ && owner_->hWnd() != 0) win::KillTimer(owner_->hWnd(), id_);
  armed_ = false;
}

void DesignTimer::Tick() {
  // A WM_TIMER already queued can still arrive after the timer was killed; it is dropped here.
  if (!armed_ || !owner_) return;
  owner_->OnTimer(*this);
}

}  // namespace host
