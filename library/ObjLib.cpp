#include "library/ObjLib.h"

#include <algorithm>

#include "platform/design/DesignWindow.h"

void TObjectLibrary::RegisterWindow(TForm* Window) {
  if (Window && std::find(FWindows.begin(), FWindows.end(), Window) == FWindows.end())
    FWindows.push_back(Window);
}

void TObjectLibrary::UnregisterWindow(TForm* Window) {
  FWindows.erase(std::remove(FWindows.begin(), FWindows.end(), Window), FWindows.end());
}

namespace {
// A window told may unregister itself or another: the list is walked on a
// copy, and a window is told only while it is still listed.
template <class F>
void TellWindows(const std::vector<TForm*>& Windows, F&& Tell) {
  for (TForm* window : std::vector<TForm*>(Windows)) {
    if (std::find(Windows.begin(), Windows.end(), window) == Windows.end()) continue;
    if (auto* designWindow = dynamic_cast<TDesignWindow*>(window)) Tell(designWindow);
  }
}
}  // namespace

void TObjectLibrary::NotifySelectionChanged(TComponentList* List) {
  TellWindows(FWindows, [List](TDesignWindow* window) { window->SelectionChanged(List); });
}

void TObjectLibrary::NotifyModified() {
  TellWindows(FWindows, [](TDesignWindow* window) { window->FormModified(); });
}
