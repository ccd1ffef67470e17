// A form file that says what this program does not know opens whole, and
// saving it gives back everything it said: unknown properties of any value
// type, placeholders for unknown classes with their children, inherited
// objects without their ancestor, handler names, the root's own name and
// class. One report tells the user what was kept without being understood.

#include <gtest/gtest.h>

#include "../clipboard/AttachedDesigner.h"
#include "platform/classes/ObjectText.h"
#include "platform/core/SysUtils.h"
#include "platform/controls/extctrls/StatusBar.h"
#include "platform/controls/extctrls/StatusPanel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/design/ComponentList.h"
#include "platform/design/PlaceholderComponent.h"
#include "platform/design/PlaceholderControl.h"
#include "platform/design/PropertyRegistry.h"
#include "tests/support/FormTextTree.h"

namespace {

// Rewinds first, since a stream is at its end after being written, then converts the binary form
// to text.
std::string TextOf(TMemoryStream& FormStream) {
  FormStream.SetPosition(0);
  TStringStream Text;
  ObjectResourceToText(FormStream, Text);
  return Text.DataString();
}

// The text is converted to a binary form stream and rewound, ready for LoadFromStream.
TMemoryStream ResourceOf(const std::string& Text) {
  TStringStream Source(Text);
  TMemoryStream FormStream;
  ObjectTextToResource(Source, FormStream);
  FormStream.SetPosition(0);
  return FormStream;
}

// Original holds the text of the last loaded stream so that Changes can compare a save against it.
class LosslessLoading : public AttachedDesigner {
 protected:
  // Loads Text into the designed form and answers what saving it writes.
  std::string LoadAndSave(const std::string& Text) {
    Load(Text);
    return Save();
  }
  void Load(const std::string& Text) {
    TMemoryStream Resource = ResourceOf(Text);
    // Original is regenerated from the converted binary rather than copied from the input text.
    // This way only differences introduced by loading and saving count, not the converter's own
    // formatting.
    Original = TextOf(Resource);
    // TextOf leaves the stream at its end, so it must be rewound before the designer reads it.
    Resource.SetPosition(0);
    Designer->LoadFromStream(&Resource);
  }
  std::string Save() {
    TMemoryStream Saved;
    Designer->SaveToStream(&Saved);
    return TextOf(Saved);
  }
  // What the saved text lost or changed of the original, and what it added.
  std::string Changes(const std::string& Saved) const {
    // Differences lists what the saved tree lost or changed against the original, and Additions
    // lists what it gained. Both are prefixed with paths that start at the root's name, as in
    // "Form1.Tools.Left: 0 -> 10". An empty result means the round trip kept everything.
    auto Before = ParseFormText(Original), After = ParseFormText(Saved);
    std::string Out;
    Differences(*Before, After.get(), Before->Name, Out);
    Additions(*Before, *After, Before->Name, Out);
    return Out;
  }
  std::string Original;
};

struct TUnknownValue {
  const char* Kind;
  // Line is spliced in between Button1's Height and Caption lines, with its four-space indent.
  const char* Line;  // as the text form writes it, inside Button1
};

class UnknownProperty : public LosslessLoading, public testing::WithParamInterface<TUnknownValue> {};

TEST_P(UnknownProperty, IsKeptUnappliedAndWrittenBack) {
  const std::string Text = std::string("object frmMain: TfrmMain\n  object Button1: TButton\n") +
                           "    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n" +
                           GetParam().Line + "\n    Caption = 'Go'\n  end\nend\n";
  const std::string Saved = LoadAndSave(Text);
  EXPECT_EQ(Changes(Saved), "");
  auto* Button = dynamic_cast<TButton*>(Form()->FindComponent("Button1"));
  ASSERT_NE(Button, nullptr);
  EXPECT_EQ(Button->Caption(), "Go");
  // The property name is the text before " =", trimmed of its indent; "    Glyph2.Data = {..."
  // gives "Glyph2.Data". The load report must mention that name.
  const std::string Name = Trim(std::string(GetParam().Line).substr(0, std::string(GetParam().Line).find(" =")));
  EXPECT_NE(Designer->LoadReport.find(Name), std::string::npos) << Designer->LoadReport;
  // Kept, not applied: the button still draws with the platform's cursor.
  if (Name == "Cursor") {
    EXPECT_EQ(Button->Cursor(), crDefault);
  }
}

// Kind becomes the test name of each instance. The cases cover every value syntax of the text
// form, plus names nested under unknown and known class properties.
INSTANTIATE_TEST_SUITE_P(
    ValueTypes, UnknownProperty,
    testing::Values(TUnknownValue{"Integer", "    ImageIndex2 = 70000"},
                    TUnknownValue{"Identifier", "    Kind2 = bkCustom"},
                    TUnknownValue{"String", "    Hint2 = 'It''s kept'"},
                    TUnknownValue{"Float", "    Ratio = 1.500000000000000000"},
                    TUnknownValue{"Set", "    StyleElements = [seFont, seClient]"},
                    TUnknownValue{"List", "    Items2.Strings = (\n      'first'\n      'second')"},
                    TUnknownValue{"Binary", "    Glyph2.Data = {\n      0102030405}"},
                    TUnknownValue{"Collection", "    Bands = <\n      item\n        Width = 5\n      end>"},
                    TUnknownValue{"UnknownClassProperty", "    Touch.InteractiveGestures = [igPan]"},
                    TUnknownValue{"UnderAKnownClassProperty", "    Font.Orientation = 900"},
                    TUnknownValue{"ValueNotTaken", "    Cursor = crNoSuchCursor"}),
    [](const testing::TestParamInfo<TUnknownValue>& Info) { return std::string(Info.param.Kind); });

TEST_F(LosslessLoading, AnEditedCollectionKeepsWhatItsItemsSaidUnknown) {
  Load("object Form1: TForm\n  object Bar: TStatusBar\n    Left = 0\n    Top = 280\n"
       "    Width = 400\n    Height = 19\n    Panels = <\n      item\n        Text = 'Ready'\n"
       "        Width = 50\n        Hover = True\n      end>\n  end\nend\n");
  auto* Bar = dynamic_cast<TStatusBar*>(Form()->FindComponent("Bar"));
  ASSERT_NE(Bar, nullptr);
  // Editing the item's width must not drop Hover, which the collection item does not know; both
  // must appear in the saved Panels value.
  Bar->Panels()->Items(0)->SetWidth(80);
  auto After = ParseFormText(Save());
  const std::string Panels = After->Child("Bar")->Properties.at("Panels");
  EXPECT_NE(Panels.find("Hover = True"), std::string::npos) << Panels;
  EXPECT_NE(Panels.find("Width = 80"), std::string::npos) << Panels;
}

TEST_F(LosslessLoading, UnknownClassesBecomePlaceholdersThatKeepEverything) {
  const std::string Saved = LoadAndSave(
      "object Form1: TForm\n"
      "  object Tools: TToolBar99\n    Left = 0\n    Top = 0\n    Width = 300\n    Height = 29\n"
      "    Flat = True\n    OnResize = ToolsResize\n"
      "    object Go: TButton\n      Left = 4\n      Top = 2\n      Width = 60\n      Height = 25\n"
      "      Caption = 'Go'\n    end\n  end\n"
      "  object Actions: TActionList99\n    Images = Images\n    Left = 40\n    Top = 60\n"
      "    object DoIt: TCustomAction99\n      Caption = 'Do it'\n    end\n  end\nend\n");
  EXPECT_EQ(Changes(Saved), "");
  auto* Tools = dynamic_cast<TPlaceholderControl*>(Form()->FindComponent("Tools"));
  ASSERT_NE(Tools, nullptr);
  // A placeholder's label is the class name from the file, a colon, and the object's name.
  EXPECT_EQ(Tools->Label(), "TToolBar99: Tools");
  EXPECT_EQ(Tools->Width(), 300);
  // A known child of an unknown control is still parented on the placeholder.
  EXPECT_EQ(Form()->FindComponent("Go")->GetParentComponent(), Tools);
  auto* Actions = dynamic_cast<TPlaceholderComponent*>(Form()->FindComponent("Actions"));
  ASSERT_NE(Actions, nullptr);
  // DesignInfo packs Left into the low 16 bits and Top into the high bits. Here Left is 40 and Top
  // is 60, giving 40 + 60 × 65536 = 3932200.
  EXPECT_EQ(Actions->DesignInfo(), 40 | (60 << 16));
  // DoIt's class is unknown too, and it is held by the placeholder that read it.
  EXPECT_TRUE(Actions->Adopted().Holds(Form()->FindComponent("DoIt")));
  for (const char* Class : {"TToolBar99", "TActionList99", "TCustomAction99"})
    EXPECT_NE(Designer->LoadReport.find(Class), std::string::npos) << Class;

  // Moved, only its position changes.
  Tools->SetBounds(10, 12, 300, 29);
  const std::string Moved = Save();
  auto Before = ParseFormText(Saved), After = ParseFormText(Moved);
  std::string Out;
  Differences(*Before, After.get(), "Form1", Out);
  EXPECT_EQ(Out, "Form1.Tools.Left: 0 -> 10\nForm1.Tools.Top: 0 -> 12\n");

  // Deleting a placeholder takes what it held with it.
  Actions->Free();
  // Freeing the placeholder also frees DoIt, so the form no longer finds it.
  EXPECT_EQ(Form()->FindComponent("DoIt"), nullptr);
}

TEST_F(LosslessLoading, APlaceholderCopiedAndPastedIsTheSameObjectAgain) {
  Load("object Form1: TForm\n  object Tools: TToolBar99\n    Left = 8\n    Top = 8\n"
       "    Width = 300\n    Height = 29\n    Flat = True\n  end\nend\n");
  // Cutting and pasting must rebuild the placeholder with its file class TToolBar99 and its
  // unknown Flat value.
  Designer->AddToSelection(static_cast<TControl*>(Form()->FindComponent("Tools")), true);
  Designer->CutToClipboard();
  EXPECT_EQ(Form()->FindComponent("Tools"), nullptr);
  Designer->PasteFromClipboard();
  auto After = ParseFormText(Save());
  const TFormTextObject* Tools = After->Child("Tools");
  ASSERT_NE(Tools, nullptr);
  EXPECT_EQ(Tools->ClassName, "TToolBar99");
  EXPECT_EQ(Tools->Properties.at("Flat"), "True");

  // Pasted beside itself, the copy is named after the class the file gave,
  // not after the stand-in's.
  Designer->CopyToClipboard();
  Designer->PasteFromClipboard();
  ASSERT_EQ(Designer->Selection.size(), 1u);
  // The copy's name comes from the file's class TToolBar99 with the leading T dropped and a 1
  // appended.
  EXPECT_EQ(Designer->Selection.at(0)->Name(), "ToolBar991");
}

// The stand-in's "ClassName: Name" goes in a corner that nothing it holds
// covers, so that neither its label nor a child's text is drawn over.
TEST_F(LosslessLoading, APlaceholdersLabelKeepsClearOfWhatItHolds) {
  enum TCorner { TopLeft, BottomLeft, Nowhere };
  struct TCase {
    const char* Name;
    const char* Children;
    TCorner Expected;
  };
  // A label at the top left pushes the band to the bottom left, a top-aligned panel does the same,
  // and a client-aligned panel leaves no room, so the band is empty.
  const TCase Cases[] = {
      {"empty", "", TopLeft},
      {"a label at the top left",
       "    object lblCaption: TLabel\n      Left = 4\n      Top = 4\n      Caption = 'Main tools'\n    end\n",
       BottomLeft},
      {"a panel along the top",
       "    object pnlTop: TPanel\n      Left = 0\n      Top = 0\n      Width = 300\n      Height = 40\n"
       "      Align = alTop\n    end\n",
       BottomLeft},
      {"a panel filling it",
       "    object pnlAll: TPanel\n      Left = 0\n      Top = 0\n      Width = 300\n      Height = 100\n"
       "      Align = alClient\n    end\n",
       Nowhere},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Load(std::string("object Form1: TForm\n  object Tools: TToolsFrame99\n    Left = 8\n    Top = 8\n"
                     "    Width = 300\n    Height = 100\n") +
         Case.Children + "  end\nend\n");
    auto* Tools = dynamic_cast<TPlaceholderControl*>(Form()->FindComponent("Tools"));
    ASSERT_NE(Tools, nullptr);
    const TRect Band = Tools->LabelRect();
    if (Case.Expected == Nowhere) {
      EXPECT_TRUE(IsRectEmpty(Band));
      continue;
    }
    ASSERT_FALSE(IsRectEmpty(Band));
    // The band sits one pixel inside the placeholder: its left is 1, and either its top is 1 or
    // its bottom is Height - 1, which is 99 for a height of 100.
    EXPECT_EQ(Band.Left, 1);
    EXPECT_EQ(Case.Expected == TopLeft ? Band.Top : Band.Bottom, Case.Expected == TopLeft ? 1 : Tools->Height() - 1);
    EXPECT_GT(Band.Width(), 40) << "room for the text";
    for (int32_t I = 0; I < Tools->ControlCount(); ++I) {
      TRect Common;
      // The band must not overlap any child's bounds, or the label and the child's text would be
      // drawn over each other.
      EXPECT_FALSE(IntersectRect(Common, Band, Tools->Controls(I)->BoundsRect())) << Tools->Controls(I)->Name();
    }
  }
}

TEST_F(LosslessLoading, InheritedObjectsWithoutTheirAncestorStayInherited) {
  // There is no ancestor for TChildForm or TMyFrame, yet the inherited and inline keywords and
  // their objects must all come back unchanged.
  const std::string Saved = LoadAndSave(
      "inherited Child: TChildForm\n  Caption = 'Child'\n"
      "  inherited OK: TButton\n    Caption = 'Fine'\n  end\n"
      "  object Extra: TButton\n    Left = 8\n    Top = 40\n    Width = 75\n    Height = 25\n  end\n"
      "  inline Frame1: TMyFrame\n    Left = 100\n    Top = 100\n    Width = 200\n    Height = 50\n"
      "    inherited Label1: TButton\n      Caption = 'In frame'\n    end\n  end\nend\n");
  EXPECT_EQ(Changes(Saved), "");
  // rfind at position zero returning zero means the saved text starts with the inherited root
  // line.
  EXPECT_EQ(Saved.rfind("inherited Child: TChildForm", 0), 0u) << Saved;
  EXPECT_NE(Form()->FindComponent("OK"), nullptr);
  EXPECT_NE(Form()->FindComponent("Frame1")->FindComponent("Label1"), nullptr);
  EXPECT_NE(Designer->LoadReport.find("Ancestor form not found: the ancestor of TChildForm"), std::string::npos)
      << Designer->LoadReport;
  EXPECT_NE(Designer->LoadReport.find("TMyFrame (frame Frame1)"), std::string::npos) << Designer->LoadReport;
}

TEST_F(LosslessLoading, WhatTheFileSaidOfTheFormComesBackAsItSaidIt) {
  // Every property of the root, including Visible = False and OnCreate, must be written back as
  // the file gave it, along with the root's own name and class.
  const std::string Saved = LoadAndSave(
      "object frmMain: TfrmMain\n  Left = 10\n  Top = 20\n  Caption = 'Main'\n"
      "  ClientHeight = 200\n  ClientWidth = 300\n  Color = clBtnFace\n  Position = poDesigned\n"
      "  Visible = False\n  OnCreate = FormCreate\n  object Go: TButton\n    Left = 8\n    Top = 8\n"
      "    Width = 75\n    Height = 25\n    OnClick = GoClick\n  end\nend\n");
  EXPECT_EQ(Changes(Saved), "");
  EXPECT_EQ(Saved.rfind("object frmMain: TfrmMain", 0), 0u) << Saved;
  // Shown while designed whatever the file says; handler names are no report matter.
  EXPECT_TRUE(Form()->Visible());
  // Handler names are understood, and nothing else in this file is unknown, so the report stays
  // empty.
  EXPECT_EQ(Designer->LoadReport, "");
}

TEST_F(LosslessLoading, ADesignedFormIsNeverStoredVisibleForBeingDesigned) {
  // The designed form is shown, yet because the file never mentioned Visible, the save must not
  // write it.
  const std::string Saved = LoadAndSave("object Form1: TForm\n  Caption = 'Plain'\nend\n");
  EXPECT_EQ(Saved.find("Visible"), std::string::npos) << Saved;
}

TEST_F(LosslessLoading, WhatThisProgramWroteComesBackByteForByte) {
  // The source holds an unknown Odd property and an unknown TPanel99, so the kept-but-unknown
  // paths must also reproduce themselves exactly.
  Load("object Form1: TForm\n  Caption = 'x'\n  Odd = 5\n  object P: TPanel99\n    Left = 1\n"
       "    Top = 2\n    Width = 30\n    Height = 40\n  end\nend\n");
  TMemoryStream First;
  Designer->SaveToStream(&First);
  First.SetPosition(0);
  Designer->LoadFromStream(&First);
  TMemoryStream Second;
  Designer->SaveToStream(&Second);
  ASSERT_EQ(First.Size(), Second.Size());
  EXPECT_EQ(std::string(static_cast<const char*>(First.Memory()), First.Size()),
            std::string(static_cast<const char*>(Second.Memory()), Second.Size()));
}

TEST_F(LosslessLoading, BadInputIsRefusedWithTheFormAsItWas) {
  Load("object Form1: TForm\n  object Early: TButton\n  end\nend\n");
  TMemoryStream Good = ResourceOf("object Form1: TForm\n  object Late: TButton\n    Caption = 'x'\n  end\nend\n");
  const std::string Bytes(static_cast<const char*>(Good.Memory()), Good.Size());
  // The inputs are plain text, the good stream cut short by 9 bytes, and the good stream with its
  // last 12 bytes overwritten. Each must throw, leave Early in place, add no Late, and balance the
  // inspector's update depth.
  for (const std::string& Bad : {std::string("this is not a form file at all"), Bytes.substr(0, Bytes.size() - 9),
                                 Bytes.substr(0, Bytes.size() - 12) + std::string(12, '\x7F')}) {
    TMemoryStream Stream;
    Stream.Write(Bad.data(), static_cast<int64_t>(Bad.size()));
    Stream.SetPosition(0);
    EXPECT_THROW(Designer->LoadFromStream(&Stream), Exception);
    EXPECT_NE(Form()->FindComponent("Early"), nullptr);
    EXPECT_EQ(Form()->FindComponent("Late"), nullptr);
    EXPECT_EQ(Inspector->UpdateDepth, 0);
  }
}

}  // namespace

