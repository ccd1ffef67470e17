#pragma once
// ObjAlign: the "Alignment" dialog of the design popup menu's "&Align..."
// command. It only collects one horizontal and one vertical choice; the
// designer's AlignSelection does the work.

#include <cstdint>

#include "platform/controls/Forms.h"

class TGroupBox;
class TRadioButton;
class TButton;

class TAlignDialog : public TForm {
  MORVANE_CLASS(TAlignDialog, TForm)

 public:
  explicit TAlignDialog(TComponent* AOwner) : TForm(AOwner) {}

  // The components of the form resource, found by name once it is read.
  TGroupBox* HorzGroup = nullptr;
  TRadioButton* hNoChange = nullptr;
  TRadioButton* hLeftSides = nullptr;
  TRadioButton* hCenters = nullptr;
  TRadioButton* hRightSides = nullptr;
  TRadioButton* hSpaceEqual = nullptr;
  TRadioButton* hCenterInWindow = nullptr;
  TGroupBox* VertGroup = nullptr;
  TRadioButton* vNoChange = nullptr;
  TRadioButton* vTops = nullptr;
  TRadioButton* vCenters = nullptr;
  TRadioButton* vBottoms = nullptr;
  TRadioButton* vSpaceEqual = nullptr;
  TRadioButton* vCenterInWindow = nullptr;
  TButton* OKButton = nullptr;
  TButton* CancelButton = nullptr;
  TButton* HelpButton = nullptr;

 protected:
  void Loaded() override;
};

// Shows the dialog modally; on OK writes the code of the checked horizontal
// button (1 to 5) into HorzCode and of the vertical one (6 to 10) into
// VertCode, leaving a variable as it was where "no change" is checked. On
// cancel nothing is written. The caller zeroes both first.
void ShowAlignDialog(uint8_t& HorzCode, uint8_t& VertCode);

// Unit start-up: registers the form resource and hands ShowAlignDialog to
// the designer's popup menu; shut-down takes it back.
void InitializeObjAlign();
void FinalizeObjAlign();
