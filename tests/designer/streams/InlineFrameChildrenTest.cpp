// What the user places on a frame inside a form belongs to the form: saving
// writes it inside the frame's inline block (owned by the form, parented on
// the frame or on a panel the frame holds), with its place among the frame's
// own controls, and reading the file back puts it there again.

#include <algorithm>

#include <gtest/gtest.h>

#include "FormFolderDesigner.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "tests/support/FormTextTree.h"

namespace {

const char* const ToolsFrameText =
    "object ToolsFrame: TToolsFrame\n  Left = 0\n  Top = 0\n  Width = 240\n  Height = 120\n"
    "  TabOrder = 0\n"
    "  object lblCaption: TLabel\n    Left = 4\n    Top = 4\n    Width = 50\n    Height = 13\n"
    "    Caption = 'Tools'\n  end\n"
    "  object pnlTools: TPanel\n    Left = 0\n    Top = 40\n    Width = 240\n    Height = 80\n"
    "    TabOrder = 0\n"
    "    object btnTool: TButton\n      Left = 150\n      Top = 8\n      Width = 75\n      Height = 25\n"
    "      Caption = 'Tool'\n      TabOrder = 0\n    end\n"
    "  end\nend\n";

const char* const FormText =
    "object MainForm: TMainForm\n  Left = 0\n  Top = 0\n  Caption = 'Main'\n"
    "  ClientHeight = 300\n  ClientWidth = 400\n"
    "  inline Tools: TToolsFrame\n    Left = 8\n    Top = 8\n    Width = 240\n    Height = 120\n"
    "    TabOrder = 0\n"
    "    inherited lblCaption: TLabel\n      Caption = 'Main tools'\n    end\n"
    "  end\nend\n";

// The registered frame class placed inline: no frame file, the frame's own
// controls stated in the form's file.
const char* const PlainFrameFormText =
    "object MainForm: TMainForm\n  Left = 0\n  Top = 0\n  Caption = 'Main'\n"
    "  ClientHeight = 300\n  ClientWidth = 400\n"
    "  inline Tools: TFrame\n    Left = 8\n    Top = 8\n    Width = 240\n    Height = 120\n"
    "    TabOrder = 0\n"
    "    object btnInside: TButton\n      Left = 8\n      Top = 80\n      Width = 75\n      Height = 25\n"
    "      Caption = 'Inside'\n      TabOrder = 0\n    end\n"
    "  end\nend\n";

class InlineFrameChildren : public FormFolderDesigner {
 protected:
  void SetUp() override {
    FormFolderDesigner::SetUp();
    Notify = new TPanel(nullptr);
  }
  void TearDown() override {
    FormFolderDesigner::TearDown();
    Notify->Free();
  }

  // Loads a form stream as the file Main.dfm of the folder.
  void OpenBytes(const std::string& Bytes) {
    TStringStream Resource(Bytes);
    Designer->LoadFromStream(&Resource, (Folder / "Main.dfm").string());
    ProcessEvents();
  }
  TWinControl* Find(const std::string& Name, TComponent* Owner = nullptr) {
    return dynamic_cast<TWinControl*>((Owner ? Owner : Form())->FindComponent(Name));
  }
  TWinControl* Frame() { return Find("Tools"); }
  // Places a button the way a user does: the class armed, a click on target.
  TButton* PlaceButton(TWinControl* Target, QPoint At) {
    Designer->SetInsertClass(Notify, TButton::StaticClass());
    MouseDrag(Target, At, At);
    ProcessEvents();
    return dynamic_cast<TButton*>(Designer->Selection.empty() ? nullptr : Designer->Selection.at(0));
  }
  // Opens the form with its frame file beside it and places a button
  // captioned "Placed" on the frame.
  TButton* OpenAndPlaceOnTheFrame() {
    Write("Tools.dfm", ToolsFrameText);
    OpenBytes(ResourceBytes(FormText));
    TButton* New = PlaceButton(Frame(), QPoint(120, 10));
    if (New) New->SetCaption("Placed");
    return New;
  }
  // Saves, reloads what was saved and saves again: the same bytes both times.
  std::string SaveReloadAndSaveAgain() {
    const std::string Saved = SavedBytes();
    OpenBytes(Saved);
    EXPECT_EQ(TextOfResource(SavedBytes()), TextOfResource(Saved));
    EXPECT_EQ(SavedBytes(), Saved);
    return TextOfResource(Saved);
  }

