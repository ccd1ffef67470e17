// Pictures and graphics to and from the clipboard object.

#include <gtest/gtest.h>

#include <QImage>

#include "GraphicsTestSupport.h"
#include "platform/classes/Strings.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/PictureClipboard.h"
#include "platform/windows/Clipbrd.h"

namespace {

// An opaque RGB32 image of one colour, so every pixel can be compared with QColor.
QImage Filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(PictureClipboard, ABitmapGoesThereAndComesBackAsANewBitmap) {
  TBitmap bitmap;
  bitmap.SetImage(Filled(7, 5, Qt::green));
  // The bitmap is put on the clipboard and then pasted into a picture as a new object of its own.
  AssignToClipboard(Clipboard(), &bitmap);
  TPicture picture;
  AssignFromClipboard(&picture, Clipboard());
  auto* pasted = dynamic_cast<TBitmap*>(picture.Graphic());
  ASSERT_NE(pasted, nullptr);
  EXPECT_NE(pasted, &bitmap);
  EXPECT_EQ(pasted->Width(), 7);
  // The centre pixel (3, 2) of the 7 x 5 image shows the pixels came back too, not only the size.
  EXPECT_EQ(QColor(pasted->Image().pixel(3, 2)), QColor(Qt::green));
}

TEST(PictureClipboard, WhatCannotGoThereLeavesTheClipboardAlone) {
  Clipboard()->SetAsText("kept");
  TPicture empty;
  TIcon icon;
  icon.SetImage(Filled(16, 16, Qt::blue));
  TPicture iconPicture;
  iconPicture.SetGraphic(&icon);
  TStringList notAGraphic;
  // An empty picture and a picture holding an icon both raise EInvalidGraphic, while a string
  // list, which is no graphic at all, raises EConvertError.
  EXPECT_THROW(AssignToClipboard(Clipboard(), &empty), EInvalidGraphic);
  EXPECT_THROW(AssignToClipboard(Clipboard(), &iconPicture), EInvalidGraphic);
  EXPECT_THROW(AssignToClipboard(Clipboard(), &notAGraphic), EConvertError);
  // The text set first is still there, so none of the refused assignments touched the clipboard.
  EXPECT_EQ(Clipboard()->AsText(), "kept");
}

TEST(PictureClipboard, PastingFromAClipboardWithoutAPictureChangesNothing) {
  TPicture picture;
  picture.Bitmap()->SetImage(Filled(3, 3, Qt::red));
  Clipboard()->SetAsText("words only");
  try {
    // Pasting must throw; reaching the next line means a picture was made from text.
    AssignFromClipboard(&picture, Clipboard());
    ADD_FAILURE() << "pasted a picture from text";
  } catch (const EConvertError& e) {
    EXPECT_NE(e.Message().find("holds no picture"), std::string::npos) << e.Message();
  }
  // The 3 x 3 bitmap set before the paste is still in place after it fails.
  EXPECT_EQ(picture.Width(), 3);
}

}  // namespace
