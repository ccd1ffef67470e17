/*
 * Implements the editors that open the picture dialog. Each Edit makes a TPictureEditor for a
 * single run, fills it from the property's current object and, on OK, writes the result back
 * through SetObjectValue. GetValue shows the graphic's class name in brackets or the none text.
 * TGraphicEditor routes a double-click on an image to its Picture or Image property.
 */
#include "editors/OPicedit.h"

#include "editors/FreeingPtr.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/design/DesignConsts.h"
#include "platform/graphics/GraphicsConsts.h"

namespace {
// "(TBitmap)" for a graphic, "(None)" for none.
std::string ValueText(const TGraphic* graphic) {
  // A TIcon, for example, gives "(TIcon)".
  return graphic ? "(" + graphic->ClassName() + ")" : std::string(srNone);
}
}  // namespace

void TPictureProperty::Edit() {
  // Freed with Free on every way out, including when Execute or SetObjectValue raises.
  TFreeingPtr<TPictureEditor> editor(new TPictureEditor(nullptr));
  editor->SetPicture(ObjectAs<TPicture>(GetObjectValue()));
  // Each edited object copies the picture through its own setter.
  if (editor->Execute()) SetObjectValue(editor->Picture());
}

TPropertyAttributes TPictureProperty::GetAttributes() { return {paDialog}; }

std::string TPictureProperty::GetValue() {
  auto* picture = ObjectAs<TPicture>(GetObjectValue());
  return ValueText(picture ? picture->Graphic() : nullptr);
}

void TPictureProperty::SetValue(const std::string& value) {
  if (value.empty()) SetObjectValue(nullptr);
}

void TGraphicProperty::Edit() {
  TFreeingPtr<TPictureEditor> editor(new TPictureEditor(nullptr));
  // The property's own class replaces the default TGraphic, so Execute offers only that class's
  // formats.
  editor->SetGraphicClass(GetTypeData(GetPropType())->ClassType);
  editor->Picture()->SetGraphic(ObjectAs<TGraphic>(GetObjectValue()));
  if (!editor->Execute()) return;
  TGraphic* graphic = editor->Picture()->Graphic();
  // An icon loaded for a bitmap glyph, say: the property keeps its value.
  if (graphic && !graphic->InheritsFrom(editor->GraphicClass())) throw Exception(SInvalidFormat);
  SetObjectValue(graphic);
}

TPropertyAttributes TGraphicProperty::GetAttributes() { return {paDialog}; }

std::string TGraphicProperty::GetValue() {
  auto* graphic = ObjectAs<TGraphic>(GetObjectValue());
  // An empty graphic shows the same text as a missing one.
  return ValueText(graphic && !graphic->Empty() ? graphic : nullptr);
}

void TGraphicProperty::SetValue(const std::string& value) {
  if (value.empty()) SetObjectValue(nullptr);
}

void TGraphicEditor::EditProperty(TPropertyEditor* PropertyEditor, bool& Continue, bool&) {
  const std::string name = PropertyEditor->GetName();
  // The match ignores case. For any other property, Continue is left as it was so that the default
  // editor keeps looking. After the dialog, setting Continue to false stops the search.
  if (!SameText(name, "PICTURE") && !SameText(name, "IMAGE")) return;
  PropertyEditor->Edit();
  Continue = false;
}