  // Copies the selected control and pastes it where it is: the copy's name
  // once it stands beside the original on the frame, as the form's.
  std::string CopyAndPasteBeside(TControl* Original) {
    Designer->CopyToClipboard();
    Designer->PasteFromClipboard();
    TControl* Copy = Designer->Selection.size() == 1 ? Designer->Selection.at(0) : nullptr;
    EXPECT_NE(Copy, nullptr);
    if (!Copy || Copy == Original) return {};
    EXPECT_EQ(Copy->Parent(), Frame());
    EXPECT_EQ(Copy->Owner(), Form());
    return Copy->Name();
  }
  // Copies the whole frame and pastes it on the form: the new frame.
  TWinControl* CopyTheFrameOntoTheForm() {
    Designer->AddToSelection(Frame(), true);
    Designer->CopyToClipboard();
    Designer->AddToSelection(Form(), true);
    TModalResponder Responder;
    Responder.Answer(mrOk);
    Designer->PasteFromClipboard();
    auto* Copy = Designer->Selection.size() == 1 ? dynamic_cast<TWinControl*>(Designer->Selection.at(0)) : nullptr;
    return Copy == Frame() ? nullptr : Copy;
  }

  TPanel* Notify = nullptr;
};

struct TFrameCase {
  const char* Name;
  bool FrameFileBeside;
  const char* Form = FormText;
  // A pasted copy of the frame is named after the frame's class in the file.
  const char* CopyName = "ToolsFrame1";
};
void PrintTo(const TFrameCase& Case, std::ostream* Out) { *Out << Case.Name; }

class InlineFrameDrop : public InlineFrameChildren, public testing::WithParamInterface<TFrameCase> {};

TEST_P(InlineFrameDrop, AControlPlacedOnTheFrameIsWrittenInsideItAndReadBackThere) {
  if (GetParam().FrameFileBeside) Write("Tools.dfm", ToolsFrameText);
  OpenBytes(ResourceBytes(GetParam().Form));
  ASSERT_NE(Frame(), nullptr) << Designer->LoadReport;

  TButton* New = PlaceButton(Frame(), QPoint(120, 10));
  ASSERT_NE(New, nullptr);
  ASSERT_EQ(New->Parent(), Frame());
  ASSERT_EQ(New->Owner(), Form());
  const TRect Bounds = New->BoundsRect();
  const std::string Name = New->Name();

  const std::string Text = SaveReloadAndSaveAgain();
  auto Tree = ParseFormText(Text);
  const TFormTextObject* FrameObject = Tree->Child("Tools");
  ASSERT_NE(FrameObject, nullptr) << Text;
  EXPECT_EQ(FrameObject->Keyword, "inline");
  ASSERT_NE(FrameObject->Child(Name), nullptr) << Text;
  EXPECT_EQ(FrameObject->Child(Name)->Keyword, "object");
  EXPECT_EQ(FrameObject->Child(Name)->ClassName, "TButton");
  EXPECT_EQ(Tree->Child(Name), nullptr) << Text;

  auto* Back = dynamic_cast<TButton*>(Form()->FindComponent(Name));
  ASSERT_NE(Back, nullptr) << Text;
  EXPECT_EQ(Back->Parent(), Frame());
  EXPECT_EQ(Back->BoundsRect(), Bounds);
  EXPECT_FALSE(Back->ComponentState().Contains(csAncestor));
  // What the frame held before is all still there, in it.
  auto Original = ParseFormText(GetParam().Form);
  for (const auto& Child : Original->Child("Tools")->Children) {
    ASSERT_NE(FrameObject->Child(Child->Name), nullptr) << Text;
    EXPECT_EQ(FrameObject->Child(Child->Name)->Properties, Child->Properties) << Text;
  }
}

TEST_P(InlineFrameDrop, APastedCopyOfTheFrameIsNamedAfterItsClass) {
  if (GetParam().FrameFileBeside) Write("Tools.dfm", ToolsFrameText);
  OpenBytes(ResourceBytes(GetParam().Form));
  ASSERT_NE(Frame(), nullptr) << Designer->LoadReport;
  TWinControl* Copy = CopyTheFrameOntoTheForm();
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->Name(), GetParam().CopyName);
  const std::string Text = SaveReloadAndSaveAgain();
  auto Tree = ParseFormText(Text);
  ASSERT_NE(Tree->Child(GetParam().CopyName), nullptr) << Text;
  EXPECT_EQ(Tree->Child(GetParam().CopyName)->ClassName, Tree->Child("Tools")->ClassName);
}

