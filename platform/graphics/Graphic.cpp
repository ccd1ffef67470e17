/*
 * Base behaviour of graphics: setters mark the graphic modified and fire OnChange, and loading or
 * saving a file goes through the concrete graphic's stream methods.
 */
#include "platform/graphics/Graphic.h"

#include "platform/classes/Filer.h"
#include "platform/core/Exceptions.h"

void TGraphic::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Changed();
}

void TGraphic::SetModified(bool value) {
  // Setting true goes through Changed and so notifies OnChange. Setting false only clears the flag
  // and notifies no one.
  if (value) Changed();
  else FModified = false;
}

void TGraphic::Changed() {
  FModified = true;
  if (OnChange) OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  // The reader says what is wrong with the data; the user also needs to know
  // which file holds it.
  try {
    LoadFromStream(stream);
  } catch (const EInvalidGraphic& e) {
    throw EInvalidGraphic("Cannot load the picture \"" + fileName + "\": " + e.Message());
  }
}

void TGraphic::SaveToFile(const std::string& fileName) {
  TFileStream stream(fileName, fmCreate);
  SaveToStream(stream);
}

void TGraphic::DefineProperties(TFiler* filer) {
  // Data is written only when the graphic is not empty.
  filer->DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); },
      !Empty());
}
