// The string list editor: the dialog opened by the property editor of a
// TStrings property, worked with real clicks and keys, its line count, its
// file loading and saving, and what reaches the property.

#include <gtest/gtest.h>

#include <QApplication>

#include "PropEditTestSupport.h"
#include "editors/OStredit.h"
#include "platform/classes/Strings.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/extctrls/BitBtn.h"
#include "platform/controls/extctrls/RichEdit.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"

namespace {

// The filter that both the load and the save dialog are expected to carry, as description and
// pattern pairs separated by '|'.
const char* const TextFilter =
    "Text files (*.TXT)|*.TXT|Config files (*.SYS;*.INI)|*.SYS;*.INI|Batch files (*.BAT)|*.BAT|All "
    "files (*.*)|*.*";

// A string list property that can hold no list at all.
class TListHolder : public TComponent {
  MORVANE_CLASS(TListHolder, TComponent)

 public:
  explicit TListHolder(TComponent* owner) : TComponent(owner) {}
  // SetItems copies the lines into a list of the holder's own, so the holder deletes only that
  // list.
  ~TListHolder() override { delete FItems; }
  // Stays null until the first SetItems, which is how the status test gets its "no list" case.
  TStrings* Items() const { return FItems; }
  void SetItems(TStrings* value) {
    // The list is created only on the first call; later calls replace its lines through Assign.
    if (!FItems) FItems = new TStringList();
    FItems->Assign(value);
  }
  static void Publish(TPublisher<TListHolder>& p) {
    p.Property("Items", &TListHolder::Items, &TListHolder::SetItems);
  }

 private:
  TStrings* FItems = nullptr;
};

// Each test gets a designed form with Memo1 holding two lines, a designer whose IsModified shows
// whether a change reached the property, and a responder that answers modal requests and records
// them in Requests.
class StringListEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    Memo1 = AddControl<TMemo>(Window.Form, Window.Form, "Memo1", 8, 8, 200, 100);
    Memo1->Lines()->SetText("alpha\nbeta\n");
  }

  // Answers the next string list dialog by running work on it, shown.
  void OnDialog(const std::function<void(TStrEditDlg*)>& work) {
    // The answer is given as mrNone; the dialog's own buttons, clicked inside work, decide how it
    // closes.
    Responder.Answer(mrNone, [work](TModalRequest& r) {
      // work is captured by value because the answer runs later, inside editor->Edit(), after
      // OnDialog has returned.
      WorkShownDialog(r, [&] { work(ObjectAs<TStrEditDlg>(r.Form)); });
    });
  }

  TDesignedForm Window;
  TMemo* Memo1 = nullptr;
  TObjEditor Designer;
  TModalResponder Responder;
};

TEST_F(StringListEditor, TypedLinesAreCountedAndReachTheMemoOnOk) {
  auto editor = EditorOf({Memo1}, "Lines", &Designer);
  EXPECT_TRUE(editor->GetAttributes().Contains(paDialog));
  EXPECT_FALSE(editor->GetAttributes().Contains(paSubProperties));
  std::vector<std::string> statuses;
  OnDialog([&](TStrEditDlg* dialog) {
    EXPECT_EQ(dialog->ActiveControl(), dialog->Memo);
    EXPECT_EQ(dialog->Memo->Lines()->Text(), "alpha\nbeta\n");
    statuses.push_back(dialog->LineCount->Caption());
    // Ctrl+End puts the caret at the end of the text, so the typed line follows beta.
    KeyStroke(dialog->Memo, Qt::Key_End, Qt::ControlModifier);
    TypeText(dialog->Memo, "\ngamma");
    statuses.push_back(dialog->LineCount->Caption());
    EXPECT_EQ(Memo1->Lines()->Text(), "alpha\nbeta\n") << "nothing is written before OK";
    EXPECT_FALSE(Designer.IsModified);
    Click(dialog->OkBtn);
  });
  // Edit runs the dialog modally, and the queued answer runs inside that call, so statuses is
  // filled only once Edit returns.
  editor->Edit();
  // The count is read on opening and after typing: two lines, then three.
  EXPECT_EQ(statuses, (std::vector<std::string>{"2 Lines", "3 Lines"}));
  EXPECT_EQ(Memo1->Lines()->Text(), "alpha\nbeta\ngamma\n");
  EXPECT_TRUE(Designer.IsModified);
  // Only the string list dialog was asked for; no other modal window opened.
  ASSERT_EQ(Responder.Requests().size(), 1u);
  EXPECT_EQ(Responder.Requests()[0].ClassName, "TStrEditDlg");
  EXPECT_EQ(Responder.Requests()[0].Caption, "String list editor");
}

