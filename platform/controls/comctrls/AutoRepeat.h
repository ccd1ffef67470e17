#pragma once
// The timer of an arrow held down (up-downs, spin buttons): the first
// repeat after a pause, the next ones quickly, until it is stopped. The
// control's window gets WM_TIMER with TimerId and calls Tick.

#include <cstdint>

#include "platform/windows/WinTypes.h"

class TAutoRepeat {
 public:
  static constexpr uintptr_t TimerId = 1;
  // Milliseconds before a held arrow repeats, and between repeats.
  static constexpr unsigned Pause = 400;
  static constexpr unsigned Interval = 100;

  void Start(HWND window);
  // After a tick the repeats come quickly; true while repeating.
  bool Tick(HWND window);
  void Stop(HWND window);
  bool Running() const { return FRunning; }

 private:
  bool FRunning = false;
};