INSTANTIATE_TEST_SUITE_P(Frames, InlineFrameDrop,
                         testing::Values(TFrameCase{"FrameFileFound", true}, TFrameCase{"FrameFileMissing", false},
                                         TFrameCase{"RegisteredFrameClass", false, PlainFrameFormText, "Frame1"}),
                         [](const testing::TestParamInfo<TFrameCase>& Info) { return Info.param.Name; });

TEST_F(InlineFrameChildren, AControlPlacedOnAFrameInsideAFrameIsWrittenInsideBoth) {
  Write("Inner.dfm",
        "object InnerFrame: TInnerFrame\n  Left = 0\n  Top = 0\n  Width = 120\n  Height = 60\n"
        "  TabOrder = 0\nend\n");
  Write("Outer.dfm",
        "object OuterFrame: TOuterFrame\n  Left = 0\n  Top = 0\n  Width = 240\n  Height = 120\n"
        "  TabOrder = 0\n"
        "  inline Inner: TInnerFrame\n    Left = 100\n    Top = 40\n    TabOrder = 0\n  end\nend\n");
  OpenBytes(ResourceBytes("object MainForm: TMainForm\n  Caption = 'Main'\n"
                          "  inline Tools: TOuterFrame\n    Left = 8\n    Top = 8\n    TabOrder = 0\n"
                          "  end\nend\n"));
  TWinControl* Inner = Find("Inner", Frame());
  ASSERT_NE(Inner, nullptr) << Designer->LoadReport;

  TButton* New = PlaceButton(Inner, QPoint(20, 20));
  ASSERT_NE(New, nullptr);
  ASSERT_EQ(New->Parent(), Inner);
  const std::string Name = New->Name();

  const std::string Text = SaveReloadAndSaveAgain();
  auto Tree = ParseFormText(Text);
  const TFormTextObject* InnerObject = Tree->Child("Tools")->Child("Inner");
  ASSERT_NE(InnerObject, nullptr) << Text;
  ASSERT_NE(InnerObject->Child(Name), nullptr) << Text;
  auto* Back = dynamic_cast<TButton*>(Form()->FindComponent(Name));
  ASSERT_NE(Back, nullptr) << Text;
  EXPECT_EQ(Back->Parent(), Find("Inner", Frame()));
}

TEST_F(InlineFrameChildren, AControlPlacedOnAPanelOfTheFrameGoesInsideThePanelsInheritedBlock) {
  Write("Tools.dfm", ToolsFrameText);
  OpenBytes(ResourceBytes(FormText));
  TWinControl* Panel = Find("pnlTools", Frame());
  ASSERT_NE(Panel, nullptr) << Designer->LoadReport;
  ASSERT_TRUE(Panel->ComponentState().Contains(csAncestor));

  TButton* New = PlaceButton(Panel, QPoint(10, 10));
  ASSERT_NE(New, nullptr);
  ASSERT_EQ(New->Parent(), Panel);
  ASSERT_EQ(New->Owner(), Form());
  const std::string Name = New->Name();

  const std::string Text = SaveReloadAndSaveAgain();
  auto Tree = ParseFormText(Text);
  const TFormTextObject* PanelObject = Tree->Child("Tools")->Child("pnlTools");
  ASSERT_NE(PanelObject, nullptr) << Text;
  EXPECT_EQ(PanelObject->Keyword, "inherited");
  EXPECT_TRUE(PanelObject->Properties.empty()) << Text;
  ASSERT_NE(PanelObject->Child(Name), nullptr) << Text;
  // The ancestor's button is unchanged and stays the ancestor's.
  EXPECT_EQ(PanelObject->Child("btnTool"), nullptr) << Text;

  Panel = Find("pnlTools", Frame());
  auto* Back = dynamic_cast<TButton*>(Form()->FindComponent(Name));
  ASSERT_NE(Back, nullptr);
  EXPECT_EQ(Back->Parent(), Panel);
  EXPECT_EQ(Panel->ControlCount(), 2);
}

