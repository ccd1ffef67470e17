/*
 * Wraps a native Qt push button: a QCommandLinkButton for bsCommandLink, otherwise a QButtonWidget
 * that can show a split drop-down part. Native clicks, the split part's press, Enter and Escape
 * through CM_DIALOGKEY and the caption's accelerator through CM_DIALOGCHAR all end in Click or
 * DropDownClick. Properties live in fields; setters push them into the widget when a handle
 * exists, and CreateWnd pushes them again, since a change to or from a command link replaces the
 * widget. Notification clears the Images and DropDownMenu pointers when those components are
 * removed.
 */
#include "platform/controls/stdctrls/Button.h"

#include <QCommandLinkButton>
#include <QPushButton>
#include <QStyle>
#include <cctype>

#include "platform/controls/stdctrls/StdCtrlsPublishing.h"
#include "platform/controls/Form.h"
#include "platform/controls/imglist/CustomImageList.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/PopupMenu.h"
#include "platform/controls/stdctrls/ButtonWidget.h"
#include "platform/controls/stdctrls/NativeLook.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

// Example: "Save && &Exit" skips the "&&" pair and returns 'E'; "A&&B" and a caption ending in a
// lone '&' both return 0.
char AccelCharOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    ++i;  // "&&" is a plain ampersand
  }
  return 0;
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  FControlStyle = TControlStyle{csSetCaption, csDoubleClicks};
  FColor = clBtnFace;
  FTabStop = true;
  SetBounds(0, 0, 75, 25);
}

TButton::~TButton() {
  // Unregisters from the image list's change notices before the button goes away.
  if (FImages) FImages->UnRegisterChanges(this);
}

QWidget* TButton::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  QPushButton* button;
  if (FStyle == bsCommandLink) {
    button = new QCommandLinkButton(parent);
  } else {
    auto* widget = new QButtonWidget(parent);
    // Only a QButtonWidget has a drop-down part, so a command link never reaches DropDownClick.
    widget->DropDown = [this] { CallGuarded([this] { DropDownClick(); }); };
    button = widget;
  }
  // With auto-default, Qt would let whichever button has focus take Enter; here Enter is left to
  // CMDialogKey.
  button->setAutoDefault(false);
  button->setDefault(FDefault);
  // The native button has its own mouse and Space handling; its click is ours.
  // A handler that raises is reported like any other, never seen by Qt.
  QObject::connect(button, &QPushButton::clicked, [this] { CallGuarded([this] { Click(); }); });
  return button;
}

void TButton::CreateWnd() {
  inherited::CreateWnd();
  // Runs after every widget creation, RecreateWnd included, so the look, picture and split part
  // reach each new widget.
  ApplyNativeLook(WindowWidget(FHandle), this, ncrButton);
  UpdateImage();
  UpdateSplit();
}

void TButton::SetImages(TCustomImageList* value) {
  if (FImages == value) return;
  TCustomImageList::Relink(this, FImages, value, [this] { UpdateImage(); });
  // Runs at once so the new list's picture, or none, shows without waiting for a change in the
  // list.
  UpdateImage();
}

void TButton::SetImageIndex(int32_t value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  UpdateImage();
}

void TButton::UpdateImage() {
  auto* button = FHandle ? qobject_cast<QPushButton*>(WindowWidget(FHandle)) : nullptr;
  if (!button) return;
  // An out-of-range ImageIndex, such as 5 in a list of 3, or -1, counts as no picture.
  if (FImages && FImageIndex >= 0 && FImageIndex < FImages->Count()) {
    button->setIcon(QIcon(QPixmap::fromImage(FImages->Image(FImageIndex))));
    button->setIconSize(QSize(FImages->Width(), FImages->Height()));
  } else if (FStyle == bsCommandLink) {
    // A command link without a picture of its own shows the arrow that says so.
    QIcon arrow = button->style()->standardIcon(QStyle::SP_CommandLink, nullptr, button);
    // Some styles have no command-link icon; then the right arrow is shown.
    button->setIcon(arrow.isNull() ? button->style()->standardIcon(QStyle::SP_ArrowRight, nullptr, button) : arrow);
  } else {
    button->setIcon(QIcon());
  }
}

void TButton::SetStyle(TButtonStyle value) {
  if (FStyle == value) return;
  // A command link is another kind of native button; the split part is drawn.
  const bool otherWidget = (FStyle == bsCommandLink) != (value == bsCommandLink);
  FStyle = value;
  if (otherWidget && FHandle)
    RecreateWnd();
  else
    UpdateSplit();
}

