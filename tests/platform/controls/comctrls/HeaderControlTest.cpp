/*
 * Puts a header control with three sections, Name, Size and Date, 100, 60 and 80 pixels wide, on a
 * shown form. It checks layout, clicks, edge drags bounded by MaxWidth, and streaming. Mouse
 * events go to the QHeaderView's viewport at half its height, and Events logs each OnSectionClick
 * and OnSectionResize in the order they fire.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/HeaderControl.h"

namespace {

class HeaderControlTest : public ::testing::Test {
 protected:
  HeaderControlTest() {
    InitializeComCtrls();
    Header = new THeaderControl(Shown.Form);
    Header->SetName("Header1");
    Header->SetParent(Shown.Form);
    for (auto [text, width] : {std::pair{"Name", 100}, {"Size", 60}, {"Date", 80}}) {
      THeaderSection* section = Header->Sections()->Add();
      section->SetText(text);
      section->SetWidth(width);
    }
    Header->OnSectionClick = [this](THeaderControl*, THeaderSection* s) { Events += "click " + s->Text() + " "; };
    Header->OnSectionResize = [this](THeaderControl*, THeaderSection* s) {
      Events += "resize " + s->Text() + " " + std::to_string(s->Width()) + " ";
    };
    QApplication::processEvents();
  }
  QHeaderView* View() const { return qobject_cast<QHeaderView*>(WidgetOf(Header)); }
  void Mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) const {
    QWidget* target = View()->viewport();
    // The vertical middle of the header, so only x picks the section.
    QPointF at(x, View()->height() / 2);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
  void Click(int x) const {
    Mouse(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
  }
  // Drags a section's right edge from x to x + by.
  void DragEdge(int x, int by) const {
    Mouse(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
    // Four moves at x plus by times step divided by 4 in integers: for 99 and 30 they land at 106,
    // 114, 121 and 129.
    for (int step = 1; step <= 4; ++step) Mouse(QEvent::MouseMove, x + by * step / 4, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, x + by, Qt::LeftButton, Qt::NoButton);
  }
  TShownForm Shown{320, 160};
  THeaderControl* Header;
  std::string Events;
};

TEST_F(HeaderControlTest, ItSitsAtTheTopAndShowsItsSections) {
  EXPECT_EQ(Header->Align(), alTop);
  EXPECT_EQ(Header->Top(), 0);
  EXPECT_EQ(Header->Width(), Shown.Form->ClientWidth());
  ASSERT_EQ(View()->count(), 3);
  EXPECT_EQ(View()->model()->headerData(1, Qt::Horizontal).toString(), "Size");
  EXPECT_EQ(View()->sectionSize(2), 80);
  // Left is the sum of the widths before it: 100 plus 60.
  EXPECT_EQ(Header->Sections()->Items(2)->Left(), 160);
}

TEST_F(HeaderControlTest, ClicksOnASectionThatAllowsThemFireOnSectionClick) {
  // x 130 falls in Size (100 to 160), 50 in Name, which no longer allows clicks, and 200 in Date
  // (160 to 240).
  Click(130);
  Header->Sections()->Items(0)->SetAllowClick(false);
  Click(50);
  Click(200);
  EXPECT_EQ(Events, "click Size click Date ");
}

TEST_F(HeaderControlTest, DraggingAnEdgeResizesTheSectionWithinItsBounds) {
  // Name's right edge is near x 100. Dragging it 30 right makes Name 130 wide, and no click is
  // reported.
  DragEdge(99, 30);
  EXPECT_EQ(Header->Sections()->Items(0)->Width(), 130);
  EXPECT_NE(Events.find("resize Name 130 "), std::string::npos) << Events;
  EXPECT_EQ(Events.find("click"), std::string::npos) << Events;
  Header->Sections()->Items(1)->SetMaxWidth(70);
  // Size now spans 130 to 190. A 40 pixel drag would make it 100 wide, but MaxWidth holds it at 70
  // in both the section and the view.
  DragEdge(189, 40);
  EXPECT_EQ(Header->Sections()->Items(1)->Width(), 70);
  EXPECT_EQ(View()->sectionSize(1), 70);
}

TEST_F(HeaderControlTest, SectionsStreamBack) {
  Header->Sections()->Items(1)->SetAlignment(taRightJustify);
  Header->Sections()->Items(2)->SetAllowClick(false);
  std::string text = ComponentToText(Shown.Form);
  const char* expected =
      "    Sections = <\n"
      "      item\n"
      "        ImageIndex = -1\n"
      "        Text = 'Name'\n"
      "        Width = 100\n"
      "      end\n"
      "      item\n"
      "        Alignment = taRightJustify\n"
      "        ImageIndex = -1\n"
      "        Text = 'Size'\n"
      "        Width = 60\n"
      "      end\n"
      "      item\n"
      "        AllowClick = False\n"
      "        ImageIndex = -1\n"
      "        Text = 'Date'\n"
      "        Width = 80\n"
      "      end>\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  // The search text cannot match an Alignment line. The header's Align is not written.
  EXPECT_EQ(text.find("Align ="), std::string::npos) << text;
  TShownForm copy;
  TextToComponent(text, copy.Form);
  auto* header = dynamic_cast<THeaderControl*>(copy.Form->FindComponent("Header1"));
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(header->Sections()->Count(), 3);
  EXPECT_EQ(header->Sections()->Items(1)->Alignment(), taRightJustify);
  EXPECT_EQ(qobject_cast<QHeaderView*>(WidgetOf(header))->sectionSize(0), 100);
  EXPECT_EQ(ComponentToText(copy.Form), text);
}

}  // namespace
