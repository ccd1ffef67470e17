#pragma once
// TPopupListbox: a drop-down list that opens over the screen below an edit
// window without taking the focus. While it is open it takes over the edit
// window's procedure (so the keys typed into the edit move and search in the
// list) and watches the edit's control, closing itself when the user turns to
// another control, when the edit loses the focus, moves or goes away. The
// accepted item is sent back to the edit window.

#include <cstdint>
#include <map>
#include <string>

#include "platform/controls/stdctrls/ListBox.h"
#include "platform/windows/Windows.h"

using TSendValueEvent = TEvent<void(TObject* Sender, int32_t Kind, std::string& S, int32_t& Offset,
                                    bool& AutoSend)>;
using TGetItemsEvent = TEvent<void(TObject* Sender, int32_t Kind, TStrings* List)>;
using TPopupEvent = TEvent<void(TObject* Sender, int32_t& CaretHeight, TPoint& Pos)>;
using TCancelModeEvent = TEvent<void(TObject* Sender, const TMessage& Message, bool& CanClose)>;

class TPopupListbox : public TListBox {
  MORVANE_CLASS(TPopupListbox, TListBox)
  MORVANE_MESSAGE_TABLE(TPopupListbox)

 public:
  explicit TPopupListbox(TComponent* AOwner);
  // Gives back a taken-over window and a watched control.
  ~TPopupListbox() override;

  std::string SearchText;
  TWinControl* HookedControl = nullptr;
  HWND HookedWnd = nullptr;
  // The text of the last accepted item.
  std::string Value;
  int32_t Kind = 0;
  TWinControl* CaretControl = nullptr;
  HWND CaretWnd = nullptr;
  bool DroppedDown = false;
  // 1: the last close accepted an item; 2: it did not.
  int32_t CloseResult = 0;

  TNotifyEvent OnCloseUp;
  TSendValueEvent OnSendValue;
  TGetItemsEvent OnGetItems;
  TPopupEvent OnPopup;
  TCancelModeEvent OnCancelMode;

  // Opens the list below (or above) the anchor at Pos (screen coordinates)
  // of height AnchorHeight, watching Control and taking over Wnd.
  void PopupAt(TWinControl* Control, HWND Wnd, TPoint Pos, int32_t AnchorHeight, int32_t Width,
               int32_t ListHeight);
  // Opens the list at the caret of Wnd, filled by OnGetItems.
  void PopupAtCaret(TWinControl* Control, HWND Wnd);
  void CloseUp(bool Accept);
  // Writes S into the edit window Wnd (replacing its selection).
  virtual void SendValue(HWND Wnd, std::string S, int32_t Offset);
  // Selects the first item beginning with S, ignoring case.
  bool SelectPrefix(const std::string& S);

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void WMChar(TMessage& Message);
  void WMClose(TMessage& Message);
  void WMTimer(TMessage& Message);

 private:
  // Answers whether the list took the character.
  bool HandleChar(unsigned char Ch);
  static LRESULT HookedWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
  void HookWindow(HWND Wnd);
  void UnhookWindow();
  void HookControl(TWinControl* Control);
  void UnhookControl();
  void ControlWndProc(TMessage& Message);
  void PlaceOnScreen(TPoint& Pos, int32_t AnchorHeight, int32_t Width, int32_t ListHeight);
  void ShowAt(TPoint Pos, int32_t Width, int32_t Height);
  bool Prepare(TWinControl* Control, HWND Wnd);

  WNDPROC FSavedWndProc = nullptr;
  TWndMethod FSavedControlProc;
  // The lists that have taken over a window, by that window.
  static std::map<HWND, TPopupListbox*>& HookedWindows();
};
