// A running form with AutoSize fits its client area to its children.

#include <gtest/gtest.h>

#include <QApplication>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"

namespace {

// The cases run in order, each starting from the state the earlier ones left. For example, the
// panel at (10, 20) sized 100 x 60 gives 110 x 80. Moved to (40, 30) it gives 140 x 90. Widened to
// 200 it gives 240. Right padding 5 and bottom padding 7 then give 245 x 97.
TEST(FormAutoSize, TheClientAreaFollowsTheChildren) {
  TShownForm shown{300, 200};
  TForm* form = shown.Form;
  auto* panel = new TTestPanel(form);
  panel->SetParent(form);
  panel->SetBounds(10, 20, 100, 60);
  EXPECT_EQ(form->ClientWidth(), 300) << "not before AutoSize";
  form->SetAutoSize(true);
  struct TCase {
    const char* Name;
    std::function<void()> Change;
    int32_t Width, Height;
  };
  // Created before the cases but parented only in the last one, so it does not count toward the
  // size until then.
  auto* top = new TTestPanel(form);
  const TCase cases[] = {
      {"switched on", [] {}, 110, 80},
      {"the child moves", [&] { panel->SetBounds(40, 30, 100, 60); }, 140, 90},
      {"the child grows", [&] { panel->SetWidth(200); }, 240, 90},
      {"padding on the far sides", [&] { form->Padding()->SetRight(5); form->Padding()->SetBottom(7); }, 245, 97},
      {"with no child shown the size stays", [&] { panel->SetVisible(false); }, 245, 97},
      {"a panel aligned on top stacks above", [&] {
         // The 127 height is the 120-high top panel plus the bottom padding of 7.
         panel->SetVisible(true);
         top->SetHeight(120);
         top->SetParent(form);
         top->SetAlign(alTop);
       }, 245, 127},
  };
  for (const TCase& c : cases) {
    c.Change();
    QApplication::processEvents();
    EXPECT_EQ(form->ClientWidth(), c.Width) << c.Name;
    EXPECT_EQ(form->ClientHeight(), c.Height) << c.Name;
  }
}

// The client size read as 400 x 300 shrinks to the child's right and bottom edges: 8 + 50 = 58 and
// 8 + 40 = 48.
TEST(FormAutoSize, StreamsAndFitsAFormReadFromText) {
  auto* form = new TForm(nullptr);
  const char* text = R"(object Sized: TForm
  Left = 0
  Top = 0
  AutoSize = True
  ClientHeight = 300
  ClientWidth = 400
  object Inner: TTestPanel
    Left = 8
    Top = 8
    Width = 50
    Height = 40
  end
end
)";
  TextToComponent(text, form);
  EXPECT_TRUE(form->AutoSize());
  form->Show();
  QApplication::processEvents();
  EXPECT_EQ(form->ClientWidth(), 58);
  EXPECT_EQ(form->ClientHeight(), 48);
  EXPECT_NE(ComponentToText(form).find("  AutoSize = True\n"), std::string::npos);
  form->Free();
}

}  // namespace
