#pragma once
// Reads a form stream the way the platform's inheritance does: the
// ancestor forms' streams first, into the same root, then the form's own on
// top, so that the objects it marks inherited find their counterparts; an
// inline frame gets its frame file read in the same way. What came from an
// ancestor is marked csAncestor and remembers nothing of the ancestor's
// stream, so that saving writes only what the form's own file said and what
// was edited since.

#include <string>
#include <vector>

class TAncestorForms;
class TComponent;
class TLoadReport;
class TReader;
struct TAncestorFormFile;

class TInheritedFormReader {
 public:
  // Forms may be null: no folder is known, and inherited objects are read
  // as the stream gives them. Report hears every reader's problems.
  TInheritedFormReader(const TAncestorForms* Forms, TLoadReport& Report) : FForms(Forms), FReport(Report) {}

  // Reads Stream (a component stream, "TPF0" ...) into Root; FormFileName
  // is the file it came from, or empty.
  void Read(TComponent* Root, const std::string& Stream, const std::string& FormFileName);

 private:
  void Listen(TReader& Reader);
  // Reads one ancestor's stream into Target, which keeps its own name.
  void ReadAncestor(TComponent* Target, const TAncestorFormFile& File);
  void ReadLine(TComponent* Target, const std::vector<const TAncestorFormFile*>& Line);
  void ReadFrameAncestors(TComponent* Frame, const std::string& ClassName);

  const TAncestorForms* FForms;
  TLoadReport& FReport;
  // The frame classes being read, innermost last: a frame file that holds
  // its own class, at any depth, is not read again.
  std::vector<std::string> FFrames;
  bool FAncestorRead = false;
};
