#pragma once
// The text form of a component stream as a tree of objects with their
// properties, for tests that compare what a form file says before and after
// it went through the program: per object its header and its property values
// as text, collection items with their properties in name order.

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

struct TFormTextObject {
  std::string Keyword;  // object, inherited or inline
  std::string Name;
  std::string ClassName;
  // Property name -> value text (continued lines joined with "\n").
  std::map<std::string, std::string> Properties;
  std::vector<std::unique_ptr<TFormTextObject>> Children;

  const TFormTextObject* Child(const std::string& name) const {
    for (const auto& child : Children)
      if (child->Name == name) return child.get();
    return nullptr;
  }
  int Count() const {
    int count = 1;
    for (const auto& child : Children) count += child->Count();
    return count;
  }
};

namespace form_text_detail {

inline std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// How far brackets outside quoted strings open on this line.
inline int Balance(const std::string& line) {
  int balance = 0;
  bool quoted = false;
  for (char c : line) {
    if (c == '\'') quoted = !quoted;
    else if (!quoted && (c == '(' || c == '<' || c == '{')) ++balance;
    else if (!quoted && (c == ')' || c == '>' || c == '}')) --balance;
  }
  return balance;
}

inline bool IsHeader(const std::string& line) {
  return line.rfind("object ", 0) == 0 || line.rfind("inherited ", 0) == 0 || line.rfind("inline ", 0) == 0;
}

// The lines of one property value, starting with the "Name = value" line.
inline std::string ReadValue(const std::vector<std::string>& lines, size_t& i, std::string first) {
  std::string value = first;
  int balance = Balance(first);
  bool continued = !first.empty() && first.back() == '+';
  while ((balance > 0 || continued) && i + 1 < lines.size()) {
    const std::string next = Trimmed(lines[++i]);
    value += "\n" + next;
    balance += Balance(next);
    continued = !next.empty() && next.back() == '+';
  }
  return value;
}

// A collection's items with their properties in name order, so that the
// order a writer puts them in does not count.
inline std::string NormalizedCollection(const std::string& value) {
  std::istringstream in(value);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(Trimmed(line));
  std::string out = "<";
  std::map<std::string, std::string> item;
  auto flush = [&] {
    out += "\nitem";
    for (const auto& [name, v] : item) out += "\n" + name + " = " + v;
    out += "\nend";
    item.clear();
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (i == 0) line = Trimmed(line.substr(1));  // after "<"
    if (line.empty() || line == ">") continue;
    if (line.rfind("item", 0) == 0 && (line.size() == 4 || line[4] == ' ')) continue;
    if (line == "end" || line == "end>") {
      flush();
      continue;
    }
    const size_t eq = line.find(" = ");
    if (eq == std::string::npos) continue;
    const std::string v = ReadValue(lines, i, line.substr(eq + 3));
    item[line.substr(0, eq)] = v.rfind("<", 0) == 0 ? NormalizedCollection(v) : v;
  }
  return out + "\n>";
}

}  // namespace form_text_detail

// Parses the text form of one root object; null when text holds none.
inline std::unique_ptr<TFormTextObject> ParseFormText(const std::string& text) {
  using namespace form_text_detail;
  // Text with names beyond ASCII starts with a byte order mark.
  std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::unique_ptr<TFormTextObject> root;
  std::vector<TFormTextObject*> open;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trimmed(lines[i]);
    if (line.empty()) continue;
    if (IsHeader(line)) {
      auto object = std::make_unique<TFormTextObject>();
      const size_t space = line.find(' ');
      object->Keyword = line.substr(0, space);
      const std::string rest = line.substr(space + 1);
      const size_t colon = rest.find(':');
      object->Name = Trimmed(rest.substr(0, colon));
      object->ClassName = colon == std::string::npos ? "" : Trimmed(rest.substr(colon + 1));
      const size_t index = object->ClassName.find(' ');
      if (index != std::string::npos) object->ClassName.resize(index);
      TFormTextObject* raw = object.get();
      if (open.empty())
        root = std::move(object);
      else
        open.back()->Children.push_back(std::move(object));
      open.push_back(raw);
      continue;
    }
    if (line == "end") {
      if (!open.empty()) open.pop_back();
      continue;
    }
    const size_t eq = line.find(" = ");
    if (eq == std::string::npos || open.empty()) continue;
    std::string value = ReadValue(lines, i, line.substr(eq + 3));
    if (value.rfind("<", 0) == 0) value = NormalizedCollection(value);
    open.back()->Properties[line.substr(0, eq)] = value;
  }
  return root;
}

// Each property of Original that Saved lacks or holds otherwise, and each
// object it lacks, as "Path.Property: was -> now" lines.
inline void Differences(const TFormTextObject& Original, const TFormTextObject* Saved, const std::string& Path,
                 std::string& Out) {
  if (!Saved) {
    Out += Path + ": object missing\n";
    return;
  }
  if (Saved->ClassName != Original.ClassName || Saved->Keyword != Original.Keyword)
    Out += Path + ": " + Original.Keyword + " " + Original.ClassName + " -> " + Saved->Keyword + " " +
           Saved->ClassName + "\n";
  for (const auto& [Name, Value] : Original.Properties) {
    auto Found = Saved->Properties.find(Name);
    if (Found == Saved->Properties.end())
      Out += Path + "." + Name + ": " + Value + " -> (missing)\n";
    else if (Found->second != Value)
      Out += Path + "." + Name + ": " + Value + " -> " + Found->second + "\n";
  }
  for (const auto& Child : Original.Children)
    Differences(*Child, Saved->Child(Child->Name), Path + "." + Child->Name, Out);
}

// Properties Saved has that Original did not state.
inline void Additions(const TFormTextObject& Original, const TFormTextObject& Saved, const std::string& Path,
               std::string& Out) {
  for (const auto& [Name, Value] : Saved.Properties)
    if (!Original.Properties.count(Name)) Out += Path + "." + Name + " = " + Value + "\n";
  for (const auto& Child : Original.Children)
    if (const TFormTextObject* Match = Saved.Child(Child->Name))
      Additions(*Child, *Match, Path + "." + Child->Name, Out);
}

