/*
 * Checks that tab controls draw icons from an image list and keep doing so as the list changes or
 * goes away. The fixture fills a list with three solid 16 x 16 images, red, green and blue, at
 * indexes 0, 1 and 2. IconColour reads back the centre pixel of a tab's icon. A page control takes
 * each tab's icon from its sheet's ImageIndex. A tab control gives tab i the image at index i.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/imglist/ImageList.h"
#include "platform/controls/imglist/ImgListUnit.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/controls/tabs/TabControl.h"
#include "platform/controls/tabs/TabsUnit.h"
#include "platform/graphics/Bitmap.h"

namespace {

class TabImagesTest : public ::testing::Test {
 protected:
  TabImagesTest() {
    InitializeTabs();
    InitializeImgList();
    // The form owns the list, so the form frees it at the end unless a test frees it sooner.
    Images = new TImageList(Shown.Form);
    Images->SetName("ImageList1");
    for (QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
      QImage one(16, 16, QImage::Format_RGB32);
      one.fill(colour);
      TBitmap bitmap;
      bitmap.SetImage(one);
      // The bitmap lives only for one pass of the loop, so Add must keep its own copy of the
      // pixels; the second argument passes no mask.
      Images->Add(&bitmap, nullptr);
    }
  }
  // The colour in the middle of a tab's icon, or none.
  static QColor IconColour(TWinControl* control, int tab) {
    // The first QTabBar under the control's widget is used, so for a page control this finds the
    // bar it embeds.
    QTabBar* bar = WidgetOf(control)->findChild<QTabBar*>();
    // An invalid QColor is what tests check with isValid() for "no icon", whether the bar is
    // missing or the tab has no picture.
    if (!bar || bar->tabIcon(tab).isNull()) return QColor();
    // Pixel (8, 8) is the centre of the 16 x 16 pixmap, so the solid fill colour comes back.
    return bar->tabIcon(tab).pixmap(16, 16).toImage().pixelColor(8, 8);
  }
  TShownForm Shown{320, 240};
  TImageList* Images;
};

TEST_F(TabImagesTest, APageControlsTabsShowTheirPagesImageIndex) {
  auto* pages = new TPageControl(Shown.Form);
  pages->SetName("Pages");
  pages->SetParent(Shown.Form);
  // Sheet 0 gets image 2 (blue), sheet 1 image 0 (red), and sheet 2 gets -1, which means no image.
  for (int32_t image : {2, 0, -1}) {
    auto* page = new TTabSheet(Shown.Form);
    page->SetCaption("Page");
    page->SetImageIndex(image);
    page->SetPageControl(pages);
  }
  // Lets the Qt widgets be created and laid out before their tab bar is inspected.
  QApplication::processEvents();
  EXPECT_FALSE(IconColour(pages, 0).isValid()) << "no Images, no pictures";
  pages->SetImages(Images);
  EXPECT_EQ(IconColour(pages, 0), QColor(Qt::blue));
  EXPECT_EQ(IconColour(pages, 1), QColor(Qt::red));
  EXPECT_FALSE(IconColour(pages, 2).isValid());
  pages->Pages(2)->SetImageIndex(1);
  EXPECT_EQ(IconColour(pages, 2), QColor(Qt::green));
  // The images as they change; none once the list is gone.
  Images->Delete(0);
  // After Delete(0) the list is green, blue, so sheet 1's index 0 now gives green and sheet 0's
  // index 2 points past the end.
  EXPECT_EQ(IconColour(pages, 1), QColor(Qt::green));
  std::string text = ComponentToText(Shown.Form);
  EXPECT_NE(text.find("    Images = ImageList1\n"), std::string::npos) << text;
  // Freeing the list must clear the page control's reference to it; the control's Images()
  // becoming null shows it was notified.
  Images->Free();
  EXPECT_EQ(pages->Images(), nullptr);
  EXPECT_FALSE(IconColour(pages, 1).isValid());
}

TEST_F(TabImagesTest, ATabControlsTabsShowTheImagesInTurn) {
  auto* tabs = new TTabControl(Shown.Form);
  tabs->SetParent(Shown.Form);
  // Four tabs against three images, so tabs 0 to 2 are red, green and blue and tab 3 has none.
  tabs->Tabs()->SetText("One\nTwo\nThree\nFour\n");
  tabs->SetImages(Images);
  QApplication::processEvents();
  EXPECT_EQ(IconColour(tabs, 0), QColor(Qt::red));
  EXPECT_EQ(IconColour(tabs, 2), QColor(Qt::blue));
  EXPECT_FALSE(IconColour(tabs, 3).isValid()) << "past the last image";
}

}  // namespace
