#pragma once
// What a group of radio buttons in a dialog answers: the code of the first
// checked button of a list, written into Code; Code stays as it was when
// none of the listed buttons is checked (its "no change" button is).

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "platform/controls/stdctrls/CheckBox.h"

// Answers whether a code was written.
inline bool CheckedChoice(std::initializer_list<std::pair<TRadioButton*, uint8_t>> Buttons,
                          uint8_t& Code) {
  for (const auto& [button, value] : Buttons)
    if (button->Checked()) {
      Code = value;
      return true;
    }
  return false;
}
