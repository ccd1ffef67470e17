// The component level of TWriter: writes components, their published
// properties, collections, references and children as a binary component
// stream, leaving out what equals the default (or the ancestor's value).

#include <unordered_map>
#include <unordered_set>

#include "platform/classes/Collection.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Component.h"
#include "platform/classes/StreamRecord.h"
#include "platform/classes/UnicodeText.h"
#include "platform/classes/Writer.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/rtti/IntConsts.h"
#include "platform/rtti/TypInfo.h"

namespace {
bool IsDateType(PTypeInfo type) {
  return type == TypeInfoTDateTime() || type == TypeInfoTDate() || type == TypeInfoTTime();
}

// Gives the writer back its property path and ancestor on every way out.
class TPathScope {
 public:
  explicit TPathScope(TWriter& writer)
      : FWriter(writer), FPath(writer.PropPath()), FAncestor(writer.Ancestor()) {}
  ~TPathScope() {
    FWriter.SetPropPath(FPath);
    FWriter.SetAncestor(FAncestor);
  }
  TPathScope(const TPathScope&) = delete;
  TPathScope& operator=(const TPathScope&) = delete;

 private:
  TWriter& FWriter;
  std::string FPath;
  TPersistent* FAncestor;
};

// Collections are equal when they stream the same, as the classic writer
// decides it.
bool CollectionsEqual(TCollection* a, TCollection* b, TComponent* root) {
  if (a->ClassType() != b->ClassType() || a->Count() != b->Count()) return false;
  auto streamed = [root](TCollection* collection) {
    TStringStream stream;
    TWriter writer(stream, 1024);
    writer.SetRoot(root);
    writer.WriteCollection(collection);
    writer.FlushBuffer();
    return stream.DataString();
  };
  return streamed(a) == streamed(b);
}

TPersistent* AncestorObject(TPersistent* ancestor, PPropInfo info) {
  if (!ancestor || !ancestor->InheritsFrom(info->DeclaringClass)) return nullptr;
  return dynamic_cast<TPersistent*>(GetObjectProp(ancestor, info));
}
}  // namespace

void TWriter::WriteRootComponent(TComponent* root) { WriteDescendent(root, nullptr); }

void TWriter::WriteDescendent(TComponent* root, TComponent* ancestor) {
  FWritingRoot = true;
  FRootAncestor = ancestor;
  SetAncestor(ancestor);
  SetRoot(root);
  WriteSignature();
  WriteComponent(root);
}

TComponent* TWriter::FindChildAncestor(TComponent* child) const {
  if (!FRootAncestor || child == Root()) return nullptr;
  return FRootAncestor->FindComponent(child->Name());
}

void TWriter::WriteComponent(TComponent* component) {
  TPathScope scope(*this);
  if (component != Root()) SetAncestor(FindChildAncestor(component));
  component->FComponentState.Include(csWriting);
  try {
    component->WriteState(this);
  } catch (...) {
    component->FComponentState.Exclude(csWriting);
    throw;
  }
  component->FComponentState.Exclude(csWriting);
}

