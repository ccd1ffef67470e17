#pragma once
// The object inspector's bitmaps (inspector/resources): the check buttons of
// truth values, the expand markers and the strip of cursor images.

#include <QImage>
#include <QString>
#include <vector>

struct InspectorBitmap {
  QString Name;
  QImage Image;
};

std::vector<InspectorBitmap> InspectorBitmaps();
