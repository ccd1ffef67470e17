#pragma once
// TControlActionLink: a control's link to its action. The control shows the
// action's caption, hint, enabled state and visibility; a control that can
// be checked (a tool button's Down) or shows an image takes those through
// TControl's ActionChecked and ActionImageIndex.

#include "platform/controls/ClientActionLink.h"

class TControl;
using TControlActionLink = TClientActionLink<TControl>;
