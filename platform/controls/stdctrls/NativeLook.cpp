#include "platform/controls/stdctrls/NativeLook.h"

#include <QPalette>
#include <QWidget>

#include "platform/controls/Control.h"
#include "platform/graphics/QtGraphics.h"

void ApplyNativeLook(QWidget* widget, const TControl* control, TNativeColorRole role) {
  if (!widget) return;
  // Set only when it differs from what the widget was given before: a
  // colour change leaves the font alone, and a font the widget never had set
  // is always set, so that it stays its own and does not follow Qt's
  // inheritance from the parent window.
  const QFont font = FontToQFont(*control->Font());
  if (!widget->testAttribute(Qt::WA_SetFont) || widget->font() != font) widget->setFont(font);
  QPalette palette = widget->palette();
  QColor text = ColorToQColor(control->Font()->Color());
  if (text.isValid()) {
    // A disabled control keeps the style's greyed text, so that it looks
    // disabled whatever its font's colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      for (QPalette::ColorRole textRole : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(group, textRole, text);
  }
  QColor back = ColorToQColor(control->Color());
  if (back.isValid()) {
    QPalette::ColorRole qtRole = role == ncrBase ? QPalette::Base : role == ncrButton ? QPalette::Button
                                                                                      : QPalette::Window;
    palette.setColor(qtRole, back);
  }
  if (!widget->testAttribute(Qt::WA_SetPalette) || widget->palette() != palette) widget->setPalette(palette);
}
