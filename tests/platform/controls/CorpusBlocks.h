#pragma once
// The objects of some classes in the real form files of the corpus, each cut
// out on its own: without its children and without the properties that
// need the rest of its file (events, which name the form's methods) or
// belong to later platform versions, as the only child of a form.

#include <set>
#include <string>
#include <vector>

struct TCorpusBlock {
  std::string File;
  std::string ClassName;
  std::string Text;
};

// The blocks of the classes in the text form files of a folder (none when the
// folder is absent: tests over the corpus skip first, see FormFolders.h).
std::vector<TCorpusBlock> CorpusBlocks(const std::string& folder, const std::set<std::string>& classes);

// Loads each block into a form shown on screen, writes it, reads that back
// and checks that it writes the same again; failures name the file.
// Answers the classes seen.
std::set<std::string> CheckCorpusBlocksStreamBack(const std::vector<TCorpusBlock>& blocks);
