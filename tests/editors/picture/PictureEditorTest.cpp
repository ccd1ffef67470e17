// The picture editor: the dialog opened by the property editors of pictures
// and graphics and by double-clicking an image, worked with real clicks;
// its preview, files, clipboard and clearing, and what reaches the property.

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "PictureFiles.h"
#include "PropEditTestSupport.h"
#include "editors/OPicedit.h"
#include "platform/controls/dialogs/PictureDialogs.h"
#include "platform/controls/extctrls/BitBtn.h"
#include "platform/controls/extctrls/Image.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Icon.h"
#include "platform/windows/Clipbrd.h"
#include "platform/windows/QtWindows.h"

namespace {

const QColor Red(255, 0, 0), Blue(0, 0, 255);

// Each test gets a fresh designed window with a 100x100 Image1 at (8,8). Designer is handed to
// every property editor, so its IsModified shows whether a change reached the property.
class PictureEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    Image1 = AddControl<TImage>(Window.Form, Window.Form, "Image1", 8, 8, 100, 100);
  }

  // Answers the next picture dialog by running work on it, shown.
  void OnDialog(const std::function<void(TPictureEditorDlg*)>& work) {
    // The result is mrNone because work closes the dialog itself by clicking one of its buttons.
    Responder.Answer(mrNone, [work](TModalRequest& r) {
      WorkShownDialog(r, [&] { work(ObjectAs<TPictureEditorDlg>(r.Form)); });
    });
  }
  // Opens file with the dialog's Open button.
  void Open(TPictureEditorDlg* dialog, const std::string& file) {
    // The file is queued first so the open dialog that Load brings up is answered with it.
    Responder.Choose({file});
    Click(dialog->Load);
  }
  // The file name comes from the size alone, so two calls with the same size and different colours
  // write the same file.
  std::string Bitmap(int width, int height, QColor colour = Red) {
    return Folder.Write("picture" + std::to_string(width) + "x" + std::to_string(height) + ".bmp",
                        BitmapBytes(width, height, colour));
  }
  void EditPicture() { EditorOf({Image1}, "Picture", &Designer)->Edit(); }

  TDesignedForm Window;
  TImage* Image1 = nullptr;
  TObjEditor Designer;
  TModalResponder Responder;
  TScratchFolder Folder;
};

bool Enabled(TControl* control) { return control->Enabled(); }

TEST_F(PictureEditor, AnEmptyPictureShowsNoneWithSaveAndClearDisabled) {
  auto editor = EditorOf({Image1}, "Picture", &Designer);
  EXPECT_EQ(editor->GetValue(), "(None)");
  EXPECT_EQ(editor->GetAttributes(), TPropertyAttributes{paDialog});
  // These start as the opposite of what the test expects, so a dialog handler that never ran shows
  // up as a failure.
  bool saveEnabled = true, clearEnabled = true;
  int inkInTheMiddle = 0;
  OnDialog([&](TPictureEditorDlg* dialog) {
    saveEnabled = Enabled(dialog->Save);
    clearEnabled = Enabled(dialog->Clear);
    // And they look it: greyed, not in the font's colour.
    const QPalette look = WindowWidget(dialog->Save->Handle())->palette();
    EXPECT_NE(look.color(QPalette::Disabled, QPalette::ButtonText), look.color(QPalette::Active, QPalette::ButtonText));
    EXPECT_EQ(dialog->ActiveControl(), dialog->OK);
    // "(None)" written in the middle of the frame: dark pixels there only.
    QImage shot = WindowWidget(dialog->Handle())->grab().toImage();
    // Dark pixels (grey below 100) are counted in a 60x20 box around the frame's middle. More than
    // 20 of them means text is drawn there.
    for (int y = 13 + 84 - 10; y < 13 + 84 + 10; ++y)
      for (int x = 9 + 86 - 30; x < 9 + 86 + 30; ++x) inkInTheMiddle += qGray(shot.pixel(x, y)) < 100;
    EXPECT_LT(qGray(shot.pixel(20, 30)), 256);
    EXPECT_GT(qGray(shot.pixel(20, 30)), 150) << "no ink away from the text";
    Click(dialog->Cancel);
  });
  editor->Edit();
  EXPECT_FALSE(saveEnabled);
  EXPECT_FALSE(clearEnabled);
  EXPECT_GT(inkInTheMiddle, 20);
  ASSERT_EQ(Responder.Requests().size(), 1u);
  EXPECT_EQ(Responder.Requests()[0].ClassName, "TPictureEditorDlg");
  EXPECT_EQ(Responder.Requests()[0].Caption, "Picture");
}

