#pragma once
// TShortCutList: an action's further shortcuts, kept as their texts
// ("Ctrl+W"), which is how a form file streams them. Each text names its
// shortcut; a text that names none stands for no key.

#include "platform/classes/Strings.h"
#include "platform/controls/menus/ShortCuts.h"

class TShortCutList : public TStringList {
  MORVANE_CLASS(TShortCutList, TStringList)

 public:
  TShortCutList() = default;

  TShortCut ShortCuts(int32_t index) const { return TextToShortCut(Strings(index)); }
  // The place of the first text naming shortCut, or -1 (always for scNone).
  int32_t IndexOfShortCut(TShortCut shortCut) const;
};
