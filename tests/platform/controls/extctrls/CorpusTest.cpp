/*
 * Gathers the objects of the classes in FamilyClasses from form files with CorpusBlocks and checks
 * that they load and stream back. It does this first for the project's own forms and then for an
 * outside corpus, which is skipped when absent.
 */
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

TEST(ExtCtrlsCorpus, EveryObjectOfTheFamilyInTheProjectsFormsLoadsAndStreamsBack) {
  std::vector<TCorpusBlock> blocks = CorpusBlocks(MORVANE_SOURCE_DIR "/tests/data/forms", FamilyClasses);
  // An empty list means no block was found, and the stream-back check would then prove nothing.
  ASSERT_FALSE(blocks.empty());
  EXPECT_EQ(CheckCorpusBlocksStreamBack(blocks), FamilyClasses);
}

TEST(ExtCtrlsCorpus, EveryObjectOfTheFamilyInRealFormFilesLoadsAndStreamsBack) {
  SKIP_WITHOUT_CORPUS(MORVANE_CORPUS_DIR);
  std::vector<TCorpusBlock> blocks = CorpusBlocks(MORVANE_CORPUS_DIR, FamilyClasses);
  ASSERT_FALSE(blocks.empty());
  // The outside corpus need not hold all fourteen classes; ten of them are enough.
  EXPECT_GE(CheckCorpusBlocksStreamBack(blocks).size(), 10u);
}

}  // namespace