// A new control sent behind the frame's own keeps that place, inside the
// frame and inside a panel the frame holds.
TEST_F(InlineFrameChildren, ANewControlBehindInheritedOnesKeepsItsPlace) {
  Write("Tools.dfm", ToolsFrameText);
  OpenBytes(ResourceBytes(FormText));
  struct TTarget {
    const char* Container;  // "" for the frame itself
    const char* Inherited;  // the frame's windowed control it is sent behind
  };
  for (const TTarget& Target : {TTarget{"", "pnlTools"}, TTarget{"pnlTools", "btnTool"}}) {
    SCOPED_TRACE(Target.Container);
    auto Container = [&] { return *Target.Container ? Find(Target.Container, Frame()) : Frame(); };
    TButton* New = PlaceButton(Container(), QPoint(100, 5));
    ASSERT_NE(New, nullptr);
    const std::string Name = New->Name();
    Designer->SendToBack();
    auto IndexOf = [&](const std::string& Child) {
      for (int32_t I = 0; I < Container()->ControlCount(); ++I)
        if (Container()->Controls(I)->Name() == Child) return I;
      return -1;
    };
    ASSERT_LT(IndexOf(Name), IndexOf(Target.Inherited));

    const std::string Text = SaveReloadAndSaveAgain();
    EXPECT_NE(Text.find("object " + Name + ": TButton ["), std::string::npos) << Text;
    ASSERT_NE(IndexOf(Name), -1) << Text;
    EXPECT_LT(IndexOf(Name), IndexOf(Target.Inherited)) << Text;
  }
}

TEST_F(InlineFrameChildren, CutAndPasteMovesAControlBetweenTheFrameAndItsPanel) {
  TButton* New = OpenAndPlaceOnTheFrame();
  ASSERT_NE(New, nullptr);
  const std::string Name = New->Name();

  // Copied and pasted on the frame: a second new control beside it.
  const std::string CopyName = CopyAndPasteBeside(New);
  ASSERT_FALSE(CopyName.empty());

  // Cut from the frame, pasted into the panel the frame holds.
  Designer->AddToSelection(New, true);
  Designer->CutToClipboard();
  EXPECT_EQ(Form()->FindComponent(Name), nullptr);
  TWinControl* Panel = Find("pnlTools", Frame());
  Designer->AddToSelection(Panel, true);
  Designer->PasteFromClipboard();
  auto* Moved = dynamic_cast<TButton*>(Form()->FindComponent(Name));
  ASSERT_NE(Moved, nullptr);
  EXPECT_EQ(Moved->Parent(), Panel);

  const std::string Text = SaveReloadAndSaveAgain();
  auto Tree = ParseFormText(Text);
  const TFormTextObject* FrameObject = Tree->Child("Tools");
  ASSERT_NE(FrameObject->Child(CopyName), nullptr) << Text;
  ASSERT_NE(FrameObject->Child("pnlTools"), nullptr) << Text;
  ASSERT_NE(FrameObject->Child("pnlTools")->Child(Name), nullptr) << Text;
  EXPECT_EQ(FrameObject->Child("pnlTools")->Child(Name)->Properties.at("Caption"), "'Placed'");
  EXPECT_EQ(dynamic_cast<TButton*>(Form()->FindComponent(Name))->Parent(), Find("pnlTools", Frame()));
}

TEST_F(InlineFrameChildren, ACopiedFrameTakesWhatWasPlacedOnItAlong) {
  TButton* New = OpenAndPlaceOnTheFrame();
  ASSERT_NE(New, nullptr);

  TWinControl* Copy = CopyTheFrameOntoTheForm();
  ASSERT_NE(Copy, nullptr);
  auto HasPlacedButton = [](TWinControl* Holder) {
    for (int32_t I = 0; I < Holder->ControlCount(); ++I)
      if (auto* Button = dynamic_cast<TButton*>(Holder->Controls(I)); Button && Button->Caption() == "Placed")
        return true;
    return false;
  };
  EXPECT_TRUE(HasPlacedButton(Copy));
  const std::string CopyName = Copy->Name();

  // The copy holds the frame's own objects as the frame's, with all their
  // values, once: the frame file read again for it finds them.
  const std::string Text = SaveReloadAndSaveAgain();
  auto Tree = ParseFormText(Text);
  const TFormTextObject* CopyObject = Tree->Child(CopyName);
  ASSERT_NE(CopyObject, nullptr) << Text;
  ASSERT_NE(CopyObject->Child("pnlTools"), nullptr) << Text;
  EXPECT_EQ(CopyObject->Child("pnlTools")->Keyword, "inherited");
  EXPECT_EQ(CopyObject->Child("pnlTools")->Properties.at("Top"), "40");
  EXPECT_EQ(CopyObject->Child("pnlTools")->Child("btnTool")->Properties.at("Left"), "150");
  ASSERT_NE(Find(CopyName), nullptr) << Text;
  EXPECT_EQ(Find(CopyName)->ControlCount(), 3) << Text;
  EXPECT_TRUE(HasPlacedButton(Find(CopyName))) << Text;
  EXPECT_TRUE(HasPlacedButton(Frame())) << Text;
}

