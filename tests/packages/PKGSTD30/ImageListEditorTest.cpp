// The image list's editor worked as a user works it: pictures added from
// files chosen in the open picture dialog (a strip cut into images, a bad
// file reported), an image deleted, and the list changed only by OK.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "EditorDialogSupport.h"
#include "StandardPackageFixture.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/imglist/ImageList.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "platform/design/ComponentEditor.h"
#include "platform/graphics/Bitmap.h"

namespace {

QImage Filled(int width, QColor color) {
  QImage image(width, 16, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

class ImageListEditorTest : public StandardPackage {
 protected:
  void SetUp() override {
    StandardPackage::SetUp();
    Form = new TForm(nullptr);
    Images = new TImageList(Form);
    Images->SetName("ImageList1");
    TBitmap red;
    red.SetImage(Filled(16, Qt::red));
    Images->Add(&red, nullptr);
    Designer.Root = Form;
    // Two images side by side, the bottom-left colour (magenta) see-through.
    QImage strip = Filled(32, Qt::green);
    for (int x = 16; x < 32; ++x)
      for (int y = 0; y < 16; ++y) strip.setPixel(x, y, qRgb(0, 0, 255));
    strip.setPixel(0, 15, qRgb(255, 0, 255));
    Strip = Folder.filePath("strip.bmp").toStdString();
    ASSERT_TRUE(strip.save(QString::fromStdString(Strip), "BMP"));
    Broken = Folder.filePath("broken.bmp").toStdString();
    QFile file(QString::fromStdString(Broken));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM not a bitmap");
  }
  void TearDown() override {
    Form->Free();
    StandardPackage::TearDown();
  }
  // Opens the editor; work runs in the shown dialog, which then answers result.
  void EditWith(TModalResult result, const std::function<void(TCustomForm*, TListBox*)>& work) {
    TComponentEditor* editor = GetComponentEditor(Images, &Designer);
    EXPECT_EQ(editor->GetVerb(0), "ImageList &Editor...");
    Responder.Answer(result, [&](TModalRequest& r) {
      r.Form->Show();
      work(r.Form, FirstOf<TListBox>(r.Form));
      r.Form->Hide();
    });
    editor->Edit();
    editor->Free();
  }
  QTemporaryDir Folder;
  std::string Strip, Broken;
  TForm* Form = nullptr;
  TImageList* Images = nullptr;
  TSelectingDesigner Designer;
  TModalResponder Responder;
};

TEST_F(ImageListEditorTest, PicturesAddedFromFilesAndDeletedReachTheListOnOk) {
  std::string shown;
  EditWith(mrOk, [&](TCustomForm* dialog, TListBox* list) {
    Responder.Choose({Strip, Broken});
    Responder.Answer(mrOk);  // the error about the broken file
    ClickButton(dialog, "&Add...");
    shown = list->Items()->Text();
    ClickItem(list, 0);
    ClickButton(dialog, "&Delete");
    ClickButton(dialog, "OK");
  });
  EXPECT_EQ(shown, "0\n1\n2\n");
  ASSERT_EQ(Images->Count(), 2);
  EXPECT_EQ(Images->Image(0).pixel(8, 8), qRgb(0, 255, 0));
  EXPECT_EQ(qAlpha(Images->Image(0).pixel(0, 15)), 0) << "the bottom-left colour is see-through";
  EXPECT_EQ(Images->Image(1).pixel(8, 8), qRgb(0, 0, 255));
  EXPECT_EQ(Designer.ModifiedCount, 1);
  const auto& requests = Responder.Requests();
  // What was asked while the editor was open comes before the editor itself.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].Kind, mrkDialog);
  EXPECT_EQ(requests[1].DlgType, mtError);
  EXPECT_NE(requests[1].Text.find("broken.bmp"), std::string::npos) << requests[1].Text;
  EXPECT_EQ(requests[2].Caption, "Editing ImageList1");
}

TEST_F(ImageListEditorTest, CancelOrNoChangeLeavesTheListAlone) {
  for (TModalResult result : {mrCancel, mrOk}) {
    EditWith(result, [&](TCustomForm* dialog, TListBox* list) {
      if (result == mrCancel) {
        ClickItem(list, 0);
        ClickButton(dialog, "&Clear");
        EXPECT_EQ(list->Items()->Count(), 0);
      }
      ClickButton(dialog, result == mrOk ? "OK" : "Cancel");
    });
    ASSERT_EQ(Images->Count(), 1);
    EXPECT_EQ(Images->Image(0).pixel(8, 8), qRgb(255, 0, 0));
  }
  EXPECT_EQ(Designer.ModifiedCount, 0);
}

}  // namespace
