#pragma once
// Shared by the dialog tests: the editing dialogs' units started beside the
// designer's test environment, and real input for what a user does inside a
// dialog that the modal responder holds.

#include <string>

#include "DesignerTestSupport.h"

// A left click in the middle of control (or at a point of its client area).
void ClickOn(TControl* control);
void ClickAt(TControl* control, QPoint local);
// Types text into the focused part of a windowed control, key by key.
void TypeText(TWinControl* control, const std::string& text);
// The items of a list box, "|" between them.
std::string ItemsOf(class TListBox* list);