void TWriter::WriteData(TComponent* instance) {
  TFilerFlags flags;
  if (Ancestor() && instance != Root()) flags.Include(ffInherited);
  if (instance->ComponentState().Contains(csInline)) flags.Include(ffInline);
  const TStreamRecord* record = instance->StreamRecord();
  if (record) flags = flags + record->Flags();
  // A component written alone (a copy) is a new object wherever it came from;
  // inside a copied frame what the frame itself holds is still its class's.
  const bool heldByCopiedFrame = FInlineRoot && instance->Owner() == FInlineRoot;
  if (!FWritingRoot && !heldByCopiedFrame) flags.Exclude(ffInherited);
  flags.Exclude(ffChildPos);
  if (FChildPos >= 0 && instance != Root()) flags.Include(ffChildPos);
  const int32_t childPos = FChildPos;
  FChildPos = -1;
  WritePrefix(flags, childPos);
  WriteStr(StreamedClassName(*instance));
  WriteStr(record && !record->Name().empty() ? record->Name() : instance->Name());
  {
    TPersistent* outer = FRecordOwner;
    FRecordOwner = instance;
    try {
      WriteProperties(instance);
    } catch (...) {
      FRecordOwner = outer;
      throw;
    }
    FRecordOwner = outer;
  }
  WriteListEnd();
  // Inside an inline frame the children are the form's and the frame's own.
  TComponent* outerInline = FInlineRoot;
  if (instance != Root() && instance->ComponentState().Contains(csInline)) FInlineRoot = instance;
  try {
    std::vector<TComponent*> children;
    ForEachChild(instance, FInlineRoot, [&](TComponent* child) { children.push_back(child); });
    // A new object placed before objects its ancestor made is read after
    // them: its position goes with it, so that reading puts it back there.
    size_t lastFromAncestor = 0;
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i]->ComponentState().Contains(csAncestor)) lastFromAncestor = i + 1;
    for (size_t i = 0; i < children.size(); ++i) {
      if (LeftToAncestor(children[i], FInlineRoot)) continue;
      const bool fromAncestor = children[i]->ComponentState().Contains(csAncestor);
      FChildPos = FWritingRoot && !fromAncestor && i < lastFromAncestor ? static_cast<int32_t>(i) : -1;
      WriteComponent(children[i]);
    }
  } catch (...) {
    FInlineRoot = outerInline;
    throw;
  }
  FInlineRoot = outerInline;
  WriteListEnd();
}

void TWriter::ForEachChild(TComponent* instance, TComponent* inlineRoot,
                           const std::function<void(TComponent*)>& proc) const {
  // Inside an inline frame the frame is the root its children are listed
  // under: its own and those the form placed on it, in the order they stand.
  instance->GetChildren(proc, inlineRoot ? inlineRoot : Root());
}

bool TWriter::LeftToAncestor(TComponent* component, TComponent* inlineRoot) {
  if (!FWritingRoot || !component->ComponentState().Contains(csAncestor)) return false;
  const TStreamRecord* record = component->StreamRecord();
  if (!record || record->Streamed() ||
      !record->MatchesBaseline(PropertyValues(component, Root(), OnFindMethodName)))
    return false;
  if (component->ComponentState().Contains(csInline)) inlineRoot = component;
  bool childWritten = false;
  ForEachChild(component, inlineRoot, [&](TComponent* child) {
    if (!childWritten && !LeftToAncestor(child, inlineRoot)) childWritten = true;
  });
  return !childWritten;
}

void TWriter::WriteProperties(TPersistent* instance) {
  const TStreamRecord* record = instance == FRecordOwner ? instance->StreamRecord() : nullptr;
  // What an ancestor made was stated only in part by the form's own file: a
  // copy of it has to say everything.
  auto* component = dynamic_cast<TComponent*>(instance);
  const bool copyOfAncestors = !FWritingRoot && component && component->ComponentState().Contains(csAncestor);
  if (record && record->HasBaseline() && !copyOfAncestors) {
    WriteAsStreamed(instance, *record);
    return;
  }
  const bool designedRoot = instance == Root() && Root()->ComponentState().Contains(csDesigning);
  for (PPropInfo info : GetPropList(instance)) {
    // A value kept unapplied is what the stream said: it stands for the property.
    if (KeptValue(PropPath() + info->Name)) continue;
    // A designed root is shown because it is designed, not because its file says so.
    if (designedRoot && PropPath().empty() && info->Name == "Visible") continue;
    if (IsStoredProp(instance, info)) WriteProperty(instance, info);
  }
  instance->DefineProperties(this);
  if (record) WriteKeptProperties(*record);
  // The copy handles its events as the ancestor's object does.
  if (record && copyOfAncestors)
    for (const auto& [event, name] : record->InheritedHandlers())
      if (!record->FindKept(event) && !record->FindStated(event)) {
        WriteStr(event);
        WriteIdent(name);
      }
}

std::vector<TKeptProperty> TWriter::PropertyValues(TPersistent* instance, TComponent* root,
                                                   const TFindMethodNameEvent& findMethodName) {
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    writer.SetRoot(root);
    writer.OnFindMethodName = findMethodName;
    writer.WriteProperties(instance);
  }
  std::vector<TKeptProperty> values;
  stream.SetPosition(0);
  TReader reader(stream, 4096);
  while (reader.Position() < stream.Size()) {
    std::string path = reader.ReadStr();
    const int64_t start = reader.Position();
    reader.SkipValue();
    const int64_t end = reader.Position();
    values.push_back({std::move(path), std::string(static_cast<const char*>(stream.Memory()) + start,
                                                   static_cast<size_t>(end - start))});
  }
  return values;
}

