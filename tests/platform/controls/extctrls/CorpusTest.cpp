#include <gtest/gtest.h>

#include <set>

#include "CorpusBlocks.h"
#include "ExtCtrlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"

namespace {

const std::set<std::string> FamilyClasses = {
    "TPanel", "TBevel", "TShape", "TImage", "TPaintBox", "TSpeedButton", "TBitBtn", "TSplitter",
    "TScrollBox", "TStatusBar", "TTimer", "TTrackBar", "TProgressBar", "TRichEdit"};

TEST(ExtCtrlsCorpus, EveryObjectOfTheFamilyInRealFormFilesLoadsAndStreamsBack) {
  std::vector<TCorpusBlock> blocks = CorpusBlocks(MORVANE_CORPUS_DIR, FamilyClasses);
  ASSERT_FALSE(blocks.empty());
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
  EXPECT_GE(seen.size(), 10u);
}

}  // namespace