TEST_F(PictureEditor, AnOpenedBitmapReachesTheImageOnOk) {
  const std::string file = Bitmap(40, 30);
  bool saveEnabled = false, clearEnabled = false;
  std::string defaultExt = "?";
  OnDialog([&](TPictureEditorDlg* dialog) {
    // This nested answer handles the open dialog that Load brings up inside the picture dialog. It
    // records the default extension and chooses the file.
    Responder.Answer(mrOk, [&](TModalRequest& r) {
      defaultExt = ObjectAs<TOpenPictureDialog>(r.Dialog)->DefaultExt();
      r.Choice = {file};
    });
    Click(dialog->Load);
    saveEnabled = Enabled(dialog->Save);
    clearEnabled = Enabled(dialog->Clear);
    EXPECT_EQ(Image1->Picture()->Graphic(), nullptr) << "nothing reaches the image before OK";
    Click(dialog->OK);
  });
  EditPicture();
  EXPECT_TRUE(saveEnabled);
  EXPECT_TRUE(clearEnabled);
  auto* bitmap = dynamic_cast<TBitmap*>(Image1->Picture()->Graphic());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 40);
  EXPECT_EQ(bitmap->Height(), 30);
  EXPECT_EQ(QColor(bitmap->Image().pixel(5, 5)), Red);
  EXPECT_TRUE(Designer.IsModified);
  EXPECT_EQ(EditorOf({Image1}, "Picture", &Designer)->GetValue(), "(TBitmap)");
  // Any picture class goes into a picture: every format is offered.
  EXPECT_EQ(defaultExt, GraphicExtension(ClassOf<TGraphic>()));
  const TModalRequest& open = Responder.Requests()[0];
  EXPECT_EQ(open.Filter, GraphicFilter(ClassOf<TGraphic>()));
  EXPECT_EQ(open.Options, "[ofHideReadOnly,ofShowHelp,ofFileMustExist]");
}

TEST_F(PictureEditor, ThePreviewDrawsSmallPicturesCentredAndShrinksLargeOnesFromTheCorner) {
  // Small pictures are centred, as the 32x32 icon at 79..111 shows. Large ones are scaled down
  // from the frame's corner at (9,13), into at most 172 wide and 169 high. 400x200 is limited by
  // its width: 172/400 gives 86 high. 100x300 is limited by its height: 169/300 gives 56 wide.
  // 300x299 also fills the 169 height and is 170 wide.
  const struct {
    std::string File;
    QColor Colour;
    TRect Expected;  // where the picture lands on the dialog
  } cases[] = {
      {Folder.Write("icon.ico", IconBytes(32, Blue)), Blue, {79, 81, 111, 113}},
      {Bitmap(400, 200), Red, {9, 13, 181, 99}},
      {Bitmap(100, 300), Red, {9, 13, 65, 182}},
      // Only a little wider than tall: fitted to the frame's height, not its width.
      {Bitmap(300, 299), Red, {9, 13, 179, 182}},
  };
  for (const auto& c : cases) {
    QImage shot;
    OnDialog([&](TPictureEditorDlg* dialog) {
      Open(dialog, c.File);
      ProcessEvents();
      shot = WindowWidget(dialog->Handle())->grab().toImage();
      Click(dialog->Cancel);
    });
    EditPicture();
    ASSERT_FALSE(shot.isNull());
    const TRect& r = c.Expected;
    // Right and Bottom are exclusive, so the inside points are 2 pixels in from the top-left, 3
    // from the bottom-right, and the centre. The outside points lie one pixel past the right and
    // bottom edges.
    for (QPoint inside : {QPoint(r.Left + 2, r.Top + 2), QPoint(r.Right - 3, r.Bottom - 3),
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)})
      EXPECT_EQ(QColor(shot.pixel(inside)), c.Colour) << c.File << " at " << inside.x() << "," << inside.y();
    for (QPoint outside : {QPoint(r.Right + 1, r.Top + 5), QPoint(r.Left + 5, r.Bottom + 1)})
      EXPECT_NE(QColor(shot.pixel(outside)), c.Colour) << c.File << " at " << outside.x() << "," << outside.y();
  }
}

TEST_F(PictureEditor, ClearTakesThePictureAwayOnOkAndCancelKeepsIt) {
  const struct {
    const char* Button;
    bool Kept;
  } cases[] = {{"Cancel", true}, {"OK", false}};
  for (const auto& c : cases) {
    // The picture is reloaded and IsModified cleared on each pass, so both cases start from the
    // same 20x20 bitmap.
    Image1->Picture()->LoadFromFile(Bitmap(20, 20));
    Designer.IsModified = false;
    bool clearEnabledAfter = true, saveEnabledAfter = true;
    OnDialog([&](TPictureEditorDlg* dialog) {
      EXPECT_TRUE(Enabled(dialog->Clear));
      Click(dialog->Clear);
      EXPECT_EQ(dialog->Pic()->Graphic(), nullptr);
      clearEnabledAfter = Enabled(dialog->Clear);
      saveEnabledAfter = Enabled(dialog->Save);
      Click(std::string(c.Button) == "OK" ? dialog->OK : dialog->Cancel);
    });
    EditPicture();
    EXPECT_FALSE(clearEnabledAfter);
    EXPECT_FALSE(saveEnabledAfter);
    EXPECT_EQ(Image1->Picture()->Graphic() != nullptr, c.Kept) << c.Button;
    EXPECT_EQ(Designer.IsModified, !c.Kept) << c.Button;
  }
}

