/*
 * Provides the shared controls tests with two small test controls, a form shown offscreen, and
 * helpers that read pixels and send mouse input. A gtest global environment starts the controls
 * layer and registers both test classes, and finalizes the layer at the end. Each helper finds a
 * control's QWidget through its window handle, then either grabs its image or sends Qt mouse
 * events straight to that widget.
 */
#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/classes/ClassRegistry.h"
#include "platform/controls/DragDrop.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/windows/QtWindows.h"
#include "tests/support/QtTestEnvironment.h"

namespace {

// Registered during static initialization so gtest runs it; gtest owns the environment object. The
// first lambda starts the controls layer and registers the test classes, and the second finalizes
// the layer.
[[maybe_unused]] ::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(
    new TQtTestEnvironment(
        "test_platform_controls",
        [] {
          InitializeControls();
          RegisterClasses({TTestShape::StaticClass(), TTestPanel::StaticClass()});
        },
        [] { FinalizeControls(); }));

}  // namespace

void TTestShape::Publish(TPublisher<TTestShape>& p) {
  PublishAlign(p);
  PublishColor(p);
  PublishParentColor(p);
  PublishVisible(p);
  PublishOnClick(p);
  PublishOnMouseDown(p);
}

// Fills the whole control with its own colour, so a test can check any pixel inside its bounds.
void TTestShape::Paint() {
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(Rect(0, 0, Width(), Height()));
}

TTestPanel::TTestPanel(TComponent* owner) : TCustomControl(owner) {
  // csAcceptsControls lets tests place child controls on the panel; the default size is 100 by 60.
  FControlStyle.Include(csAcceptsControls);
  SetBounds(0, 0, 100, 60);
}

void TTestPanel::Publish(TPublisher<TTestPanel>& p) {
  PublishAlign(p);
  PublishCaption(p);
  PublishColor(p);
  PublishFont(p);
  PublishParentColor(p);
  PublishParentFont(p);
  PublishTabOrder(p);
  PublishVisible(p);
  PublishOnClick(p);
}

void TTestPanel::Paint() {
  Canvas()->Brush()->SetColor(clBlack);
  Canvas()->FrameRect(ClientRect());
}

TShownForm::TShownForm(int width, int height) : Form(new TForm(nullptr)) {
  // The tests lay controls out in the client area: that is the size given.
  Form->SetBounds(10, 10, width, height);
  // The bounds set the outer size, which includes the frame; setting the client size after them
  // makes the client area exactly width by height.
  Form->SetClientWidth(width);
  Form->SetClientHeight(height);
  Form->Show();
  // Lets Qt handle the show before a test takes snapshots or sends input.
  QApplication::processEvents();
}

TShownForm::~TShownForm() { Form->Free(); }

QWidget* WidgetOf(TWinControl* control) { return WindowWidget(control->Handle()); }

QImage Snapshot(TWinControl* control) {
  // Converts to RGB32 so that pixel reads always see one fixed format.
  return WidgetOf(control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TColor PixelAt(const QImage& image, int x, int y) { return QColorToColor(image.pixelColor(x, y)); }

void SendMouse(TWinControl* control, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QWidget* widget = WidgetOf(control);
  // The local point is mapped to a global one, since Qt events carry both.
  QMouseEvent event(type, QPointF(local), widget->mapToGlobal(QPointF(local)), button, buttons,
                    Qt::NoModifier);
  // sendEvent delivers the event at once, so its effects are visible when this returns.
  QApplication::sendEvent(widget, &event);
}

void ClickAt(TWinControl* control, QPoint local) {
  SendMouse(control, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
  // After the release no button is held, hence NoButton in the buttons argument.
  SendMouse(control, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

void DragAndDrop(TWinControl* source, TControl* target, TPoint at) {
  BeginDrag(source, true);
  // The point is taken into source's client coordinates because every event goes to source's
  // widget, which holds the mouse during the drag.
  TPoint p = source->ScreenToClient(target->ClientToScreen(at));
  // A first move 4 pixels up and to the left, then a move onto the point itself, so the drag sees
  // motion that ends there before the release.
  SendMouse(source, QEvent::MouseMove, QPoint(p.X - 4, p.Y - 4), Qt::NoButton, Qt::LeftButton);
  SendMouse(source, QEvent::MouseMove, QPoint(p.X, p.Y), Qt::NoButton, Qt::LeftButton);
  SendMouse(source, QEvent::MouseButtonRelease, QPoint(p.X, p.Y), Qt::LeftButton, Qt::NoButton);
}
