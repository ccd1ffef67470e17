// Menu items with OnDrawItem are drawn by the program, at the size
// OnMeasureItem gives, and are chosen like any other entry.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidgetAction>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/menus/Menus.h"
#include "platform/controls/menus/MenusUnit.h"
#include "platform/graphics/Canvas.h"

namespace {

// The event always names the left button as the one that changed. buttons gives the buttons held
// afterwards: LeftButton for a press, NoButton for a release or a move.
void MouseOnMenu(QMenu* menu, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), menu->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(menu, &event);
}

TEST(OwnerDrawnMenu, TheProgramSizesAndPaintsTheItemWhichIsChosenLikeAnyOther) {
  InitializeMenus();
  TShownForm shown(300, 200);
  auto* menu = new TMainMenu(shown.Form);
  auto* file = new TMenuItem(shown.Form);
  file->SetCaption("&File");
  auto* plain = new TMenuItem(shown.Form);
  plain->SetCaption("&Plain");
  auto* drawn = new TMenuItem(shown.Form);
  drawn->SetCaption("&Red");
  std::vector<bool> selections;
  int clicks = 0;
  // The entry is given a size of 140 by 30 pixels.
  drawn->OnMeasureItem = [](TObject*, TCanvas*, int32_t& width, int32_t& height) {
    width = 140;
    height = 30;
  };
  drawn->OnDrawItem = [&](TObject* sender, TCanvas* canvas, TRect rect, bool selected) {
    EXPECT_EQ(sender, drawn);
    // Records the selected flag of each paint, so that the checks can see whether the item was
    // last drawn as selected.
    selections.push_back(selected);
    canvas->Brush()->SetColor(selected ? clBlue : clRed);
    canvas->FillRect(rect);
  };
  drawn->OnClick = [&](TObject*) { ++clicks; };
  file->Add(plain);
  file->Add(drawn);
  menu->Items()->Add(file);
  shown.Form->SetMenu(menu);
  QApplication::processEvents();

  QMenu* fileMenu = menu->MenuBar()->actions()[0]->menu();
  ASSERT_TRUE(fileMenu);
  ASSERT_EQ(fileMenu->actions().size(), 2);
  // The owner-drawn item becomes a widget action, while the plain item stays an ordinary action.
  EXPECT_EQ(qobject_cast<QWidgetAction*>(fileMenu->actions()[0]), nullptr) << "a plain item stays plain";
  auto* entry = qobject_cast<QWidgetAction*>(fileMenu->actions()[1]);
  ASSERT_NE(entry, nullptr);
  // Opened from the bar, as a person does.
  QMenuBar* bar = menu->MenuBar();
  QPoint title = bar->actionGeometry(bar->actions()[0]).center();
  // The press and the release are sent at the centre of the first bar entry, in bar coordinates.
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(title), bar->mapToGlobal(QPointF(title)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
  }
  QApplication::processEvents();
  ASSERT_TRUE(fileMenu->isVisible());
  QRect area = fileMenu->actionGeometry(entry);
  // The height is exactly what OnMeasureItem gave; the width may be larger, since the menu can be
  // wider than the item asks.
  EXPECT_EQ(area.height(), 30);
  EXPECT_GE(area.width(), 140);
  QPoint middle = area.center();
  EXPECT_EQ(fileMenu->grab().toImage().pixelColor(middle), QColor(Qt::red));
  ASSERT_FALSE(selections.empty());
  // Before any hover, the last paint was unselected, which is why the pixel is red.
  EXPECT_FALSE(selections.back());

  // Hovering selects it (the program paints it so); a click chooses it.
  MouseOnMenu(fileMenu, QEvent::MouseMove, middle, Qt::NoButton);
  QApplication::processEvents();
  EXPECT_EQ(fileMenu->activeAction(), entry);
  // The hovered item is painted again as selected, now in blue.
  EXPECT_EQ(fileMenu->grab().toImage().pixelColor(middle), QColor(Qt::blue));
  MouseOnMenu(fileMenu, QEvent::MouseButtonPress, middle, Qt::LeftButton);
  MouseOnMenu(fileMenu, QEvent::MouseButtonRelease, middle, Qt::NoButton);
  QApplication::processEvents();
  EXPECT_EQ(clicks, 1);
  // Choosing the item raises OnClick once and closes the menu.
  EXPECT_FALSE(fileMenu->isVisible());
}

}  // namespace
