#include <unordered_set>

#include "designer/EditContainer.h"
#include "designer/ObjEdit.h"
#include "designer/ObjEditLoading.h"
#include "designer/ObjLoadReport.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/StreamRecord.h"
#include "platform/classes/Writer.h"
#include "platform/core/Exceptions.h"
#include "platform/windows/Clipbrd.h"

// Cut, copy, paste and delete of the selection through the system clipboard.
// The clipboard carries the text form of components, one object block per
// copied item, the whole text ended by a NUL.

namespace {

// True when a control in Item's parent chain is one of Items.
template <class Set>
bool HasAncestorIn(const TControl* Item, const Set& Items) {
  for (TControl* P = Item->Parent(); P; P = P->Parent())
    if (Items.count(P)) return true;
  return false;
}

// The items of a selection that no selected control contains: each of them
// is copied or freed together with everything inside it.
// The first object an ancestor form made among Component and the controls
// inside it: the ancestor's file holds it, so this form cannot lose it. A
// frame's own objects go with a frame that this form added.
TComponent* FirstFromAncestor(TComponent* Component, TComponent* Root, bool Top) {
  if (Component->ComponentState().Contains(csAncestor) && (Top || Component->Owner() == Root)) return Component;
  if (auto* Parent = dynamic_cast<TWinControl*>(Component))
    for (int32_t I = 0; I < Parent->ControlCount(); ++I)
      if (TComponent* Found = FirstFromAncestor(Parent->Controls(I), Root, false)) return Found;
  return nullptr;
}

std::vector<TControl*> TopMostItems(const std::vector<TControl*>& Items) {
  std::unordered_set<const TControl*> Selected(Items.begin(), Items.end());
  std::vector<TControl*> Result;
  for (TControl* Item : Items)
    if (!HasAncestorIn(Item, Selected)) Result.push_back(Item);
  return Result;
}

// The clipboard's text, or nothing when it holds no text.
bool ClipboardText(std::string& Text) {
  TClipboard* Board = Clipboard();
  Board->Open();
  try {
    bool HasText = Board->HasFormat(CF_TEXT);
    if (HasText) Text = Board->AsText();
    Board->Close();
    return HasText;
  } catch (...) {
    Board->Close();
    throw;
  }
}

}  // namespace

void TObjectEditor::CopyToClipboard() {
  if (Selection.empty()) return;
  TMemoryStream Binary;
  TStringStream Text;
  for (TControl* Item : TopMostItems(Selection)) {
    {
      TWriter Writer(Binary, 4096);
      Writer.SetRoot(Form);
      Writer.WriteSignature();
      Writer.WriteComponent(ComponentOf(Item));
    }
    Binary.SetPosition(0);
    ObjectBinaryToText(Binary, Text);
    Binary.Clear();
  }
  if (Text.Size() == 0) return;
  Clipboard()->SetTextBuf(Text.DataString().c_str());
}

void TObjectEditor::PasteFromClipboard() {
  if (!EditControl) return;
  std::string Text;
  if (!ClipboardText(Text)) return;
  TDesignAction action(this, "Paste");
  // Everything is converted before anything is created, so that text that is
  // not in the component format leaves the form as it was. The clipboard's
  // NUL ends the text already; the parser takes a NUL for a bad character.
  TStringStream Source(Text);
  TMemoryStream Binary;
  while (Source.Position() < Source.Size()) ObjectTextToBinary(Source, Binary);

  TWinControl* Parent = PasteParent();
  // Pasted text may hold what this program does not know (copied
  // placeholders, kept properties): it is kept, as a form load keeps it.
  TLoadReport Report;
  const int32_t FirstArrival = Form->ComponentCount();
  LoadedList = std::make_unique<std::vector<TControl*>>();
  try {
    {
      TInspectorUpdate Update(Inspector);
      Binary.SetPosition(0);
      while (Binary.Position() < Binary.Size()) {
        TReader Reader(Binary, 1024);
        Reader.SetRoot(Form);
        Reader.SetOwner(Form);
        Reader.SetParent(Parent);
        // A name the form has already gives way to the class-based one, after
        // the class the text gave: a stand-in for an unknown class is named
        // as the user's program will see it.
        Reader.OnSetName = [this](TReader&, TComponent* Component, std::string& Name) {
          if (NameExists(Name)) Name = UniqueName(ComponentBaseName(StreamedClassName(*Component)));
        };
        Report.Listen(Reader);
        Reader.BeginReferences();
        try {
          Reader.ReadSignature();
          Reader.ReadComponent(nullptr);
          Reader.FixupReferences();
        } catch (...) {
          Reader.EndReferences();
          throw;
        }
        Reader.EndReferences();
      }
    }
    CollectLoaded(Form, FirstArrival, *LoadedList,
                  [this](TComponent* Component) { return ContainerFor(Component); });
    if (!LoadedList->empty()) UnselectAll();
    PositionLoadedContainers();
    std::unordered_set<const TControl*> Arrived(LoadedList->begin(), LoadedList->end());
    for (TControl* Item : *LoadedList)
      if (!HasAncestorIn(Item, Arrived)) AddToSelection(Item, false);
    NotifySelection();
    MarkModified();
  } catch (...) {
    LoadedList.reset();
    throw;
  }
  LoadedList.reset();
}

void TObjectEditor::DeleteSelection() {
  if (!EditControl) return;
  // Freeing a control frees the controls inside it, so only the top-most
  // items are freed, each once; the list is taken before anything goes.
  const std::vector<TControl*> Doomed = TopMostItems(Selection);
  for (TControl* Item : Doomed)
    if (TComponent* Inherited = FirstFromAncestor(ComponentOf(Item), Form, true))
      throw EComponentError("Selection contains a component, " + Inherited->Name() +
                            ", introduced in an ancestor form which cannot be deleted.");
  TDesignAction action(this, "Delete");
  // Unselecting first lets go of the grab and the mark painters in the order
  // they were hooked into the items' window procedures.
  UnselectAll();
  for (TControl* Item : Doomed) ComponentOf(Item)->Free();
  for (int32_t I = EditControl->ComponentCount() - 1; I >= 0; --I) {
    // A non-visual component is selected through its container.
    TComponent* Component = EditControl->Components(I);
    TControl* Item = dynamic_cast<TControl*>(Component);
    if (!Item) Item = FindContainer(Component);
    if (Item) {
      AddToSelection(Item, false);
      break;
    }
  }
  NotifySelection();
  MarkModified();
}

void TObjectEditor::CutToClipboard() {
  TDesignAction action(this, "Cut");
  CopyToClipboard();
  DeleteSelection();
}

TWinControl* TObjectEditor::PasteParent() const {
  if (!Grab->Visible) return EditControl;
  for (TControl* C = Grab->Control; C && C != EditControl; C = C->Parent())
    if (auto* Container = dynamic_cast<TWinControl*>(C))
      if (Container->ControlStyle().Contains(csAcceptsControls)) return Container;
  return EditControl;
}
