// The component level of TReader: builds components, their properties,
// collections and references from the values of a binary component stream.

#include <algorithm>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/Reader.h"
#include "platform/classes/StreamRecord.h"
#include "platform/classes/UnicodeText.h"
#include "platform/classes/Writer.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/rtti/IntConsts.h"
#include "platform/rtti/TypInfo.h"

namespace {
// Raised for a value whose type fits the property but whose content does not; callers set consumed
// before raising it, so OnError may let reading go on.
[[noreturn]] void InvalidPropertyValue() { throw EReadError("Invalid property value"); }

// Error messages name a component by its own Name and any other object by its dotted name path.
std::string InstanceName(TPersistent* instance) {
  if (auto* component = dynamic_cast<TComponent*>(instance)) return component->Name();
  return instance->GetNamePath();
}

// Gives the reader back its owner and parent on every way out.
class TOwnerScope {
 public:
  // Captures owner and parent when made; ReadDataInner relies on it so that reading one
  // component's children does not leave the reader's owner and parent changed for the siblings
  // that follow.
  explicit TOwnerScope(TReader& reader)
      : FReader(reader), FOwner(reader.Owner()), FParent(reader.Parent()) {}
  ~TOwnerScope() {
    FReader.SetOwner(FOwner);
    FReader.SetParent(FParent);
  }
  TOwnerScope(const TOwnerScope&) = delete;
  TOwnerScope& operator=(const TOwnerScope&) = delete;

 private:
  TReader& FReader;
  TComponent* FOwner;
  TComponent* FParent;
};

// Sets a component state flag for as long as it lives; the flag is cleared
// on every way out, exceptions included.
class TStateScope {
 public:
  // Used around ReadState, so that csReading is set only while a component reads its own data.
  TStateScope(TComponentState& state, TComponentStateItem item) : FState(state), FItem(item) {
    FState.Include(item);
  }
  ~TStateScope() { FState.Exclude(FItem); }
  TStateScope(const TStateScope&) = delete;
  TStateScope& operator=(const TStateScope&) = delete;

 private:
  TComponentState& FState;
  TComponentStateItem FItem;
};
}  // namespace

// handled starts false, so when there is no OnError handler every error offered here stays fatal.
bool TReader::HandleError(const std::string& message) {
  bool handled = false;
  if (OnError) OnError(*this, message, handled);
  return handled;
}

// Starts a fresh batch: the loaded list and the pending references are emptied, and references are
// collected until EndReferences instead of being resolved after each ReadData.
void TReader::BeginReferences() {
  FLoaded.clear();
  FFixups.clear();
  FReferencesActive = true;
  FFixupsActive = true;
}

// References are resolved before any Loaded call, so each component's Loaded already sees its
// references set; Loaded runs in the order components were added to FLoaded.
void TReader::FixupReferences() {
  ResolveFixups();
  for (TComponent* component : FLoaded) component->Loaded();
  // What each component writes of itself now tells, when it is written,
  // what was edited since.
  if (FLossless)
    for (TComponent* component : FLoaded)
      component->StreamRecordForWrite().SetBaseline(TWriter::PropertyValues(component, Root()));
}

// Clears csLoading on nothing; the failure paths call ClearLoadingStates before this.
void TReader::EndReferences() {
  FLoaded.clear();
  FFixups.clear();
  FReferencesActive = false;
  FFixupsActive = false;
}

// The pending list is swapped out first, so the loop walks its own copy and anything pushed to
// FFixups while it runs stays there for a later call.
void TReader::ResolveFixups() {
  std::vector<TFixup> fixups;
  fixups.swap(FFixups);
  for (TFixup& fixup : fixups) {
    // Copied so that OnReferenceName may rewrite the name that is looked up without changing the
    // fixup itself.
    std::string name = fixup.Name;
    if (OnReferenceName) OnReferenceName(*this, name);
    // A reference to something not loaded stays nil, as a reference to a
    // root that is not there is not an error of this stream.
    TComponent* target = FindNestedComponent(LookupRoot() ? LookupRoot() : Root(), name);
    if (!target) continue;
    try {
      SetObjectProp(fixup.Instance, fixup.PropInfo, target);
    } catch (const Exception& e) {
      // A reference to a stand-in of another class stays unset; a lossless
      // reader still writes the name the stream gave.
      if (!FLossless) throw;
      // Set only while OnError runs, so the handler can tell that the name is kept for writing.
      FErrorValueKept = true;
      const bool handled = HandleError(e.Message());
      FErrorValueKept = false;
      if (!handled) throw;
    }
  }
}

