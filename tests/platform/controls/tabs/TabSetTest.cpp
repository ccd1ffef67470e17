/*
 * Drives a tab set through real mouse clicks and through code, and checks that its change and
 * click events fire in order. OnChange logs the tab being left and the tab asked for, then allows
 * or vetoes the move by copying the fixture's Allow flag. OnClick logs the index after a move goes
 * through. Every test starts on tab 0 of the three tabs Summary, Details and Notes. The Qt tab bar
 * must stay in step with TabIndex, even when a move is refused.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <vector>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/tabs/TabSet.h"
#include "platform/controls/tabs/TabsUnit.h"

namespace {

class TabSetTest : public ::testing::Test {
 protected:
  TabSetTest() {
    InitializeTabs();
    Tabs = new TTabSet(Shown.Form);
    Tabs->SetName("TabSet1");
    Tabs->SetParent(Shown.Form);
    // The strip is given a real size so ItemRect returns usable rectangles for the clicks.
    Tabs->SetBounds(0, 100, 300, 21);
    Tabs->Tabs()->SetText("Summary\nDetails\nNotes\n");
    // The index is set before the handlers are attached, so this first selection leaves nothing in
    // Calls.
    Tabs->SetTabIndex(0);
    Tabs->OnChange = [this](TObject*, int32_t newTab, bool& allow) {
      // TabIndex() is read inside the handler, so it still shows the old tab; the entry reads
      // "change old->new".
      Calls.push_back("change " + std::to_string(Tabs->TabIndex()) + "->" + std::to_string(newTab));
      // Leaving Allow true lets the move happen; false vetoes it, and then no click is logged.
      allow = Allow;
    };
    Tabs->OnClick = [this](TObject*) { Calls.push_back("click " + std::to_string(Tabs->TabIndex())); };
    QApplication::processEvents();
  }
  void ClickTab(int index) {
    // The centre of the tab's item rectangle is clicked, so the tab must have a non-zero width;
    // ASSERT ends the helper early when it does not.
    TRect r = Tabs->ItemRect(index);
    ASSERT_FALSE(r.Right <= r.Left) << "no tab " << index;
    ClickAt(Tabs, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }
  TShownForm Shown{320, 160};
  TTabSet* Tabs;
  std::vector<std::string> Calls;
  bool Allow = true;
};

TEST_F(TabSetTest, ClickingATabAsksOnChangeWithTheNewTabThenClicks) {
  ClickTab(2);
  EXPECT_EQ(Calls, (std::vector<std::string>{"change 0->2", "click 2"}));
  EXPECT_EQ(Tabs->TabIndex(), 2);
  Calls.clear();
  // With the veto on, the click on tab 1 is still reported to OnChange, but the index stays on 2
  // and OnClick is not fired.
  Allow = false;
  ClickTab(1);
  EXPECT_EQ(Calls, (std::vector<std::string>{"change 2->1"}));
  EXPECT_EQ(Tabs->TabIndex(), 2);
  // The Qt bar is checked too, so a refused move must not leave the widget showing the tab that
  // was clicked.
  EXPECT_EQ(qobject_cast<QTabBar*>(WidgetOf(Tabs))->currentIndex(), 2);
  // A click on the tab already selected changes nothing.
  Calls.clear();
  ClickTab(2);
  EXPECT_TRUE(Calls.empty());
}

TEST_F(TabSetTest, TabIndexFromCodeAsksTooAndRefusesAnIndexThatIsNoTab) {
  Tabs->SetTabIndex(1);
  EXPECT_EQ(Calls, (std::vector<std::string>{"change 0->1", "click 1"}));
  EXPECT_EQ(qobject_cast<QTabBar*>(WidgetOf(Tabs))->currentIndex(), 1);
  // Valid indexes are 0 to 2, so 3 raises EListError and leaves TabIndex unchanged.
  EXPECT_THROW(Tabs->SetTabIndex(3), EListError);
  EXPECT_EQ(Tabs->TabIndex(), 1);
  // Fewer tabs pull the index back onto the last one.
  Tabs->Tabs()->Delete(2);
  Tabs->Tabs()->Delete(1);
  EXPECT_EQ(Tabs->TabIndex(), 0);
}

TEST_F(TabSetTest, TabsIndexAndColoursStreamBack) {
  // The handler is removed first, so setting the index runs no logging lambda.
  Tabs->OnChange.Clear();
  Tabs->SetTabIndex(1);
  Tabs->SetSelectedColor(clYellow);
  Tabs->SetBackgroundColor(clSilver);
  std::string text = ComponentToText(Shown.Form);
  EXPECT_NE(text.find("    BackgroundColor = clSilver\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    SelectedColor = clYellow\n"), std::string::npos) << text;
  // The tab strings are written before TabIndex, so on reading, index 1 already names an existing
  // tab.
  EXPECT_NE(text.find("    Tabs.Strings = (\n      'Summary'\n      'Details'\n      'Notes')\n    TabIndex = 1\n"),
            std::string::npos)
      << text;
  TShownForm copy;
  TextToComponent(text, copy.Form);
  auto* tabs = dynamic_cast<TTabSet*>(copy.Form->FindComponent("TabSet1"));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->TabIndex(), 1);
  EXPECT_EQ(qobject_cast<QTabBar*>(WidgetOf(tabs))->count(), 3);
  // Writing the copy gives back the same text byte for byte, so nothing is lost or reordered on
  // the round trip.
  EXPECT_EQ(ComponentToText(copy.Form), text);
}

}  // namespace
