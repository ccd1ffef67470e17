#pragma once
// ObjAPal: the floating "Align" tool window, ten buttons that each apply one
// alignment to the selection of the active designer at a click. Its popup
// menu (a right click on a button) keeps it on top, switches its hints and
// hides it. One palette exists per program, made at its first showing and
// owned by Application.

#include "platform/controls/Forms.h"

class TPanel;
class TSpeedButton;
class TPopupMenu;
class TMenuItem;

class TAlignPalette : public TForm {
  MORVANE_CLASS(TAlignPalette, TForm)

 public:
  explicit TAlignPalette(TComponent* AOwner) : TForm(AOwner) {}
  ~TAlignPalette() override;
  static void Publish(TPublisher<TAlignPalette>& p);

  // The components of the form resource, found by name once it is read.
  TPanel* Panel1 = nullptr;
  TSpeedButton* btnLeft = nullptr;
  TSpeedButton* bnHCenter = nullptr;
  TSpeedButton* bnHWinCenter = nullptr;
  TSpeedButton* bnHSpace = nullptr;
  TSpeedButton* bnRight = nullptr;
  TSpeedButton* bnTop = nullptr;
  TSpeedButton* bnVCenter = nullptr;
  TSpeedButton* bnVWinCenter = nullptr;
  TSpeedButton* bnVSpace = nullptr;
  TSpeedButton* bnBottom = nullptr;
  TPopupMenu* AlignPalPopup = nullptr;
  TMenuItem* miStayontop = nullptr;
  TMenuItem* ShowHintsItem = nullptr;
  TMenuItem* HideItem = nullptr;
  TMenuItem* Help = nullptr;

  // Handlers bound by the form resource. Each button's Tag is its
  // alignment code.
  void AlignButtonClick(TObject* Sender);
  void AlignButtonMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                          int32_t Y);
  void miStayontopClick(TObject* Sender);
  void ShowHintsItemClick(TObject* Sender);
  void HideItemClick(TObject* Sender);

 protected:
  void Loaded() override;
};

// The palette, or null before its first showing.
TAlignPalette* AlignPalette();
// Makes the palette on first use and shows it, in front, with the settings
// it had when it was hidden.
void ShowAlignPalette();

// Unit start-up registers the form resource; shut-down forgets it.
void InitializeObjAPal();
void FinalizeObjAPal();
