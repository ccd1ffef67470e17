/*
 * Walks from a control up through its parents to the first one that names a help topic, and hands
 * that topic to Application.
 */
#include "platform/controls/ControlHelp.h"

#include "platform/controls/Application.h"
#include "platform/controls/Control.h"
#include "platform/controls/WinControl.h"

bool ShowControlHelp(TControl* control) {
  for (; control; control = control->Parent()) {
    // Only the topic kind HelpType picks is tested, so a control with htKeyword and no keyword is
    // skipped even if it has a HelpContext.
    if (control->HelpType() == htKeyword ? control->HelpKeyword().empty() : control->HelpContext() == 0) continue;
    if (!Application) return false;
    if (control->HelpType() == htKeyword)
      Application->HelpKeyword(control->HelpKeyword());
    else
      Application->HelpContext(control->HelpContext());
    return true;
  }
  return false;
}