// Used on failure, where Loaded will not be called, so that no component is left marked as
// loading.
void TReader::ClearLoadingStates() {
  for (TComponent* component : FLoaded) component->FComponentState.Exclude(csLoading);
}

// The registry is asked first, and OnFindComponentClass only when the registry has no answer; a
// class that is not a TComponent is refused just like an unknown one.
const TClassInfo* TReader::FindComponentClass(const std::string& className) {
  TClass cls = GetClass(className);
  if (!cls && OnFindComponentClass) OnFindComponentClass(*this, className, cls);
  if (!cls || !cls->InheritsFrom(TComponent::StaticClass()))
    throw EClassNotFound("Class " + className + " not found");
  return cls;
}

// error starts true when the root has no such method; OnFindMethod may supply an address and clear
// error, or set error so that the read fails. With error cleared and no address, null is returned
// and the caller leaves the handler unset.
void* TReader::FindMethod(TComponent* root, const std::string& methodName) {
  void* address = root ? root->MethodAddress(methodName) : nullptr;
  bool error = address == nullptr;
  if (OnFindMethod) OnFindMethod(*this, methodName, address, error);
  if (error) throw EMethodNotFound("Method " + methodName + " not found");
  return address;
}

// Reads a whole stream: the signature, the root's header, then its state. A null root is created
// from the stream's class; a root that is being designed keeps its name, and any other root may be
// renamed by OnSetName.
TComponent* TReader::ReadRootComponent(TComponent* root) {
  ReadSignature();
  TFilerFlags flags;
  int32_t childPos = 0;
  ReadPrefix(flags, childPos);
  std::string className = ReadStr();
  std::string name = ReadStr();
  bool created = root == nullptr;
  TComponent* result = root;
  // When a caller has already called BeginReferences, that caller owns the loaded and fixup lists
  // and resolves them itself; here they are opened and closed only when none is active.
  bool ownLists = !FReferencesActive;
  if (ownLists) BeginReferences();
  try {
    // A designed root keeps its own class and name; the file's are kept
    // for writing it back.
    if (FLossless && !created && result->ComponentState().Contains(csDesigning)) {
      TStreamRecord& record = result->StreamRecordForWrite();
      // An empty entry means the stream matched the object, e.g. the class name "tform1" read
      // against a root of class TForm1, since the comparison ignores letter case.
      record.SetClassName(SameText(className, result->ClassName()) ? std::string() : className);
      record.SetName(name == result->Name() ? std::string() : name);
      record.SetFlags(flags);
    }
    if (created) {
      result = CreateComponent(FindComponentClass(className), nullptr);
      result->FComponentState.Include(csLoading);
      result->SetName(name);
    } else if (!result->ComponentState().Contains(csDesigning)) {
      result->FComponentState.Include(csLoading);
      std::string newName = name;
      if (OnSetName) OnSetName(*this, result, newName);
      result->SetName(newName);
    }
    SetRoot(result);
    SetOwner(result);
    SetParent(nullptr);
    // A root passed in may already be in a caller's FLoaded; it is added only once, so its Loaded
    // runs only once.
    if (std::find(FLoaded.begin(), FLoaded.end(), result) == FLoaded.end())
      FLoaded.push_back(result);
    // Also covers a designed root, which both branches above leave without csLoading.
    result->FComponentState.Include(csLoading);
    {
      TStateScope reading(result->FComponentState, csReading);
      result->ReadState(this);
    }
    if (ownLists) {
      FixupReferences();
      EndReferences();
    }
  } catch (...) {
    // On failure every loaded component loses csLoading, and a root created here is deleted; a
    // root passed in by the caller is not.
    ClearLoadingStates();
    result->FComponentState.Exclude(csLoading);
    if (ownLists) EndReferences();
    if (created) delete result;
    throw;
  }
  return result;
}

