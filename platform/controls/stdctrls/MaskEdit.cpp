/*
 * Gives an edit a mask by handing the native QLineEdit a Qt input mask built from EditMask, and
 * sends the text messages through that mask. WM_SETTEXT lays a given text into the mask's places
 * through ShownText. WM_GETTEXT and WM_GETTEXTLENGTH both answer MaskedText, so Text and its
 * length agree with each other rather than with what the box shows. DefaultHandler sifts typed
 * characters before the native edit sees them. With no window, or with no mask, the plain edit's
 * text and handling apply.
 */
#include "platform/controls/stdctrls/MaskEdit.h"

#include <QLineEdit>
#include <algorithm>
#include <cstring>

#include "platform/controls/stdctrls/EditMasks.h"
#include "platform/controls/stdctrls/StdCtrlsPublishing.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

namespace {
// Null both when there is no window and when the window's widget is not a line edit, so every
// caller below falls back to the plain edit in either case.
QLineEdit* LineOf(HWND handle) { return handle ? qobject_cast<QLineEdit*>(WindowWidget(handle)) : nullptr; }
}  // namespace

QWidget* TMaskEdit::CreateNativeWidget(const TCreateParams& params, QWidget* parent) {
  QWidget* widget = inherited::CreateNativeWidget(params, parent);
  // The mask comes before the text, which it then shapes.
  if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setInputMask(QString::fromStdString(EditMaskToQtInputMask(FEditMask)));
  return widget;
}

// Text is read under the old mask before FEditMask changes, then sent back through SetWindowText,
// which reaches WMSetText and ShownText under the new mask. With no window only the mask is
// stored, and CreateNativeWidget applies it later.
void TMaskEdit::SetEditMask(const std::string& value) {
  if (FEditMask == value) return;
  std::string text = Text();
  FEditMask = value;
  if (QLineEdit* line = LineOf(FHandle)) {
    line->setInputMask(QString::fromStdString(EditMaskToQtInputMask(value)));
    // What was typed stays, laid into the new mask.
    if (!ComponentState().Contains(csLoading)) SetWindowText(FHandle, text.c_str());
  }
}

std::string TMaskEdit::EditText() const {
  QLineEdit* line = LineOf(FHandle);
  return line ? line->displayText().toStdString() : FText;
}

// With no window there is nothing typed to check, so the answer is true; otherwise Qt decides from
// its input mask.
bool TMaskEdit::IsComplete() const {
  QLineEdit* line = LineOf(FHandle);
  return !line || line->hasAcceptableInput();
}

std::string TMaskEdit::MaskedText() const {
  QLineEdit* line = LineOf(FHandle);
  if (!line) return FText;
  if (!IsMasked()) return line->text().toStdString();
  // Qt's own text drops the places not typed; here they are spaces, so that
  // every character keeps its place in the mask.
  TEditMaskParts parts = SplitEditMask(FEditMask);
  // Example: the places are literal '(', three places to type, then literal ')', with blank '_'
  // and SaveLiterals false. A shown "(12_)" gives "12 "; with SaveLiterals it gives "(12 )".
  std::vector<TEditMaskPlace> places = EditMaskPlaces(FEditMask);
  QString shown = line->displayText();
  QString kept;
  for (int i = 0; i < shown.size(); ++i) {
    // A shown character past the last place counts as a place to type.
    bool literal = static_cast<size_t>(i) < places.size() && places[static_cast<size_t>(i)].Literal;
    if (literal && !parts.SaveLiterals) continue;
    kept += !literal && shown.at(i) == QChar(parts.Blank) ? QChar(' ') : shown.at(i);
  }
  return kept.toStdString();
}

QString TMaskEdit::ShownText(const std::string& text) const {
  QString given = QString::fromStdString(text);
  TEditMaskParts parts = SplitEditMask(FEditMask);
  std::vector<TEditMaskPlace> places = EditMaskPlaces(FEditMask);
  // Only two lengths are laid out: the count of all places, or the count of the places to type.
  // With the places '(', three to type, ')' and blank '_', both "(12 )" and "12 " give "(12_)". In
  // the first, the given literals are skipped and the mask's own literals are used. Any other
  // length, such as "1", is passed on unchanged.
  size_t toType = 0;
  for (const TEditMaskPlace& place : places) toType += place.Literal ? 0 : 1;
  // A text of every place (or, without literals, of every place to type)
  // is laid place by place; a space is a place not typed yet.
  const bool withLiterals = static_cast<size_t>(given.size()) == places.size();
  if (!withLiterals && static_cast<size_t>(given.size()) != toType) return given;
  QString shown;
  for (size_t i = 0, g = 0; i < places.size(); ++i) {
    if (places[i].Literal) {
      shown += QChar(places[i].Kind);
      if (withLiterals) ++g;
      continue;
    }
    QChar c = given.at(static_cast<qsizetype>(g++));
    shown += c == QChar(' ') ? QChar(parts.Blank) : c;
  }
  return shown;
}

