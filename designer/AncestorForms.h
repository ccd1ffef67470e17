#pragma once
// The form files of one folder, read once per load, as far as reading an
// inherited form or an inline frame needs them: the platform's inheritance
// reads the ancestor's form first and the descendant's on top, so that the
// objects the descendant marks inherited find theirs.
//
// An inline frame names its ancestor: its class is the root class of the
// frame's form file. An inherited form does not; its ancestor is the class
// its unit source declares it from (TChild = class(TAncestor)), else the
// form file whose objects cover every object the form marks inherited.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/SysUtils.h"

// One form file, as far as finding ancestors needs it.
struct TAncestorFormFile {
  struct TCaseLess {
    bool operator()(const std::string& A, const std::string& B) const { return CompareText(A, B) < 0; }
  };
  // Empty for a form read from a stream.
  std::string Path;
  std::string RootClass;
  // Its root is itself inherited: it has an ancestor of its own.
  bool Inherited = false;
  // The objects it names with their classes, and those it marks inherited,
  // outside inline frames (whose objects are the frame's).
  std::map<std::string, std::string, TCaseLess> Names;
  std::vector<std::string> InheritedNames;
  // The component stream ("TPF0" ...).
  std::string Stream;
};

class TAncestorForms {
 public:
  // The form files of Folder (text or binary, told by their content), read
  // when first needed: a form that is neither inherited nor holds a frame
  // costs no look at its folder. A file that is not a form file is passed over.
  explicit TAncestorForms(std::string Folder) : FFolder(std::move(Folder)) {}

  // What a component stream says of its objects; raises the platform's
  // read error for a stream that is not one.
  static TAncestorFormFile Describe(const std::string& Stream);

  // The form files to read before the form of Stream (read from the file
  // FormFileName, whose unit source may name its ancestor), the eldest
  // ancestor first; empty when its root is not inherited or no ancestor is
  // found.
  std::vector<const TAncestorFormFile*> AncestorsOf(const std::string& Stream,
                                                    const std::string& FormFileName) const;
  // The form files that make a frame of class ClassName, the eldest first
  // and the frame's own file last; empty when the folder has none.
  std::vector<const TAncestorFormFile*> FrameLine(const std::string& ClassName) const;

  size_t Count() const { return Files().size(); }

 private:
  const TAncestorFormFile* FindByClass(const std::string& ClassName) const;
  // The nearest ancestor's file of an inherited form, or null.
  const TAncestorFormFile* AncestorOf(const TAncestorFormFile& Form) const;
  const TAncestorFormFile* FindAncestor(const TAncestorFormFile& Form) const;
  // Form's ancestors, the nearest first, stopping where one is missing or
  // would come round again.
  std::vector<const TAncestorFormFile*> ChainOf(const TAncestorFormFile& Form) const;
  // Whether Candidate, with its own ancestors, has every object Form marks
  // inherited and none of those Form makes anew.
  bool Covers(const TAncestorFormFile& Candidate, const TAncestorFormFile& Form) const;

  const std::vector<std::unique_ptr<TAncestorFormFile>>& Files() const;
  // The ancestor class the unit source beside Form's file declares, read
  // once per file; empty when there is none.
  std::string UnitAncestorClass(const TAncestorFormFile& Form) const;

  std::string FFolder;
  mutable bool FScanned = false;
  mutable std::vector<std::unique_ptr<TAncestorFormFile>> FFiles;
  // Ancestors found, by form; a form whose search is running answers none,
  // so that files naming each other cannot loop.
  mutable std::map<const TAncestorFormFile*, const TAncestorFormFile*> FAncestors;
  mutable std::set<const TAncestorFormFile*> FSearching;
  mutable std::map<std::string, std::string> FUnitAncestors;
};

// The ancestor class that Source, a unit's source, declares ClassName from
// (ClassName = class(Ancestor)), or empty. Never raises: any text will do.
std::string DeclaredAncestorClass(const std::string& Source, const std::string& ClassName);
