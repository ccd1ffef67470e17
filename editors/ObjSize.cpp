/*
 * Describes the size dialog as form-resource text, with an edit box inside each radio group, and
 * registers it with the dialog class for the designer's ShowSizeDialogProc. Loaded binds the
 * fields by name and gives every radio button a click handler that enables the group's box only
 * while its absolute option is checked. ShowSizeDialog reads the checked buttons, and for an
 * absolute choice the typed number, into locals. It copies them to the caller only after the
 * dialog block has ended without an exception.
 */
#include "editors/ObjSize.h"

#include "designer/AlignmentCodes.h"
#include "designer/DesignDialogs.h"
#include "editors/CheckedChoice.h"
#include "editors/DialogResourceText.h"
#include "editors/OneRunDialog.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/FormResources.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/stdctrls/GroupBox.h"
#include "platform/core/SysUtils.h"

namespace {

// The boxes of the typed sizes stand right of their absolute options.
std::string SizeDialogText() {
  // Each edit box is given as extra text of its radio group, so it is one of the group's controls;
  // the loop in Loaded skips it because it is not a radio button.
  return std::string(R"(object SizeDialog: TSizeDialog
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Size'
  ClientHeight = 171
  ClientWidth = 324
  Position = poScreenCenter
)") +
         RadioGroupText("WidthGroup", "Width:", Bounds(8, 8, 150, 124), 0,
                        {{"hNoChange", "&No change"},
                         {"hSameAsFirst", "S&ame as first controls"},
                         {"hShrink", "&Shrink to smallest"},
                         {"hGrow", "&Grow to largest"},
                         {"hAbsolute", "&Width:", 64}},
                        "    object hWidth: TEdit\n"
                        "      Left = 76\n      Top = 96\n      Width = 60\n      Height = 21\n"
                        "      Enabled = False\n      TabOrder = 5\n    end\n") +
         RadioGroupText("HeightGroup", "Height:", Bounds(166, 8, 150, 124), 1,
                        {{"vNoChange", "No &change"},
                         {"vSameAsFirst", "Same as &first controls"},
                         {"vShrink", "Shrin&k to smallest"},
                         {"vGrow", "Grow to &largest"},
                         {"vAbsolute", "Heigh&t:", 64}},
                        "    object vHeight: TEdit\n"
                        "      Left = 76\n      Top = 96\n      Width = 60\n      Height = 21\n"
                        "      Enabled = False\n      TabOrder = 5\n    end\n") +
         DialogButtonsText(83, 140, 2) + "end\n";
}

}  // namespace

void TSizeDialog::Loaded() {
  inherited::Loaded();
  auto found = [this](const char* Name) { return FindComponent(Name); };
  WidthGroup = ObjectAs<TGroupBox>(found("WidthGroup"));
  hNoChange = ObjectAs<TRadioButton>(found("hNoChange"));
  hSameAsFirst = ObjectAs<TRadioButton>(found("hSameAsFirst"));
  hShrink = ObjectAs<TRadioButton>(found("hShrink"));
  hGrow = ObjectAs<TRadioButton>(found("hGrow"));
  hAbsolute = ObjectAs<TRadioButton>(found("hAbsolute"));
  hWidth = ObjectAs<TEdit>(found("hWidth"));
  HeightGroup = ObjectAs<TGroupBox>(found("HeightGroup"));
  vNoChange = ObjectAs<TRadioButton>(found("vNoChange"));
  vSameAsFirst = ObjectAs<TRadioButton>(found("vSameAsFirst"));
  vShrink = ObjectAs<TRadioButton>(found("vShrink"));
  vGrow = ObjectAs<TRadioButton>(found("vGrow"));
  vAbsolute = ObjectAs<TRadioButton>(found("vAbsolute"));
  vHeight = ObjectAs<TEdit>(found("vHeight"));
  OKButton = ObjectAs<TButton>(found("OKButton"));
  CancelButton = ObjectAs<TButton>(found("CancelButton"));
  HelpButton = ObjectAs<TButton>(found("HelpButton"));
  // A radio button clicks when it becomes checked, and only then, so every
  // button of a group tells its box whether the absolute option holds now.
  auto follow = [](TGroupBox* Group, TRadioButton* Absolute, TEdit* Box) {
    // The handlers capture only the two control pointers and read Checked() at click time.
    // Clicking hGrow disables hWidth; clicking hAbsolute enables it and moves the focus there.
    for (int32_t i = 0; i < Group->ControlCount(); ++i)
      if (auto* radio = dynamic_cast<TRadioButton*>(Group->Controls(i)))
        radio->OnClick = [Absolute, Box](TObject*) {
          Box->SetEnabled(Absolute->Checked());
          // CanFocus keeps SetFocus from being called while the box cannot take the focus.
          if (Absolute->Checked() && Box->CanFocus()) Box->SetFocus();
        };
  };
  follow(WidthGroup, hAbsolute, hWidth);
  follow(HeightGroup, vAbsolute, vHeight);
}

void ShowSizeDialog(uint8_t& WidthCode, uint8_t& HeightCode, int32_t& Width, int32_t& Height) {
  // The locals start from the caller's values, so a group left on no change, or on a choice other
  // than absolute, passes its old number through untouched.
  uint8_t widthCode = WidthCode;
  uint8_t heightCode = HeightCode;
  int32_t width = Width;
  int32_t height = Height;
  {
    // Inner block: the dialog is freed at its end, before the caller's variables are written.
    auto dialog = CreateOneRunDialog<TSizeDialog>();
    if (dialog->ShowModal() != mrOk) return;
    CheckedChoice({{dialog->hSameAsFirst, scSameAsFirst},
                   {dialog->hShrink, scShrinkToSmallest},
                   {dialog->hGrow, scGrowToLargest},
                   {dialog->hAbsolute, scAbsolute}},
                  widthCode);
    // StrToInt turns the text into the width, so "120" gives 120. If it throws, the exception
    // leaves the block, the dialog is freed, and the write-back below is never reached.
    if (dialog->hAbsolute->Checked()) width = StrToInt(dialog->hWidth->Text());
    CheckedChoice({{dialog->vSameAsFirst, scSameAsFirst},
                   {dialog->vShrink, scShrinkToSmallest},
                   {dialog->vGrow, scGrowToLargest},
                   {dialog->vAbsolute, scAbsolute}},
                  heightCode);
    if (dialog->vAbsolute->Checked()) height = StrToInt(dialog->vHeight->Text());
  }
  // Written only once both numbers were read: a bad one changes nothing.
  WidthCode = widthCode;
  HeightCode = heightCode;
  Width = width;
  Height = height;
}

void InitializeObjSize() {
  RegisterClass(TSizeDialog::StaticClass());
  RegisterFormResource("TSizeDialog", SizeDialogText());
  // Handed over after the class and the resource are registered; FinalizeObjSize takes it back
  // before removing the resource.
  ShowSizeDialogProc = ShowSizeDialog;
}

void FinalizeObjSize() {
  ShowSizeDialogProc = nullptr;
  UnregisterFormResource("TSizeDialog");
}