void TWriter::WriteAsStreamed(TPersistent* instance, const TStreamRecord& record) {
  auto writeValue = [this](const std::string& path, const std::string& value) {
    WriteStr(path);
    Write(value.data(), static_cast<int64_t>(value.size()));
  };
  // What the object writes now, against what it wrote when reading was done:
  // an edited property is written as it is now; one that was not edited as
  // the stream said it (kept or stated), or not at all when the stream did
  // not say it. The stream's order first, then what edits added.
  const std::vector<TKeptProperty> now = PropertyValues(instance, Root(), OnFindMethodName);
  std::unordered_map<std::string, const std::string*> current;
  for (const TKeptProperty& value : now) current[UpperCase(value.Path)] = &value.Value;
  auto edited = [&](const std::string& path) {
    auto found = current.find(UpperCase(path));
    const std::string* value = found == current.end() ? nullptr : found->second;
    const std::string* baseline = record.BaselineValue(path);
    return (value == nullptr) != (baseline == nullptr) || (value && *value != *baseline);
  };
  std::unordered_set<std::string> done;
  for (const std::string& path : record.Order()) {
    done.insert(UpperCase(path));
    if (edited(path)) {
      auto found = current.find(UpperCase(path));
      if (found != current.end()) writeValue(path, *found->second);
    } else if (const TKeptProperty* kept = record.FindKept(path)) {
      writeValue(kept->Path, kept->Value);
    } else if (const TKeptProperty* stated = record.FindStated(path)) {
      writeValue(stated->Path, stated->Value);
    }
  }
  for (const TKeptProperty& value : now)
    if (!done.count(UpperCase(value.Path)) && edited(value.Path)) writeValue(value.Path, value.Value);
}

const TKeptProperty* TWriter::KeptValue(const std::string& path) const {
  const TStreamRecord* record = FRecordOwner ? FRecordOwner->StreamRecord() : nullptr;
  return record ? record->FindKept(path) : nullptr;
}

void TWriter::WriteKeptProperties(const TStreamRecord& record) {
  for (const TKeptProperty& kept : record.Kept()) {
    WriteStr(kept.Path);
    Write(kept.Value.data(), static_cast<int64_t>(kept.Value.size()));
  }
}

std::string TWriter::ComponentReference(TComponent* component) const {
  TComponent* lookup = LookupRoot();
  if (component->Owner() == lookup) return component->Name();
  if (component == lookup) return "Owner";
  if (component->Owner() && !component->Owner()->Name().empty() && !component->Name().empty())
    return component->Owner()->Name() + "." + component->Name();
  if (!component->Name().empty()) return component->Name() + ".Owner";
  return {};
}