TEST_F(PictureEditor, ACopiedPictureComesBackByPasteWithoutEnablingSaveAndClear) {
  const std::string file = Bitmap(24, 16);
  bool saveEnabled = true, clearEnabled = true;
  OnDialog([&](TPictureEditorDlg* dialog) {
    // Copy puts the 24x16 bitmap on the clipboard and Clear empties the working picture. Button2
    // then pastes the bitmap back.
    Open(dialog, file);
    Click(dialog->btnCopy);
    Click(dialog->Clear);
    Click(dialog->Button2);
    ASSERT_NE(dialog->Pic()->Graphic(), nullptr);
    EXPECT_EQ(dialog->Pic()->Width(), 24);
    saveEnabled = Enabled(dialog->Save);
    clearEnabled = Enabled(dialog->Clear);
    Click(dialog->OK);
  });
  EditPicture();
  EXPECT_FALSE(saveEnabled);
  EXPECT_FALSE(clearEnabled);
  ASSERT_NE(Image1->Picture()->Graphic(), nullptr);
  EXPECT_EQ(Image1->Picture()->Height(), 16);
  // One request for the picture dialog and one for the open dialog, with no error box.
  EXPECT_EQ(Responder.Requests().size(), 2u) << "no error on the way";
}

TEST_F(PictureEditor, BadInputIsReportedAndTheWorkingPictureStaysAsItWas) {
  const std::string good = BitmapBytes(10, 10, Red);
  std::string corruptIcon = IconBytes(16, Blue);
  corruptIcon[4] = 9;  // nine images said, one there
  const struct {
    const char* Why;
    std::string File;  // empty: paste from a clipboard without a picture
    const char* Said;  // a part of the error box's text
  } cases[] = {
      {"a text file named .bmp", Folder.Write("text.bmp", "just some words"), "text.bmp"},
      {"a truncated bitmap", Folder.Write("truncated.bmp", good.substr(0, 40)), "truncated.bmp"},
      {"an icon with a bad directory", Folder.Write("corrupt.ico", corruptIcon), "corrupt.ico"},
      {"an unknown extension", Folder.Write("picture.xyz", good), ".xyz"},
      {"a missing file", (Folder.Path() / "missing.bmp").string(), "missing.bmp"},
      {"no picture on the clipboard", "", "clipboard"},
  };
  for (const auto& c : cases) {
    // The clipboard is set to text on each pass, so the paste case finds no picture there.
    Clipboard()->SetAsText("not a picture");
    Responder.Answer(mrNone, [&](TModalRequest& r) {
      WorkShownDialog(r, [&] {
        auto* dialog = ObjectAs<TPictureEditorDlg>(r.Form);
        // good.bmp is loaded first so the working picture is a 10x10 bitmap. The bad load or paste
        // afterwards must leave it as it is, with Save still enabled and the dialog still shown.
        Open(dialog, Folder.Write("good.bmp", good));
        // An empty File means the paste case, so no file is queued for an open dialog.
        if (!c.File.empty()) Responder.Choose({c.File});
        Responder.Answer(mrOk);  // the error box
        Click(c.File.empty() ? dialog->Button2 : dialog->Load);
        EXPECT_EQ(Responder.Pending(), 0u) << c.Why;
        auto* bitmap = dynamic_cast<TBitmap*>(dialog->Pic()->Graphic());
        ASSERT_NE(bitmap, nullptr) << c.Why;
        EXPECT_EQ(bitmap->Width(), 10) << c.Why;
        EXPECT_TRUE(Enabled(dialog->Save)) << c.Why;
        EXPECT_TRUE(dialog->Visible()) << c.Why;
        Click(dialog->Cancel);
      });
    });
    EditPicture();
    const TModalRequest& error = Responder.Requests()[Responder.Requests().size() - 2];
    EXPECT_EQ(error.Kind, mrkMessage) << c.Why;
    EXPECT_EQ(error.DlgType, mtError) << c.Why;
    EXPECT_NE(error.Text.find(c.Said), std::string::npos) << c.Why << ": " << error.Text;
    // Each case ends with Cancel, so the image stays without a picture.
    EXPECT_EQ(Image1->Picture()->Graphic(), nullptr) << c.Why;
  }
}