namespace {

TEST_F(LosslessLoading, HandlerNamesShowOnTheEventsPageAndFollowItsEdits) {
  Load("object Form1: TForm\n  object Go: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n"
       "    Height = 25\n    OnClick = GoClick\n  end\nend\n");
  TComponentList List;
  List.Add(Form()->FindComponent("Go"));
  std::unique_ptr<TPropertyEditor> OnClick;
  // The callback owns each editor it receives: OnClick is kept in the unique_ptr, and every other
  // editor is deleted.
  GetComponentProperties(&List, tkMethods(), Designer, [&](TPropertyEditor* Editor) {
    if (Editor->GetName() == "OnClick")
      OnClick.reset(Editor);
    else
      delete Editor;
  });
  ASSERT_NE(OnClick, nullptr);
  EXPECT_EQ(OnClick->GetValue(), "GoClick");
  OnClick->SetValue("GoPressed");
  EXPECT_EQ(OnClick->GetValue(), "GoPressed");
  EXPECT_EQ(ParseFormText(Save())->Child("Go")->Properties.at("OnClick"), "GoPressed");
  // An empty handler name removes OnClick from the saved text entirely.
  OnClick->SetValue("");
  EXPECT_EQ(ParseFormText(Save())->Child("Go")->Properties.count("OnClick"), 0u);
}

}  // namespace

