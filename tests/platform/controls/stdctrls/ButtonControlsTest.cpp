/*
 * Tests the standard button-like controls on a shown form: check boxes, radio buttons, radio
 * groups, a scroll bar and labels. The fixture's Add helper creates a control with the form as
 * owner, parents it, sets its top and records each OnClick sender in Clicks, so tests compare that
 * list with the senders they expect. Most tests drive a control by mouse or key and compare both
 * the control's own state and that of its Qt widget. The label tests also read pixels from
 * snapshots and size labels that were read from form text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>

#include "StdCtrlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"

namespace {

class ButtonControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { StartStdCtrls(); }
  template <class T>
  T* Add(TWinControl* parent, int top) {
    // The form is passed as owner, and the parent may be a different container such as a group
    // box.
    auto* control = new T(Shown.Form);
    control->SetParent(parent);
    control->SetTop(top);
    // The sender is cast to TControl, since each type passed to Add is a control.
    control->OnClick = [this](TObject* sender) { Clicks.push_back(static_cast<TControl*>(sender)); };
    return control;
  }
  TShownForm Shown{320, 240};
  std::vector<TControl*> Clicks;
};

TEST_F(ButtonControlsTest, ClicksCycleACheckBoxThroughItsStates) {
  struct TCase {
    bool AllowGrayed;
    std::vector<TCheckBoxState> Seen;
  };
  // Without AllowGrayed, a click flips between checked and unchecked. With it, clicks from
  // unchecked run grayed, checked, unchecked, grayed, so the fourth click repeats the state of the
  // first.
  const TCase cases[] = {{false, {cbChecked, cbUnchecked, cbChecked}},
                         {true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}}};
  for (const TCase& c : cases) {
    auto* box = Add<TCheckBox>(Shown.Form, 8);
    box->SetAllowGrayed(c.AllowGrayed);
    QApplication::processEvents();
    Clicks.clear();
    for (TCheckBoxState expected : c.Seen) {
      ClickAt(box, QPoint(6, 8));
      EXPECT_EQ(box->State(), expected);
      // Qt::Unchecked, Qt::PartiallyChecked and Qt::Checked have the values 0, 1 and 2. The
      // mapping therefore checks that the QCheckBox shows the same state as the control.
      EXPECT_EQ(static_cast<int>(qobject_cast<QCheckBox*>(WidgetOf(box))->checkState()),
                expected == cbChecked ? 2 : expected == cbGrayed ? 1 : 0);
    }
    EXPECT_EQ(Clicks.size(), c.Seen.size());
    // Each case frees its box, so the next case starts from a fresh box at the same place.
    box->Free();
  }
}

// Rows of the check box's picture that hold dark (text) pixels right of its box.
int InkedRows(TWinControl* control) {
  QImage image = Snapshot(control);
  int rows = 0;
  // Columns from x 24 onward skip the box itself. A row counts once, at its first pixel with a
  // grey level under 100.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 24; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100) {
        ++rows;
        break;
      }
  return rows;
}

TEST_F(ButtonControlsTest, AWordWrappedCheckBoxBreaksItsCaptionAndTakesClicksOnIt) {
  auto* box = Add<TCheckBox>(Shown.Form, 8);
  box->SetBounds(8, 8, 90, 70);
  box->SetCaption("a caption far too long for one line of this box");
  QApplication::processEvents();
  // Rows inked by the caption while it is still on one line.
  const int oneLine = InkedRows(box);
  ASSERT_GT(oneLine, 0);
  box->SetWordWrap(true);
  QApplication::processEvents();
  // With wrapping on, the caption covers at least twice as many inked rows.
  EXPECT_GE(InkedRows(box), oneLine * 2) << "the caption runs over several lines";
  // A click on the wrapped text, far from the box, checks it like one on the box.
  ClickAt(box, QPoint(80, 60));
  EXPECT_TRUE(box->Checked());
  EXPECT_NE(ComponentToText(box).find("WordWrap = True"), std::string::npos);
}

TEST_F(ButtonControlsTest, RadioButtonsUncheckTheirSiblingsOnly) {
  auto* a = Add<TRadioButton>(Shown.Form, 8);
  auto* b = Add<TRadioButton>(Shown.Form, 30);
  auto* group = new TGroupBox(Shown.Form);
  group->SetParent(Shown.Form);
  group->SetBounds(120, 8, 150, 80);
  auto* c = Add<TRadioButton>(group, 30);
  // c lies in the group box, so it has a different parent from a and b.
  c->SetChecked(true);
  a->SetChecked(true);
  QApplication::processEvents();
  // Clicking b must clear a, its sibling, both in the control and in its QRadioButton, while c
  // inside the group box stays checked.
  ClickAt(b, QPoint(6, 8));
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(c->Checked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(WidgetOf(a))->isChecked());
  // Clicking the checked one changes nothing.
  Clicks.clear();
  ClickAt(b, QPoint(6, 8));
  EXPECT_TRUE(b->Checked());
  // No OnClick fires either, so Clicks stays empty.
  EXPECT_TRUE(Clicks.empty());
}

TEST_F(ButtonControlsTest, ARadioGroupMakesOneButtonPerItemInColumns) {
  auto* group = Add<TRadioGroup>(Shown.Form, 8);
  group->SetBounds(8, 8, 200, 100);
  // The text ends with a newline yet gives three items, as ControlCount confirms below.
  group->Items()->SetText("Red\nGreen\nBlue\n");
  group->SetColumns(2);
  group->SetItemIndex(2);
  QApplication::processEvents();
  ASSERT_EQ(group->ControlCount(), 3);
  EXPECT_EQ(group->Buttons(1)->Caption(), "Green");
  EXPECT_TRUE(group->Buttons(2)->Checked());
  // With three items in two columns, index 2 starts the second column at the same height as index
  // 0.
  EXPECT_GT(group->Buttons(2)->Left(), group->Buttons(0)->Left());  // second column
  EXPECT_EQ(group->Buttons(2)->Top(), group->Buttons(0)->Top());
  ClickAt(group->Buttons(1), QPoint(6, 8));
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_FALSE(group->Buttons(2)->Checked());
  // The group reports the click once, as the sender. The button clicked is not in Clicks, because
  // Add did not make it.
  EXPECT_EQ(Clicks, std::vector<TControl*>{group});
  group->Items()->Delete(2);
  // Deleting an item removes its button as well.
  EXPECT_EQ(group->ControlCount(), 2);
  // The buttons are the group's own: they are not written.
  std::string text = ComponentToText(Shown.Form);
  EXPECT_EQ(text.find("TRadioButton"), std::string::npos);
  // Item 1 survived the deletion, so ItemIndex 1 is still written.
  EXPECT_NE(text.find("ItemIndex = 1"), std::string::npos);
}

TEST_F(ButtonControlsTest, ScrollKeysGoThroughOnScrollToOnChange) {
  auto* bar = new TScrollBar(Shown.Form);
  bar->SetParent(Shown.Form);
  bar->SetLargeChange(10);
  bar->SetSmallChange(2);
  std::vector<std::pair<TScrollCode, int32_t>> scrolls;
  int changes = 0;
  bar->OnScroll = [&](TObject*, TScrollCode code, int32_t& pos) {
    scrolls.emplace_back(code, pos);
    if (pos > 25) pos = 25;  // a handler may hold the position back
  };
  bar->OnChange = [&](TObject*) { ++changes; };
  QApplication::processEvents();
  WidgetOf(bar)->setFocus();
  // Three page-downs with LargeChange 10 ask for 10, 20 and 30, and the handler holds the third at
  // 25. The Up key then asks for 25 - 2 = 23, which the handler lets through.
  for (int i = 0; i < 3; ++i) PressKey(bar, Qt::Key_PageDown);
  PressKey(bar, Qt::Key_Up);
  EXPECT_EQ(bar->Position(), 23);
  ASSERT_GE(scrolls.size(), 4u);
  EXPECT_EQ(scrolls[0], std::make_pair(scPageDown, 10));
  // The handler sees the requested position, 30, before it lowers it.
  EXPECT_EQ(scrolls[2], std::make_pair(scPageDown, 30));
  EXPECT_EQ(qobject_cast<QScrollBar*>(WidgetOf(bar))->value(), 23);
  // Each of the four keys moved the position, so OnChange fired four times.
  EXPECT_EQ(changes, 4);
  // These parameters are refused with EInvalidOperation, and Max keeps its earlier value of 100.
  EXPECT_THROW(bar->SetParams(0, 10, 5), EInvalidOperation);
  EXPECT_EQ(bar->Max(), 100);
}

TEST_F(ButtonControlsTest, ALabelFitsItsTextAndIsPaintedByItsParent) {
  auto* label = new TLabel(Shown.Form);
  label->SetParent(Shown.Form);
  // Bounds of 5 by 5 are smaller than any caption, so the checks below show AutoSize enlarging
  // them.
  label->SetBounds(10, 10, 5, 5);
  label->SetCaption("&Short");
  int32_t shortWidth = label->Width();
  label->SetCaption("&A much longer caption");
  EXPECT_GT(label->Width(), shortWidth);
  EXPECT_GT(label->Height(), 5);
  int32_t lineHeight = label->Height();
  // AutoSize is off while WordWrap and the width change, then on again, so the label fits its
  // wrapped lines within 60 pixels.
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetWidth(60);
  label->SetAutoSize(true);
  EXPECT_LE(label->Width(), 60);
  EXPECT_GE(label->Height(), 3 * lineHeight);  // wrapped onto more lines
  label->SetColor(clYellow);
  Shown.Form->Repaint();
  QApplication::processEvents();
  QImage image = Snapshot(Shown.Form);
  // A pixel just inside the label's bottom-left corner shows the label's yellow background,
  // painted into the form.
  EXPECT_EQ(PixelAt(image, label->Left() + 1, label->Top() + label->Height() - 1), clYellow);
  int dark = 0;
  for (int x = label->Left(); x < label->Left() + label->Width(); ++x)
    for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
      if (qGray(image.pixel(x, y)) < 100) ++dark;
  // More than 20 dark pixels within the label's bounds show that the caption's text was painted
  // too.
  EXPECT_GT(dark, 20);
  label->SetTransparent(true);
  Shown.Form->Repaint();
  QApplication::processEvents();
  // Once the label is transparent, the same pixel is no longer yellow.
  EXPECT_NE(PixelAt(Snapshot(Shown.Form), label->Left() + 1, label->Top() + label->Height() - 1), clYellow);
}

TEST_F(ButtonControlsTest, ALabelReadFromAFormFileSizesItselfWithoutItsParentsWindow) {
  // The same captions sized on a shown form, by setting them.
  auto* measured = new TLabel(Shown.Form);
  measured->SetParent(Shown.Form);
  TForm form(nullptr);
  // The form is read from text and never shown, so the labels must size themselves from their
  // captions while loading.
  TextToComponent("object Loaded: TForm\n"
                  "  object Box: TGroupBox\n    Width = 200\n    Height = 100\n"
                  "    object Plain: TLabel\n      Left = 4\n      Caption = '&Plain caption'\n    end\n"
                  "    object Wrapped: TLabel\n      Width = 50\n      AutoSize = True\n      WordWrap = True\n"
                  "      Caption = 'Wrapped onto several short lines'\n    end\n"
                  "  end\nend\n",
                  &form);
  auto* box = static_cast<TWinControl*>(form.FindComponent("Box"));
  auto* plain = static_cast<TLabel*>(form.FindComponent("Plain"));
  auto* wrapped = static_cast<TLabel*>(form.FindComponent("Wrapped"));
  ASSERT_TRUE(box && plain && wrapped);
  // Measuring took no window of the panel or the form.
  EXPECT_FALSE(box->HandleAllocated());
  EXPECT_FALSE(form.HandleAllocated());
  measured->SetCaption("&Plain caption");
  // Plain has no AutoSize line and is sized as the same caption is on the shown label, so AutoSize
  // is on by default here.
  EXPECT_EQ(plain->Width(), measured->Width());
  EXPECT_EQ(plain->Height(), measured->Height());
  EXPECT_EQ(plain->Left(), 4);
  // The measuring label takes the same steps as Wrapped's properties: AutoSize off, WordWrap on,
  // width 50, AutoSize on again, then the caption.
  measured->SetAutoSize(false);
  measured->SetWordWrap(true);
  measured->SetWidth(50);
  measured->SetAutoSize(true);
  measured->SetCaption("Wrapped onto several short lines");
  EXPECT_EQ(wrapped->Width(), measured->Width());
  EXPECT_EQ(wrapped->Height(), measured->Height());
  EXPECT_GE(wrapped->Height(), 3 * plain->Height());
}

TEST_F(ButtonControlsTest, ALabelsAcceleratorFocusesItsControl) {
  auto* edit = new TEdit(Shown.Form);
  edit->SetParent(Shown.Form);
  edit->SetTop(100);
  auto* label = new TLabel(Shown.Form);
  label->SetParent(Shown.Form);
  label->SetCaption("&Name");
  label->SetFocusControl(edit);
  QApplication::processEvents();
  // CM_DIALOGCHAR answers 0 for a character that is not the caption's accelerator. It answers 1
  // for "n", which matches the "&N" of the caption in lower case.
  EXPECT_EQ(label->Perform(CM_DIALOGCHAR, 'x', 0), 0);
  EXPECT_EQ(label->Perform(CM_DIALOGCHAR, 'n', 0), 1);
  EXPECT_TRUE(edit->Focused());
  edit->Free();
  // Freeing the edit clears the label's reference to it.
  EXPECT_EQ(label->FocusControl(), nullptr);
}

}  // namespace
