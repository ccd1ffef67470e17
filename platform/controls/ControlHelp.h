#pragma once
// Help for a control of a running form (F1): the control's own topic, or
// the first one its parents give. A control with HelpType htContext names its
// topic by HelpContext (0 for none), one with htKeyword by HelpKeyword (empty
// for none); the topic found goes to Application's HelpContext or
// HelpKeyword, which hand it to OnHelp.

class TControl;

// True when a topic was found and asked for.
bool ShowControlHelp(TControl* control);
