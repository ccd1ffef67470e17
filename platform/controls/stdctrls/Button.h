#pragma once
// TButton: a push button. Clicking it (mouse, Space, or Enter / Escape for
// the form's Default / Cancel button through CM_DIALOGKEY) fires OnClick; a
// button with a ModalResult first gives the form that result, which closes a
// modal form. The caption marks its accelerator with '&' ("&&" for '&').
//
// It shows the picture ImageIndex of Images beside its caption. Style makes
// it a plain push button, a command link (a flat button with a large
// caption and an arrow), or a split button whose drop-down part at its
// right fires OnDropDownClick and opens DropDownMenu below the button.

#include "platform/controls/WinControl.h"

class TCustomImageList;
class TPopupMenu;

enum TButtonStyle { bsPushButton, bsCommandLink, bsSplitButton };
MORVANE_ENUM_TYPEINFO(TButtonStyle, bsPushButton, bsCommandLink, bsSplitButton);

class TButton : public TWinControl {
  MORVANE_CLASS(TButton, TWinControl)
  MORVANE_MESSAGE_TABLE(TButton)

 public:
  explicit TButton(TComponent* owner);
  ~TButton() override;

  bool Default() const { return FDefault; }
  void SetDefault(bool value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  // -1 for no picture.
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  TButtonStyle Style() const { return FStyle; }
  void SetStyle(TButtonStyle value);
  TPopupMenu* DropDownMenu() const { return FDropDownMenu; }
  void SetDropDownMenu(TPopupMenu* value);
  // What a press on a split button's drop-down part does: OnDropDownClick,
  // then DropDownMenu opens at the button's lower left corner.
  void DropDownClick();

  TNotifyEvent OnDropDownClick;

  void Click() override;
  static void Publish(TPublisher<TButton>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;
  void CreateWnd() override;
  void CMDialogKey(TMessage& message);
  void CMDialogChar(TMessage& message);
  // Font or colour changed: the native button shows them.
  void CMLookChanged(TMessage& message);
  // Acts only on the components it asked to hear of with FreeNotification.
  using TPartnerNotification = TButton;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // The native button's picture and drop-down part, as the properties say.
  void UpdateImage();
  void UpdateSplit();
  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = mrNone;
  TCustomImageList* FImages = nullptr;
  int32_t FImageIndex = -1;
  TButtonStyle FStyle = bsPushButton;
  TPopupMenu* FDropDownMenu = nullptr;
};

// The character after the single '&' of a caption, upper case; 0 when none.
char AccelCharOf(const std::string& caption);
