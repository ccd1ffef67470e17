#pragma once
// Pieces of form resource text that the editing dialogs share: the OK,
// Cancel and Help buttons along their bottom, and group boxes of radio
// buttons.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/core/Types.h"

// OKButton (default, modal result OK), CancelButton (cancel, modal result
// Cancel) and HelpButton (no action), 75 x 25 each, 6 pixels apart, the first
// at (Left, Top) with tab order FirstTabOrder.
std::string DialogButtonsText(int32_t Left, int32_t Top, int32_t FirstTabOrder);

struct TRadioText {
  const char* Name;
  const char* Caption;
  int32_t Width = 0;  // 0: across the group
};

// A group box of radio buttons 20 pixels apart from the top, the first one
// checked; Inner is text of more components inside the group.
std::string RadioGroupText(const char* Name, const char* Caption, const TRect& Place,
                           int32_t TabOrder, std::initializer_list<TRadioText> Radios,
                           const std::string& Inner = "");
