#pragma once
// TApplication (the Application global): the program's main loop on Qt's
// event loop, its main form, and the handler of exceptions that nobody
// caught: by default an error box with the exception's message, and the
// help requests of its forms (F1), handed to OnHelp.

#include <cstdint>
#include <exception>
#include <string>

#include "platform/classes/Component.h"
#include "platform/controls/FormResources.h"
#include "platform/core/Exceptions.h"
#include "platform/windows/WinTypes.h"

class TCustomForm;

using TExceptionEvent = TEvent<void(TObject* Sender, Exception* E)>;
MORVANE_EVENT_TYPEINFO(TExceptionEvent, "Sender: TObject; E: Exception");
// The help commands OnHelp hears: a topic by its number (Data is the
// number), a topic by its keyword (Data points at the keyword's characters,
// valid during the call).
constexpr WORD HELP_CONTEXT = 0x0001;
constexpr WORD HELP_COMMAND = 0x0102;
// Answers whether the help was shown; CallHelp false keeps the platform's
// own help viewer from being called after it.
using THelpEvent = TEvent<bool(WORD Command, intptr_t Data, bool& CallHelp)>;
MORVANE_FUNCTION_EVENT_TYPEINFO(THelpEvent, "Command: Word; Data: NativeInt; var CallHelp: Boolean", "Boolean");
// Not published, and of the same C++ type as TCloseQueryEvent, whose type
// information it would share.
using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;

class TApplication : public TComponent {
  MORVANE_CLASS(TApplication, TComponent)

 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  // Routes exceptions that escape window procedures to HandleException.
  void Initialize();
  // Makes a form of class T owned by the application, with its resources
  // read (CreateForm of FormResources.h); the first becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = nullptr;
    reference = ::CreateForm<T>(this);
    AdoptForm(reference);
  }
  void CreateForm(TClass formClass, TCustomForm*& reference);
  // Shows the main form and handles messages until Terminate.
  void Run();
  TCustomForm* MainForm() const { return FMainForm; }
  // Handles every message waiting, then returns.
  void ProcessMessages();
  // Waits for messages when there are none, handles them, then runs the idle
  // handling once.
  void HandleMessage();
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }

  std::string ExeName() const;
  // The application's hidden window (made on first use).
  HWND Handle();
  std::string Title() const;
  void SetTitle(const std::string& value) { FTitle = value; }

  // Call inside a catch block: the exception goes to OnException, or is
  // shown by ShowException. EAbort is silent.
  void HandleException(TObject* sender);
  void HandleExceptionPtr(std::exception_ptr exception, TObject* sender);
  // An error box with the message (a full stop added), through MessageDlg.
  void ShowException(Exception* e);

  // Asks for the help topic of a number or a keyword: OnHelp shows it. With
  // no handler (and no help viewer here) nothing is shown and the answer is
  // false.
  bool HelpContext(int32_t context);
  bool HelpKeyword(const std::string& keyword);
  bool HelpCommand(WORD command, intptr_t data);

  TExceptionEvent OnException;
  THelpEvent OnHelp;
  TIdleEvent OnIdle;

  // Forgets the main form when it is freed.
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void AdoptForm(TCustomForm* form);
  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  HWND FHandle = nullptr;
  std::string FTitle;
};

extern TApplication* Application;
