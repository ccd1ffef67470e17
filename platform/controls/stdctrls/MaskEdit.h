#pragma once
// TMaskEdit: an edit whose EditMask (see EditMasks.h) shapes what can be
// typed: a character the mask refuses at the caret is not taken, and the
// mask's literals stand in the text from the start. Text answers what the
// mask says to keep (with or without the literals, places not typed as
// spaces); EditText what the box shows, blanks and all. Without a mask it is
// a plain edit.

#include "platform/controls/stdctrls/CustomEdit.h"

class QString;

class TMaskEdit : public TCustomEdit {
  MORVANE_CLASS(TMaskEdit, TCustomEdit)
  MORVANE_MESSAGE_TABLE(TMaskEdit)

 public:
  explicit TMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

  const std::string& EditMask() const { return FEditMask; }
  void SetEditMask(const std::string& value);
  bool IsMasked() const { return !FEditMask.empty(); }
  std::string EditText() const;
  // Every place the mask requires has been typed.
  bool IsComplete() const;

  static void Publish(TPublisher<TMaskEdit>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;
  void WMGetText(TMessage& message);
  void WMGetTextLength(TMessage& message);
  void WMSetText(TMessage& message);
  void DefaultHandler(TMessage& message) override;

 private:
  // Text as the mask says to keep it.
  std::string MaskedText() const;
  // A Text laid into the places of the mask, as the box shows it.
  QString ShownText(const std::string& text) const;
  std::string FEditMask;
};
