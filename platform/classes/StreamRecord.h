#pragma once
// What a stream said about one object, kept so that writing the object gives
// the stream back: properties it has no place for (or would not take), the
// value of every property the stream stated as the stream's bytes, the values
// the object itself held once reading was done (to tell what was edited
// since), and the class name, name and header flags it was streamed under.
// A reader that reads losslessly fills it in; a writer puts it all back, so
// that a form of classes or properties this program does not know, or whose
// values its controls would compute otherwise, survives being opened and saved.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/classes/Filer.h"

// One property value: its path as the stream named it ("Tag",
// "Margins.Left") and its value as the stream's bytes, value type included.
struct TKeptProperty {
  std::string Path;
  std::string Value;
};

class TPersistent;

class TStreamRecord {
 public:
  // Properties kept unapplied, in the order they were read; keeping a path
  // again replaces its value where it stands.
  const std::vector<TKeptProperty>& Kept() const { return FKept; }
  void Keep(const std::string& path, std::string value);
  const TKeptProperty* FindKept(const std::string& path) const;
  void RemoveKept(const std::string& path);

  // Every property the stream gave a value to, with that value, in order.
  const std::vector<TKeptProperty>& Stated() const { return FStated; }
  void NoteStated(const std::string& path, std::string value);
  const TKeptProperty* FindStated(const std::string& path) const;

  // The paths stated or kept, in the order the stream gave them.
  const std::vector<std::string>& Order() const { return FOrder; }

  // Handler names an ancestor's file gave the object's events (event path,
  // handler name): shown as its handlers, never written for it, as the
  // ancestor's file holds them.
  const std::vector<std::pair<std::string, std::string>>& InheritedHandlers() const { return FInheritedHandlers; }
  void SetInheritedHandler(const std::string& event, const std::string& name);
  // The name an ancestor gave the event, or empty.
  std::string InheritedHandler(const std::string& event) const;

  // What the object would write of itself once reading was done, by path; a
  // property that still writes the same was not edited since.
  bool HasBaseline() const { return FHasBaseline; }
  void SetBaseline(const std::vector<TKeptProperty>& values);
  // The baseline value of path, or null when the object did not write it.
  const std::string* BaselineValue(const std::string& path) const;
  // True when values, what the object writes now, is its baseline exactly.
  bool MatchesBaseline(const std::vector<TKeptProperty>& values) const;

  // The class name the object was streamed under when its own differs (a
  // stand-in for a class this program lacks, a designed form); empty otherwise.
  const std::string& ClassName() const { return FClassName; }
  void SetClassName(const std::string& value) { FClassName = value; }
  // The name a designed root was streamed under; empty when it took it.
  const std::string& Name() const { return FName; }
  void SetName(const std::string& value) { FName = value; }
  // The header flags the stream gave (inherited, inline) that the object
  // could not take from where it was read.
  TFilerFlags Flags() const { return FFlags; }
  void SetFlags(TFilerFlags value) { FFlags = value; }
  // Whether the stream named the object at all: an inherited object the
  // stream named, even with nothing changed, is named again when written.
  bool Streamed() const { return FStreamed; }
  void SetStreamed(bool value) { FStreamed = value; }

 private:
  std::vector<TKeptProperty> FKept;
  std::vector<TKeptProperty> FStated;
  std::vector<std::string> FOrder;
  std::vector<std::pair<std::string, std::string>> FInheritedHandlers;
  std::unordered_map<std::string, size_t> FStatedIndex;  // upper-cased path
  std::unordered_map<std::string, std::string> FBaseline;  // upper-cased path
  bool FHasBaseline = false;
  std::string FClassName;
  std::string FName;
  TFilerFlags FFlags;
  bool FStreamed = false;
};

// The class name object was streamed under: its record's, else its own.
std::string StreamedClassName(const TPersistent& object);

// The handler name of an event of object (the event's path), or empty: the
// name of code this program does not have, shown and written as a name. One
// the object's own stream gave (or cleared with nil) comes before the one
// its ancestor gave.
std::string KeptHandlerName(const TPersistent& object, const std::string& event);
// Keeps name as the handler of the event; an empty name forgets it. What
// differs from the ancestor's handler is kept to be written (an empty name
// as nil); the ancestor's own name again is no difference.
void KeepHandlerName(TPersistent& object, const std::string& event, const std::string& name);
