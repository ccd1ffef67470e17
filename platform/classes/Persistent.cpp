/*
 * Assignment works by double dispatch: Assign hands the work to the source's AssignTo, whose
 * default turns back to the target's AssignError, so any pair that no override handles ends in
 * EConvertError. A null source fails at once with "nil" as its name. The stream record is made
 * only when it is first asked for in order to write to it.
 */
#include "platform/classes/Persistent.h"

#include "platform/classes/StreamRecord.h"
#include "platform/core/Exceptions.h"

TPersistent::TPersistent() = default;
TPersistent::~TPersistent() = default;

TStreamRecord& TPersistent::StreamRecordForWrite() {
  if (!FStreamRecord) FStreamRecord = std::make_unique<TStreamRecord>();
  return *FStreamRecord;
}

void TPersistent::Assign(TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  AssignError(nullptr);
}

// Calling back on dest makes the message name dest as the target and this object as the source.
void TPersistent::AssignTo(TPersistent* dest) { dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* source) {
  std::string sourceName = source ? source->ClassName() : "nil";
  throw EConvertError("Cannot assign a " + sourceName + " to a " + ClassName());
}

std::string TPersistent::GetNamePath() const {
  // An object with no name of its own is known by its class, below its owner.
  std::string result = ClassName();
  if (TPersistent* owner = GetOwner()) {
    std::string ownerPath = owner->GetNamePath();
    if (!ownerPath.empty()) result = ownerPath + "." + result;
  }
  return result;
}

void TPersistent::DefineProperties(TFiler*) {}
