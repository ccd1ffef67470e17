/*
 * Checks image lists: masking when images are added, streaming of the image data through text and
 * binary, refusal of data that is not image list data, use of a list by a tool bar, and loading of
 * the lists in a corpus of form files. TImageListForm builds a form that owns a list filled from
 * TwoImages, and its destructor frees the list together with the form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "ControlsTestSupport.h"
#include "CorpusBlocks.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/ToolBar.h"
#include "platform/controls/comctrls/ToolButton.h"
#include "platform/controls/imglist/ImageList.h"
#include "platform/controls/imglist/ImgListUnit.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Streams.h"
#include "platform/graphics/Bitmap.h"

namespace {

// Two 16 x 16 images side by side: red with a see-through olive corner, and blue.
TBitmap* TwoImages() {
  auto* bitmap = new TBitmap;
  QImage image(32, 16, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 0));
  // The 4 by 4 olive corner becomes transparent when the bitmap is added with clOlive as the mask
  // colour.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) image.setPixel(x, y, qRgb(128, 128, 0));
  for (int y = 0; y < 16; ++y)
    for (int x = 16; x < 32; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
  bitmap->SetImage(image);
  return bitmap;
}

struct TImageListForm {
  TImageListForm() {
    InitializeImgList();
    InitializeComCtrls();
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 300, 200);
    List = new TImageList(Form);
    List->SetName("Images1");
    std::unique_ptr<TBitmap> images(TwoImages());
    // AddMasked cuts the 32-pixel-wide bitmap into two 16 by 16 images and returns 0, the index of
    // the first. The images are read again later, after the unique_ptr has freed the bitmap.
    EXPECT_EQ(List->AddMasked(images.get(), clOlive), 0);
  }
  ~TImageListForm() { Form->Free(); }
  TForm* Form;
  TImageList* List;
};

TEST(ImageList, ImagesAndMasksStreamThroughTextAndBinary) {
  TImageListForm shown;
  ASSERT_EQ(shown.List->Count(), 2);
  EXPECT_EQ(qAlpha(shown.List->Image(0).pixel(1, 1)), 0);  // the olive corner
  EXPECT_EQ(shown.List->Image(0).pixel(8, 8), qRgb(255, 0, 0));
  std::string text = ComponentToText(shown.Form);
  // The image data is written as a hex block under Bitmap; only its first bytes and its indent are
  // fixed here.
  EXPECT_NE(text.find("    Bitmap = {\n      494C0101"), std::string::npos) << text;

  auto* copy = new TForm(nullptr);
  TextToComponent(text, copy);
  auto* list = ObjectAs<TImageList>(copy->FindComponent("Images1"));
  ASSERT_EQ(list->Count(), 2);
  // Reading the text back gives exactly the same pixels, mask included.
  EXPECT_EQ(list->Image(0), shown.List->Image(0));
  EXPECT_EQ(list->Image(1).pixel(5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(ComponentToText(copy), text);
  TMemoryStream binary;
  WriteComponent(binary, copy);
  binary.SetPosition(0);
  auto* fromBinary = new TForm(nullptr);
  ReadComponent(binary, fromBinary);
  // Text written after a binary round trip must also equal the original text.
  EXPECT_EQ(ComponentToText(fromBinary), text);
  fromBinary->Free();
  copy->Free();

  // After image 0 is deleted, the blue image moves to index 0. An index past the end throws and
  // leaves that image in place.
  shown.List->Delete(0);
  EXPECT_EQ(shown.List->Count(), 1);
  EXPECT_THROW(shown.List->Delete(3), EInvalidOperation);
  EXPECT_EQ(shown.List->Image(0).pixel(5, 5), qRgb(0, 0, 255));
}

TEST(ImageList, DataOfAnotherKindIsRefusedAndLeavesTheListAsItWas) {
  InitializeImgList();
  const char* cases[] = {
      "00112233",                                                  // no header
      "494C0101020004000400100010000000000000000000000000000000",  // header, no bitmap
      "494C010102000400040010001000FFFFFFFF1900FFFFFFFFFFFFFFFF424D360000000000000036000000"
      "2800000040000000100000000100180000000000",                  // bitmap cut short
  };
  for (const char* data : cases) {
    std::string text = "object Images1: TImageList\n  Bitmap = {\n    " + std::string(data) + "}\nend\n";
    auto* list = new TImageList(nullptr);
    try {
      TextToComponent(text, list);
      // Reaching this line means that data which is not image list data was accepted.
      ADD_FAILURE() << "read: " << data;
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.Message()).find("Image list data is not valid"), std::string::npos) << e.Message();
    }
    // A failed read must leave no images behind in the list.
    EXPECT_EQ(list->Count(), 0);
    list->Free();
  }
}

TEST(ImageList, AToolButtonShowsItsImageFromTheBarsList) {
  TImageListForm shown;
  auto* bar = new TToolBar(shown.Form);
  bar->SetParent(shown.Form);
  bar->SetImages(shown.List);
  auto* button = new TToolButton(shown.Form);
  button->SetParent(bar);
  button->SetImageIndex(1);
  shown.Form->Show();
  QApplication::processEvents();
  QImage image = Snapshot(bar);
  TPoint middle{button->Left() + button->Width() / 2, button->Top() + button->Height() / 2};
  EXPECT_EQ(PixelAt(image, middle.X, middle.Y), clBlue);
  // Freeing the list clears the bar's reference to it, and the repainted bar no longer shows blue
  // at the middle of the button.
  shown.List->Free();  // the bar forgets it
  EXPECT_EQ(bar->Images(), nullptr);
  bar->Repaint();
  EXPECT_NE(PixelAt(Snapshot(bar), middle.X, middle.Y), clBlue);
}

TEST(ImgListCorpus, EveryImageListInRealFormFilesLoadsAndStreamsBackByteForByte) {
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  InitializeImgList();
  std::set<std::string> family = {"TImageList"};
  std::vector<TCorpusBlock> blocks = CorpusBlocks(MORVANE_CORPUS_DIR, family);
  EXPECT_EQ(CheckCorpusBlocksStreamBack(blocks), family);
  int withImages = 0;
  for (const TCorpusBlock& block : blocks) {
    // Lists without a Bitmap block hold no images, so only the stream-back check above covers
    // them.
    if (block.Text.find("Bitmap = {") == std::string::npos) continue;
    auto* form = new TForm(nullptr);
    // The whole block text is loaded into a new form, and the list is expected to be its first
    // component.
    TextToComponent(block.Text, form);
    auto* list = dynamic_cast<TCustomImageList*>(form->Components(0));
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->Count(), 0) << block.File;
    withImages += list->Count() > 0;
    // The images' bytes are the file's own.
    std::string written = ComponentToText(form);
    // Takes the block's data from Bitmap = { up to its first end line and requires it verbatim in
    // the rewritten text, so the hex comes back unchanged.
    std::string data = block.Text.substr(block.Text.find("Bitmap = {"));
    EXPECT_NE(written.find(data.substr(0, data.find("end\n"))), std::string::npos) << block.File;
    form->Free();
  }
  // At least three of the corpus lists must actually carry images.
  EXPECT_GE(withImages, 3);
}

}  // namespace
