#pragma once
// What a form load kept without understanding it: properties the platform
// does not have or would not take (by name, with how often), classes shown by
// placeholders, ancestors not found, and anything the reader had to leave
// out. Listening makes a reader tolerant and lossless; after the load the
// report is one message for the user rather than one box per problem.

#include <map>
#include <string>
#include <vector>

#include "platform/classes/Reader.h"

class TComponent;

class TLoadReport {
 public:
  // Makes the reader keep what it cannot apply, stand placeholders in for
  // unknown classes, keep handler names as names, and go on after each
  // problem, noting it here. The report must outlive the reading.
  void Listen(TReader& Reader);
  // Notes the properties kept on Root and everything under it.
  void CollectKept(TComponent* Root);
  // Notes the ancestor form file read before a form or frame; named in the
  // message, which it does not bring about on its own.
  void NoteAncestorRead(const std::string& FileName);

  bool Empty() const;
  // The report's text, naming FormName; empty when nothing was kept.
  std::string Text(const std::string& FormName) const;

 private:
  struct TCaseLess {
    bool operator()(const std::string& A, const std::string& B) const;
  };
  void CollectKeptOf(TPersistent* Instance, bool IsDesignedRoot);

  std::map<std::string, int, TCaseLess> FProperties;
  std::map<std::string, int, TCaseLess> FClasses;
  std::vector<std::string> FAncestors;
  std::vector<std::string> FAncestorsRead;
  std::vector<std::string> FProblems;
};
