/*
 * Describes the alignment dialog as form-resource text, registers that text and the dialog class
 * at unit start-up, and offers ShowAlignDialog to the designer through ShowAlignDialogProc. Each
 * run creates a fresh dialog. Its Loaded binds the public fields to the components by the names
 * the text gives them, and after OK the checked radio buttons are turned into codes.
 * InitializeObjAlign has to run before the designer calls the procedure, and FinalizeObjAlign
 * undoes it in reverse order.
 */
#include "editors/ObjAlign.h"

#include "designer/AlignmentCodes.h"
#include "designer/DesignDialogs.h"
#include "editors/CheckedChoice.h"
#include "editors/DialogResourceText.h"
#include "editors/OneRunDialog.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/FormResources.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CheckBox.h"
#include "platform/controls/stdctrls/GroupBox.h"

namespace {

// The object names given here are the names Loaded looks up and ShowAlignDialog reads, so renaming
// one means renaming it in all three places.
std::string AlignDialogText() {
  return std::string(R"(object AlignDialog: TAlignDialog
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Alignment'
  ClientHeight = 191
  ClientWidth = 320
  Position = poScreenCenter
)") +
         RadioGroupText("HorzGroup", "Horizontal", Bounds(8, 8, 148, 140), 0,
                        {{"hNoChange", "&No change"},
                         {"hLeftSides", "&Left sides"},
                         {"hCenters", "&Centers"},
                         {"hRightSides", "&Right sides"},
                         {"hSpaceEqual", "&Space equally"},
                         {"hCenterInWindow", "Center in &window"}}) +
         RadioGroupText("VertGroup", "Vertical", Bounds(164, 8, 148, 140), 1,
                        {{"vNoChange", "No chan&ge"},
                         {"vTops", "&Tops"},
                         {"vCenters", "C&enters"},
                         {"vBottoms", "&Bottoms"},
                         {"vSpaceEqual", "Space e&qually"},
                         {"vCenterInWindow", "Center &in window"}}) +
         DialogButtonsText(77, 158, 2) + "end\n";
}

}  // namespace

void TAlignDialog::Loaded() {
  inherited::Loaded();
  auto found = [this](const char* Name) { return FindComponent(Name); };
  HorzGroup = ObjectAs<TGroupBox>(found("HorzGroup"));
  hNoChange = ObjectAs<TRadioButton>(found("hNoChange"));
  hLeftSides = ObjectAs<TRadioButton>(found("hLeftSides"));
  hCenters = ObjectAs<TRadioButton>(found("hCenters"));
  hRightSides = ObjectAs<TRadioButton>(found("hRightSides"));
  hSpaceEqual = ObjectAs<TRadioButton>(found("hSpaceEqual"));
  hCenterInWindow = ObjectAs<TRadioButton>(found("hCenterInWindow"));
  VertGroup = ObjectAs<TGroupBox>(found("VertGroup"));
  vNoChange = ObjectAs<TRadioButton>(found("vNoChange"));
  vTops = ObjectAs<TRadioButton>(found("vTops"));
  vCenters = ObjectAs<TRadioButton>(found("vCenters"));
  vBottoms = ObjectAs<TRadioButton>(found("vBottoms"));
  vSpaceEqual = ObjectAs<TRadioButton>(found("vSpaceEqual"));
  vCenterInWindow = ObjectAs<TRadioButton>(found("vCenterInWindow"));
  OKButton = ObjectAs<TButton>(found("OKButton"));
  CancelButton = ObjectAs<TButton>(found("CancelButton"));
  HelpButton = ObjectAs<TButton>(found("HelpButton"));
}

void ShowAlignDialog(uint8_t& HorzCode, uint8_t& VertCode) {
  auto dialog = CreateOneRunDialog<TAlignDialog>();
  // Cancel returns before either variable is touched, and the dialog is still freed as dialog
  // leaves scope.
  if (dialog->ShowModal() != mrOk) return;
  // Only the five real choices are paired with codes. hNoChange has no pair, so when it is checked
  // nothing matches and HorzCode keeps what the caller put there.
  CheckedChoice({{dialog->hLeftSides, acLeftSides},
                 {dialog->hCenters, acHorzCenters},
                 {dialog->hRightSides, acRightSides},
                 {dialog->hSpaceEqual, acHorzSpaceEqually},
                 {dialog->hCenterInWindow, acHorzCenterInWindow}},
                HorzCode);
  CheckedChoice({{dialog->vTops, acTops},
                 {dialog->vCenters, acVertCenters},
                 {dialog->vBottoms, acBottoms},
                 {dialog->vSpaceEqual, acVertSpaceEqually},
                 {dialog->vCenterInWindow, acVertCenterInWindow}},
                VertCode);
}

void InitializeObjAlign() {
  RegisterClass(TAlignDialog::StaticClass());
  RegisterFormResource("TAlignDialog", AlignDialogText());
  // The procedure is handed over last, once the class and the resource it needs are registered.
  ShowAlignDialogProc = ShowAlignDialog;
}

void FinalizeObjAlign() {
  // Taken back first, so the menu cannot open a dialog whose resource is already gone; the class
  // itself stays registered.
  ShowAlignDialogProc = nullptr;
  UnregisterFormResource("TAlignDialog");
}