void TWriter::WriteProperty(TPersistent* instance, const TPropInfo* info) {
  PTypeInfo type = info->PropType;
  // Read-only properties are not streamed, except objects written in place.
  if (!info->Writable() && type->Kind != tkClass) return;
  TPersistent* ancestor = Ancestor();
  bool hasAncestor = ancestor && ancestor->InheritsFrom(info->DeclaringClass);
  switch (type->Kind) {
    case tkInteger: case tkChar: case tkWChar: case tkEnumeration: case tkSet: {
      int64_t value = GetOrdProp(instance, info);
      if (hasAncestor ? value == GetOrdProp(ancestor, info)
                      : info->Default != NoDefault && value == info->Default)
        return;
      WritePropName(info->Name);
      std::string ident;
      TIntToIdent intToIdent = type->Kind == tkInteger ? FindIntToIdent(type) : TIntToIdent();
      if (intToIdent && intToIdent(static_cast<int32_t>(value), ident))
        WriteIdent(ident);
      else if (type->Kind == tkInteger)
        WriteInteger(value);
      else if (type->Kind == tkChar)
        WriteChar(static_cast<char>(value));
      else if (type->Kind == tkWChar)
        WriteWideString(Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(value))));
      else if (type->Kind == tkEnumeration)
        WriteIdent(GetEnumName(type, value));
      else
        WriteSet(SetToNames(type, value));
      return;
    }
    case tkInt64: {
      int64_t value = GetInt64Prop(instance, info);
      if (value == (hasAncestor ? GetInt64Prop(ancestor, info) : 0)) return;
      WritePropName(info->Name);
      WriteInteger(value);
      return;
    }
    case tkFloat: {
      long double value = GetFloatProp(instance, info);
      if (value == (hasAncestor ? GetFloatProp(ancestor, info) : 0.0L)) return;
      WritePropName(info->Name);
      switch (type->Data.FloatType) {
        case ftSingle: WriteSingle(static_cast<float>(value)); break;
        case ftCurr: WriteCurrency(static_cast<double>(value)); break;
        default:
          if (IsDateType(type))
            WriteDate(static_cast<double>(value));
          else
            WriteFloat(value);
      }
      return;
    }
    case tkString: case tkLString: case tkWString: {
      std::string value = GetStrProp(instance, info);
      if (value == (hasAncestor ? GetStrProp(ancestor, info) : std::string())) return;
      WritePropName(info->Name);
      if (type->Kind == tkWString)
        WriteWideString(value);
      else
        WriteString(value);
      return;
    }
    case tkMethod: {
      TMethod value = GetMethodProp(instance, info);
      TMethod ancestorValue = hasAncestor ? GetMethodProp(ancestor, info) : TMethod{};
      if (value.Code == ancestorValue.Code) return;
      if (!value.Code) {
        WritePropName(info->Name);
        WriteValue(vaNil);
        return;
      }
      std::string name = LookupRoot() ? LookupRoot()->MethodName(value.Code) : std::string();
      if (name.empty() && OnFindMethodName) OnFindMethodName(*this, value, name);
      if (name.empty()) return;
      WritePropName(info->Name);
      WriteIdent(name);
      return;
    }
    case tkClass:
      WriteObjectProp(instance, info, hasAncestor ? ancestor : nullptr);
      return;
    default:
      return;
  }
}

void TWriter::WriteObjectProp(TPersistent* instance, const TPropInfo* info, TPersistent* ancestor) {
  TObject* object = GetObjectProp(instance, info);
  TPersistent* ancestorValue = AncestorObject(ancestor, info);
  auto* component = dynamic_cast<TComponent*>(object);
  bool subComponent = component && component->ComponentStyle().Contains(csSubComponent);
  if (!object) {
    if (ancestorValue && info->Writable()) {
      WritePropName(info->Name);
      WriteValue(vaNil);
    }
    return;
  }
  if (component && !subComponent) {
    if (!info->Writable()) return;
    auto* ancestorComponent = dynamic_cast<TComponent*>(ancestorValue);
    if (ancestorComponent && SameText(ancestorComponent->Name(), component->Name())) return;
    std::string reference = ComponentReference(component);
    if (reference.empty()) return;
    WritePropName(info->Name);
    WriteIdent(reference);
    return;
  }
  auto* persistent = dynamic_cast<TPersistent*>(object);
  if (!persistent) return;
  if (auto* collection = dynamic_cast<TCollection*>(persistent)) {
    auto* ancestorCollection = dynamic_cast<TCollection*>(ancestorValue);
    if (ancestorCollection && CollectionsEqual(collection, ancestorCollection, Root())) return;
    WritePropName(info->Name);
    WriteCollection(collection);
    return;
  }
  // An object written in place: its properties under "Prop." in the path,
  // compared with the ancestor's object of the same property.
  TPathScope scope(*this);
  SetPropPath(PropPath() + info->Name + ".");
  SetAncestor(ancestorValue);
  WriteProperties(persistent);
}

void TWriter::WriteCollection(TCollection* collection) {
  WriteValue(vaCollection);
  {
    TPathScope scope(*this);
    SetPropPath("");
    SetAncestor(nullptr);
    TPersistent* outer = FRecordOwner;
    try {
      for (int32_t i = 0; collection && i < collection->Count(); ++i) {
        WriteListBegin();
        FRecordOwner = collection->Items(i);
        WriteProperties(collection->Items(i));
        WriteListEnd();
      }
    } catch (...) {
      FRecordOwner = outer;
      throw;
    }
    FRecordOwner = outer;
  }
  WriteListEnd();
}
