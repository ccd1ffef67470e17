/*
 * Collects what a form load could not apply and turns it into one message for the user. Listen
 * installs reader handlers that stand placeholders in for unknown classes and count them, accept
 * any handler name, and sort reader errors into missing ancestors and other problems. After the
 * read, CollectKept walks the ownership tree and counts the properties each stream record kept.
 * Text then joins all of this in a fixed order. Names are counted in maps that ignore case, so
 * "Color" and "color" are counted under one key.
 */
#include "designer/ObjLoadReport.h"

#include <algorithm>

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/StreamRecord.h"
#include "platform/core/SysUtils.h"
#include "platform/design/AdoptedChildren.h"
#include "platform/design/PlaceholderClass.h"
#include "platform/rtti/TypInfo.h"

namespace {

// "Name (3), Other" in name order.
template <class Map>
std::string Listed(const Map& Counts) {
  // For example, the counts {Color: 3, Font: 1} give "Color (3), Font"; the maps keep their keys
  // in case-insensitive order.
  std::string Text;
  for (const auto& [Name, Count] : Counts) {
    if (!Text.empty()) Text += ", ";
    Text += Name;
    if (Count > 1) Text += " (" + std::to_string(Count) + ")";
  }
  return Text;
}

// The comparison is exact and keeps the order of first appearance, so a repeated reader message
// produces only one line.
void AddOnce(std::vector<std::string>& List, const std::string& Item) {
  if (std::find(List.begin(), List.end(), Item) == List.end()) List.push_back(Item);
}

}  // namespace

// Because the order ignores case, the maps treat names that differ only in case as one key and
// keep the spelling seen first.
bool TLoadReport::TCaseLess::operator()(const std::string& A, const std::string& B) const {
  return CompareText(A, B) < 0;
}

void TLoadReport::Listen(TReader& Reader) {
  // Lossless reading comes first so that the error handler below can ask whether a failing value
  // was kept.
  Reader.SetLossless(true);
  Reader.OnFindComponentClass = [this](TReader& R, const std::string& ClassName, const TClassInfo*& Class) {
    // Each unknown class instance adds one to the count for its streamed class name.
    Class = PlaceholderClassFor(R);
    ++FClasses[ClassName];
  };
  // Handler names belong to code this program does not have: no method and
  // no error, and the lossless reader keeps the name.
  Reader.OnFindMethod = [](TReader&, const std::string&, void*& Address, bool& Error) {
    Address = nullptr;
    Error = false;
  };
  // Every error is marked handled, so the reader always goes on with the rest of the stream.
  Reader.OnError = [this](TReader& R, const std::string& Message, bool& Handled) {
    Handled = true;
    // Kept properties are counted from what was kept, once reading is done.
    if (R.ErrorValueKept()) return;
    // The missing ancestor is named after the lookup root, or after Root when there is none;
    // csInline marks it as a frame, which is named by its class and component name.
    if (Message.starts_with("Ancestor for ")) {
      TComponent* Lookup = R.LookupRoot() ? R.LookupRoot() : R.Root();
      const bool Frame = Lookup && Lookup->ComponentState().Contains(csInline);
      AddOnce(FAncestors, Frame ? StreamedClassName(*Lookup) + " (frame " + Lookup->Name() + ")"
                                : "the ancestor of " + (Lookup ? StreamedClassName(*Lookup) : "the form"));
      return;
    }
    AddOnce(FProblems, Message);
  };
}

// Each owned component is passed its own csDesigning state, so a kept Visible is skipped on any
// component in design state, not only on the top one.
void TLoadReport::CollectKept(TComponent* Root) {
  CollectKeptOf(Root, Root->ComponentState().Contains(csDesigning));
  for (int32_t I = 0; I < Root->ComponentCount(); ++I) CollectKept(Root->Components(I));
}

void TLoadReport::CollectKeptOf(TPersistent* Instance, bool IsDesignedRoot) {
  // A placeholder keeps all it was given; its class is reported instead.
  const bool StandIn = dynamic_cast<IAdoptingStandIn*>(Instance) != nullptr;
  if (const TStreamRecord* Record = StandIn ? nullptr : Instance->StreamRecord())
    for (const TKeptProperty& Kept : Record->Kept()) {
      // Handler names and a designed form's visibility are kept on purpose,
      // not for want of understanding.
      PPropInfo Info = GetPropInfo(Instance, Kept.Path);
      // GetPropInfo gives null when the class has no such property, and that path is counted as
      // kept.
      if (Info && Info->PropType->Kind == tkMethod) continue;
      if (IsDesignedRoot && SameText(Kept.Path, "Visible")) continue;
      ++FProperties[Kept.Path];
    }
  // Collection items keep their own.
  for (PPropInfo Info : GetPropList(Instance)) {
    if (Info->PropType->Kind != tkClass) continue;
    if (auto* Items = dynamic_cast<TCollection*>(GetObjectProp(Instance, Info)))
      for (int32_t I = 0; I < Items->Count(); ++I) CollectKeptOf(Items->Items(I), false);
  }
}

void TLoadReport::NoteAncestorRead(const std::string& FileName) { AddOnce(FAncestorsRead, FileName); }

// FAncestorsRead is left out of this check, so ancestor files read on their own never produce a
// report.
bool TLoadReport::Empty() const {
  return FProperties.empty() && FClasses.empty() && FAncestors.empty() && FProblems.empty();
}

// Paragraphs follow a fixed order, each after a blank line: kept properties, placeholder classes,
// ancestor files read, ancestors not found, then problems left out.
std::string TLoadReport::Text(const std::string& FormName) const {
  if (Empty()) return {};
  std::string Text = FormName + " uses what this program does not know. It was kept as it was "
                     "and is saved back unchanged.";
  if (!FProperties.empty()) Text += "\n\nProperties kept: " + Listed(FProperties) + ".";
  if (!FClasses.empty()) Text += "\n\nClasses shown as placeholders: " + Listed(FClasses) + ".";
  if (!FAncestorsRead.empty()) {
    std::string Files;
    for (const std::string& File : FAncestorsRead) Files += (Files.empty() ? "" : ", ") + File;
    Text += "\n\nAncestor forms read: " + Files + ".";
  }
  for (const std::string& Ancestor : FAncestors)
    Text += "\n\nAncestor form not found: " + Ancestor + "; its inherited objects are shown as read.";
  for (const std::string& Problem : FProblems) Text += "\n\nLeft out: " + Problem + ".";
  return Text;
}
