/*
 * Tests forms from creation to freeing. A registered class and text resource let CreateForm read a
 * TTestForm with its children, binding event names in the text to the form's published methods.
 * Other tests cover streaming and tab order from the stream. They also cover modal calls answered
 * by a queued responder, closing through OnCloseQuery and OnClose, and delayed freeing through
 * caFree or Release. The rest check the error box or OnException for unhandled exceptions,
 * ActiveControl's limits, the size kept on showing, and the application's main form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"

namespace {

// Publish lists the methods that the text's event names resolve to: OnCreate = FormCreate and
// OnClick = PanelClick. Clicks and Created record that they ran.
class TTestForm : public TForm {
  MORVANE_CLASS(TTestForm, TForm)

 public:
  using TForm::TForm;
  void PanelClick(TObject*) { ++Clicks; }
  void FormCreate(TObject*) { Created = true; }
  int Clicks = 0;
  bool Created = false;
  static void Publish(TPublisher<TTestForm>& p) {
    p.Method<&TTestForm::PanelClick>("PanelClick");
    p.Method<&TTestForm::FormCreate>("FormCreate");
  }
};

// Panel2 sets neither Color nor Font, so the tests expect it to take Panel1's colour and, through
// Panel1, the form's font.
const char* const TestFormText = R"(object TestForm: TTestForm
  Left = 20
  Top = 30
  Width = 300
  Height = 200
  Caption = 'Read from text'
  Color = clWhite
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 16
  object Shape1: TTestShape
    Left = 5
    Top = 6
    Width = 7
    Height = 8
    Color = clRed
  end
  object Panel1: TTestPanel
    Left = 0
    Top = 100
    Width = 292
    Height = 73
    Align = alBottom
    Caption = 'Outer'
    Color = clAqua
    TabOrder = 0
    OnClick = PanelClick
    object Panel2: TTestPanel
      Left = 10
      Top = 10
      Width = 50
      Height = 30
      Caption = 'Inner'
      TabOrder = 0
    end
  end
end
)";

// Registers the class and resource for one test. The destructor removes the resource even when a
// fatal assertion leaves the test early; the class registration stays.
struct TRegisteredTestForm {
  TRegisteredTestForm() {
    RegisterClass(TTestForm::StaticClass());
    RegisterFormResource("TTestForm", TestFormText);
  }
  ~TRegisteredTestForm() { UnregisterFormResource("TTestForm"); }
};

TEST(Forms, ReadFromTheirTextResourceWithChildrenAndEventsBound) {
  TRegisteredTestForm registered;
  // With the resource registered, CreateForm reads the form from the text, and OnCreate is bound
  // in time to run during creation.
  auto* form = CreateForm<TTestForm>(Application);
  EXPECT_TRUE(form->Created);
  EXPECT_EQ(form->Name(), "TestForm");
  EXPECT_EQ(form->Caption(), "Read from text");
  EXPECT_EQ(form->BoundsRect(), Bounds(20, 30, 300, 200));
  EXPECT_EQ(form->Color(), clWhite);
  EXPECT_EQ(form->Font()->Name(), "Tahoma");
  auto* panel1 = ObjectAs<TTestPanel>(form->FindComponent("Panel1"));
  auto* panel2 = ObjectAs<TTestPanel>(form->FindComponent("Panel2"));
  ASSERT_TRUE(panel1 && panel2);
  EXPECT_EQ(panel2->Parent(), panel1);
  EXPECT_EQ(panel2->Owner(), form);
  EXPECT_EQ(panel2->Color(), clAqua);  // the outer panel's
  EXPECT_EQ(panel2->Font()->Name(), "Tahoma");  // through Panel1 from the form
  EXPECT_EQ(panel1->Align(), alBottom);
  // With alBottom, the panel's bottom edge meets the bottom of the client area.
  EXPECT_EQ(panel1->Top() + panel1->Height(), form->ClientHeight());
  EXPECT_FALSE(form->Visible());
  form->Show();
  QApplication::processEvents();
  ClickAt(panel1, {60, 60});
  EXPECT_EQ(form->Clicks, 1);
  form->Free();
}

// The resource breaks off after "Left =", so reading raises EParserError. An unchanged form count
// shows that no partly read form was left with Screen.
TEST(Forms, ABadResourceRaisesAndLeavesNoForm) {
  RegisterClass(TTestForm::StaticClass());
  RegisterFormResource("TTestForm", "object TestForm: TTestForm\n  Left = \n");
  int forms = Screen->FormCount();
  EXPECT_THROW(CreateForm<TTestForm>(Application), EParserError);
  EXPECT_EQ(Screen->FormCount(), forms);
  UnregisterFormResource("TTestForm");
}

TEST(Forms, NestedControlsStreamThroughTheFilerAndBack) {
  TRegisteredTestForm registered;
  auto* form = CreateForm<TTestForm>(nullptr);
  std::string text = ComponentToText(form);
  // Removing the resource before reading the copy means the copy's contents come only from the
  // written text.
  UnregisterFormResource("TTestForm");
  auto* copy = new TTestForm(nullptr);
  TextToComponent(text, copy);
  EXPECT_EQ(ComponentToText(copy), text);
  auto* panel2 = ObjectAs<TTestPanel>(copy->FindComponent("Panel2"));
  ASSERT_TRUE(panel2);
  EXPECT_EQ(panel2->Parent()->Name(), "Panel1");
  // The graphic Shape1 comes first in the control list, in the order the text declares it.
  EXPECT_EQ(copy->Controls(0)->Name(), "Shape1");
  EXPECT_NE(text.find("OnClick = PanelClick"), std::string::npos);
  EXPECT_EQ(text.find("ParentFont"), std::string::npos);  // defaults are not written
  form->Free();
  copy->Free();
}

TEST(Forms, ReadingTakesTheTabOrderOfTheStreamWhateverTheZOrder) {
  // Written bottom first: the front-most control may come first in tab order.
  const std::string text = R"(object TabForm: TForm
  object Last: TTestPanel
    TabOrder = 2
  end
  object First: TTestPanel
    TabOrder = 0
  end
  object Middle: TTestPanel
    TabOrder = 1
  end
end
)";
  auto* form = new TForm(nullptr);
  TextToComponent(text, form);
  std::vector<TWinControl*> order;
  // Sorted by the TabOrder values read, not by the order in which the objects were created.
  form->GetTabOrderList(order);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0]->Name(), "First");
  EXPECT_EQ(order[1]->Name(), "Middle");
  EXPECT_EQ(order[2]->Name(), "Last");
  const std::string written = ComponentToText(form);
  const size_t last = written.find("object Last");
  ASSERT_NE(last, std::string::npos);
  // The 12 characters after Last's first "TabOrder = " must read "TabOrder = 2": the stream's
  // value is written back unchanged.
  EXPECT_EQ(written.substr(written.find("TabOrder = ", last), 12), "TabOrder = 2") << written;
  form->Free();
}

TEST(Forms, ShowModalAndMessageDlgAreAnsweredByTheResponder) {
  TModalResponder responder;
  auto* form = new TForm(nullptr);
  form->SetCaption("Options");
  // Answers are used in queue order: the first ShowModal gets mrOk and its callback sets Tag to
  // 42, and the next call, MessageDlg, gets mrNo.
  responder.Answer(mrOk, [](TModalRequest& r) { r.Form->SetTag(42); });
  responder.Answer(mrNo);
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->Tag(), 42);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(MessageDlg("Save changes?", mtConfirmation, mbYesNoCancel, 0), mrNo);
  ASSERT_EQ(responder.Requests().size(), 2u);
  EXPECT_EQ(responder.Requests()[0].ClassName, "TForm");
  EXPECT_EQ(responder.Requests()[0].Caption, "Options");
  EXPECT_EQ(responder.Requests()[1].Text, "Save changes?");
  // A confirmation dialog without its own caption is recorded as "Confirm".
  EXPECT_EQ(responder.Requests()[1].Caption, "Confirm");
  EXPECT_TRUE(responder.Requests()[1].Buttons == mbYesNoCancel);
  // Nothing queued: raise instead of waiting for a user.
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
  EXPECT_THROW(ShowMessage("Hi"), EInvalidOperation);
  form->Free();
}

TEST(Forms, CloseAsksOnCloseQueryAndOnCloseDecides) {
  TShownForm shown;
  bool allow = false;
  TCloseAction action = caHide;
  // Three closes in turn: refused by OnCloseQuery, allowed but caNone, and allowed with caHide.
  // Only the last hides both the form and its window.
  shown.Form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
  shown.Form->OnClose = [&](TObject*, TCloseAction& a) { a = action; };
  shown.Form->Close();
  EXPECT_TRUE(shown.Form->Visible());
  allow = true;
  action = caNone;
  shown.Form->Close();
  EXPECT_TRUE(shown.Form->Visible());
  action = caHide;
  shown.Form->Close();
  EXPECT_FALSE(shown.Form->Visible());
  EXPECT_FALSE(IsWindowVisible(shown.Form->Handle()));
}

TEST(Forms, AFormGoingWithItsOwnerHearsOnDestroy) {
  auto* owner = new TComponent(nullptr);
  auto* form = new TForm(owner);
  int destroyed = 0;
  form->OnDestroy = [&](TObject*) { ++destroyed; };
  // Freeing the owner destroys the form it owns, and OnDestroy runs exactly once.
  owner->Free();
  EXPECT_EQ(destroyed, 1);
}

TEST(Forms, CaFreeAndReleaseFreeTheFormOnlyOnceTheQueueIsHandled) {
  // Both routes set caFree through OnClose or call Release. Right after, the form still exists as
  // Screen's first form; only handling the queue frees it, and the QPointer turns null once its
  // widget is deleted.
  for (bool throughClose : {true, false}) {
    auto* form = new TForm(nullptr);
    form->Show();
    auto* panel = new TTestPanel(form);
    panel->SetParent(form);
    bool destroyed = false;
    form->OnDestroy = [&](TObject*) { destroyed = true; };
    form->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
    QPointer<QWidget> widget = WidgetOf(form);
    if (throughClose)
      SendMessage(form->Handle(), WM_CLOSE, 0, 0);  // what the close box does
    else
      form->Release();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(Screen->Forms(0), form);
    Application->ProcessMessages();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(widget.isNull());
  }
}

// The error box's text gains a final full stop: "...integer value" becomes "...integer value.".
TEST(Forms, UnhandledExceptionsShowAnErrorBox) {
  TModalResponder responder;
  responder.Answer(mrOk);
  TShownForm shown;
  auto* panel = new TTestPanel(shown.Form);
  panel->SetParent(shown.Form);
  panel->OnClick = [](TObject*) { throw EConvertError("'abc' is not a valid integer value"); };
  ClickAt(panel, {5, 5});  // the pump hands it to Application.HandleException
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_EQ(responder.Requests()[0].Text, "'abc' is not a valid integer value.");
  EXPECT_EQ(responder.Requests()[0].DlgType, mtError);
  EXPECT_TRUE(responder.Requests()[0].Buttons == TMsgDlgButtons{mbOK});
  // EAbort is silent; OnException replaces the box.
  std::string seen;
  Application->OnException = [&](TObject*, Exception* e) { seen = e->Message(); };
  panel->OnClick = [](TObject*) { Abort(); };
  ClickAt(panel, {5, 5});
  panel->OnClick = [](TObject*) { throw EInvalidOperation("boom"); };
  ClickAt(panel, {5, 5});
  Application->OnException.Clear();
  EXPECT_EQ(seen, "boom");
  // The request count staying at 1 shows that neither the Abort nor the exception OnException
  // handled opened a box.
  EXPECT_EQ(responder.Requests().size(), 1u);
}

TEST(Forms, ActiveControlMustBeAFocusableControlOfTheForm) {
  TShownForm shown;
  auto* panel = new TTestPanel(shown.Form);
  panel->SetParent(shown.Form);
  TForm other(nullptr);
  auto* foreign = new TTestPanel(&other);
  foreign->SetParent(&other);
  // A panel on another form is refused with EInvalidOperation.
  EXPECT_THROW(shown.Form->SetActiveControl(foreign), EInvalidOperation);
  shown.Form->SetActiveControl(panel);
  EXPECT_EQ(shown.Form->ActiveControl(), panel);
  // Freeing the active control clears the form's ActiveControl.
  panel->Free();
  EXPECT_EQ(shown.Form->ActiveControl(), nullptr);
}

// A form keeps the size it was given once the window system has put its frame
// around it: an outer size stays outer, a client size stays the client's.
TEST(Forms, ShowingKeepsTheOuterOrClientSizeThatWasSet) {
  struct TCase {
    bool ClientSize;
    int32_t Width, Height;
  };
  // An outer size of 320 x 200 is set through SetBounds, and a client size of 300 x 150 through
  // ClientWidth and ClientHeight.
  for (const TCase& c : {TCase{false, 320, 200}, TCase{true, 300, 150}}) {
    SCOPED_TRACE(c.ClientSize ? "client size" : "outer size");
    TForm form(nullptr);
    if (c.ClientSize) {
      form.SetClientWidth(c.Width);
      form.SetClientHeight(c.Height);
    } else {
      form.SetBounds(10, 10, c.Width, c.Height);
    }
    form.Show();
    QApplication::processEvents();
    if (c.ClientSize) {
      EXPECT_EQ(form.ClientWidth(), c.Width);
      EXPECT_EQ(form.ClientHeight(), c.Height);
    } else {
      EXPECT_EQ(form.Width(), c.Width);
      EXPECT_EQ(form.Height(), c.Height);
    }
    // The form's size and the window's agree, frame and all.
    RECT outer, client;
    ASSERT_TRUE(GetWindowRect(form.Handle(), &outer));
    ASSERT_TRUE(GetClientRect(form.Handle(), &client));
    EXPECT_EQ(form.Width(), outer.Right - outer.Left);
    EXPECT_EQ(form.ClientWidth(), client.Right - client.Left);
    EXPECT_GE(form.Width(), form.ClientWidth());
  }
}

}  // namespace

TEST(Forms, TheApplicationForgetsItsMainFormWhenTheFormIsFreed) {
  // Requires that no main form exists beforehand: the form CreateForm makes then becomes the main
  // form, and freeing it must clear that.
  ASSERT_EQ(Application->MainForm(), nullptr);
  TCustomForm* form = nullptr;
  Application->CreateForm(ClassOf<TForm>(), form);
  EXPECT_EQ(Application->MainForm(), form);
  form->Free();
  EXPECT_EQ(Application->MainForm(), nullptr);
}