// Reads a sequence of objects, each behind its own signature, until a list end, and hands each one
// read to proc. owner is root and owner for all of them, and references are resolved once, at the
// end.
void TReader::ReadComponents(TComponent* owner, TComponent* parent,
                             std::function<void(TComponent*)> proc) {
  SetRoot(owner);
  SetOwner(owner);
  SetParent(parent);
  BeginReferences();
  try {
    while (!EndOfList()) {
      ReadSignature();
      TComponent* component = ReadComponent(nullptr);
      // ReadComponent answers null when OnError chose to skip a component, so proc never sees one.
      if (proc && component) proc(component);
    }
    ReadListEnd();
    FixupReferences();
  } catch (...) {
    ClearLoadingStates();
    EndReferences();
    throw;
  }
  EndReferences();
}

// Consumes one object without building it: its properties as name and value, then its children,
// recursively. skipHeader is false when the prefix, the class and the name have already been read.
void TReader::SkipComponent(bool skipHeader) {
  TNesting nesting(*this);
  if (skipHeader) {
    TFilerFlags flags;
    int32_t childPos = 0;
    ReadPrefix(flags, childPos);
    ReadStr();
    ReadStr();
  }
  while (!EndOfList()) {
    ReadStr();
    SkipValue();
  }
  ReadListEnd();
  while (!EndOfList()) SkipComponent(true);
  ReadListEnd();
}

// Reads one object's header and data. For a null component one is found (when inherited) or made.
// The reader's parent and lookup root are put back on return, and on failure the fixups and loaded
// entries added since entry are dropped.
TComponent* TReader::ReadComponent(TComponent* component) {
  TNesting nesting(*this);
  TFilerFlags flags;
  int32_t childPos = 0;
  ReadPrefix(flags, childPos);
  std::string className = ReadStr();
  std::string name = ReadStr();
  // Set before FindComponentClass runs below, so an OnFindComponentClass handler can look at these
  // flags.
  FObjectFlags = flags;

  TComponent* oldParent = Parent();
  TComponent* oldLookupRoot = FLookupRoot;
  // Marks in the shared lists; discard cuts the lists back to these sizes.
  size_t fixupMark = FFixups.size();
  size_t loadedMark = FLoaded.size();
  bool created = false;
  TComponent* result = component;
  auto restore = [&] {
    SetParent(oldParent);
    FLookupRoot = oldLookupRoot;
  };
  // Drops what the failed component left: its pending references and loaded
  // entries would point at freed objects.
  auto discard = [&] {
    FFixups.resize(std::min(FFixups.size(), fixupMark));
    if (FLoaded.size() > loadedMark) {
      for (size_t i = loadedMark; i < FLoaded.size(); ++i)
        if (FLoaded[i] != result) FLoaded[i]->FComponentState.Exclude(csLoading);
      FLoaded.resize(loadedMark);
    }
    if (created) delete result;
    result = nullptr;
  };
  // An error before the component's data was read: give OnError the chance
  // to skip the whole component and go on.
  auto recover = [&](const Exception& e) {
    // Order matters: discard first, so nothing points at the freed object, then
    // SkipComponent(false) reads past the rest of this object, whose header is already read, then
    // restore; the rethrow happens only when OnError did not handle the error.
    discard();
    SkipComponent(false);
    restore();
    if (!HandleError(e.Message())) throw;
  };

  if (!result) {
    if (flags.Contains(ffInherited)) {
      try {
        // An inherited object is looked up by name in the frame being read (FLookupRoot), or else
        // in the root.
        TComponent* lookup = FLookupRoot ? FLookupRoot : Root();
        result = lookup ? lookup->FindComponent(name) : nullptr;
        // The ancestor's object under the class the ancestor streamed it as
        // (a stand-in for a class this program lacks) is the one meant.
        if (!result || !SameText(StreamedClassName(*result), className)) {
          TClass cls = FindComponentClass(className);
          // A found object whose class is neither the stream's class nor one derived from it is
          // not used; an orphan is made instead, or the read fails.
          if (result && !result->InheritsFrom(cls)) result = nullptr;
          if (!result) {
            result = CreateOrphan(cls, "Ancestor for '" + name + "' not found");
            created = true;
          }
        }
        if (!created) {
          // The lossless record notes that the stream stated this inherited object.
          if (FLossless) result->StreamRecordForWrite().SetStreamed(true);
          TComponent* parent = result->GetParentComponent();
          // A found object keeps its own parent; one with no parent takes the root, so its
          // children and its child order go there.
          SetParent(parent ? parent : Root());
        }
      } catch (const Exception& e) {
        recover(e);
        return nullptr;
      }
    } else {
      try {
        TClass cls = FindComponentClass(className);
        // Owner() is the owner set by the enclosing ReadDataInner or by the caller. A lossless
        // reader records the stream's class name when the class answered has another name, e.g.
        // one supplied by OnFindComponentClass.
        result = CreateComponent(cls, Owner());
        created = true;
        if (FLossless && !SameText(cls->ClassName(), className))
          result->StreamRecordForWrite().SetClassName(className);
        if (flags.Contains(ffInline)) result->FComponentState.Include(csInline);
        result->FComponentState.Include(csLoading);
        if (flags.Contains(ffInline) && OnReadInlineAncestor) OnReadInlineAncestor(*this, result, className);
      } catch (const Exception& e) {
        recover(e);
        return nullptr;
      }
    }
  }

  try {
    result->FComponentState.Include(csLoading);
    // A found inherited object already has its name and parent; only an object made here gets them
    // now.
    if (!flags.Contains(ffInherited) || created) {
      try {
        // An orphan made for a missing ancestor remembers its flags and the stream's class name,
        // so that writing it gives back an inherited entry.
        if (created && flags.Contains(ffInherited)) {
          TStreamRecord& record = result->StreamRecordForWrite();
          record.SetFlags(flags);
          if (!SameText(result->ClassName(), className)) record.SetClassName(className);
        }
        result->SetParentComponent(Parent());
        std::string newName = name;
        if (OnSetName) OnSetName(*this, result, newName);
        SetNameAsStreamed(result, newName);
      } catch (const Exception& e) {
        recover(e);
        return nullptr;
      }
    }
    // An inline object becomes the lookup root for the inherited objects within it; restore puts
    // the outer one back.
    if (result->ComponentState().Contains(csInline)) FLookupRoot = result;
    {
      TStateScope reading(result->FComponentState, csReading);
      result->ReadState(this);
    }
    // Applied only with the ffChildPos flag and a parent; Parent() is the parent set above or the
    // one the caller had.
    if (flags.Contains(ffChildPos) && Parent()) Parent()->SetChildOrder(result, childPos);
    // Only a component that existed before can be in the list already.
    if (created || std::find(FLoaded.begin(), FLoaded.end(), result) == FLoaded.end())
      FLoaded.push_back(result);
  } catch (...) {
    discard();
    restore();
    throw;
  }
  restore();
  return result;
}

