// TFrame: placed on a form as an inline object it holds, as their parent,
// the objects the form's file states inside it (the form's, as the user's
// program declares them) and writes them back inside itself; as the root of
// its own file it streams like a form.

#include <gtest/gtest.h>

#include <QApplication>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "tests/support/FormTextReading.h"
#include "platform/controls/Frame.h"
#include "platform/core/Streams.h"

namespace {

const char* const FormWithFrame = R"(object Host: TForm
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  inline Frame1: TFrame
    Left = 10
    Top = 20
    Width = 200
    Height = 120
    Color = clYellow
    ParentColor = False
    TabOrder = 0
    object Inside: TTestPanel
      Left = 8
      Top = 8
      Width = 60
      Height = 30
      Caption = 'inside'
      TabOrder = 0
    end
  end
end
)";

TEST(Frame, AnInlineFrameHoldsTheFormsObjectsAndStreamsThemBackTextAndBinary) {
  for (bool binary : {false, true}) {
    auto* form = new TForm(nullptr);
    ReadFormText(FormWithFrame, form, binary);
    auto* frame = ObjectAs<TFrame>(form->FindComponent("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->ComponentState().Contains(csInline));
    EXPECT_EQ(frame->FindComponent("Inside"), nullptr) << "the form's, not the frame's";
    auto* inside = ObjectAs<TTestPanel>(form->FindComponent("Inside"));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->Parent(), frame);
    EXPECT_EQ(frame->Color(), clYellow);
    EXPECT_EQ(ComponentToText(form), FormWithFrame) << (binary ? "binary" : "text");
    form->Show();
    QApplication::processEvents();
    EXPECT_EQ(PixelAt(Snapshot(form), 12, 22), clYellow) << "the frame shows on the form";
    form->Free();
  }
}

TEST(Frame, AFrameIsTheRootOfItsOwnFile) {
  const char* text = R"(object Frame2: TFrame
  Left = 0
  Top = 0
  Width = 320
  Height = 240
  TabOrder = 0
  object Panel: TTestPanel
    Left = 4
    Top = 4
    Width = 100
    Height = 60
    TabOrder = 0
  end
end
)";
  auto* frame = new TFrame(nullptr);
  TextToComponent(text, frame);
  EXPECT_EQ(frame->ComponentCount(), 1);
  EXPECT_EQ(frame->ControlCount(), 1);
  EXPECT_EQ(ComponentToText(frame), text);
  frame->Free();
}

}  // namespace
