#include "designer/AlignmentCodes.h"
#include "designer/DesignDialogs.h"
#include "designer/ObjConst.h"
#include "designer/ObjEdit.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/windows/Modules.h"

// The design popup menu: the commands on the selection as a whole, with the
// component editor's verbs on top when one component is selected.

TShowAlignDialogProc ShowAlignDialogProc;
TShowSizeDialogProc ShowSizeDialogProc;
TEditTabOrderProc EditTabOrderProc;
TEditCreationOrderProc EditCreationOrderProc;

namespace {

// Verb items carry their verb index + 1, the line below them this; the
// fixed items keep Tag 0, which is how each showing finds last time's verbs.
constexpr int32_t VerbLineTag = 255;

// The fixed items by place, the line counted.
enum TFixedItem {
  fiAlignToGrid, fiBringToFront, fiSendToBack, fiRevert, fiLine,
  fiAlign, fiSize, fiScale, fiTabOrder, fiCreationOrder, FixedItemCount
};

TMenuItem* NewItem(const std::string& Caption, int32_t Tag, TNotifyEvent OnClick) {
  auto* item = new TMenuItem(nullptr);
  item->SetCaption(Caption);
  item->SetTag(Tag);
  item->OnClick = std::move(OnClick);
  return item;
}

TMenuItem* FixedItem(TPopupMenu* Menu, TFixedItem Which) {
  int32_t place = 0;
  for (int32_t i = 0; i < Menu->Items()->Count(); ++i) {
    TMenuItem* item = Menu->Items()->Items(i);
    if (item->Tag() == 0 && place++ == Which) return item;
  }
  return nullptr;
}

}  // namespace

TPopupMenu* TObjectEditor::CreatePopupMenu() {
  auto* menu = new TPopupMenu(nullptr);
  TMenuItem* items = menu->Items();
  auto command = [this](void (TObjectEditor::*Command)()) {
    return [this, Command](TObject*) { (this->*Command)(); };
  };
  items->Add(NewItem(LoadStr(sAlignToGrid), 0, command(&TObjectEditor::AlignToGrid)));
  items->Add(NewItem(LoadStr(sBringToFront), 0, command(&TObjectEditor::BringToFront)));
  items->Add(NewItem(LoadStr(sSendToBack), 0, command(&TObjectEditor::SendToBack)));
  items->Add(NewItem(LoadStr(sRevertToInherited), 0, {}));
  items->Add(NewItem("-", 0, {}));
  items->Add(NewItem(LoadStr(sAlignMenu), 0, [this](TObject*) {
    uint8_t horz = acNone;
    uint8_t vert = acNone;
    if (ShowAlignDialogProc) ShowAlignDialogProc(horz, vert);
    TDesignAction action(this, "Align", hsBounds);
    // Horizontal first, as the dialog lists it.
    if (horz != acNone) AlignSelection(horz);
    if (vert != acNone) AlignSelection(vert);
  }));
  items->Add(NewItem(LoadStr(sSizeMenu), 0, [this](TObject*) {
    uint8_t widthCode = scNoChange;
    uint8_t heightCode = scNoChange;
    int32_t width = 0;
    int32_t height = 0;
    if (ShowSizeDialogProc) ShowSizeDialogProc(widthCode, heightCode, width, height);
    // Also after a cancel: the items on other parents than the first's go.
    SizeSelection(widthCode, heightCode, width, height);
  }));
  items->Add(NewItem(LoadStr(sScaleMenu), 0, {}));
  items->Add(NewItem(LoadStr(sTabOrderMenu), 0, [this](TObject*) {
    TWinControl* container = nullptr;
    if (Grab->Visible)
      for (TControl* c = Grab->Control; c && !container; c = c->Parent())
        if (c->ControlStyle().Contains(csAcceptsControls))
          container = dynamic_cast<TWinControl*>(c);
    if (!container) container = EditControl;
    TDesignAction action(this, "Tab Order");
    if (container && EditTabOrderProc && EditTabOrderProc(container)) Modified();
  }));
  items->Add(NewItem(LoadStr(sCreationOrderMenu), 0, [this](TObject*) {
    // Only the stream order changes: nothing the inspector shows.
    TDesignAction action(this, "Creation Order");
    if (EditControl && EditCreationOrderProc && EditCreationOrderProc(EditControl))
      MarkModified();
  }));
  FixedItem(menu, fiRevert)->SetEnabled(false);
  FixedItem(menu, fiScale)->SetEnabled(false);
  return menu;
}

void TObjectEditor::ShowPopupMenu(TPoint ScreenPoint) {
  if (!PopupMenu) return;
  const bool any = !Selection.empty();
  for (TFixedItem which : {fiAlignToGrid, fiBringToFront, fiSendToBack, fiAlign, fiSize})
    FixedItem(PopupMenu, which)->SetEnabled(any);
  TMenuItem* items = PopupMenu->Items();
  for (int32_t i = items->Count() - 1; i >= 0; --i)
    if (items->Items(i)->Tag() > 0) items->Items(i)->Free();
  TComponentEditor* editor = Grab->Visible ? Grab->ComponentEditor : nullptr;
  const int32_t verbs = editor ? editor->GetVerbCount() : 0;
  if (verbs > 0) {
    items->Insert(0, NewItem("-", VerbLineTag, {}));
    for (int32_t i = verbs - 1; i >= 0; --i)
      items->Insert(0, NewItem(editor->GetVerb(i), i + 1, [this](TObject* Sender) {
        // The editor of the component grabbed now: the one the verbs came from.
        if (!Grab->ComponentEditor) return;
        auto* item = static_cast<TMenuItem*>(Sender);
        TDesignAction action(this, StripHotkey(item->Caption()));
        Grab->ComponentEditor->ExecuteVerb(item->Tag() - 1);
      }));
  }
  PopupMenu->Popup(ScreenPoint.X, ScreenPoint.Y);
}
