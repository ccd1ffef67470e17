#pragma once
// TMenuActionLink: a menu item's link to its action. The item shows the
// action's caption, hint, enabled, checked and visible state, its image and
// its shortcut.

#include "platform/controls/ClientActionLink.h"

class TMenuItem;
using TMenuActionLink = TClientActionLink<TMenuItem>;
