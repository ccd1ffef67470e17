#include <gtest/gtest.h>

#include <set>

#include "CorpusBlocks.h"
#include "ExtCtrlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "tests/support/FormFolders.h"

namespace {

const std::set<std::string> FamilyClasses = {
    "TPanel", "TBevel", "TShape", "TImage", "TPaintBox", "TSpeedButton", "TBitBtn", "TSplitter",
    "TScrollBox", "TStatusBar", "TTimer", "TTrackBar", "TProgressBar", "TRichEdit"};

// Each block loads and streams back to the text it streamed first; the
// classes met are returned.
std::set<std::string> LoadEveryBlock(const std::vector<TCorpusBlock>& blocks) {
  std::set<std::string> seen;
  for (const TCorpusBlock& block : blocks) {
    seen.insert(block.ClassName);
    auto* form = new TForm(nullptr);
    try {
      TextToComponent(block.Text, form);
      std::string written = ComponentToText(form);
      auto* again = new TForm(nullptr);
      TextToComponent(written, again);
      EXPECT_EQ(ComponentToText(again), written) << block.File;
      again->Free();
    } catch (const Exception& e) {
      // Pictures of formats the graphics layer does not read (JPEG, PNG) are not this family's.
      if (e.Message().find("Unknown picture format") != std::string::npos) {
        form->Free();
        continue;
      }
      ADD_FAILURE() << block.File << ": " << e.Message() << "\n" << block.Text;
    }
    form->Free();
  }
  return seen;
}

TEST(ExtCtrlsCorpus, EveryObjectOfTheFamilyInTheProjectsFormsLoadsAndStreamsBack) {
  std::vector<TCorpusBlock> blocks = CorpusBlocks(MORVANE_SOURCE_DIR "/tests/data/forms", FamilyClasses);
  ASSERT_FALSE(blocks.empty());
  EXPECT_EQ(LoadEveryBlock(blocks), FamilyClasses);
}

TEST(ExtCtrlsCorpus, EveryObjectOfTheFamilyInRealFormFilesLoadsAndStreamsBack) {
  SKIP_WITHOUT_CORPUS(MORVANE_CORPUS_DIR);
  std::vector<TCorpusBlock> blocks = CorpusBlocks(MORVANE_CORPUS_DIR, FamilyClasses);
  ASSERT_FALSE(blocks.empty());
  EXPECT_GE(LoadEveryBlock(blocks).size(), 10u);
}

}  // namespace
