#pragma once
// TEdit: the edit box placed on forms, publishing TCustomEdit's properties,
// with the alignment of its text and a hint shown in grey while it is empty.

#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/StdCtrlsTypes.h"

class TEdit : public TCustomEdit {
  MORVANE_CLASS(TEdit, TCustomEdit)

 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  const std::string& TextHint() const { return FTextHint; }
  void SetTextHint(const std::string& value);
  static void Publish(TPublisher<TEdit>& p);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  void ShowTextHint();
  TAlignment FAlignment = taLeftJustify;
  std::string FTextHint;
};
