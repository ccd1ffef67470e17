#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "../clipboard/AttachedDesigner.h"
#include "platform/classes/ObjectText.h"
#include "platform/controls/extctrls/PaintBox.h"
#include "platform/windows/Painting.h"
#include "platform/windows/QtWindows.h"

// The form stops repainting while a load replaces its components, and paints
// what was loaded through the controls' own painting once it is done.

namespace {

const char* const FormText = R"(object Form1: TForm
  Left = 40
  Top = 40
  Width = 400
  Height = 300
  object Box: TPaintBox
    Left = 10
    Top = 10
    Width = 50
    Height = 40
  end
  object Panel1: TPanel
    Left = 100
    Top = 10
    Width = 120
    Height = 90
    object Inner: TPaintBox
      Left = 5
      Top = 5
      Width = 30
      Height = 30
    end
  end
end
)";

class LoadRepaint : public AttachedDesigner {
 protected:
  void Load() {
    TStringStream Source(FormText);
    TMemoryStream FormStream;
    ObjectTextToResource(Source, FormStream);
    FormStream.SetPosition(0);
    Designer->LoadFromStream(&FormStream);
  }
  // Counts the paints that reach the named paint box from now on.
  int* CountPaints(const std::string& Name) {
    auto* Box = dynamic_cast<TPaintBox*>(Form()->FindComponent(Name));
    if (!Box) return nullptr;
    Counts.push_back(std::make_unique<int>(0));
    int* Count = Counts.back().get();
    Box->OnPaint = [Count](TObject*) { ++*Count; };
    return Count;
  }
  std::vector<std::unique_ptr<int>> Counts;
};

TEST_F(LoadRepaint, TheLoadedControlsArePaintedOnceTheLoadIsDone) {
  Load();
  int* Box = CountPaints("Box");
  int* Inner = CountPaints("Inner");
  ASSERT_TRUE(Box && Inner);
  ProcessEvents();
  EXPECT_GE(*Box, 1);
  EXPECT_GE(*Inner, 1);
  QWidget* FormWidget = WindowWidget(Form()->Handle());
  EXPECT_TRUE(FormWidget->updatesEnabled());
  // And it goes on repainting what changes afterwards.
  *Box = 0;
  dynamic_cast<TControl*>(Form()->FindComponent("Box"))->Invalidate();
  ProcessEvents();
  EXPECT_GE(*Box, 1);
}

TEST_F(LoadRepaint, AWindowLockedByOthersStaysLockedAndTheFormStillPaints) {
  TDesignedForm Other(100, 80);
  ProcessEvents();
  ASSERT_TRUE(LockWindowUpdate(Other.Form->Handle()));
  Load();
  int* Box = CountPaints("Box");
  ASSERT_TRUE(Box);
  ProcessEvents();
  EXPECT_GE(*Box, 1);
  EXPECT_FALSE(WindowWidget(Other.Form->Handle())->updatesEnabled());
  LockWindowUpdate(nullptr);
  EXPECT_TRUE(WindowWidget(Other.Form->Handle())->updatesEnabled());
}

}  // namespace
