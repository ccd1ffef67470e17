#pragma once
// A date-time picker's Format (the common control's letters: d dd ddd dddd,
// M MM MMM MMMM, y yy yyyy, h hh H HH, m mm, s ss, t tt, 'quoted text') in
// the terms of Qt's date-time edits.

#include <QString>
#include <string>

QString PickerFormatToQt(const std::string& format);
