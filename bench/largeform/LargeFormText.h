/*
 * Builds the large benchmark form twice: once as a text form file and once as Qt Designer .ui XML,
 * so both describe the same widgets. The two builders walk the panels in the same order. Each
 * panel is placed with PanelPlace, and each of its nine slots with ControlPlace. A single running
 * control number, shared across panels, picks the control's kind through KindOf and gives its name
 * suffix. Both builders apply the same height rule, so the two outputs stay matched control for
 * control.
 */
#pragma once
// The large form of the side-by-side benchmark, as our text form file and as
// Qt's .ui file: panels of 180x140 in rows of twenty, each holding nine
// controls in three rows of three, cycling through buttons, labels, edits,
// check boxes, list boxes (three items) and editable combo boxes (three items),
// all with captions or text. Ten components per panel.

#include <string>

namespace large_form {

enum TKind { kButton, kLabel, kEdit, kCheckBox, kListBox, kComboBox };

struct TPlace {
  int Left, Top, Width, Height;
};

// A 4-pixel gap is added to each panel's size to give the steps of 184 and 144. For example, panel
// 25 is column 5, row 1, so Left = 8 + 5*184 = 928 and Top = 8 + 144 = 152.
inline TPlace PanelPlace(int panel) { return {8 + (panel % 20) * 184, 8 + (panel / 20) * 144, 180, 140}; }

inline TPlace ControlPlace(int slot) {
  // The three 54-wide columns end at 4 + 2*58 + 54 = 174, which fits inside the 180-wide panel.
  // For example, slot 5 is column 2, row 1, so Left = 120 and Top = 49.
  return {4 + (slot % 3) * 58, 4 + (slot / 3) * 45, 54, 40};
}

// Nine slots per panel against six kinds shifts each panel's start by three. Panel 1 begins at
// number 9, which is kCheckBox.
inline TKind KindOf(int number) { return static_cast<TKind>(number % 6); }

inline std::string Number(int n) { return std::to_string(n); }

}  // namespace large_form

// The text form file of panels panels (ten components each).
inline std::string LargeFormText(int panels) {
  using namespace large_form;
  // Indexed by TKind, so the order must follow the enum.
  static const char* classes[] = {"TButton", "TLabel", "TEdit", "TCheckBox", "TListBox", "TComboBox"};
  static const char* names[] = {"Button", "Label", "Edit", "CheckBox", "ListBox", "ComboBox"};
  std::string text =
      "object Form1: TForm\n  Left = 20\n  Top = 20\n  Width = 1000\n  Height = 800\n"
      "  Caption = 'Large form'\n";
  // This number is never reset per panel, so names stay unique across the form: Panel2's first
  // control is CheckBox10.
  int number = 0;
  for (int p = 0; p < panels; ++p) {
    TPlace panel = PanelPlace(p);
    text += "  object Panel" + Number(p + 1) + ": TPanel\n    Left = " + Number(panel.Left) +
            "\n    Top = " + Number(panel.Top) + "\n    Width = " + Number(panel.Width) +
            "\n    Height = " + Number(panel.Height) + "\n    Caption = ''\n";
    for (int slot = 0; slot < 9; ++slot, ++number) {
      TKind kind = KindOf(number);
      TPlace place = ControlPlace(slot);
      std::string name = names[kind] + Number(number + 1);
      text += "    object " + name + ": " + classes[kind] + "\n      Left = " + Number(place.Left) +
              "\n      Top = " + Number(place.Top) + "\n      Width = " + Number(place.Width) +
              "\n      Height = " + Number(kind == kListBox ? place.Height : 21) + "\n";
      // Edits and combo boxes take Text, list boxes take neither, and the remaining kinds take
      // Caption.
      if (kind == kEdit || kind == kComboBox)
        text += "      Text = '" + name + "'\n";
      else if (kind != kListBox)
        text += "      Caption = '" + name + "'\n";
      if (kind == kListBox || kind == kComboBox)
        text += "      Items.Strings = (\n        'One'\n        'Two'\n        'Three')\n";
      text += "    end\n";
    }
    text += "  end\n";
  }
  // Closes the Form1 object opened in the header.
  return text + "end\n";
}

// The same widgets as Qt Designer writes them.
inline std::string LargeFormUi(int panels) {
  using namespace large_form;
  static const char* classes[] = {"QPushButton", "QLabel", "QLineEdit", "QCheckBox", "QListWidget", "QComboBox"};
  static const char* names[] = {"Button", "Label", "Edit", "CheckBox", "ListBox", "ComboBox"};
  // Emits one complete geometry property line, including its trailing newline, so calls can be
  // concatenated directly.
  auto geometry = [](TPlace p) {
    return "<property name=\"geometry\"><rect><x>" + Number(p.Left) + "</x><y>" + Number(p.Top) +
           "</y><width>" + Number(p.Width) + "</width><height>" + Number(p.Height) +
           "</height></rect></property>\n";
  };
  auto stringProperty = [](const char* property, const std::string& value) {
    return std::string("<property name=\"") + property + "\"><string>" + value + "</string></property>\n";
  };
  const std::string items = "<item><property name=\"text\"><string>One</string></property></item>\n"
                            "<item><property name=\"text\"><string>Two</string></property></item>\n"
                            "<item><property name=\"text\"><string>Three</string></property></item>\n";
  std::string ui =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n<class>Form1</class>\n"
      "<widget class=\"QWidget\" name=\"Form1\">\n" +
      geometry({20, 20, 1000, 800}) + stringProperty("windowTitle", "Large form");
  int number = 0;
  for (int p = 0; p < panels; ++p) {
    ui += "<widget class=\"QFrame\" name=\"Panel" + Number(p + 1) + "\">\n" + geometry(PanelPlace(p)) +
          "<property name=\"frameShape\"><enum>QFrame::Panel</enum></property>\n"
          "<property name=\"frameShadow\"><enum>QFrame::Raised</enum></property>\n";
    for (int slot = 0; slot < 9; ++slot, ++number) {
      TKind kind = KindOf(number);
      TPlace place = ControlPlace(slot);
      // This is the same 21-pixel rule as the text form, applied before geometry() writes the
      // rect.
      if (kind != kListBox) place.Height = 21;
      std::string name = names[kind] + Number(number + 1);
      ui += std::string("<widget class=\"") + classes[kind] + "\" name=\"" + name + "\">\n" + geometry(place);
      // This matches the text form, where combo boxes carry editable Text rather than a Caption.
      if (kind == kComboBox) ui += "<property name=\"editable\"><bool>true</bool></property>\n";
      if (kind == kComboBox)
        ui += stringProperty("currentText", name);
      else if (kind != kListBox)
        ui += stringProperty("text", name);
      if (kind == kListBox || kind == kComboBox) ui += items;
      ui += "</widget>\n";
    }
    ui += "</widget>\n";
  }
  // Closes the Form1 widget, then adds the empty resources and connections sections.
  return ui + "</widget>\n<resources/>\n<connections/>\n</ui>\n";
}
