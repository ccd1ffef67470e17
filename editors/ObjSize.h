#pragma once
// ObjSize: the "Size" dialog of the design popup menu's "&Size..." command.
// It only collects a choice for the width and one for the height; the
// designer's SizeSelection does the work.

#include <cstdint>

#include "platform/controls/Forms.h"

class TGroupBox;
class TRadioButton;
class TEdit;
class TButton;

class TSizeDialog : public TForm {
  MORVANE_CLASS(TSizeDialog, TForm)

 public:
  explicit TSizeDialog(TComponent* AOwner) : TForm(AOwner) {}

  // The components of the form resource, found by name once it is read.
  TGroupBox* WidthGroup = nullptr;
  TRadioButton* hNoChange = nullptr;
  TRadioButton* hSameAsFirst = nullptr;
  TRadioButton* hShrink = nullptr;
  TRadioButton* hGrow = nullptr;
  TRadioButton* hAbsolute = nullptr;
  TEdit* hWidth = nullptr;
  TGroupBox* HeightGroup = nullptr;
  TRadioButton* vNoChange = nullptr;
  TRadioButton* vSameAsFirst = nullptr;
  TRadioButton* vShrink = nullptr;
  TRadioButton* vGrow = nullptr;
  TRadioButton* vAbsolute = nullptr;
  TEdit* vHeight = nullptr;
  TButton* OKButton = nullptr;
  TButton* CancelButton = nullptr;
  TButton* HelpButton = nullptr;

 protected:
  // The edit boxes are stored disabled; each is editable exactly while its
  // absolute option is checked.
  void Loaded() override;
};

// Shows the dialog modally; on OK writes the code of the checked width
// button into WidthCode (nothing for "no change") and, for the absolute
// option, the number in hWidth into Width; likewise HeightCode and Height.
// On cancel nothing is written. Text in a chosen box that is not a whole
// number raises EConvertError, after the dialog is gone, with nothing
// written. The caller zeroes all four first.
void ShowSizeDialog(uint8_t& WidthCode, uint8_t& HeightCode, int32_t& Width, int32_t& Height);

// Unit start-up: registers the form resource and hands ShowSizeDialog to
// the designer's popup menu; shut-down takes it back.
void InitializeObjSize();
void FinalizeObjSize();