// Inside a batch (FFixupsActive) references wait for the batch; otherwise this call collects its
// own, resolves them once its data is read, and clears them on failure.
void TReader::ReadData(TComponent* instance) {
  if (FFixupsActive) {
    ReadDataInner(instance);
    return;
  }
  FFixupsActive = true;
  try {
    ReadDataInner(instance);
    ResolveFixups();
  } catch (...) {
    FFixups.clear();
    FFixupsActive = false;
    throw;
  }
  FFixupsActive = false;
}

// Properties come first, up to a list end, then the children, each read with the instance's child
// parent and child owner, or the root when it names no owner; TOwnerScope puts owner and parent
// back afterwards.
void TReader::ReadDataInner(TComponent* instance) {
  while (!EndOfList()) ReadProperty(instance);
  ReadListEnd();
  TOwnerScope scope(*this);
  SetParent(instance->GetChildParent());
  TComponent* childOwner = instance->GetChildOwner();
  SetOwner(childOwner ? childOwner : Root());
  while (!EndOfList()) ReadComponent(nullptr);
  ReadListEnd();
}

// Gives back the raw bytes from start to the read position. When start is still inside the buffer
// they are copied from it; otherwise the stream is sought back and the same bytes are read again,
// which leaves the position where it was.
std::string TReader::BytesSince(int64_t start) {
  const int64_t end = Position();
  // FStreamPos is the stream position after the buffered bytes, so subtracting the buffered count
  // gives the offset of FBuffer[0]; e.g. FStreamPos 4096 with 1024 bytes buffered puts FBuffer[0]
  // at 3072.
  const int64_t bufferStart = FStreamPos - static_cast<int64_t>(FBufEnd);
  if (start >= bufferStart)
    return std::string(reinterpret_cast<const char*>(FBuffer.data()) + (start - bufferStart),
                       static_cast<size_t>(end - start));
  SetPosition(start);
  std::string bytes(static_cast<size_t>(end - start), '\0');
  Read(bytes.data(), end - start);
  return bytes;
}

