#pragma once
// Working the standard package's editor dialogs as a user does: each
// dialog is answered by the modal responder, shown while the test clicks
// and types in it, then closed by one of its own buttons.

#include <QPoint>
#include <string>
#include <vector>

#include "platform/controls/Forms.h"
#include "tests/platform/design/DesignTestSupport.h"

class QAbstractItemView;
class TListBox;

// A recording designer that also keeps what was selected through it.
class TSelectingDesigner : public TRecordingDesigner {
 public:
  std::vector<TPersistent*> Selected;
  void SelectComponent(TPersistent* instance) override { Selected.push_back(instance); }
};

// The button of form whose caption is caption ('&' included); fails the
// test when there is none.
TControl* ButtonOf(TCustomForm* form, const std::string& caption);
// A real left click at a point of a windowed control (its middle by default).
void ClickControl(TWinControl* control, QPoint at = QPoint(-1, -1));
// Clicks the button of form with that caption.
void ClickButton(TCustomForm* form, const std::string& caption);
// A real click at a point of an item view's viewport, where its items take clicks.
void ClickViewport(QAbstractItemView* view, QPoint at);
// Clicks item index of a list box.
void ClickItem(TListBox* list, int32_t index);
// Types text into a control through real key events.
void TypeInto(TWinControl* control, const std::string& text);
// The components of form of class T, in their order.
template <class T>
std::vector<T*> AllOf(TCustomForm* form) {
  std::vector<T*> found;
  for (int32_t i = 0; i < form->ComponentCount(); ++i)
    if (auto* one = dynamic_cast<T*>(form->Components(i))) found.push_back(one);
  return found;
}
// The first control of form of class T, or null.
template <class T>
T* FirstOf(TCustomForm* form) {
  for (int32_t i = 0; i < form->ComponentCount(); ++i)
    if (auto* found = dynamic_cast<T*>(form->Components(i))) return found;
  return nullptr;
}
