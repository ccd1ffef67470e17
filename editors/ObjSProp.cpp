/*
 * Binds the platform's property editors to the property types they serve and makes the graphic
 * editor the component editor of images, all in one call guarded by a static flag.
 */
#include "editors/ObjSProp.h"

#include "editors/OPicedit.h"
#include "editors/OStredit.h"
#include "platform/classes/Strings.h"
#include "platform/controls/extctrls/Image.h"
#include "platform/design/ComponentEditor.h"
#include "platform/design/IdentEditors.h"
#include "platform/design/PropertyRegistry.h"
#include "platform/design/TextEditors.h"
#include "platform/graphics/Font.h"

void InitializeObjSProp() {
  // Function-local flag: a second call returns at once, so nothing is registered twice.
  static bool registered = false;
  if (registered) return;
  registered = true;
  // These two bindings are narrowed to the Name and Charset properties of TFont.
  RegisterPropertyEditor(TypeInfoTFontName(), ClassOf<TFont>(), "Name", ClassOf<TFontNameProperty>());
  RegisterPropertyEditor(TypeInfoTFontCharset(), ClassOf<TFont>(), "Charset", ClassOf<TFontCharsetProperty>());
  // Input-method names reuse the font-charset editor, which edits them as text.
  RegisterPropertyEditor(TypeInfoTImeName(), nullptr, "ImeName", ClassOf<TFontCharsetProperty>());
  // From here on no class is given. The bindings with an empty property name are keyed by the type
  // alone, and the named ones also by the property's name.
  RegisterPropertyEditor(TypeInfoTColor(), nullptr, "", ClassOf<TColorProperty>());
  // Class-typed properties are keyed by the class's own type info rather than by a TypeInfo
  // function.
  RegisterPropertyEditor(ClassOf<TFont>()->ClassInfo(), nullptr, "", ClassOf<TFontProperty>());
  RegisterPropertyEditor(TypeInfoTCursor(), nullptr, "Cursor", ClassOf<TCursorProperty>());
  RegisterPropertyEditor(TypeInfoTCaption(), nullptr, "Caption", ClassOf<TCaptionProperty>());
  RegisterPropertyEditor(TypeInfoTModalResult(), nullptr, "ModalResult", ClassOf<TModalResultProperty>());
  RegisterPropertyEditor(TypeInfoTTabOrder(), nullptr, "TabOrder", ClassOf<TTabOrderProperty>());
  RegisterPropertyEditor(TypeInfoTDate(), nullptr, "", ClassOf<TDateProperty>());
  RegisterPropertyEditor(TypeInfoTTime(), nullptr, "", ClassOf<TTimeProperty>());
  RegisterPropertyEditor(TypeInfoTDateTime(), nullptr, "", ClassOf<TDateTimeProperty>());
  RegisterPropertyEditor(ClassOf<TPicture>()->ClassInfo(), nullptr, "", ClassOf<TPictureProperty>());
  RegisterPropertyEditor(ClassOf<TGraphic>()->ClassInfo(), nullptr, "", ClassOf<TGraphicProperty>());
  RegisterPropertyEditor(ClassOf<TStrings>()->ClassInfo(), nullptr, "", ClassOf<TStringListProperty>());
  RegisterPropertyEditor(ClassOf<TComponent>()->ClassInfo(), nullptr, "", ClassOf<TComponentProperty>());
  RegisterComponentEditor(ClassOf<TImage>(), ClassOf<TGraphicEditor>());
}
