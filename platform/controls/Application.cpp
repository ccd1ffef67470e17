/*
 * Drives the program on Qt's event loop: Run shows the main form and calls HandleMessage until
 * Terminate sets the flag, and each pass also runs OnIdle and the idle update of linked actions.
 * The first form created or adopted becomes the main form, and Notification clears it when that
 * form is freed. Exceptions reaching HandleExceptionPtr, directly or through the handler
 * Initialize installs, go to OnException or to an error box. Help requests are passed to OnHelp
 * alone.
 */
#include "platform/controls/Application.h"

#include <QApplication>
#include <QFileInfo>

#include "platform/controls/BasicAction.h"
#include "platform/controls/Form.h"
#include "platform/controls/MessageDialogs.h"
#include "platform/windows/Windows.h"

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

TApplication::~TApplication() {
  // Owned components, forms among them, are freed before the hidden window and the exception route
  // go.
  DestroyComponents();
  if (FHandle) DestroyWindow(FHandle);
  SetMessageExceptionHandler(nullptr);
}

void TApplication::Initialize() {
  SetMessageExceptionHandler([this](std::exception_ptr exception) { HandleExceptionPtr(exception, this); });
}

void TApplication::AdoptForm(TCustomForm* form) {
  // Only the first non-null form becomes the main form; later ones are left as they are.
  if (!FMainForm && form) {
    form->HandleNeeded();
    FMainForm = form;
    // A main form owned elsewhere must still be forgotten when it goes.
    if (form->Owner() != this) form->FreeNotification(this);
  }
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == FMainForm) FMainForm = nullptr;
}

void TApplication::CreateForm(TClass formClass, TCustomForm*& reference) {
  // Cleared first so that, when creation throws, the reference is left null rather than stale.
  reference = nullptr;
  reference = CreateFormOfClass(formClass, this);
  AdoptForm(reference);
}

bool TApplication::HelpContext(int32_t context) { return HelpCommand(HELP_CONTEXT, context); }

bool TApplication::HelpKeyword(const std::string& keyword) {
  return HelpCommand(HELP_COMMAND, reinterpret_cast<intptr_t>(keyword.c_str()));
}

bool TApplication::HelpCommand(WORD command, intptr_t data) {
  bool callHelp = true;
  return OnHelp ? OnHelp(command, data, callHelp) : false;
}

void TApplication::Run() {
  if (FMainForm) FMainForm->SetVisible(true);
  while (!FTerminated) HandleMessage();
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Windows whose handlers were running when they were destroyed go now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplication::HandleMessage() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  bool done = true;
  if (OnIdle) OnIdle(this, done);
  UpdateLinkedActions();
}

std::string TApplication::ExeName() const {
  return QCoreApplication::applicationFilePath().toStdString();
}

HWND TApplication::Handle() {
  if (!FHandle) {
    WNDCLASS cls;
    // The window class is registered only when not yet known, so the first call registers it and
    // later calls reuse it.
    if (!GetClassInfo(nullptr, "TApplication", &cls)) {
      cls = WNDCLASS();
      cls.lpfnWndProc = &DefWindowProc;
      cls.lpszClassName = "TApplication";
      RegisterClass(&cls);
    }
    FHandle = CreateWindowEx(0, "TApplication", Title().c_str(), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             nullptr, nullptr);
  }
  return FHandle;
}

std::string TApplication::Title() const {
  if (!FTitle.empty()) return FTitle;
  // With no title set, the executable's file name without its last extension, e.g. "editor" for a
  // path ending in "editor.bin".
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

void TApplication::HandleException(TObject* sender) {
  if (std::exception_ptr exception = std::current_exception()) HandleExceptionPtr(exception, sender);
}

void TApplication::HandleExceptionPtr(std::exception_ptr exception, TObject* sender) {
  // A window holding the mouse capture is told to cancel its mode before any report appears.
  if (HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE, 0, 0);
  auto report = [&](Exception& e) {
    if (OnException)
      OnException(sender, &e);
    else
      ShowException(&e);
  };
  try {
    std::rethrow_exception(exception);
  } catch (EAbort&) {
  } catch (Exception& e) {
    report(e);
  } catch (std::exception& e) {
    Exception wrapped(e.what());
    report(wrapped);
  } catch (...) {
    Exception wrapped("Unknown exception");
    report(wrapped);
  }
}

void TApplication::ShowException(Exception* e) {
  std::string msg = e->Message();
  // A full stop is added when the last character sorts above '.': "File not found" becomes "File
  // not found.", while "Done." is left as it is.
  if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
  MessageDlg(msg, mtError, TMsgDlgButtons{mbOK}, 0);
}