// The registered frame class holds its controls as the form's: copies, cuts
// and pastes on it and of it stay inside frames, and a copy of the whole
// frame is another inline frame with copies of everything in it.
class RegisteredFrame : public InlineFrameChildren {
 protected:
  TButton* OpenAndPlace() {
    OpenBytes(ResourceBytes(PlainFrameFormText));
    TButton* New = PlaceButton(Frame(), QPoint(120, 10));
    if (New) New->SetCaption("Placed");
    return New;
  }
  static std::vector<std::string> ButtonCaptions(TWinControl* Holder) {
    std::vector<std::string> Captions;
    for (int32_t I = 0; I < Holder->ControlCount(); ++I)
      if (auto* Button = dynamic_cast<TButton*>(Holder->Controls(I))) Captions.push_back(Button->Caption());
    std::sort(Captions.begin(), Captions.end());
    return Captions;
  }
};

TEST_F(RegisteredFrame, CopyCutAndPasteOnItKeepTheControlsInsideTheFrame) {
  TButton* New = OpenAndPlace();
  ASSERT_NE(New, nullptr);
  ASSERT_EQ(New->Parent(), Frame());
  ASSERT_EQ(New->Owner(), Form());
  const std::string Name = New->Name();
  const TRect Bounds = New->BoundsRect();

  const std::string CopyName = CopyAndPasteBeside(New);
  ASSERT_FALSE(CopyName.empty());

  // Cut from the frame and pasted back on it: the same control again.
  Designer->AddToSelection(New, true);
  Designer->CutToClipboard();
  ASSERT_EQ(Form()->FindComponent(Name), nullptr);
  Designer->AddToSelection(Frame(), true);
  Designer->PasteFromClipboard();
  auto* Moved = dynamic_cast<TButton*>(Form()->FindComponent(Name));
  ASSERT_NE(Moved, nullptr);
  EXPECT_EQ(Moved->Parent(), Frame());
  EXPECT_EQ(Moved->BoundsRect(), Bounds);

  const std::string Text = SaveReloadAndSaveAgain();
  auto Tree = ParseFormText(Text);
  const TFormTextObject* FrameObject = Tree->Child("Tools");
  ASSERT_NE(FrameObject, nullptr) << Text;
  for (const std::string& Child : {std::string("btnInside"), Name, CopyName})
    EXPECT_NE(FrameObject->Child(Child), nullptr) << Child << "\n" << Text;
  EXPECT_EQ(Tree->Children.size(), 1u) << Text;
  EXPECT_EQ(ButtonCaptions(Frame()), (std::vector<std::string>{"Inside", "Placed", "Placed"}));
  for (const std::string& Child : {std::string("btnInside"), Name, CopyName}) {
    auto* Back = dynamic_cast<TButton*>(Form()->FindComponent(Child));
    ASSERT_NE(Back, nullptr) << Child;
    EXPECT_EQ(Back->Parent(), Frame());
  }
}

TEST_F(RegisteredFrame, ACopyOfTheWholeFrameIsAnotherInlineFrameWithEverythingInIt) {
  ASSERT_NE(OpenAndPlace(), nullptr);
  TWinControl* Copy = CopyTheFrameOntoTheForm();
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->ClassName(), "TFrame");
  EXPECT_TRUE(Copy->ComponentState().Contains(csInline));
  EXPECT_EQ(ButtonCaptions(Copy), (std::vector<std::string>{"Inside", "Placed"}));
  const std::string CopyName = Copy->Name();

  const std::string Text = SaveReloadAndSaveAgain();
  auto Tree = ParseFormText(Text);
  const TFormTextObject* CopyObject = Tree->Child(CopyName);
  ASSERT_NE(CopyObject, nullptr) << Text;
  EXPECT_EQ(CopyObject->Keyword, "inline");
  EXPECT_EQ(CopyObject->ClassName, "TFrame");
  EXPECT_EQ(CopyObject->Children.size(), 2u) << Text;
  ASSERT_NE(Find(CopyName), nullptr) << Text;
  EXPECT_EQ(ButtonCaptions(Find(CopyName)), (std::vector<std::string>{"Inside", "Placed"})) << Text;
  EXPECT_EQ(ButtonCaptions(Frame()), (std::vector<std::string>{"Inside", "Placed"})) << Text;
}

}  // namespace
