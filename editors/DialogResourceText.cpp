/*
 * Builds dialog form text in the textual object format: nested "object Name: Class" blocks that
 * hold indented property lines and close with "end". BoundsText writes a rectangle as Left, Top,
 * Width and Height lines. DialogButtonsText produces the row of OK, Cancel and Help buttons, and
 * RadioGroupText a group box of radio buttons that can be followed by extra child text.
 */
#include "editors/DialogResourceText.h"

namespace {

// Width and Height come from the rectangle, so Rect(10, 20, 85, 45) gives Width 75 and Height 25.
std::string BoundsText(const TRect& R, const char* Indent) {
  const std::string i(Indent);
  return i + "Left = " + std::to_string(R.Left) + "\n" + i + "Top = " + std::to_string(R.Top) +
         "\n" + i + "Width = " + std::to_string(R.Width()) + "\n" + i +
         "Height = " + std::to_string(R.Height()) + "\n";
}

}  // namespace

std::string DialogButtonsText(int32_t Left, int32_t Top, int32_t FirstTabOrder) {
  struct TButtonText {
    const char* Name;
    const char* Settings;
  };
  static const TButtonText Buttons[] = {
      {"OKButton", "    Caption = 'OK'\n    Default = True\n    ModalResult = 1\n"},
      {"CancelButton", "    Cancel = True\n    Caption = 'Cancel'\n    ModalResult = 2\n"},
      {"HelpButton", "    Caption = '&Help'\n"},
  };
  std::string text;
  // Buttons are 75 × 25 and placed 81 apart: with Left 100 they start at 100, 181 and 262, with
  // tab orders FirstTabOrder to FirstTabOrder + 2.
  for (int32_t i = 0; i < 3; ++i)
    text += std::string("  object ") + Buttons[i].Name + ": TButton\n" +
            BoundsText(Rect(Left + i * 81, Top, Left + i * 81 + 75, Top + 25), "    ") +
            Buttons[i].Settings + "    TabOrder = " + std::to_string(FirstTabOrder + i) +
            "\n  end\n";
  return text;
}

std::string RadioGroupText(const char* Name, const char* Caption, const TRect& Place,
                           int32_t TabOrder, std::initializer_list<TRadioText> Radios,
                           const std::string& Inner) {
  std::string text = std::string("  object ") + Name + ": TGroupBox\n" + BoundsText(Place, "    ") +
                     "    Caption = '" + Caption + "'\n    TabOrder = " +
                     std::to_string(TabOrder) + "\n";
  int32_t index = 0;
  for (const TRadioText& radio : Radios) {
    // Rows are 20 apart starting at 18, so the third radio button sits at top 58.
    const int32_t top = 18 + 20 * index;
    // A width of zero or less makes the button span the group's width less 8.
    const int32_t width = radio.Width > 0 ? radio.Width : Place.Width() - 8;
    text += std::string("    object ") + radio.Name + ": TRadioButton\n" +
            BoundsText(Rect(6, top, 6 + width, top + 17), "      ") + "      Caption = '" +
            radio.Caption + "'\n" + (index == 0 ? "      Checked = True\n" : "") +
            "      TabOrder = " + std::to_string(index) + "\n    end\n";
    ++index;
  }
  // Inner is placed before the group's closing "end", so its objects become children of the group
  // box.
  return text + Inner + "  end\n";
}
