// A button's picture from an image list, and its command-link and split
// styles: the split button's drop-down part opens its menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCommandLinkButton>
#include <QPushButton>

#include "StdCtrlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "tests/support/FormTextReading.h"
#include "platform/controls/imglist/ImageList.h"
#include "platform/controls/imglist/ImgListUnit.h"
#include "platform/controls/menus/Menus.h"
#include "platform/graphics/Bitmap.h"

namespace {

class ButtonStylesTest : public ::testing::Test {
 protected:
  // Image-list and menu classes are initialized as well, since the tests build an image list and a
  // popup menu and stream both.
  void SetUp() override {
    StartStdCtrls();
    InitializeImgList();
    InitializeMenus();
    Button = new TButton(Shown.Form);
    Button->SetName("Button1");
    Button->SetParent(Shown.Form);
    Button->SetBounds(8, 8, 120, 30);
    // Both handlers append to one log, so a test checks the order of click and drop-down events as
    // one string.
    Button->OnClick = [this](TObject*) { Log += "click "; };
    Button->OnDropDownClick = [this](TObject*) { Log += "dropdown "; };
  }
  QPushButton* Native() const { return qobject_cast<QPushButton*>(WidgetOf(Button)); }
  // Samples the centre of the icon drawn at 16 by 16. An invalid QColor stands for no icon, which
  // is what the cases expect when no picture applies.
  QColor IconColour() const {
    QIcon icon = Native()->icon();
    return icon.isNull() ? QColor() : icon.pixmap(16, 16).toImage().pixelColor(8, 8);
  }
  TShownForm Shown{320, 200};
  TButton* Button = nullptr;
  std::string Log;
};

TEST_F(ButtonStylesTest, TheButtonShowsThePictureOfItsImageIndex) {
  auto* images = new TImageList(Shown.Form);
  for (QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
    QImage one(16, 16, QImage::Format_RGB32);
    one.fill(colour);
    TBitmap bitmap;
    bitmap.SetImage(one);
    images->Add(&bitmap, nullptr);
  }
  struct TCase {
    TCustomImageList* Images;
    int32_t Index;
    QColor Shown;
  };
  // Without a list, or with index -1 or 5 outside the two pictures, no icon shows. Indexes 0 and 1
  // show red and blue.
  const TCase cases[] = {{nullptr, 1, QColor()}, {images, 1, QColor(Qt::blue)}, {images, 0, QColor(Qt::red)},
                         {images, -1, QColor()}, {images, 5, QColor()}};
  for (const TCase& c : cases) {
    Button->SetImages(c.Images);
    Button->SetImageIndex(c.Index);
    QApplication::processEvents();
    EXPECT_EQ(IconColour(), c.Shown) << c.Index;
  }
  // The picture follows the list, and goes with it.
  Button->SetImageIndex(0);
  // The index stays 0, and deleting the red picture moves blue to index 0, so the button now shows
  // blue.
  images->Delete(0);
  EXPECT_EQ(IconColour(), QColor(Qt::blue));
  images->Free();
  // Freeing the list clears the button's reference and removes its icon.
  EXPECT_EQ(Button->Images(), nullptr);
  EXPECT_EQ(IconColour(), QColor());
}

TEST_F(ButtonStylesTest, ASplitButtonsDropDownPartOpensItsMenuTheRestClicks) {
  auto* menu = new TPopupMenu(Shown.Form);
  menu->SetName("Choices");
  auto* item = new TMenuItem(menu);
  item->SetCaption("&Export");
  item->OnClick = [this](TObject*) { Log += "export "; };
  menu->Items()->Add(item);
  Button->SetDropDownMenu(menu);
  Button->SetStyle(bsSplitButton);
  QApplication::processEvents();
  // A point six pixels in from the right edge, which the test treats as the drop-down part of the
  // split button.
  const int arrowX = Button->Width() - 6;
  {
    // The responder records modal requests and is told to choose the "&Export" item. The click
    // must raise exactly one request, of the menu kind.
    TModalResponder responder;
    responder.Choose({"&Export"});
    ClickAt(Button, QPoint(arrowX, 15));
    ASSERT_EQ(responder.Requests().size(), 1u);
    EXPECT_EQ(responder.Requests()[0].Kind, mrkMenu);
  }
  EXPECT_EQ(menu->PopupComponent(), Button);
  ClickAt(Button, QPoint(20, 15));
  // The arrow part fired OnDropDownClick and then the chosen item's OnClick, and the later click
  // at x 20 fired the button's OnClick.
  EXPECT_EQ(Log, "dropdown export click ");
  // A push button has no drop-down part: all of it clicks.
  Log.clear();
  Button->SetStyle(bsPushButton);
  ClickAt(Button, QPoint(arrowX, 15));
  EXPECT_EQ(Log, "click ");
  // The menu going away leaves the button without one.
  menu->Free();
  EXPECT_EQ(Button->DropDownMenu(), nullptr);
}

TEST_F(ButtonStylesTest, ACommandLinkIsTheNativeCommandLinkWithTheCaption) {
  Button->SetCaption("&Continue");
  Button->SetStyle(bsCommandLink);
  QApplication::processEvents();
  auto* link = qobject_cast<QCommandLinkButton*>(WidgetOf(Button));
  ASSERT_NE(link, nullptr);
  // The native text keeps the caption's ampersand.
  EXPECT_EQ(link->text(), "&Continue");
  ClickAt(Button, QPoint(20, 15));
  EXPECT_EQ(Log, "click ");
  Button->SetStyle(bsPushButton);
  // Switching back replaces the command link with a plain push button, which keeps the caption.
  EXPECT_EQ(qobject_cast<QCommandLinkButton*>(WidgetOf(Button)), nullptr);
  EXPECT_EQ(Native()->text(), "&Continue");
}

TEST_F(ButtonStylesTest, StyleMenuAndPictureStreamThroughTextAndBinary) {
  const std::string text = R"(object ButtonForm: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Export: TButton
    Left = 8
    Top = 8
    Width = 120
    Height = 30
    Caption = 'Export'
    DropDownMenu = Choices
    ImageIndex = 2
    Images = Pictures
    Style = bsSplitButton
    TabOrder = 0
  end
  object Pictures: TImageList
    Left = 200
    Top = 8
  end
  object Choices: TPopupMenu
    Left = 240
    Top = 8
  end
end
)";
  // The same form text is read once as text and once with binary set, and both must write back to
  // the identical text.
  for (bool binary : {false, true}) {
    auto* form = new TForm(nullptr);
    ReadFormText(text, form, binary);
    auto* button = ObjectAs<TButton>(form->FindComponent("Export"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Style(), bsSplitButton);
    // DropDownMenu and Images name components written after the button, so these references must
    // resolve even though they point forward in the text.
    EXPECT_EQ(button->DropDownMenu(), form->FindComponent("Choices"));
    EXPECT_EQ(button->Images(), form->FindComponent("Pictures"));
    EXPECT_EQ(ComponentToText(form), text) << (binary ? "binary" : "text");
    form->Free();
  }
}

}  // namespace
