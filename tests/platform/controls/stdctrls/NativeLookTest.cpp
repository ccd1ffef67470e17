/*
 * Checks that the Qt widgets behind the standard controls show their control's font. A control
 * that takes its parent's font follows each change to the panel's font, while one given its own
 * height keeps it. The test runs once for each control kind in the parameter list. A second
 * fixture checks that a combo box passes its font to its drop-down list before and after Qt builds
 * that list, and builds no list while only the font changes.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <functional>
#include <ostream>

#include "StdCtrlsTestSupport.h"
#include "platform/graphics/QtGraphics.h"

// The native widgets of the standard controls show their control's font,
// and follow it when it changes, also when it comes from the parent.

namespace {

// One parameter: Name labels the test and its printed value, and Make creates a control of that
// kind owned by the given component.
struct TNativeKind {
  const char* Name;
  std::function<TWinControl*(TComponent*)> Make;
};
// Lets gtest print a parameter by its Name rather than its raw bytes.
void PrintTo(const TNativeKind& kind, std::ostream* out) { *out << kind.Name; }

class NativeLookTest : public ::testing::TestWithParam<TNativeKind> {
 protected:
  void SetUp() override {
    StartStdCtrls();
    Panel = new TTestPanel(Shown.Form);
    Panel->SetParent(Shown.Form);
    Panel->SetBounds(0, 0, 180, 140);
  }
  TShownForm Shown;
  TTestPanel* Panel = nullptr;
};

// The font size as Qt holds it; a control font height of -17 is expected to show as a pixel size
// of 17.
int PixelSizeOf(TWinControl* control) { return WidgetOf(control)->font().pixelSize(); }

// Both controls are owned by the form but parented to the panel. Setting a height on the second
// makes the font its own, so the panel's later change must not reach it.
TEST_P(NativeLookTest, AParentFontChangeReachesTheChildAndItsOwnFontStays) {
  TWinControl* following = GetParam().Make(Shown.Form);
  following->SetParent(Panel);
  TWinControl* own = GetParam().Make(Shown.Form);
  own->SetParent(Panel);
  own->SetTop(60);
  own->Font()->SetHeight(-17);
  QApplication::processEvents();
  ASSERT_TRUE(following->HandleAllocated());
  // The following control must match the panel's font as FontToQFont converts it.
  EXPECT_EQ(PixelSizeOf(following), FontToQFont(*Panel->Font()).pixelSize());
  EXPECT_EQ(PixelSizeOf(own), 17);

  Panel->Font()->SetHeight(-23);
  Panel->Font()->SetStyle(TFontStyles{fsBold});
  QApplication::processEvents();
  EXPECT_EQ(PixelSizeOf(following), 23);
  EXPECT_TRUE(WidgetOf(following)->font().bold());
  EXPECT_EQ(PixelSizeOf(own), 17);
  EXPECT_FALSE(WidgetOf(own)->font().bold());

  // A colour change applies the look again: the font stays as it was.
  following->SetColor(clYellow);
  // No events are processed here, so SetColor is expected to apply the look again at once.
  EXPECT_EQ(PixelSizeOf(following), 23);
  // Qt's own inheritance inside the widget: its parts take its font.
  for (QWidget* part : WidgetOf(following)->findChildren<QWidget*>()) {
    // Qt does not pass a widget's font on to a child that is a window of its own, so such parts
    // are left out.
    if (part->isWindow()) continue;
    EXPECT_EQ(part->font().pixelSize(), 23) << part->metaObject()->className();
  }
}

// The name generator uses Name, so each instance is reported by control kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NativeLookTest,
    ::testing::Values(TNativeKind{"Button", [](TComponent* o) -> TWinControl* { return new TButton(o); }},
                      TNativeKind{"CheckBox", [](TComponent* o) -> TWinControl* { return new TCheckBox(o); }},
                      TNativeKind{"Edit", [](TComponent* o) -> TWinControl* { return new TEdit(o); }},
                      TNativeKind{"ListBox", [](TComponent* o) -> TWinControl* { return new TListBox(o); }},
                      TNativeKind{"ComboBox", [](TComponent* o) -> TWinControl* { return new TComboBox(o); }}),
    [](const ::testing::TestParamInfo<TNativeKind>& info) { return std::string(info.param.Name); });

class ComboBoxLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartStdCtrls();
    Combo = new TComboBox(Shown.Form);
    Combo->SetParent(Shown.Form);
    Combo->Items()->SetText("one\ntwo\n");
    QApplication::processEvents();
  }
  QComboBox* Box() const { return qobject_cast<QComboBox*>(WidgetOf(Combo)); }
  // A QFrame directly under the combo box is taken as the sign that its drop-down list has been
  // built.
  bool HasList() const { return Box()->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr; }
  TShownForm Shown;
  TComboBox* Combo = nullptr;
};

TEST_F(ComboBoxLookTest, ABoxWithItsFontBuildsNoDropDownListUntilItIsNeeded) {
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->font().pixelSize(), FontToQFont(*Combo->Font()).pixelSize());
  EXPECT_FALSE(HasList());
  Combo->Font()->SetHeight(-19);
  // Changing the font alone must not build the list.
  EXPECT_FALSE(HasList());
  EXPECT_EQ(Box()->font().pixelSize(), 19);
  EXPECT_EQ(Box()->lineEdit()->font().pixelSize(), 19);
}

TEST_F(ComboBoxLookTest, TheDropDownListShowsTheBoxsFontBeforeAndAfterItIsBuilt) {
  Combo->Font()->SetHeight(-19);
  // Asking for the list builds it.
  EXPECT_EQ(Box()->view()->font().pixelSize(), 19);
  EXPECT_TRUE(HasList());
  Combo->Font()->SetHeight(-25);
  EXPECT_EQ(Box()->view()->font().pixelSize(), 25);
  // Dropping down shows the list, and it must keep the size it was given while hidden; the list is
  // closed again afterwards.
  Combo->SetDroppedDown(true);
  QApplication::processEvents();
  EXPECT_EQ(Box()->view()->font().pixelSize(), 25);
  Combo->SetDroppedDown(false);
}

}  // namespace
