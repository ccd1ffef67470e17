// Double-clicking an image on a designed form edits its picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "ContractRecorder.h"
#include "PictureFiles.h"
#include "PropEditTestSupport.h"
#include "editors/OPicedit.h"
#include "platform/controls/extctrls/Image.h"
#include "platform/controls/extctrls/BitBtn.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/windows/QtWindows.h"

namespace {

// The responder answers the picture dialog with mrNone. WorkShownDialog runs the clicks while the
// dialog is shown, and the dialog is closed by its own OK button. Choose queues the file for the
// open dialog that Load brings up.
TEST(ImageDoubleClick, OpensThePictureDialogAndTheImageShowsWhatWasChosen) {
  TDesignedForm window;
  auto* image = AddControl<TImage>(window.Form, window.Form, "Image1", 20, 20, 120, 90);
  auto* inspector = new TRecordingInspector();
  auto* designer = new TObjectEditor();
  designer->Inspector = inspector;
  designer->SetEditControl(window.Form);
  ProcessEvents();
  TScratchFolder folder;
  const std::string file = folder.Write("red.bmp", BitmapBytes(50, 40, QColor(255, 0, 0)));
  TModalResponder responder;
  responder.Answer(mrNone, [&](TModalRequest& r) {
    WorkShownDialog(r, [&] {
      auto* dialog = ObjectAs<TPictureEditorDlg>(r.Form);
      responder.Choose({file});
      Click(dialog->Load);
      Click(dialog->OK);
    });
  });
  MouseDoubleClick(image, {10, 10});
  ProcessEvents();
  // Two modal requests are recorded, the second of them the picture dialog.
  ASSERT_EQ(responder.Requests().size(), 2u);
  EXPECT_EQ(responder.Requests()[1].ClassName, "TPictureEditorDlg");
  EXPECT_EQ(image->Picture()->Width(), 50);
  EXPECT_TRUE(designer->IsModified);
  // A grab of the form shows what the image draws. The point 25,19 into the image at (20,20) lies
  // inside the 50x40 picture only when the picture is drawn from the image's top-left corner.
  QImage shot = WindowWidget(window.Form->Handle())->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(20 + 25, 20 + 19)), QColor(255, 0, 0));

  // The designer is detached from the form before it and then the inspector are freed.
  designer->SetEditControl(nullptr);
  designer->Free();
  inspector->Free();
}

}  // namespace