void TButton::UpdateSplit() {
  // dynamic_cast, because QButtonWidget declares no Q_OBJECT; with a command link, or no handle,
  // there is nothing to do.
  if (auto* widget = FHandle ? dynamic_cast<QButtonWidget*>(WindowWidget(FHandle)) : nullptr)
    widget->SetSplit(FStyle == bsSplitButton);
}

void TButton::SetDropDownMenu(TPopupMenu* value) {
  if (FDropDownMenu == value) return;
  // The free notification lets Notification clear FDropDownMenu if the menu is destroyed first.
  if (FDropDownMenu) FDropDownMenu->RemoveFreeNotification(this);
  FDropDownMenu = value;
  if (value) value->FreeNotification(this);
}

void TButton::DropDownClick() {
  if (OnDropDownClick) OnDropDownClick(this);
  if (!FDropDownMenu) return;
  // The button's lower left corner in screen coordinates, so the menu opens just below it.
  TPoint corner = ClientToScreen(Point(0, Height()));
  FDropDownMenu->SetPopupComponent(this);
  FDropDownMenu->Popup(corner.X, corner.Y);
}

void TButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == FImages) {
    FImages = nullptr;
    // The picture from a removed list is dropped from the native button at once.
    UpdateImage();
  }
  if (component == FDropDownMenu) FDropDownMenu = nullptr;
}

void TButton::SetDefault(bool value) {
  FDefault = value;
  if (auto* button = FHandle ? qobject_cast<QPushButton*>(WindowWidget(FHandle)) : nullptr)
    button->setDefault(value);
}

void TButton::Click() {
  // The form gets the modal result before OnClick runs, so a handler already sees it.
  if (TCustomForm* form = ParentForm(); form && FModalResult != mrNone) form->SetModalResult(FModalResult);
  inherited::Click();
}

void TButton::CMDialogKey(TMessage& message) {
  auto key = static_cast<WORD>(message.WParam);
  // A focused button takes Enter itself; the Default one takes it otherwise.
  auto* focusedButton = dynamic_cast<TButton*>(FindControl(GetFocus()));
  bool mine = (key == VK_RETURN && (focusedButton ? focusedButton == this : FDefault)) ||
              (key == VK_ESCAPE && FCancel);
  // Example: with focus in an edit, Enter clicks the Default button; with focus on another
  // TButton, only that button takes it. Result 1 tells the sender the key was used.
  if (mine && CanFocus() && !Designing()) {
    Click();
    message.Result = 1;
    return;
  }
  message.Result = 0;
}

void TButton::CMDialogChar(TMessage& message) {
  // Only the low byte is taken and upper-cased to match AccelCharOf: a press of 'o' on a button
  // captioned "&Open" matches 'O'.
  char c = static_cast<char>(std::toupper(static_cast<int>(message.WParam & 0xFF)));
  if (c != 0 && AccelCharOf(Caption()) == c && CanFocus() && !Designing()) {
    Click();
    message.Result = 1;
    return;
  }
  message.Result = 0;
}

void TButton::CMLookChanged(TMessage&) {
  if (FHandle) ApplyNativeLook(WindowWidget(FHandle), this, ncrButton);
}

void TButton::Messages(TMessageMap<TButton>& m) {
  m.On<&TButton::CMDialogKey>(CM_DIALOGKEY);
  m.On<&TButton::CMDialogChar>(CM_DIALOGCHAR);
  m.On<&TButton::CMLookChanged>(CM_FONTCHANGED);
  m.On<&TButton::CMLookChanged>(CM_COLORCHANGED);
}

void TButton::Publish(TPublisher<TButton>& p) {
  PublishAction(p);
  PublishAlign(p);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  p.Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
  PublishCaption(p);
  p.Property("Default", &TButton::Default, &TButton::SetDefault).Default(false);
  p.Property("DropDownMenu", &TButton::DropDownMenu, &TButton::SetDropDownMenu);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("ImageIndex", &TButton::ImageIndex, &TButton::SetImageIndex).Type(TypeInfoTImageIndex()).Default(-1);
  p.Property("Images", &TButton::Images, &TButton::SetImages);
  p.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult)
      .Type(TypeInfoTModalResult())
      .Default(mrNone);
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  p.Property("Style", &TButton::Style, &TButton::SetStyle).Default(bsPushButton);
  PublishTabOrder(p);
  // Republished with Default(true) to match the constructor's FTabStop.
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  PublishVisible(p);
  PublishOnClick(p);
  p.Event("OnDropDownClick", &TButton::OnDropDownClick);
  PublishFocusKeyMouseEvents(p);
}
