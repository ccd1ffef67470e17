/*
 * TEdit adds text alignment and a placeholder hint to TCustomEdit and registers its persisted
 * properties. Alignment lives in the window's style bits, so changing it rebuilds the native
 * window through RecreateWnd, and CreateParams turns it into ES_CENTER or ES_RIGHT; left alignment
 * adds no bit. The hint goes straight to the Qt line edit, both when it is set and after each
 * window creation, since a newly made window starts without it.
 */
#include "platform/controls/stdctrls/Edit.h"

#include <QLineEdit>

#include "platform/controls/stdctrls/StdCtrlsPublishing.h"
#include "platform/windows/QtWindows.h"

// Returns early on an unchanged value so that setting the same alignment does not cost a window
// rebuild.
void TEdit::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  RecreateWnd();
}

// The hint is stored even when there is no window yet; ShowTextHint then does nothing and
// CreateWnd applies the hint later.
void TEdit::SetTextHint(const std::string& value) {
  if (FTextHint == value) return;
  FTextHint = value;
  ShowTextHint();
}

void TEdit::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  if (FAlignment == taCenter) params.Style |= ES_CENTER;
  if (FAlignment == taRightJustify) params.Style |= ES_RIGHT;
}

void TEdit::CreateWnd() {
  inherited::CreateWnd();
  ShowTextHint();
}

// Does nothing when there is no handle or when the handle's widget is not a QLineEdit.
void TEdit::ShowTextHint() {
  if (auto* line = FHandle ? qobject_cast<QLineEdit*>(WindowWidget(FHandle)) : nullptr)
    line->setPlaceholderText(QString::fromStdString(FTextHint));
}

// Registers the persisted properties and events with their defaults; Text and TextHint are given
// no default.
void TEdit::Publish(TPublisher<TEdit>& p) {
  PublishAlign(p);
  p.Property("Alignment", &TEdit::Alignment, &TEdit::SetAlignment).Default(taLeftJustify);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  p.Property("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
  p.Property("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).Default(true);
  PublishEditBevels(p);
  p.Property("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle)
      .Type(TypeInfoTBorderStyle())
      .Default(bsSingle);
  p.Property("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
  PublishColor(p);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection).Default(true);
  p.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  p.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(false);
  PublishParentFont(p);
  PublishParentShowHint(p);
  p.Property("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar).Default(0);
  PublishPopupMenu(p);
  p.Property("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
  PublishShowHint(p);
  PublishTabOrder(p);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  p.Property("Text", &TControl::Text, &TControl::SetText).Type(TypeInfoTCaption());
  p.Property("TextHint", &TEdit::TextHint, &TEdit::SetTextHint);
  PublishVisible(p);
  p.Event("OnChange", &TCustomEdit::OnChange);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishFocusKeyMouseEvents(p);
}
