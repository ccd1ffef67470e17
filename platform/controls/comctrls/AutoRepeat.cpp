/*
 * Drives repeats through one window timer with a fixed id: Start arms it with Pause, each Tick
 * re-arms it with Interval, and Stop kills it.
 */
#include "platform/controls/comctrls/AutoRepeat.h"

#include "platform/windows/Timers.h"

// Running only when there is a window and the timer was created; otherwise Tick and Stop do
// nothing.
void TAutoRepeat::Start(HWND window) { FRunning = window && SetTimer(window, TimerId, Pause, nullptr) != 0; }

bool TAutoRepeat::Tick(HWND window) {
  if (!FRunning) return false;
  // SetTimer with the same window and id replaces the running timer's period.
  SetTimer(window, TimerId, Interval, nullptr);
  return true;
}

void TAutoRepeat::Stop(HWND window) {
  if (!FRunning) return;
  FRunning = false;
  if (window) KillTimer(window, TimerId);
}