TEST_F(StringListEditor, CancelAndEscapeLeaveTheLinesAsTheyWere) {
  const struct {
    const char* Way;
    std::function<void(TStrEditDlg*)> Close;
  } ways[] = {
      {"the Cancel button", [](TStrEditDlg* d) { Click(d->CancelBtn); }},
      {"Escape", [](TStrEditDlg* d) { KeyStroke(d->Memo, Qt::Key_Escape); }},
  };
  // Each way gets a fresh editor and queues its own answer before its own Edit.
  for (const auto& way : ways) {
    auto editor = EditorOf({Memo1}, "Lines", &Designer);
    OnDialog([&](TStrEditDlg* dialog) {
      TypeText(dialog->Memo, "typed\n");
      EXPECT_NE(dialog->Memo->Lines()->Text(), "alpha\nbeta\n");
      way.Close(dialog);
      // Both ways must end with mrCancel, which is why nothing reaches Memo1 below.
      EXPECT_EQ(dialog->ModalResult(), mrCancel) << way.Way;
    });
    editor->Edit();
    EXPECT_EQ(Memo1->Lines()->Text(), "alpha\nbeta\n") << way.Way;
    EXPECT_FALSE(Designer.IsModified) << way.Way;
  }
}

TEST_F(StringListEditor, TheStatusLineCountsLinesInTheSingularAndThePlural) {
  TListHolder holder(nullptr);
  const struct {
    const char* Text;  // nullptr: the property holds no list
    const char* Status;
  } cases[] = {
      {nullptr, "0 Lines"}, {"", "0 Lines"}, {"one\n", "1 Line"}, {"one\ntwo\n", "2 Lines"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n", "12 Lines"},
  };
  // The null case has to come first: the holder is shared by all cases and its list, once created,
  // is never removed.
  for (const auto& c : cases) {
    if (c.Text) {
      TStringList lines;
      lines.SetText(c.Text);
      holder.SetItems(&lines);
    }
    auto editor = EditorOf({&holder}, "Items", &Designer);
    std::string status;
    OnDialog([&](TStrEditDlg* dialog) {
      status = dialog->LineCount->Caption();
      // With no list the memo shows empty text.
      EXPECT_EQ(dialog->Memo->Lines()->Text(), c.Text ? c.Text : "");
      Click(dialog->CancelBtn);
    });
    editor->Edit();
    EXPECT_EQ(status, c.Status) << (c.Text ? c.Text : "(no list)");
  }
}

// With two memos selected the dialog shows the first memo's lines, and OK writes them to both.
TEST_F(StringListEditor, OkWritesTheSameLinesToEverySelectedMemo) {
  auto* memo2 = AddControl<TMemo>(Window.Form, Window.Form, "Memo2", 8, 120, 200, 100);
  memo2->Lines()->SetText("other\n");
  auto editor = EditorOf({Memo1, memo2}, "Lines", &Designer);
  OnDialog([&](TStrEditDlg* dialog) {
    EXPECT_EQ(dialog->Memo->Lines()->Text(), "alpha\nbeta\n") << "the first one's lines";
    dialog->Memo->Lines()->SetText("shared\n");
    Click(dialog->OkBtn);
  });
  editor->Edit();
  EXPECT_EQ(Memo1->Lines()->Text(), "shared\n");
  EXPECT_EQ(memo2->Lines()->Text(), "shared\n");
  // Each memo has its own copy.
  Memo1->Lines()->Add("more");
  // Adding to Memo1 leaves memo2 unchanged, so the two memos hold separate lines.
  EXPECT_EQ(memo2->Lines()->Text(), "shared\n");
}

TEST_F(StringListEditor, LoadingReplacesTheLinesAndSavingProposesTheLoadedName) {
  TScratchFolder folder;
  const std::string loaded = folder.Write("notes.txt", "one\r\ntwo\r\nthree");
  const std::string saved = (folder.Path() / "copy.txt").string();
  auto editor = EditorOf({Memo1}, "Lines", &Designer);
  // Starts at "?" so the check below proves that the save dialog really proposed an empty name.
  std::string proposedBeforeLoading = "?", proposedAfterLoading;
  std::string status;
  OnDialog([&](TStrEditDlg* dialog) {
    // Queued from inside the dialog, this answer is for the save dialog that the next click opens;
    // it cancels after reading the proposed name.
    Responder.Answer(mrCancel, [&](TModalRequest& r) {
      proposedBeforeLoading = ObjectAs<TSaveDialog>(r.Dialog)->FileName();
    });
    Click(dialog->SaveBtn);
    // The loaded file's name becomes the chosen file of the load dialog that the next click opens.
    Responder.Choose({loaded});
    Click(dialog->LoadBtn);
    status = dialog->LineCount->Caption();
    // This time the save dialog is accepted, and its chosen file is replaced by the copy's path.
    Responder.Answer(mrOk, [&](TModalRequest& r) {
      proposedAfterLoading = ObjectAs<TSaveDialog>(r.Dialog)->FileName();
      r.Choice = {saved};
    });
    Click(dialog->SaveBtn);
    Click(dialog->CancelBtn);
  });
  editor->Edit();
  EXPECT_EQ(proposedBeforeLoading, "");
  EXPECT_EQ(proposedAfterLoading, loaded);
  EXPECT_EQ(status, "3 Lines");
  // The file had CRLF breaks and no final break; the saved copy has LF breaks and ends with one.
  EXPECT_EQ(folder.Read("copy.txt"), "one\ntwo\nthree\n");
  EXPECT_EQ(Memo1->Lines()->Text(), "alpha\nbeta\n") << "loading and saving leave the property";
  EXPECT_FALSE(Designer.IsModified);

  // The dialogs asked while the string list dialog was open come first.
  const auto& requests = Responder.Requests();
  // Two saves and one load, then the string list dialog itself, which finishes last.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].Caption, "Save string list");
  EXPECT_EQ(requests[0].Filter, TextFilter);
  // The save dialog asks before overwriting; the load dialog instead requires the file to exist.
  EXPECT_EQ(requests[0].Options, "[ofOverwritePrompt,ofHideReadOnly,ofShowHelp,ofPathMustExist]");
  EXPECT_EQ(requests[1].Caption, "Load string list");
  EXPECT_EQ(requests[1].Filter, TextFilter);
  EXPECT_EQ(requests[1].Options, "[ofHideReadOnly,ofShowHelp,ofPathMustExist,ofFileMustExist]");
}

TEST_F(StringListEditor, FilesThatCannotBeReadOrWrittenAreReportedAndTheDialogGoesOn) {
  TScratchFolder folder;
  // A folder that nobody can write to, not even the administrator: it is a file.
  const std::filesystem::path locked = folder.Write("locked", "a file, not a folder");
  auto editor = EditorOf({Memo1}, "Lines", &Designer);
  OnDialog([&](TStrEditDlg* dialog) {
    dialog->Memo->Lines()->SetText("kept\n");
    // Loading a file that does not exist: the load dialog takes this choice, and the answer on the
    // next line closes the error box that follows.
    Responder.Choose({(folder.Path() / "missing.txt").string()});
    Responder.Answer(mrOk);  // the error box
    Click(dialog->LoadBtn);
    // A failed load keeps the lines that were typed before it.
    EXPECT_EQ(dialog->Memo->Lines()->Text(), "kept\n");
    // The parent of out.txt is a file, so the save has to fail.
    Responder.Choose({(locked / "out.txt").string()});
    Responder.Answer(mrOk);  // the error box
    Click(dialog->SaveBtn);
    EXPECT_TRUE(dialog->Visible()) << "the dialog stays open";
    Click(dialog->OkBtn);
  });
  editor->Edit();
  EXPECT_EQ(Memo1->Lines()->Text(), "kept\n");
  const auto& requests = Responder.Requests();
  // Load, error, save, error, then the string list dialog, so the two error boxes sit at indices 1
  // and 3.
  ASSERT_EQ(requests.size(), 5u);
  for (size_t i : {1u, 3u}) {
    EXPECT_EQ(requests[i].Kind, mrkMessage);
    EXPECT_EQ(requests[i].DlgType, mtError);
  }
  EXPECT_NE(requests[1].Text.find("missing.txt"), std::string::npos) << requests[1].Text;
  EXPECT_NE(requests[3].Text.find("out.txt"), std::string::npos) << requests[3].Text;
}

TEST_F(StringListEditor, AFileThatIsNotTextLoadsAndShowsWhatItHolds) {
  TScratchFolder folder;
  std::string bytes;
  // Every byte value from 0 to 255 appears once, including NUL, CR and LF.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  const std::string longLine(20000, 'x');
  bytes += "\n" + longLine + "\n\xff\xfe\x00 end";
  const std::string file = folder.Write("binary.bin", bytes);
  auto editor = EditorOf({Memo1}, "Lines", &Designer);
  int32_t count = 0;
  std::string status;
  bool longLineShown = false;
  OnDialog([&](TStrEditDlg* dialog) {
    Responder.Choose({file});
    Click(dialog->LoadBtn);
    TStrings* lines = dialog->Memo->Lines();
    count = lines->Count();
    status = dialog->LineCount->Caption();
    // Checks that the 20000-character line arrives whole, as a single line.
    for (int32_t i = 0; i < count; ++i) longLineShown = longLineShown || lines->Strings(i) == longLine;
    Click(dialog->OkBtn);
  });
  editor->Edit();
  // The bytes hold at least three line breaks, so at least three lines are expected.
  EXPECT_GE(count, 3);
  EXPECT_EQ(status, std::to_string(count) + " Lines");
  EXPECT_TRUE(longLineShown);
  // OK carries the same number of lines over to Memo1.
  EXPECT_EQ(Memo1->Lines()->Count(), count);
}

}  // namespace
