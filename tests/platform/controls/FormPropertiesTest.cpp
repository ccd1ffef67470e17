// What real form files set on the form itself: the active control resolved
// after reading and focused when the form shows, the icon kept byte for byte
// and shown by the window, the window's opacity, and constraints that the
// window keeps when resized like a user resizes it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/SizeConstraints.h"
#include "platform/graphics/Icon.h"
#include "platform/windows/QtWindows.h"

namespace {

// Reads text into a new form; the caller frees it.
TForm* FormFromText(const std::string& text) {
  auto* form = new TForm(nullptr);
  try {
    TextToComponent(text, form);
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

std::vector<uint8_t> IconBytes(TIcon* icon) {
  TMemoryStream stream;
  icon->SaveToStream(stream);
  auto* data = static_cast<const uint8_t*>(stream.Memory());
  return {data, data + stream.Size()};
}

TEST(FormProperties, ActiveControlIsResolvedAfterReadingAndHasTheFocusWhenTheFormShows) {
  // The reference comes before the control it names: the reader resolves
  // it once the whole form is read.
  TForm* form = FormFromText(R"(object Form1: TForm
  Left = 10
  Top = 10
  Width = 200
  Height = 150
  ActiveControl = Second
  object First: TTestPanel
    Left = 0
    Top = 0
    Width = 50
    Height = 30
    TabOrder = 0
  end
  object Second: TTestPanel
    Left = 0
    Top = 40
    Width = 50
    Height = 30
    TabOrder = 1
  end
end
)");
  auto* second = ObjectAs<TWinControl>(form->FindComponent("Second"));
  ASSERT_TRUE(second);
  EXPECT_EQ(form->ActiveControl(), second);
  form->Show();
  QApplication::processEvents();
  EXPECT_TRUE(second->Focused());
  EXPECT_NE(ComponentToText(form).find("  ActiveControl = Second\n"), std::string::npos);
  form->Free();
}

TEST(FormProperties, TheIconStreamsByteForByteAndTheWindowShowsIt) {
  TShownForm shown;
  EXPECT_EQ(ComponentToText(shown.Form).find("Icon"), std::string::npos);  // none: not written
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::red);
  TIcon icon;
  icon.SetImage(image);
  shown.Form->SetIcon(&icon);
  EXPECT_FALSE(WindowWidget(shown.Form->Handle())->windowIcon().isNull());

  std::string text = ComponentToText(shown.Form);
  EXPECT_NE(text.find("  Icon.Data = {"), std::string::npos);
  TForm* copy = FormFromText(text);
  EXPECT_EQ(IconBytes(copy->Icon()), IconBytes(&icon));
  EXPECT_EQ(ComponentToText(copy), text);
  copy->Free();
}

TEST(FormProperties, AlphaBlendMakesTheWindowTranslucent) {
  TShownForm shown;
  QWidget* window = WindowWidget(shown.Form->Handle());
  shown.Form->SetAlphaBlendValue(128);
  EXPECT_DOUBLE_EQ(window->windowOpacity(), 1.0);  // not blended yet
  shown.Form->SetAlphaBlend(true);
  EXPECT_NEAR(window->windowOpacity(), 128 / 255.0, 0.01);
  shown.Form->SetAlphaBlend(false);
  EXPECT_DOUBLE_EQ(window->windowOpacity(), 1.0);
}

TEST(FormProperties, TheWindowKeepsTheFormsConstraintsWhenResized) {
  TShownForm shown(300, 200);
  shown.Form->Constraints()->SetMinWidth(250);
  shown.Form->Constraints()->SetMaxHeight(220);
  QWidget* window = WindowWidget(shown.Form->Handle());
  window->resize(100, 400);
  QApplication::processEvents();
  EXPECT_EQ(shown.Form->Width(), 250);
  EXPECT_EQ(shown.Form->Height(), 220);
}

TEST(FormProperties, TheFormsNewPropertiesStreamOnlyWhenTheyDiffer) {
  const char* text = R"(object Form1: TForm
  Left = 0
  Top = 0
  Width = 150
  Height = 100
  HelpContext = 12
  AlphaBlend = True
  AlphaBlendValue = 200
  BiDiMode = bdRightToLeft
  Caption = 'Form1'
  Constraints.MinHeight = 50
  Constraints.MinWidth = 80
  DoubleBuffered = True
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Padding.Left = 4
  ParentBiDiMode = False
  ScreenSnap = True
  SnapBuffer = 6
  PixelsPerInch = 96
  TabOrder = 0
  TabStop = True
  TextHeight = 13
end
)";
  TForm* form = FormFromText(text);
  EXPECT_EQ(form->HelpContext(), 12);
  EXPECT_TRUE(form->AlphaBlend());
  EXPECT_EQ(form->AlphaBlendValue(), 200);
  EXPECT_EQ(form->BiDiMode(), bdRightToLeft);
  EXPECT_EQ(form->Constraints()->MinWidth(), 80);
  EXPECT_TRUE(form->DoubleBuffered());
  EXPECT_TRUE(form->ScreenSnap());
  EXPECT_EQ(form->SnapBuffer(), 6);
  EXPECT_EQ(form->FormTabOrder(), 0);  // kept without a parent, as a frame's root has none
  EXPECT_TRUE(form->TabStop());
  EXPECT_EQ(ComponentToText(form), text);
  TMemoryStream stream;
  WriteComponent(stream, form);
  stream.SetPosition(0);
  auto* copy = new TForm(nullptr);
  ReadComponent(stream, copy);
  EXPECT_EQ(ComponentToText(copy), text);
  copy->Free();
  form->Free();
}

}  // namespace
