// An inherited form or an inline frame opens with its ancestor form file read
// first from the form's own folder: inherited objects get the ancestor's
// values, objects the form did not mention are there and marked as the
// ancestor's, and saving writes only what the form's own file said or the
// user changed. Folders with no ancestor, several, cycles or garbage open the
// form as before and say which ancestor is missing.

#include <gtest/gtest.h>

#include "FormFolderDesigner.h"
#include "designer/AncestorForms.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/design/ComponentList.h"
#include "platform/design/PropertyRegistry.h"
#include "tests/support/FormTextTree.h"

namespace {

const char* const BaseText =
    "object BaseForm: TBaseForm\n"
    "  Left = 10\n  Top = 10\n  Caption = 'Base'\n  ClientHeight = 200\n  ClientWidth = 300\n"
    "  object lblTitle: TLabel\n    Left = 8\n    Top = 8\n    Width = 60\n    Height = 13\n"
    "    Caption = 'Title'\n  end\n"
    "  object pnlButtons: TPanel\n    Left = 0\n    Top = 150\n    Width = 300\n    Height = 50\n"
    "    TabOrder = 0\n"
    "    object btnOk: TButton\n      Left = 200\n      Top = 10\n      Width = 75\n      Height = 25\n"
    "      Caption = 'OK'\n      TabOrder = 0\n    end\n"
    "  end\nend\n";

const char* const ChildText =
    "inherited ChildForm: TChildForm\n"
    "  Caption = 'Child'\n"
    "  inherited pnlButtons: TPanel\n"
    "    inherited btnOk: TButton\n      Caption = 'Go'\n    end\n"
    "  end\n"
    "  object edName: TEdit\n    Left = 8\n    Top = 40\n    Width = 121\n    Height = 21\n"
    "    TabOrder = 1\n  end\nend\n";

// A second level: adds a button to the base's panel.
const char* const MiddleText =
    "inherited MiddleForm: TMiddleForm\n"
    "  inherited pnlButtons: TPanel\n"
    "    object btnCancel: TButton\n      Left = 100\n      Top = 10\n      Width = 75\n      Height = 25\n"
    "      Caption = 'Cancel'\n      TabOrder = 1\n    end\n"
    "  end\nend\n";

const char* const GrandChildText =
    "inherited GrandChildForm: TGrandChildForm\n"
    "  inherited lblTitle: TLabel\n    Caption = 'Grand'\n  end\n"
    "  inherited pnlButtons: TPanel\n"
    "    inherited btnOk: TButton\n    end\n"  // named with nothing changed: named again
    "    inherited btnCancel: TButton\n      Caption = 'Stop'\n    end\n"
    "  end\nend\n";

const char* const FrameText =
    "object HeaderFrame: THeaderFrame\n  Left = 0\n  Top = 0\n  Width = 200\n  Height = 40\n"
    "  TabOrder = 0\n"
    "  object lblCaption: TLabel\n    Left = 4\n    Top = 4\n    Width = 50\n    Height = 13\n"
    "    Caption = 'Header'\n  end\nend\n";

const char* const FramedText =
    "object MainForm: TMainForm\n  Left = 0\n  Top = 0\n  Caption = 'Main'\n"
    "  ClientHeight = 200\n  ClientWidth = 300\n"
    "  inline Header: THeaderFrame\n    Left = 8\n    Top = 8\n    TabOrder = 0\n"
    "    inherited lblCaption: TLabel\n      Caption = 'Main header'\n    end\n"
    "  end\nend\n";

class AncestorForms : public FormFolderDesigner {
 protected:
  // Loads the form of Text as the file Name of the folder (written there too).
  void Open(const std::string& Name, const std::string& Text) {
    const std::filesystem::path Path = Write(Name, Text);
    TStringStream Resource(ResourceBytes(Text));
    Designer->LoadFromStream(&Resource, Path.string());
  }
  template <class T>
  T* Find(const std::string& Name, TComponent* Owner = nullptr) {
    return dynamic_cast<T*>((Owner ? Owner : Form())->FindComponent(Name));
  }
};

TEST_F(AncestorForms, InheritedObjectsGetTheAncestorsValuesAndOnlyTheFormsOwnAreSaved) {
  Write("Base.dfm", BaseText);
  Open("Child.dfm", ChildText);

  auto* Title = Find<TLabel>("lblTitle");
  auto* Ok = Find<TButton>("btnOk");
  ASSERT_NE(Title, nullptr) << Designer->LoadReport;
  ASSERT_NE(Ok, nullptr);
  EXPECT_EQ(Title->Caption(), "Title");
  EXPECT_EQ(Ok->Caption(), "Go");
  EXPECT_EQ(Ok->Left(), 200);
  EXPECT_EQ(Form()->Caption(), "Child");
  EXPECT_TRUE(Title->ComponentState().Contains(csAncestor));
  EXPECT_FALSE(Find<TComponent>("edName")->ComponentState().Contains(csAncestor));
  EXPECT_EQ(Designer->LoadReport, "");

  // Saved with no edit: the very bytes the file gave.
  EXPECT_EQ(TextOfResource(SavedBytes()), TextOfResource(ResourceBytes(ChildText)));
  EXPECT_EQ(SavedBytes(), ResourceBytes(ChildText));

  // A moved inherited control writes only its position, under inherited, in
  // the ancestor's order.
  Title->SetBounds(Title->Left() + 8, Title->Top() + 4, Title->Width(), Title->Height());
  const std::string Moved = TextOfResource(SavedBytes());
  const std::string Child = ChildText;
  const std::string Expected = Child.substr(0, Child.find("  inherited pnlButtons")) +
                               "  inherited lblTitle: TLabel\n    Left = 16\n    Top = 12\n  end\n" +
                               Child.substr(Child.find("  inherited pnlButtons"));
  EXPECT_EQ(Moved, Expected);

  // A control put into an inherited panel is written inside it, after the
  // ancestor's own, which stay unwritten while unchanged.
  AddControl<TButton>(Form(), Find<TWinControl>("pnlButtons"), "btnHelp", 8, 10, 75, 25);
  const std::string Added = TextOfResource(SavedBytes());
  EXPECT_NE(Added.find("      Caption = 'Go'\n    end\n    object btnHelp: TButton\n      Left = 8\n"),
            std::string::npos)
      << Added;
}

TEST_F(AncestorForms, ANewControlBeforeInheritedOnesKeepsItsPlace) {
  Write("Base.dfm", BaseText);
  // The form marks nothing inherited: only its unit tells its ancestor.
  Write("Child.pas", "TChildForm = class(TBaseForm)");
  const std::string Child =
      "inherited ChildForm: TChildForm\n"
      "  object lblFirst: TLabel [0]\n    Left = 1\n    Top = 1\n    Width = 20\n    Height = 13\n  end\n"
      "end\n";
  Open("Child.dfm", Child);
  ASSERT_NE(Find<TControl>("lblFirst"), nullptr);
  EXPECT_EQ(Form()->Controls(0), Find<TControl>("lblFirst"));
  EXPECT_EQ(Form()->Controls(1), Find<TControl>("lblTitle"));
  EXPECT_EQ(SavedBytes(), ResourceBytes(Child));

  // An undo step loads it the same way with the folder gone.
  std::filesystem::remove_all(Folder);
  Designer->AddToSelection(Find<TControl>("lblFirst"), true);
  KeyStroke(Form(), Qt::Key_Right, Qt::ControlModifier);
  Designer->History.Undo();
  EXPECT_NE(Find<TControl>("lblTitle"), nullptr);
  EXPECT_EQ(SavedBytes(), ResourceBytes(Child));
}

TEST_F(AncestorForms, ATwoLevelChainIsReadEldestFirst) {
  Write("Base.dfm", ResourceBytes(BaseText));  // binary files count as well
  Write("Middle.dfm", MiddleText);
  Open("GrandChild.dfm", GrandChildText);

  ASSERT_NE(Find<TButton>("btnOk"), nullptr) << Designer->LoadReport;
  ASSERT_NE(Find<TButton>("btnCancel"), nullptr);
  EXPECT_EQ(Find<TButton>("btnCancel")->Caption(), "Stop");
  EXPECT_EQ(Find<TButton>("btnCancel")->Parent(), Find<TControl>("pnlButtons"));
  EXPECT_EQ(Find<TLabel>("lblTitle")->Caption(), "Grand");
  EXPECT_EQ(SavedBytes(), ResourceBytes(GrandChildText));
  EXPECT_EQ(Designer->LoadReport, "");
}

TEST_F(AncestorForms, AnInlineFrameReadsItsFrameFileBesideIt) {
  Write("Header.dfm", FrameText);
  Open("Main.dfm", FramedText);

  TComponent* Frame = Find<TComponent>("Header");
  ASSERT_NE(Frame, nullptr);
  auto* Caption = Find<TLabel>("lblCaption", Frame);
  ASSERT_NE(Caption, nullptr) << Designer->LoadReport;
  EXPECT_EQ(Caption->Caption(), "Main header");
  EXPECT_EQ(Caption->Left(), 4);
  EXPECT_EQ(dynamic_cast<TControl*>(Frame)->Width(), 200);
  EXPECT_EQ(dynamic_cast<TControl*>(Frame)->Left(), 8);
  EXPECT_EQ(SavedBytes(), ResourceBytes(FramedText));
  // The frame's class is still one this program lacks; its file was found.
  EXPECT_NE(Designer->LoadReport.find("Ancestor forms read: Header.dfm."), std::string::npos)
      << Designer->LoadReport;
  EXPECT_EQ(Designer->LoadReport.find("not found"), std::string::npos) << Designer->LoadReport;
}

TEST_F(AncestorForms, TheUnitSourceNamesTheAncestorAmongSeveralThatFit) {
  // Two unrelated forms hold every object the child marks inherited.
  std::string Other = BaseText;
  Other.replace(Other.find("BaseForm: TBaseForm"), 19, "OtherForm: TOtherForm");
  Other.replace(Other.find("'Title'"), 7, "'Other'");
  Write("Base.dfm", BaseText);
  Write("Other.dfm", Other);
  const std::string Child =
      "inherited ChildForm: TChildForm\n  inherited lblTitle: TLabel\n    Left = 9\n  end\nend\n";
  Open("Child.dfm", Child);
  EXPECT_NE(Designer->LoadReport.find("Ancestor form not found: the ancestor of TChildForm"), std::string::npos)
      << Designer->LoadReport;
  EXPECT_EQ(Find<TButton>("btnOk"), nullptr);
  EXPECT_EQ(SavedBytes(), ResourceBytes(Child));

  Write("Child.pas",
        "unit Child;\ninterface\n{ TChildForm = class(TBaseForm) was the old one }\n"
        "type\n  TChildForm = class ( Forms2.TOtherForm )\n  private\n  end;\nimplementation\nend.\n");
  Open("Child.dfm", Child);
  ASSERT_NE(Find<TLabel>("lblTitle"), nullptr);
  EXPECT_EQ(Find<TLabel>("lblTitle")->Caption(), "Other");
  EXPECT_EQ(Find<TLabel>("lblTitle")->Left(), 9);
  EXPECT_NE(Find<TButton>("btnOk"), nullptr);
  EXPECT_EQ(SavedBytes(), ResourceBytes(Child));
}

TEST_F(AncestorForms, GarbageCyclesAndLoopingFramesOpenTheFormAsWithoutAncestors) {
  Write("Garbage.dfm", std::string("\xFF\x0A\x00garbage", 10));
  Write("Text.dfm", "object Broken: TBroken\n  Left = \n");
  Write("Empty.lfm", "");
  // Each names the other's object as inherited: neither is an ancestor.
  Write("A.dfm", "inherited AForm: TAForm\n  inherited lblTitle: TLabel\n    Left = 1\n  end\nend\n");
  Write("B.dfm", "inherited BForm: TBForm\n  inherited lblTitle: TLabel\n    Left = 2\n  end\nend\n");
  Write("A.pas", "type TAForm = class(TBForm) end;");
  Write("B.pas", "type TBForm = class(TAForm) end;");
  // A frame whose file holds a frame of its own class.
  Write("Loop.dfm",
        "object LoopFrame: TLoopFrame\n  Width = 100\n  Height = 50\n"
        "  inline Inner: TLoopFrame\n    Width = 50\n    Height = 20\n  end\nend\n");
  const std::string Child =
      "inherited ChildForm: TChildForm\n"
      "  inherited lblTitle: TLabel\n    Left = 9\n  end\n"
      "  inline Outer: TLoopFrame\n    Left = 4\n  end\nend\n";
  Open("Child.dfm", Child);

  EXPECT_NE(Designer->LoadReport.find("Ancestor form not found: the ancestor of TChildForm"), std::string::npos)
      << Designer->LoadReport;
  TComponent* Outer = Find<TComponent>("Outer");
  ASSERT_NE(Outer, nullptr);
  EXPECT_NE(Outer->FindComponent("Inner"), nullptr);
  EXPECT_EQ(SavedBytes(), ResourceBytes(Child));

  // Loading a file of the cycle reads the other once, and stops there.
  Open("A.dfm", "inherited AForm: TAForm\n  inherited lblTitle: TLabel\n    Left = 1\n  end\nend\n");
  EXPECT_EQ(Find<TLabel>("lblTitle")->Left(), 1);
}

TEST_F(AncestorForms, UndoLoadsTheAncestorsAgainWithoutTheDisk) {
  Write("Base.dfm", BaseText);
  Open("Child.dfm", ChildText);
  std::filesystem::remove_all(Folder);

  auto* Ok = Find<TButton>("btnOk");
  ASSERT_NE(Ok, nullptr);
  Designer->AddToSelection(Ok, true);
  KeyStroke(Form(), Qt::Key_Right, Qt::ControlModifier);
  ASSERT_NE(Ok->Left(), 200);
  Designer->History.Undo();
  ASSERT_NE(Find<TButton>("btnOk"), nullptr);
  EXPECT_EQ(Find<TButton>("btnOk")->Left(), 200);
  EXPECT_EQ(Find<TLabel>("lblTitle")->Caption(), "Title");
  EXPECT_EQ(SavedBytes(), ResourceBytes(ChildText));
}

TEST_F(AncestorForms, AnInheritedObjectCannotBeDeletedNorRenamed) {
  Write("Base.dfm", BaseText);
  Open("Child.dfm", ChildText);
  auto* Panel = Find<TControl>("pnlButtons");
  ASSERT_NE(Panel, nullptr);

  Designer->AddToSelection(Panel, true);
  TModalResponder Responder;
  Responder.Answer(mrOk);
  KeyStroke(Form(), Qt::Key_Delete);
  ASSERT_EQ(Responder.Requests().size(), 1u);
  EXPECT_EQ(Responder.Requests()[0].DlgType, mtError);
  EXPECT_EQ(Responder.Requests()[0].Text,
            "Selection contains a component, pnlButtons, introduced in an ancestor form which cannot be deleted.");
  EXPECT_EQ(Find<TControl>("pnlButtons"), Panel);
  EXPECT_NE(Find<TButton>("btnOk"), nullptr);

  EXPECT_THROW(Panel->SetName("pnlOther"), EComponentError);
  EXPECT_EQ(Panel->Name(), "pnlButtons");

  // A copy of it is a new object with everything it holds, under a new name.
  Designer->AddToSelection(Panel, true);
  Designer->CopyToClipboard();
  Designer->PasteFromClipboard();
  auto* Copy = dynamic_cast<TWinControl*>(Designer->Selection.at(0));
  ASSERT_NE(Copy, nullptr);
  EXPECT_NE(Copy, Panel);
  EXPECT_FALSE(Copy->ComponentState().Contains(csAncestor));
  ASSERT_EQ(Copy->ControlCount(), 1);
  EXPECT_NE(Copy->Controls(0), Find<TControl>("btnOk"));
  EXPECT_EQ(dynamic_cast<TButton*>(Copy->Controls(0))->Caption(), "Go");
  // With what the ancestor gave it, not only what the form's file said.
  EXPECT_EQ(Copy->Controls(0)->Left(), 200);
  EXPECT_EQ(Copy->Width(), 300);
  EXPECT_EQ(Copy->Height(), 50);
  EXPECT_EQ(Find<TButton>("btnOk")->Parent(), Panel);

  // What the form added itself goes as before.
  auto* Edit = Find<TControl>("edName");
  Designer->AddToSelection(Edit, true);
  KeyStroke(Form(), Qt::Key_Delete);
  EXPECT_EQ(Find<TControl>("edName"), nullptr);
}

struct TDeclarationCase {
  const char* Source;
  const char* Expected;
};

class DeclaredAncestor : public testing::TestWithParam<TDeclarationCase> {};

TEST_P(DeclaredAncestor, IsReadFromTheClassDeclaration) {
  EXPECT_EQ(DeclaredAncestorClass(GetParam().Source, "TChildForm"), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DeclaredAncestor,
    testing::Values(TDeclarationCase{"type TChildForm = class(TBaseForm)", "TBaseForm"},
                    TDeclarationCase{"type\n  tchildform=CLASS(\n  TBaseForm, IThing)\n", "TBaseForm"},
                    TDeclarationCase{"TChildForm = class(Toolkit.Forms.TForm)", "TForm"},
                    TDeclarationCase{"// TChildForm = class(TNo)\n{ TChildForm = class(TNo) }\n"
                                     "(* TChildForm = class(TNo) *) s := 'TChildForm = class(TNo)';",
                                     ""},
                    TDeclarationCase{"TChildForm = class;\nTOtherForm = class(TChildForm)", ""},
                    TDeclarationCase{"TChildForm = class(", ""}, TDeclarationCase{"", ""},
                    TDeclarationCase{"{ unterminated TChildForm = class(TNo)", ""}));

}  // namespace

namespace {

// The Events page's editor of one event of a component.
std::unique_ptr<TPropertyEditor> EventEditor(TComponent* Component, TFormDesigner* Designer,
                                             const std::string& Event) {
  TComponentList List;
  List.Add(Component);
  std::unique_ptr<TPropertyEditor> Found;
  GetComponentProperties(&List, tkMethods(), Designer, [&](TPropertyEditor* Editor) {
    if (Editor->GetName() == Event)
      Found.reset(Editor);
    else
      delete Editor;
  });
  return Found;
}

TEST_F(AncestorForms, HandlersTheAncestorNamedShowOnTheEventsPageAndOnlyChangesAreSaved) {
  std::string Base = BaseText;
  Base.insert(Base.find("  object lblTitle"), "  OnCreate = FormCreate\n");
  Base.insert(Base.find("      TabOrder = 0\n    end"), "      OnClick = btnOkClick\n");
  Write("Base.dfm", Base);
  Open("Child.dfm", ChildText);
  auto* Ok = Find<TButton>("btnOk");
  ASSERT_NE(Ok, nullptr) << Designer->LoadReport;

  auto OnClick = EventEditor(Ok, Designer, "OnClick");
  auto OnCreate = EventEditor(Form(), Designer, "OnCreate");
  ASSERT_NE(OnClick, nullptr);
  ASSERT_NE(OnCreate, nullptr);
  EXPECT_EQ(OnClick->GetValue(), "btnOkClick");
  EXPECT_EQ(OnCreate->GetValue(), "FormCreate");
  EXPECT_EQ(SavedBytes(), ResourceBytes(ChildText));

  struct TEdit {
    const char* Value;    // typed on the Events page
    const char* Written;  // what the inherited button's block says of it, "" for nothing
  };
  for (const TEdit& Edit : {TEdit{"OkPressed", "OkPressed"}, TEdit{"btnOkClick", ""}, TEdit{"", "nil"}}) {
    SCOPED_TRACE(Edit.Value);
    OnClick->SetValue(Edit.Value);
    EXPECT_EQ(OnClick->GetValue(), Edit.Value);
    const std::string Saved = SavedBytes();
    auto Tree = ParseFormText(TextOfResource(Saved));
    const TFormTextObject* Button = Tree->Child("pnlButtons")->Child("btnOk");
    ASSERT_NE(Button, nullptr);
    if (*Edit.Written)
      EXPECT_EQ(Button->Properties.at("OnClick"), Edit.Written);
    else
      EXPECT_EQ(Saved, ResourceBytes(ChildText));

    // Read back, the form shows and saves the same.
    TStringStream Again(Saved);
    Designer->LoadFromStream(&Again, (Folder / "Child.dfm").string());
    Ok = Find<TButton>("btnOk");
    OnClick = EventEditor(Ok, Designer, "OnClick");
    EXPECT_EQ(OnClick->GetValue(), Edit.Value);
    EXPECT_EQ(SavedBytes(), Saved);
  }

  // A copy of the button handles its click as the ancestor's button does.
  OnClick->SetValue("btnOkClick");
  Designer->AddToSelection(Ok, true);
  Designer->CopyToClipboard();
  Designer->PasteFromClipboard();
  ASSERT_EQ(Designer->Selection.size(), 1u);
  ASSERT_NE(Designer->Selection.at(0), Ok);
  EXPECT_EQ(EventEditor(Designer->Selection.at(0), Designer, "OnClick")->GetValue(), "btnOkClick");
}

}  // namespace