void TReader::KeepValue(TPersistent* instance, const std::string& path, int64_t start) {
  instance->StreamRecordForWrite().Keep(path, BytesSince(start));
}

// When SetName fails with EComponentError, ChangeName is used instead only for a lossless reader,
// a name holding a byte from 0x80 up, and no component of that name under the owner; in every
// other case the error is rethrown.
void TReader::SetNameAsStreamed(TComponent* component, const std::string& name) {
  try {
    component->SetName(name);
  } catch (const EComponentError&) {
    // Names in letters beyond ASCII are the user's program's own; a lossless
    // reader keeps them rather than lose the component.
    const bool wide = std::any_of(name.begin(), name.end(), [](char c) { return (c & 0x80) != 0; });
    TComponent* owner = component->Owner();
    if (!FLossless || !wide || (owner && owner->FindComponent(name))) throw;
    component->ChangeName(name);
  }
}

// Raises EReadError with message unless a lossless reader's OnError chooses to go on; then the
// object is made, marked loading, with no name or parent yet, which ReadComponent sets next.
TComponent* TReader::CreateOrphan(const TClassInfo* cls, const std::string& message) {
  // Without the ancestor the object is made as a new one, remembered as
  // inherited, so that nothing the stream holds is lost.
  if (!FLossless || !HandleError(message)) throw EReadError(message);
  // Owned where the ancestor's would be: by the form or frame it is looked up in.
  TComponent* result = CreateComponent(cls, FLookupRoot ? FLookupRoot : Owner());
  result->FComponentState.Include(csLoading);
  return result;
}

// Reads one name and value pair into instance. valueStart marks the value's first byte, so that a
// lossless reader can keep it raw. consumed tells whether the stream is past the value; only then
// can an error go to OnError, since otherwise the next read would land inside the value.
void TReader::ReadProperty(TPersistent* instance) {
  std::string path = ReadStr();
  bool consumed = false;
  TPersistent* target = instance;
  const int64_t valueStart = Position();
  try {
    // "Font.Name": walk the object properties up to the last name.
    size_t start = 0;
    // For "Font.Style" the loop moves target to the object held in Font, then Style is read into
    // it; a middle name that is not an object property, or holds nil, skips the value and fails.
    for (size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', start)) {
      std::string part = path.substr(start, dot - start);
      PPropInfo info = GetPropInfo(target, part);
      TPersistent* next = nullptr;
      if (info && info->PropType->Kind == tkClass)
        next = dynamic_cast<TPersistent*>(GetObjectProp(target, info));
      if (!next) {
        SkipValue();
        consumed = true;
        throw EReadError("Property " + part + " does not exist");
      }
      target = next;
      start = dot + 1;
    }
    std::string name = path.substr(start);
    // Set before DefineProperties runs, so that a DefineProperty call can match the name being
    // read.
    SetPropName(name);
    if (PPropInfo info = GetPropInfo(target, name)) {
      // A designed root is shown while designed whatever its file says; what
      // the file says is kept for the file.
      if (FLossless && instance == Root() && SameText(path, "Visible") &&
          Root()->ComponentState().Contains(csDesigning)) {
        SkipValue();
        KeepValue(instance, path, valueStart);
        return;
      }
      // Looked at before the read, since the value type is gone afterwards; only a value stored as
      // an identifier can be a handler name left without code.
      const bool named = NextValue() == vaIdent;
      ReadPropValue(target, info, consumed);
      // A handler this program has no code for stays a name.
      if (FLossless && named && info->PropType->Kind == tkMethod && !GetMethodProp(target, info).Code) {
        KeepValue(instance, path, valueStart);
        return;
      }
    } else {
      // The flag tells whether a definition took the value; it is cleared first so that an earlier
      // property's true does not carry over.
      SetPropertyHandled(false);
      try {
        target->DefineProperties(this);
      } catch (const Exception&) {
        // Data this program cannot take (a picture of an unknown format): a
        // lossless reader keeps the value whole and goes on after it.
        if (!FLossless) throw;
        // A failing read may have stopped inside the value, so the position goes back to its start
        // and SkipValue then passes over it whole.
        SetPosition(valueStart);
        SkipValue();
        consumed = true;
        throw;
      }
      if (!PropertyHandled()) {
        SkipValue();
        consumed = true;
        throw EReadError("Property " + name + " does not exist");
      }
      consumed = true;
    }
    // Records the exact bytes stated under the full dotted path, on instance rather than on the
    // inner target.
    if (FLossless) instance->StreamRecordForWrite().NoteStated(path, BytesSince(valueStart));
  } catch (Exception& e) {
    // Kept first, so that a handler that goes on loses nothing.
    if (consumed && FLossless) {
      KeepValue(instance, path, valueStart);
      FErrorValueKept = true;
    }
    // OnError is asked only when the value was consumed; otherwise the error is always fatal.
    const bool handled = consumed && HandleError(e.Message());
    FErrorValueKept = false;
    if (handled) return;
    // The prefix is added only once: an error already named by an inner ReadProperty, such as a
    // collection item's, keeps its message, e.g. "Error reading Button1.Font.Size: Invalid
    // property value".
    if (e.Message().rfind("Error reading ", 0) != 0)
      e.SetMessage("Error reading " + InstanceName(instance) + "." + path + ": " + e.Message());
    throw;
  }
}

