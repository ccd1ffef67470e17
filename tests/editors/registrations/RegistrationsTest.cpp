// The property and component editors the library registers at start-up:
// which editor each kind of property gets, and that the table is
// registered once however often its unit is initialized.

#include <gtest/gtest.h>

#include "PropEditTestSupport.h"
#include "editors/OPicedit.h"
#include "editors/OStredit.h"
#include "editors/ObjSProp.h"
#include "platform/classes/Strings.h"
#include "platform/controls/extctrls/BitBtn.h"
#include "platform/controls/extctrls/Image.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/design/ComponentEditor.h"
#include "platform/design/IdentEditors.h"
#include "platform/design/PropertyRegistry.h"
#include "platform/design/TextEditors.h"
#include "platform/graphics/Font.h"
#include "platform/rtti/TypInfo.h"

namespace {

// Properties of the named types that no platform control publishes.
class TTypedHolder : public TComponent {
  MORVANE_CLASS(TTypedHolder, TComponent)

 public:
  explicit TTypedHolder(TComponent* owner) : TComponent(owner) {}
  std::string Ime;
  std::string OtherIme;
  double Day = 0, Hour = 0, Moment = 0;
  static void Publish(TPublisher<TTypedHolder>& p) {
    p.Property("ImeName", [](const TTypedHolder& h) { return h.Ime; },
               [](TTypedHolder& h, std::string v) { h.Ime = std::move(v); })
        .Type(TypeInfoTImeName());
    p.Property("KeyboardIme", [](const TTypedHolder& h) { return h.OtherIme; },
               [](TTypedHolder& h, std::string v) { h.OtherIme = std::move(v); })
        .Type(TypeInfoTImeName());
    p.Property("Day", [](const TTypedHolder& h) { return h.Day; },
               [](TTypedHolder& h, double v) { h.Day = v; })
        .Type(TypeInfoTDate());
    p.Property("Hour", [](const TTypedHolder& h) { return h.Hour; },
               [](TTypedHolder& h, double v) { h.Hour = v; })
        .Type(TypeInfoTTime());
    p.Property("Moment", [](const TTypedHolder& h) { return h.Moment; },
               [](TTypedHolder& h, double v) { h.Moment = v; })
        .Type(TypeInfoTDateTime());
  }
};

class TPackageListEditor : public TClassProperty {
  MORVANE_CLASS(TPackageListEditor, TClassProperty)
};

TClass EditorClassOf(TPersistent* object, const std::string& property) {
  PPropInfo info = GetPropInfo(object, property);
  EXPECT_NE(info, nullptr) << property;
  return info ? GetEditorClass(info, object->ClassType()) : nullptr;
}

TEST(Registrations, EachKindOfPropertyGetsTheEditorOfTheTable) {
  TTypedHolder holder(nullptr);
  TFont font;
  TMemo memo(nullptr);
  TButton button(nullptr);
  TLabel label(nullptr);
  TImage image(nullptr);
  TBitBtn bitBtn(nullptr);
  const struct {
    TPersistent* Object;
    const char* Property;
    TClass Editor;
  } cases[] = {
      {&font, "Name", ClassOf<TFontNameProperty>()},
      {&font, "Charset", ClassOf<TFontCharsetProperty>()},
      {&holder, "ImeName", ClassOf<TFontCharsetProperty>()},
      // Only a property named ImeName: another of the same type is plain text.
      {&holder, "KeyboardIme", ClassOf<TStringProperty>()},
      {&memo, "Color", ClassOf<TColorProperty>()},
      {&memo, "Font", ClassOf<TFontProperty>()},
      {&memo, "Cursor", ClassOf<TCursorProperty>()},
      {&button, "Caption", ClassOf<TCaptionProperty>()},
      {&button, "ModalResult", ClassOf<TModalResultProperty>()},
      {&button, "TabOrder", ClassOf<TTabOrderProperty>()},
      {&holder, "Day", ClassOf<TDateProperty>()},
      {&holder, "Hour", ClassOf<TTimeProperty>()},
      {&holder, "Moment", ClassOf<TDateTimeProperty>()},
      {&image, "Picture", ClassOf<TPictureProperty>()},
      // A descendant of TGraphic: a button's bitmap glyph.
      {&bitBtn, "Glyph", ClassOf<TGraphicProperty>()},
      {&memo, "Lines", ClassOf<TStringListProperty>()},
      {&label, "FocusControl", ClassOf<TComponentProperty>()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EditorClassOf(c.Object, c.Property), c.Editor)
        << c.Object->ClassName() << "." << c.Property;
}

TEST(Registrations, ImagesAreEditedByThePictureEditor) {
  TImage image(nullptr);
  TButton button(nullptr);
  std::unique_ptr<TComponentEditor> imageEditor(GetComponentEditor(&image, nullptr));
  std::unique_ptr<TComponentEditor> buttonEditor(GetComponentEditor(&button, nullptr));
  EXPECT_EQ(imageEditor->ClassType(), ClassOf<TGraphicEditor>());
  EXPECT_EQ(buttonEditor->ClassType(), ClassOf<TDefaultEditor>());
}

TEST(Registrations, ARepeatedInitializationDoesNotRegisterTheTableAgain) {
  // A package registers its own editor for every string list after start-up;
  // registering the table again would put the library's back in front.
  TMemo memo(nullptr);
  RegisterPropertyEditor(ClassOf<TStrings>()->ClassInfo(), nullptr, "", ClassOf<TPackageListEditor>());
  InitializeObjSProp();
  EXPECT_EQ(EditorClassOf(&memo, "Lines"), ClassOf<TPackageListEditor>());
  // Back to the library's editor for the tests that follow in this process.
  RegisterPropertyEditor(ClassOf<TStrings>()->ClassInfo(), nullptr, "", ClassOf<TStringListProperty>());
  EXPECT_EQ(EditorClassOf(&memo, "Lines"), ClassOf<TStringListProperty>());
}

}  // namespace
