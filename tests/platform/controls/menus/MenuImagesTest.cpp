/*
 * Checks that menu items show the image at their ImageIndex from the menu's image list, and that
 * they follow changes to that list. A form with a main menu and an empty image list is loaded from
 * text. Images added afterwards, an index changed at run time and the freeing of the list must
 * each show up in the icons of the Qt actions that stand for the items.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/imglist/ImageList.h"
#include "platform/controls/imglist/ImgListUnit.h"
#include "platform/controls/menus/Menus.h"
#include "platform/controls/menus/MenusUnit.h"
#include "platform/graphics/Bitmap.h"

namespace {

// The menu names ImageList1 before the list object is declared further down in the text.
const char* const ImagesFormText = R"(object ImagesForm: TForm
  Width = 300
  Height = 200
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    Images = ImageList1
    object mFile: TMenuItem
      Caption = '&File'
      object mOpen: TMenuItem
        Caption = '&Open'
        ImageIndex = 1
      end
      object mClose: TMenuItem
        Caption = '&Close'
      end
    end
  end
  object ImageList1: TImageList
  end
end
)";

// The colour in the middle of a menu entry's icon, or none.
QColor IconColour(QAction* action) {
  if (action->icon().isNull()) return QColor();
  // Samples the middle pixel of the icon drawn at 16 by 16.
  return action->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
}

TEST(MenuImages, ItemsShowTheirImageOfTheMenusImagesAsTheListChanges) {
  InitializeMenus();
  InitializeImgList();
  TShownForm shown;
  TextToComponent(ImagesFormText, shown.Form);
  QApplication::processEvents();
  auto* menu = ObjectAs<TMainMenu>(shown.Form->FindComponent("MainMenu1"));
  auto* images = ObjectAs<TImageList>(shown.Form->FindComponent("ImageList1"));
  auto fileMenu = [&] { return menu->MenuBar()->actions()[0]->menu(); };
  ASSERT_TRUE(fileMenu());
  EXPECT_TRUE(fileMenu()->actions()[0]->icon().isNull()) << "no image 1 yet";

  // Images added later reach the menu.
  for (QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
    QImage one(16, 16, QImage::Format_RGB32);
    one.fill(colour);
    TBitmap bitmap;
    bitmap.SetImage(one);
    images->Add(&bitmap, nullptr);
  }
  // Red is added at index 0 and blue at index 1, so mOpen, with ImageIndex 1, shows blue.
  EXPECT_EQ(IconColour(fileMenu()->actions()[0]), QColor(Qt::blue));
  EXPECT_TRUE(fileMenu()->actions()[1]->icon().isNull()) << "ImageIndex -1 shows none";

  ObjectAs<TMenuItem>(shown.Form->FindComponent("mClose"))->SetImageIndex(0);
  EXPECT_EQ(IconColour(fileMenu()->actions()[1]), QColor(Qt::red));
  // Without its image list the menu shows no images, and does not keep the list.
  images->Free();
  EXPECT_EQ(menu->Images(), nullptr);
  EXPECT_TRUE(fileMenu()->actions()[0]->icon().isNull());
}

}  // namespace
