#include "platform/controls/comctrls/PickerFormat.h"

QString PickerFormatToQt(const std::string& format) {
  QString qt;
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    if (c == '\'') {
      // Quoted text stays quoted; '' inside is a quote.
      size_t end = format.find('\'', i + 1);
      if (end == std::string::npos) end = format.size();
      qt += QString::fromStdString(format.substr(i, end + 1 - i));
      i = end + 1;
      continue;
    }
    switch (c) {
      case 't': qt += run == 1 ? "A" : "AP"; break;  // one letter or both of AM/PM
      case 'y': qt += run >= 3 ? "yyyy" : "yy"; break;
      case 'd':
      case 'M':
      case 'h':
      case 'H':
      case 'm':
      case 's': qt += QString(static_cast<int>(std::min<size_t>(run, 4)), QChar(c)); break;
      default:
        // Letters Qt would read as fields are quoted to stay text.
        if (QChar(c).isLetter())
          qt += '\'' + QString(static_cast<int>(run), QChar(c)) + '\'';
        else
          qt += QString(static_cast<int>(run), QChar(c));
    }
    i += run;
  }
  return qt;
}
