/*
 * Finds a shortcut by turning each stored text back into its shortcut, in list order, and returns
 * the first match; scNone never matches.
 */
#include "platform/controls/actions/ShortCutList.h"

int32_t TShortCutList::IndexOfShortCut(TShortCut shortCut) const {
  if (shortCut == scNone) return -1;
  for (int32_t i = 0; i < Count(); ++i)
    if (ShortCuts(i) == shortCut) return i;
  return -1;
}