// Reads the next value in the form the property's type kind takes and sets it. Each kind checks
// the value type before reading, so a value of the wrong type is skipped whole through wrongValue.
void TReader::ReadPropValue(TPersistent* instance, const TPropInfo* info, bool& consumed) {
  PTypeInfo type = info->PropType;
  // A value of the wrong kind is skipped whole, so that reading can go on
  // when OnError handles the error.
  auto wrongValue = [&]() {
    SkipValue();
    consumed = true;
    InvalidPropertyValue();
  };
  TValueType next = NextValue();
  switch (type->Kind) {
    case tkInteger: {
      if (next == vaIdent) {
        std::string ident = ReadIdent();
        consumed = true;
        int32_t value = 0;
        TIdentToInt identToInt = FindIdentToInt(type);
        // An identifier for an integer property needs the type's identifier-to-integer map; no
        // map, or no match in it, makes the value invalid.
        if (!identToInt || !identToInt(ident, value)) InvalidPropertyValue();
        SetOrdProp(instance, info, value);
      } else {
        if (next != vaInt8 && next != vaInt16 && next != vaInt32 && next != vaInt64) wrongValue();
        // ReadInteger raises when a 64-bit value does not fit 32 bits; consumed is still false
        // then, so that error is not offered to OnError.
        int32_t value = ReadInteger();
        consumed = true;
        SetOrdProp(instance, info, value);
      }
      return;
    }
    case tkInt64: {
      if (next != vaInt8 && next != vaInt16 && next != vaInt32 && next != vaInt64) wrongValue();
      int64_t value = ReadInt64();
      consumed = true;
      SetInt64Prop(instance, info, value);
      return;
    }
    case tkChar:
    case tkWChar: {
      if (next != vaString && next != vaLString && next != vaWString && next != vaUTF8String &&
          next != vaInt8 && next != vaInt16)
        wrongValue();
      int64_t value;
      // A character comes either as a small integer, its code, or as a string of at most one
      // UTF-16 unit; e.g. "A" gives 65, and an empty string gives 0.
      if (next == vaInt8 || next == vaInt16) {
        value = ReadInteger();
      } else {
        std::u16string text = Utf8ToUtf16(ReadString());
        if (text.size() > 1) {
          consumed = true;
          InvalidPropertyValue();
        }
        value = text.empty() ? 0 : text[0];
      }
      consumed = true;
      SetOrdProp(instance, info, value);
      return;
    }
    case tkEnumeration: {
      // ReadIdent answers vaFalse and vaTrue with their names, so boolean properties go through
      // GetEnumValue like any other enumeration.
      if (next != vaIdent && next != vaFalse && next != vaTrue) wrongValue();
      std::string ident = ReadIdent();
      consumed = true;
      int64_t value = GetEnumValue(type, ident);
      if (value < 0) InvalidPropertyValue();
      SetOrdProp(instance, info, value);
      return;
    }
    case tkSet: {
      if (next != vaSet) wrongValue();
      std::vector<std::string> names = ReadSet();
      consumed = true;
      int64_t value = 0;
      for (const std::string& element : names) {
        int64_t bit = GetEnumValue(type->Data.CompType, element);
        // Each element's ordinal sets one bit of the value; e.g. elements with ordinals 0 and 3
        // give 9. An unknown name, or an ordinal of 32 or more, is invalid.
        if (bit < 0 || bit >= 32) InvalidPropertyValue();
        value |= int64_t{1} << bit;
      }
      SetOrdProp(instance, info, value);
      return;
    }
    case tkFloat: {
      switch (next) {
        // Integer values are taken for float properties as well; ReadFloat converts them.
        case vaExtended: case vaSingle: case vaCurrency: case vaDate: case vaDouble:
        case vaInt8: case vaInt16: case vaInt32: case vaInt64:
          break;
        default:
          wrongValue();
      }
      long double value = ReadFloat();
      consumed = true;
      SetFloatProp(instance, info, value);
      return;
    }
    case tkString:
    case tkLString:
    case tkWString: {
      if (next != vaString && next != vaLString && next != vaWString && next != vaUTF8String)
        wrongValue();
      std::string value = ReadString();
      consumed = true;
      SetStrProp(instance, info, value);
      return;
    }
    case tkClass: {
      if (next == vaNil) {
        ReadValue();
        consumed = true;
        SetObjectProp(instance, info, nullptr);
      } else if (next == vaCollection) {
        // A collection value fills the collection the property already holds; when the property
        // holds none, or an object that is not a collection, the value is skipped.
        auto* collection = dynamic_cast<TCollection*>(GetObjectProp(instance, info));
        if (!collection) wrongValue();
        ReadValue();
        ReadCollection(collection);
        consumed = true;
      } else if (next == vaIdent) {
        // A component reference is only queued here and set when the fixups are resolved; outside
        // a batch it is resolved at once.
        std::string name = ReadIdent();
        consumed = true;
        if (!GetObjectPropClass(info)->InheritsFrom(TComponent::StaticClass())) InvalidPropertyValue();
        // A read-only property could not take the reference later, so this fails now, after the
        // name is consumed.
        if (!info->SetObject) throw EPropertyError("Property " + info->Name + " is read-only");
        FFixups.push_back({instance, info, name});
        if (!FFixupsActive) ResolveFixups();
      } else {
        wrongValue();
      }
      return;
    }
    case tkMethod: {
      if (next == vaNil) {
        ReadValue();
        consumed = true;
        SetMethodProp(instance, info, TMethod{});
        return;
      }
      if (next != vaIdent) wrongValue();
      std::string methodName = ReadIdent();
      consumed = true;
      // FindMethod raises unless the method is found or OnFindMethod clears the error; a null
      // address then leaves the handler as it was.
      void* code = FindMethod(Root(), methodName);
      if (code) SetMethodProp(instance, info, TMethod{code, static_cast<TObject*>(Root())});
      return;
    }
    default:
      wrongValue();
  }
}

// Existing items are cleared only when the stream holds at least one item; an empty list leaves
// them. BeginUpdate and EndUpdate bracket the whole read on every way out, exceptions included.
void TReader::ReadCollection(TCollection* collection) {
  TNesting nesting(*this);
  collection->BeginUpdate();
  try {
    if (!EndOfList()) collection->Clear();
    while (!EndOfList()) {
      TValueType next = NextValue();
      // An index before an item, as written for "item[n]" in text, is read and not used; Add makes
      // the items in stream order.
      if (next == vaInt8 || next == vaInt16 || next == vaInt32) ReadInteger();
      TCollectionItem* item = collection->Add();
      ReadListBegin();
      while (!EndOfList()) ReadProperty(item);
      ReadListEnd();
    }
    ReadListEnd();
  } catch (...) {
    collection->EndUpdate();
    throw;
  }
  collection->EndUpdate();
}
