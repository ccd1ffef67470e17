#pragma once
// Reads a form's text into a form, either directly or by way of the binary
// stream a form file would hold, so one test covers both roads a form takes.

#include <string>

#include "platform/classes/ComponentStreams.h"
#include "platform/controls/Form.h"
#include "platform/core/Streams.h"

inline void ReadFormText(const std::string& text, TForm* form, bool throughBinary) {
  if (!throughBinary) {
    TextToComponent(text, form);
    return;
  }
  auto* source = new TForm(nullptr);
  TextToComponent(text, source);
  TMemoryStream stream;
  WriteComponent(stream, source);
  source->Free();
  stream.SetPosition(0);
  ReadComponent(stream, form);
}
