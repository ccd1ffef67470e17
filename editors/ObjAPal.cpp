/*
 * Implements the align palette. A single instance is kept in a pointer at file scope; it is made
 * from its form resource on first showing and forgotten when destroyed. Loaded binds the named
 * components and gives each speed button a glyph chosen by its Tag. A click passes that same Tag
 * to the active designer's AlignSelection, and releasing the right button over a button opens the
 * popup menu at the pointer. The menu items toggle their own check marks and apply them to the
 * form's style and hints.
 */
#include "editors/ObjAPal.h"

#include "designer/ObjEdit.h"
#include "editors/DialogGlyphs.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/Application.h"
#include "platform/controls/FormResources.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/extctrls/SpeedButton.h"
#include "platform/controls/menus/PopupMenu.h"
#include "platform/graphics/Bitmap.h"

namespace {

// Null until ShowAlignPalette makes the palette, and null again once it is destroyed, so
// AlignPalette does not hand out a destroyed form.
TAlignPalette* FAlignPalette = nullptr;

// Each button's Tag is its alignment code, used both to pick its glyph and as the argument to
// AlignSelection. The Tags therefore do not follow screen order: bnHWinCenter, third in the top
// row, has Tag 5. The ten 30 x 30 buttons sit in two rows of five. ShowHintsItem starts checked
// and the form's ShowHint starts True, so the two agree until the item is clicked. The Help item
// is disabled and has no handler.
const char* const AlignPaletteText = R"(object AlignPalette: TAlignPalette
  Left = 200
  Top = 120
  BorderStyle = bsToolWindow
  Caption = 'Align'
  ClientHeight = 60
  ClientWidth = 151
  Scaled = False
  ShowHint = True
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 151
    Height = 60
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 0
    object btnLeft: TSpeedButton
      Tag = 1
      Left = 0
      Top = 0
      Width = 30
      Height = 30
      Hint = 'Align left edges'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
    object bnHCenter: TSpeedButton
      Tag = 2
      Left = 30
      Top = 0
      Width = 30
      Height = 30
      Hint = 'Align horizontal centers'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
    object bnHWinCenter: TSpeedButton
      Tag = 5
      Left = 60
      Top = 0
      Width = 30
      Height = 30
      Hint = 'Center horizontally in window'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
    object bnHSpace: TSpeedButton
      Tag = 4
      Left = 90
      Top = 0
      Width = 30
      Height = 30
      Hint = 'Space equally, horizontally'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
    object bnRight: TSpeedButton
      Tag = 3
      Left = 120
      Top = 0
      Width = 30
      Height = 30
      Hint = 'Align right edges'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
    object bnTop: TSpeedButton
      Tag = 6
      Left = 0
      Top = 30
      Width = 30
      Height = 30
      Hint = 'Align tops'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
    object bnVCenter: TSpeedButton
      Tag = 7
      Left = 30
      Top = 30
      Width = 30
      Height = 30
      Hint = 'Align vertical centers'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
    object bnVWinCenter: TSpeedButton
      Tag = 10
      Left = 60
      Top = 30
      Width = 30
      Height = 30
      Hint = 'Center vertically in window'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
    object bnVSpace: TSpeedButton
      Tag = 9
      Left = 90
      Top = 30
      Width = 30
      Height = 30
      Hint = 'Space equally, vertically'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
    object bnBottom: TSpeedButton
      Tag = 8
      Left = 120
      Top = 30
      Width = 30
      Height = 30
      Hint = 'Align bottoms'
      OnClick = AlignButtonClick
      OnMouseUp = AlignButtonMouseUp
    end
  end
  object AlignPalPopup: TPopupMenu
    Left = 8
    Top = 8
    object miStayontop: TMenuItem
      Caption = '&Stay on top'
      OnClick = miStayontopClick
    end
    object ShowHintsItem: TMenuItem
      Caption = 'Sho&w Hints'
      Checked = True
      OnClick = ShowHintsItemClick
    end
    object HideItem: TMenuItem
      Caption = '&Hide'
      OnClick = HideItemClick
    end
    object Help: TMenuItem
      Caption = 'Help'
      Enabled = False
    end
  end
end
)";

}  // namespace

TAlignPalette* AlignPalette() { return FAlignPalette; }

TAlignPalette::~TAlignPalette() {
  // Only the palette recorded in the pointer clears it. Destroying any other instance leaves the
  // pointer unchanged.
  if (FAlignPalette == this) FAlignPalette = nullptr;
}