namespace {

TEST_F(LosslessLoading, AValueKeptForAKnownPropertyGivesWayToAnEdit) {
  Load("object Form1: TForm\n  object Go: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n"
       "    Height = 25\n    Cursor = crNoSuchCursor\n  end\nend\n");
  // The unknown cursor value is kept and written back until the property is set.
  EXPECT_EQ(ParseFormText(Save())->Child("Go")->Properties.at("Cursor"), "crNoSuchCursor");
  // After an edit, the real value replaces the kept one in the saved text.
  static_cast<TControl*>(Form()->FindComponent("Go"))->SetCursor(crHandPoint);
  EXPECT_EQ(ParseFormText(Save())->Child("Go")->Properties.at("Cursor"), "crHandPoint");
}

}  // namespace

namespace {

TEST_F(LosslessLoading, APlaceholderIsSelectedAndMovedWithTheMouseLikeAnyControl) {
  Load("object Form1: TForm\n  object Tools: TToolBar99\n    Left = 20\n    Top = 20\n"
       "    Width = 120\n    Height = 40\n    Flat = True\n  end\nend\n");
  auto* Tools = static_cast<TControl*>(Form()->FindComponent("Tools"));
  ProcessEvents();
  // The drag starts inside the placeholder, so it selects it and moves it like any control.
  MouseDrag(Tools, QPoint(30, 20), QPoint(70, 60));
  ProcessEvents();
  EXPECT_EQ(SelectedNames(), "Tools");
  EXPECT_NE(Tools->Left(), 20);
  EXPECT_NE(Tools->Top(), 20);
  auto After = ParseFormText(Save());
  EXPECT_EQ(After->Child("Tools")->Properties.at("Flat"), "True");
  // The saved Left follows the control's new position, and the unknown Flat is still kept.
  EXPECT_EQ(After->Child("Tools")->Properties.at("Left"), std::to_string(Tools->Left()));
}

}  // namespace
