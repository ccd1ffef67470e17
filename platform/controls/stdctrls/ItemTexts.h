#pragma once
// The items of a list as one list of Qt strings (internal to the standard
// controls): a native list or combo box takes them in one insertion, which
// lays out its view once instead of once per item.

#include <QStringList>

#include "platform/classes/Strings.h"

inline QStringList ItemTexts(const TStrings& items) {
  QStringList texts;
  texts.reserve(items.Count());
  for (int32_t i = 0; i < items.Count(); ++i) texts.append(QString::fromStdString(items.Strings(i)));
  return texts;
}