void TMaskEdit::WMSetText(TMessage& message) {
  QLineEdit* line = LineOf(FHandle);
  // Unmasked, or with no window, the message goes to the inherited class's table, so the plain
  // edit sets the text. A null LParam sets the empty text.
  if (!IsMasked() || !line) {
    DispatchFrom(inherited::ClassMessageTable(), message);
    return;
  }
  line->setText(ShownText(message.LParam ? reinterpret_cast<const char*>(message.LParam) : ""));
  message.Result = 1;
}

// A character the mask refuses at the caret is not typed (the native edit
// would look further on for a place that takes it); one that is the literal
// at the caret steps over it.
void TMaskEdit::DefaultHandler(TMessage& message) {
  QLineEdit* line = LineOf(FHandle);
  if (message.Msg == WM_CHAR && IsMasked() && line && !ReadOnly()) {
    char32_t code = TWMKey(message).CharCode();
    // Control characters and DEL are not sifted, so keys such as backspace reach the native edit
    // wherever the caret is.
    if (code >= 0x20 && code != 0x7F) {
      std::vector<TEditMaskPlace> places = EditMaskPlaces(FEditMask);
      // With a selection, the typed character replaces it, so the selection's start is the place
      // checked.
      size_t at = static_cast<size_t>(line->hasSelectedText() ? line->selectionStart() : line->cursorPosition());
      if (at < places.size() && places[at].Literal && static_cast<char32_t>(places[at].Kind) == code) {
        line->setCursorPosition(static_cast<int>(at + 1));
        return;
      }
      while (at < places.size() && places[at].Literal) ++at;
      if (at >= places.size() || !EditMaskPlaceAccepts(places[at].Kind, code)) return;
    }
  }
  inherited::DefaultHandler(message);
}

// WParam is the buffer size, with room for the closing NUL. Example: text "12345" with WParam 4
// copies "123" and returns 3. A null buffer or a size of 0 copies nothing and returns 0.
void TMaskEdit::WMGetText(TMessage& message) {
  std::string text = MaskedText();
  auto* out = reinterpret_cast<char*>(message.LParam);
  if (!out || message.WParam == 0) {
    message.Result = 0;
    return;
  }
  size_t n = std::min(text.size(), static_cast<size_t>(message.WParam) - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  message.Result = static_cast<LRESULT>(n);
}

// Measured on the same MaskedText as WMGetText, so a buffer sized from it plus one holds the whole
// text.
void TMaskEdit::WMGetTextLength(TMessage& message) { message.Result = static_cast<LRESULT>(MaskedText().size()); }

// Text queries and updates are routed here, so Text and SetText pass through the mask.
void TMaskEdit::Messages(TMessageMap<TMaskEdit>& m) {
  m.On<&TMaskEdit::WMGetText>(WM_GETTEXT);
  m.On<&TMaskEdit::WMGetTextLength>(WM_GETTEXTLENGTH);
  m.On<&TMaskEdit::WMSetText>(WM_SETTEXT);
}

void TMaskEdit::Publish(TPublisher<TMaskEdit>& p) {
  PublishAnchors(p);
  p.Property("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
  p.Property("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).Default(true);
  p.Property("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle)
      .Type(TypeInfoTBorderStyle())
      .Default(bsSingle);
  p.Property("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
  PublishColor(p);
  PublishEnabled(p);
  // EditMask, like Text, is published with no default value.
  p.Property("EditMask", &TMaskEdit::EditMask, &TMaskEdit::SetEditMask);
  PublishFont(p);
  p.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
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
  PublishVisible(p);
  p.Event("OnChange", &TCustomEdit::OnChange);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishFocusKeyMouseEvents(p);
}
