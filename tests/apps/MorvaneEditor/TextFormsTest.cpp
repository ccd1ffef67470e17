// Form files in text beside binary ones, View as Text, and File > Reopen.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EditorFixture.h"
#include "apps/MorvaneEditor/FormTextWindow.h"
#include "apps/MorvaneEditor/RecentFiles.h"
#include "inspector/ObjInsp.h"
#include "library/DCLIntf.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CustomMemo.h"

namespace {

std::string ReadText(const std::string& name) {
  // The file is read in binary mode so that line endings are compared exactly as written; a file
  // that cannot be opened gives an empty string.
  std::ifstream in(name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteText(const std::string& name, const std::string& text) {
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before the next line reads it.
  std::ofstream(name, std::ios::binary) << text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced; the text must contain from, because find returns npos
  // otherwise and replace then throws std::out_of_range.
  text.replace(text.find(from), from.size(), to);
  return text;
}

class TextFormsTest : public EditorTest {
 protected:
  // The text the editor writes for TwoButtons, which is the file as the
  // designer saves it: opened, saved unchanged, read back.
  std::string SavedTextForm() {
    // The probe is written in text format, then opened, marked modified so that saving writes even
    // without changes, saved and closed.
    WriteText(PathOf("probe.dfm"), TwoButtons);
    TObjectEditor* d = nullptr;
    {
      // The responder lives only for the open dialog, so the save and close clicks that follow do
      // not reach it.
      TModalResponder responder;
      responder.Choose({PathOf("probe.dfm")});
      ClickItem("FileOpenItem");
      // The designer just opened is the last one.
      d = DesignerAt(FormCount() - 1);
    }
    d->MarkModified();
    ClickItem("FileSaveItem");
    ClickItem("FileCloseItem");
    // Closing leaves FormCount where it was, which the caller checks as 0.
    return ReadText(PathOf("probe.dfm"));
  }
  TMenuItem* Item(const std::string& name) const {
    return dynamic_cast<TMenuItem*>(Editor->FindComponent(name));
  }
  std::vector<std::string> ReopenCaptions() const {
    std::vector<std::string> captions;
    TMenuItem* reopen = Item("FileClosedFilesItem");
    for (int32_t i = 0; i < reopen->Count(); ++i)
      if (reopen->Items(i)->Visible()) captions.push_back(reopen->Items(i)->Caption());
    return captions;
  }
};

TEST_F(TextFormsTest, ATextFileOpensAndSavesAsTextWithOnlyTheChangeInItsDiff) {
  Start();
  const std::string saved = SavedTextForm();
  // rfind with position 0 is a starts-with test: the saved file must begin as a text form.
  ASSERT_EQ(saved.rfind("object TestForm1: TTestForm", 0), 0u) << saved;
  ASSERT_EQ(FormCount(), 0);

  TModalResponder responder;
  responder.Choose({PathOf("probe.dfm")});
  ClickItem("FileOpenItem");
  ASSERT_EQ(FormCount(), 1);
  EXPECT_TRUE(Editor->IsTextForm(DesignerAt(0)));
  auto* button2 = dynamic_cast<TButton*>(FormAt(0)->FindComponent("Button2"));
  ASSERT_NE(button2, nullptr);
  button2->SetCaption("Changed");
  DesignerAt(0)->Modified();
  ClickItem("FileSaveItem");
  // The file must differ from the first save only where the first 'Two' became 'Changed', so the
  // save keeps the file's text form and its layout.
  EXPECT_EQ(ReadText(PathOf("probe.dfm")), Replaced(saved, "'Two'", "'Changed'"));
}

TEST_F(TextFormsTest, AnInheritedTextFileOpensWithTheAncestorFileBesideIt) {
  Start();
  WriteText(PathOf("base.dfm"),
            "object BaseForm: TBaseForm\n  Caption = 'Base'\n"
            "  object btnOk: TButton\n    Left = 8\n    Top = 8\n    Caption = 'OK'\n    TabOrder = 0\n  end\n"
            "  object btnCancel: TButton\n    Left = 90\n    Top = 8\n    Caption = 'Cancel'\n    TabOrder = 1\n  end\n"
            "end\n");
  // The child text holds only what differs from base.dfm, which it must find beside itself:
  // btnOk's caption.
  const std::string child = "inherited ChildForm: TChildForm\n  inherited btnOk: TButton\n    Caption = 'Go'\n  end\nend\n";
  WriteText(PathOf("child.dfm"), child);
  TModalResponder responder;
  responder.Choose({PathOf("child.dfm")});
  ClickItem("FileOpenItem");
  ASSERT_EQ(FormCount(), 1);
  // Nothing to report: no message box after the open dialog.
  EXPECT_EQ(responder.Requests().size(), 1u);
  auto* ok = dynamic_cast<TButton*>(FormAt(0)->FindComponent("btnOk"));
  auto* cancel = dynamic_cast<TButton*>(FormAt(0)->FindComponent("btnCancel"));
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(ok->Caption(), "Go");
  EXPECT_EQ(cancel->Caption(), "Cancel");
  DesignerAt(0)->MarkModified();
  ClickItem("FileSaveItem");
  // Saving the inherited form must write back the same bytes, still only the difference from the
  // ancestor.
  EXPECT_EQ(ReadText(PathOf("child.dfm")), child);
}

TEST_F(TextFormsTest, SaveAsWritesTheFormatChosenInTheDialog) {
  WriteFormFile(PathOf("binary.dfm"), TwoButtons);
  Start(PathOf("binary.dfm"));
  ASSERT_FALSE(Editor->IsTextForm(DesignerAt(0)));
  TModalResponder chooser;
  // The callback runs while the save dialog is up: a binary form must start on filter 1, and the
  // test switches to 2, the "Form text" entry, and chooses copy.dfm.
  chooser.Answer(mrOk, [this](TModalRequest& request) {
    auto* dialog = dynamic_cast<TSaveDialog*>(request.Dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FilterIndex(), 1) << "a binary file offers binary";
    dialog->SetFilterIndex(2);
    request.Choice = {PathOf("copy.dfm")};
  });
  ClickItem("FileSaveAsItem");
  // After Save As the designer's file is copy.dfm, and the form becomes a text form.
  EXPECT_EQ(FileAt(0), PathOf("copy.dfm"));
  EXPECT_TRUE(Editor->IsTextForm(DesignerAt(0)));
  EXPECT_EQ(ReadText(PathOf("copy.dfm")).rfind("object TestForm1: TTestForm", 0), 0u);
  // binary.dfm is still readable by FormFileText and keeps its caption, so Save As did not write
  // over it.
  EXPECT_NE(FormFileText(PathOf("binary.dfm")).find("Caption = 'Two buttons'"), std::string::npos)
      << "the binary file is left as it was";
}

TEST_F(TextFormsTest, ViewAsTextAppliesARenameAsOneUndoStep) {
  WriteFormFile(PathOf("view.dfm"), TwoButtons);
  Start(PathOf("view.dfm"));
  TObjectEditor* d = DesignerAt(0);
  d->SelectComponent(FormAt(0)->FindComponent("Button1"));
  // This text of the form before the edit is what a single undo must restore.
  const std::string before = ComponentToText(FormAt(0));
  TModalResponder responder;
  // The callback edits the memo and clicks Apply while the window is modal; the window then closes
  // with Cancel, yet the rename stays because Apply has already taken effect.
  responder.Answer(mrCancel, [](TModalRequest& request) {
    auto* window = dynamic_cast<TFormTextWindow*>(request.Form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Memo->Font()->Pitch(), fpFixed);
    const std::string text = window->Memo->Lines()->Text();
    ASSERT_NE(text.find("object Button1: TButton"), std::string::npos) << text;
    window->Memo->Lines()->SetText(Replaced(text, "object Button1:", "object btnOk:"));
    window->ApplyBtn->Click();
  });
  ClickItem("ViewSwapSourceFormItem");
  ASSERT_NE(FormAt(0)->FindComponent("btnOk"), nullptr);
  EXPECT_EQ(FormAt(0)->FindComponent("Button1"), nullptr);
  // The inspector lists the form's components under their new names.
  d->SelectComponent(FormAt(0)->FindComponent("btnOk"));
  EXPECT_EQ(GlobalInspector->GetSelection()->Items(0), FormAt(0)->FindComponent("btnOk"));
  // The whole re-read is one history step named "Edit as Text", and one undo brings back the text
  // from before.
  EXPECT_EQ(d->History.UndoName(), "Edit as Text");
  d->History.Undo();
  EXPECT_EQ(ComponentToText(FormAt(0)), before);
}

TEST_F(TextFormsTest, ViewAsTextWithAParseErrorNamesTheLineAndLeavesTheForm) {
  WriteFormFile(PathOf("view.dfm"), TwoButtons);
  Start(PathOf("view.dfm"));
  const std::string before = ComponentToText(FormAt(0));
  TModalResponder responder;
  int line = 0;
  responder.Answer(mrCancel, [&line](TModalRequest& request) {
    auto* window = dynamic_cast<TFormTextWindow*>(request.Form);
    ASSERT_NE(window, nullptr);
    const std::string text = window->Memo->Lines()->Text();
    const size_t at = text.find("Caption = 'One'");
    line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    // Removing the closing quote leaves an unterminated string, which the parser must reject.
    window->Memo->Lines()->SetText(Replaced(text, "Caption = 'One'", "Caption = 'One"));
    window->ApplyBtn->Click();
    // A failed Apply leaves ModalResult at mrNone, so the window stays open.
    EXPECT_EQ(window->ModalResult(), mrNone) << "the window stays for the correction";
  });
  // A second answer is queued for the error message box raised during Apply.
  responder.Answer(mrOk);  // the error message
  ClickItem("ViewSwapSourceFormItem");
  ASSERT_EQ(responder.Requests().size(), 2u);
  // The message box is asked while the window is up.
  const TModalRequest& message = responder.Requests()[0].Kind == mrkMessage ? responder.Requests()[0]
                                                                            : responder.Requests()[1];
  EXPECT_EQ(message.Kind, mrkMessage);
  EXPECT_NE(message.Text.find("on line " + std::to_string(line)), std::string::npos) << message.Text;
  EXPECT_EQ(ComponentToText(FormAt(0)), before);
  // A failed Apply must add no undo step and leave the form unmodified.
  EXPECT_FALSE(DesignerAt(0)->History.CanUndo());
  EXPECT_FALSE(DesignerAt(0)->IsModified);
}

TEST_F(TextFormsTest, ReopenListsTheLastFilesNewestFirstAcrossARestart) {
  for (const char* name : {"a.dfm", "b.dfm", "c.dfm"}) WriteFormFile(PathOf(name), TwoButtons);
  Start();
  EXPECT_FALSE(Item("FileClosedFilesItem")->Enabled());
  // a.dfm is opened twice; the list must keep one entry for it and move it to the front, giving a,
  // c, b.
  for (const char* name : {"a.dfm", "b.dfm", "c.dfm", "a.dfm"}) {
    TModalResponder responder;
    responder.Choose({PathOf(name)});
    ClickItem("FileOpenItem");
  }
  // Captions are numbered from 1 with an accelerator marker and the full path.
  const std::vector<std::string> expected = {"&1 " + PathOf("a.dfm"), "&2 " + PathOf("c.dfm"),
                                             "&3 " + PathOf("b.dfm")};
  EXPECT_EQ(ReopenCaptions(), expected);

  // A restart reads the list from the registry store.
  TearDown();
  SetUp();
  Start();
  EXPECT_EQ(ReopenCaptions(), expected);
  EXPECT_TRUE(Item("FileClosedFilesItem")->Enabled());
  // Entry index 1 is c.dfm; reopening it moves it to the front.
  Item("FileClosedFilesItem")->Items(1)->Click();
  ProcessEvents();
  ASSERT_EQ(FormCount(), 1);
  EXPECT_EQ(FileAt(0), PathOf("c.dfm"));
  EXPECT_EQ(ReopenCaptions().front(), "&1 " + PathOf("c.dfm"));
}

TEST_F(TextFormsTest, AMissingFileIsReportedAndDroppedFromReopen) {
  WriteFormFile(PathOf("gone.dfm"), TwoButtons);
  Start(PathOf("gone.dfm"));
  ASSERT_EQ(ReopenCaptions().size(), 1u);
  std::filesystem::remove(PathOf("gone.dfm"));
  TModalResponder responder;
  responder.Answer(mrOk);
  // The file is deleted after it was opened, so clicking its entry must report it by name, drop it
  // and disable the empty Reopen menu; the form opened earlier stays.
  Item("FileClosedFilesItem")->Items(0)->Click();
  ProcessEvents();
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_NE(responder.Requests()[0].Text.find("gone.dfm"), std::string::npos);
  EXPECT_TRUE(ReopenCaptions().empty());
  EXPECT_FALSE(Item("FileClosedFilesItem")->Enabled());
  EXPECT_EQ(FormCount(), 1);
}

TEST(RecentFiles, KeepsEightAndTheirOrder) {
  QTemporaryDir folder;
  // MORVANE_REGISTRY is set to a file inside a fresh temporary folder before any recent-file call,
  // and it is unset at the end.
  qputenv("MORVANE_REGISTRY", QByteArray::fromStdString(folder.filePath("registry.txt").toStdString()));
  for (int i = 1; i <= 10; ++i) AddRecentFile("/f" + std::to_string(i));
  std::vector<std::string> files = ReadRecentFiles();
  // Worked example: ten adds with a limit of eight keep /f10 down to /f3, newest first; removing
  // /f9 leaves seven, with /f8 moving up to index 1.
  ASSERT_EQ(files.size(), RecentFileLimit);
  EXPECT_EQ(files.front(), "/f10");
  EXPECT_EQ(files.back(), "/f3");
  RemoveRecentFile("/f9");
  files = ReadRecentFiles();
  EXPECT_EQ(files.size(), 7u);
  EXPECT_EQ(files[1], "/f8");
  qunsetenv("MORVANE_REGISTRY");
}

}  // namespace