TEST_F(PictureEditor, SavingOffersOnlyThePicturesOwnFormatAndReportsAFolderThatCannotBeWritten) {
  const std::string file = Bitmap(12, 8);
  // "a-file" is a plain file, so a path through it cannot be written to and saving there fails.
  const std::string unwritable = Folder.Write("a-file", "not a folder");
  std::string saveFilter, saveExt;
  OnDialog([&](TPictureEditorDlg* dialog) {
    Open(dialog, file);
    Responder.Answer(mrOk, [&](TModalRequest& r) {
      auto* save = ObjectAs<TSavePictureDialog>(r.Dialog);
      saveFilter = save->Filter();
      saveExt = save->DefaultExt();
      // The chosen name has no extension, and the file that appears is saved.bmp.
      r.Choice = {(Folder.Path() / "saved").string()};
    });
    Click(dialog->Save);
    Responder.Choose({unwritable + "/saved.bmp"});
    Responder.Answer(mrOk);  // the error box
    Click(dialog->Save);
    Click(dialog->Cancel);
  });
  EditPicture();
  EXPECT_EQ(saveExt, "bmp");
  EXPECT_EQ(saveFilter, GraphicFilter(ClassOf<TBitmap>()));
  EXPECT_EQ(Folder.Read("saved.bmp"), BitmapBytes(12, 8, Red));
  const auto& requests = Responder.Requests();
  // After these five requests, the one at index 3 must be the error box about the second save.
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[3].DlgType, mtError);
  EXPECT_NE(requests[3].Text.find("saved.bmp"), std::string::npos) << requests[3].Text;
}

TEST_F(PictureEditor, TypingAnEmptyValueClearsAndOtherTextDoesNothing) {
  auto* button = AddControl<TBitBtn>(Window.Form, Window.Form, "BitBtn1", 8, 120, 75, 25);
  const struct {
    TPersistent* Object;
    const char* Property;
    std::function<bool()> HasGraphic;
  } properties[] = {
      {Image1, "Picture", [&] { return Image1->Picture()->Graphic() != nullptr; }},
      {button, "Glyph", [&] { return !button->Glyph()->Empty(); }},
  };
  for (const auto& p : properties) {
    Image1->Picture()->LoadFromFile(Bitmap(20, 20));
    button->Glyph()->LoadFromFile(Bitmap(20, 20));
    // Both a bitmap and a typed text that is not empty leave the graphic in place. Only an empty
    // value clears it, after which the editor shows "(None)".
    auto editor = EditorOf({p.Object}, p.Property, &Designer);
    EXPECT_EQ(editor->GetValue(), "(TBitmap)") << p.Property;
    editor->SetValue("(TBitmap) typed over");
    EXPECT_TRUE(p.HasGraphic()) << p.Property;
    editor->SetValue("");
    EXPECT_FALSE(p.HasGraphic()) << p.Property;
    EXPECT_EQ(editor->GetValue(), "(None)") << p.Property;
  }
}

TEST_F(PictureEditor, AGlyphTakesABitmapAndRefusesAnIcon) {
  auto* button = AddControl<TBitBtn>(Window.Form, Window.Form, "BitBtn1", 8, 120, 75, 25);
  auto editor = EditorOf({button}, "Glyph", &Designer);
  EXPECT_EQ(editor->GetValue(), "(None)");
  EXPECT_EQ(editor->GetAttributes(), TPropertyAttributes{paDialog});
  OnDialog([&](TPictureEditorDlg* dialog) {
    Open(dialog, Bitmap(32, 16));
    Click(dialog->OK);
  });
  editor->Edit();
  EXPECT_EQ(button->Glyph()->Width(), 32);
  EXPECT_EQ(editor->GetValue(), "(TBitmap)");
  // Only bitmaps are offered for a bitmap.
  EXPECT_EQ(Responder.Requests()[0].Filter, GraphicFilter(ClassOf<TBitmap>()));

  Designer.IsModified = false;
  OnDialog([&](TPictureEditorDlg* dialog) {
    Open(dialog, Folder.Write("icon.ico", IconBytes(16, Blue)));
    Click(dialog->OK);
  });
  // Edit is expected to throw for the icon, and the message is checked in the catch. The glyph
  // keeps its 32-pixel bitmap and the designer is not marked modified.
  try {
    editor->Edit();
    ADD_FAILURE() << "an icon went into a bitmap glyph";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Invalid graphic format");
  }
  EXPECT_EQ(button->Glyph()->Width(), 32);
  EXPECT_FALSE(Designer.IsModified);
}

}  // namespace