void TAlignPalette::Publish(TPublisher<TAlignPalette>& p) {
  p.Method<&TAlignPalette::AlignButtonClick>("AlignButtonClick");
  p.Method<&TAlignPalette::AlignButtonMouseUp>("AlignButtonMouseUp");
  p.Method<&TAlignPalette::miStayontopClick>("miStayontopClick");
  p.Method<&TAlignPalette::ShowHintsItemClick>("ShowHintsItemClick");
  p.Method<&TAlignPalette::HideItemClick>("HideItemClick");
}

void TAlignPalette::Loaded() {
  inherited::Loaded();
  // The lambda only shortens the lookups that follow. Every name must exist in the resource text.
  auto found = [this](const char* Name) { return FindComponent(Name); };
  Panel1 = ObjectAs<TPanel>(found("Panel1"));
  btnLeft = ObjectAs<TSpeedButton>(found("btnLeft"));
  bnHCenter = ObjectAs<TSpeedButton>(found("bnHCenter"));
  bnHWinCenter = ObjectAs<TSpeedButton>(found("bnHWinCenter"));
  bnHSpace = ObjectAs<TSpeedButton>(found("bnHSpace"));
  bnRight = ObjectAs<TSpeedButton>(found("bnRight"));
  bnTop = ObjectAs<TSpeedButton>(found("bnTop"));
  bnVCenter = ObjectAs<TSpeedButton>(found("bnVCenter"));
  bnVWinCenter = ObjectAs<TSpeedButton>(found("bnVWinCenter"));
  bnVSpace = ObjectAs<TSpeedButton>(found("bnVSpace"));
  bnBottom = ObjectAs<TSpeedButton>(found("bnBottom"));
  AlignPalPopup = ObjectAs<TPopupMenu>(found("AlignPalPopup"));
  miStayontop = ObjectAs<TMenuItem>(found("miStayontop"));
  ShowHintsItem = ObjectAs<TMenuItem>(found("ShowHintsItem"));
  HideItem = ObjectAs<TMenuItem>(found("HideItem"));
  Help = ObjectAs<TMenuItem>(found("Help"));
  // The list covers all ten buttons, so a button added to the resource needs adding here too.
  for (TSpeedButton* button : {btnLeft, bnHCenter, bnHWinCenter, bnHSpace, bnRight, bnTop,
                               bnVCenter, bnVWinCenter, bnVSpace, bnBottom}) {
    // Set whole, so that the button counts the images side by side.
    TBitmap glyph;
    // The Tag, from 1 to 10 in the resource, fits the byte that picks the glyph.
    LoadAlignGlyph(&glyph, static_cast<uint8_t>(button->Tag()));
    button->SetGlyph(&glyph);
  }
}

void TAlignPalette::AlignButtonClick(TObject* Sender) {
  // With no active designer, the click does nothing.
  if (TObjectEditor* designer = ActiveDesigner())
    designer->AlignSelection(static_cast<uint8_t>(ObjectAs<TComponent>(Sender)->Tag()));
}

void TAlignPalette::AlignButtonMouseUp(TObject* Sender, TMouseButton Button, TShiftState, int32_t X,
                                       int32_t Y) {
  // Only right-button releases open the menu; left clicks go to AlignButtonClick.
  if (Button != mbRight) return;
  // X and Y are relative to the button, and Popup takes screen coordinates, hence the conversion.
  const TPoint at = ObjectAs<TControl>(Sender)->ClientToScreen({X, Y});
  AlignPalPopup->Popup(at.X, at.Y);
}

void TAlignPalette::miStayontopClick(TObject*) {
  // The check mark holds the state. It is toggled first and then read, so an unchecked item
  // becomes checked and the form is set to fsStayOnTop.
  miStayontop->SetChecked(!miStayontop->Checked());
  SetFormStyle(miStayontop->Checked() ? fsStayOnTop : fsNormal);
}

void TAlignPalette::ShowHintsItemClick(TObject*) {
  ShowHintsItem->SetChecked(!ShowHintsItem->Checked());
  // As above: the new check mark becomes the form's ShowHint.
  SetShowHint(ShowHintsItem->Checked());
}

// Hiding keeps the form and its menu settings for the next ShowAlignPalette.
void TAlignPalette::HideItemClick(TObject*) { Hide(); }

void ShowAlignPalette() {
  // Application owns the palette. Later calls reuse the same form and only show it.
  if (!FAlignPalette) FAlignPalette = CreateForm<TAlignPalette>(Application);
  FAlignPalette->Show();
}

void InitializeObjAPal() {
  RegisterClass(TAlignPalette::StaticClass());
  RegisterFormResource("TAlignPalette", AlignPaletteText);
}

// Only the resource is removed; the class stays registered.
void FinalizeObjAPal() { UnregisterFormResource("TAlignPalette"); }
