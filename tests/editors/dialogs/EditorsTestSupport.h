#pragma once
// Shared by the dialog tests: the editing dialogs' units started beside the
// designer's test environment, and real input for what a user does inside a
// dialog that the modal responder holds.

#include <string>

#include "DesignerTestSupport.h"

// A left click in the middle of control (on the box of a check box or radio
// button), or at a point of its client area.
void ClickOn(TControl* control);
void ClickAt(TControl* control, QPoint local);
// Types text into the focused part of a windowed control, key by key.
void TypeText(TWinControl* control, const std::string& text);
// Mouse input on an item of a list box, sent to the part of the list that
// shows the items, as a user's pointer reaches it.
enum TListMouse { lmPress, lmMove, lmRelease };
void ListMouse(class TListBox* list, TListMouse what, QPoint local);
// The middle of item index of list (index = count: just below the last).
QPoint ItemPoint(class TListBox* list, int32_t index);
// The items of a list box, "|" between them.
std::string ItemsOf(class TListBox* list);
