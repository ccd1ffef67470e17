/*
 * Implements TCustomForm, a top-level window that registers with Screen for its lifetime, tracks
 * which child holds the focus, and runs closing and the modal loop. Its border, icon, opacity and
 * constraint properties become window styles and Qt widget settings. Setters store the value and
 * push it to the window only when a handle exists, and for styles not while loading; CreateParams
 * and CreateWnd carry them into each newly made window. Sizes given before the window system adds
 * its frame are remembered in FAskedSize and given again once the frame appears. Closing runs
 * CloseQuery, then DoClose, then the chosen action, while a modal form only gets ModalResult,
 * which the ShowModal loop turns into CloseModal.
 */
#include "platform/controls/Form.h"

#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "platform/classes/Filer.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/controls/Application.h"
#include "platform/controls/ControlPublishing.h"
#include "platform/controls/MenuHooks.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/Screen.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Icon.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

// Type information listing only bsNone and bsSingle, for ordinary controls whose border shares
// TFormBorderStyle; the static is built once, so the returned pointer stays valid.
PTypeInfo TypeInfoTBorderStyle() {
  static const TTypeInfo info = MakeEnumTypeInfo("TBorderStyle", "bsNone, bsSingle");
  return &info;
}

// The canvas and icon made here belong to the form and are freed in the destructor. A form starts
// hidden at 320x240; without a Screen it is not listed and keeps 96 pixels per inch.
TCustomForm::TCustomForm(TComponent* owner)
    : TScrollingWinControl(owner), FCanvas(new TControlCanvas), FIcon(new TIcon) {
  FCanvas->SetControl(this);
  // Each change of the icon reaches the window at once, as long as the form is a top-level window
  // with a handle.
  FIcon->OnChange = [this](TObject*) { UpdateWindowIcon(); };
  FVisible = false;
  FColor = clBtnFace;
  FParentColor = false;
  FParentFont = false;
  FWidth = 320;
  FHeight = 240;
  if (Screen) {
    Screen->AddForm(this);
    FPixelsPerInch = Screen->PixelsPerInch();
  }
}

TCustomForm::~TCustomForm() {
  if (Screen) Screen->RemoveForm(this);
  // The canvas and icon are owned by this form alone.
  delete FCanvas;
  delete FIcon;
}

void TCustomForm::BeforeDestruction() {
  // Also when the form goes with its owner, which marks it destroying
  // first: what OnCreate made, OnDestroy frees.
  if (OnDestroy) {
    // An exception from OnDestroy goes to the application's handler so that destruction goes on;
    // without an Application it is dropped.
    try {
      OnDestroy(this);
    } catch (...) {
      if (Application) Application->HandleException(this);
    }
  }
  if (Screen) Screen->RemoveForm(this);
  inherited::BeforeDestruction();
}

// The border is fixed when the window is made, so a change recreates the window; while loading
// this is skipped and the window made later reads the final value.
void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  if (!ComponentState().Contains(csLoading)) RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (FBorderIcons == value) return;
  FBorderIcons = value;
  if (!ComponentState().Contains(csLoading)) RecreateWnd();
}

// Only the stacking of an existing window changes, with no recreation; any style other than
// fsStayOnTop takes it off the topmost layer. Without a handle, CreateParams adds WS_EX_TOPMOST
// when the window is made.
void TCustomForm::SetFormStyle(TFormStyle value) {
  if (FFormStyle == value) return;
  FFormStyle = value;
  if (HandleAllocated() && !ComponentState().Contains(csLoading))
    SetWindowPos(FHandle, value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Applied only while the form shows; otherwise CMShowingChanged uses the stored state when the
// form next shows.
void TCustomForm::SetWindowState(TWindowState value) {
  if (FWindowState == value) return;
  FWindowState = value;
  if (FShowing && FHandle)
    ShowWindow(FHandle, value == wsMaximized ? SW_SHOWMAXIMIZED
                        : value == wsMinimized ? SW_SHOWMINIMIZED
                                               : SW_RESTORE);
}

// Copies value's content into the icon the form owns instead of keeping the pointer.
void TCustomForm::SetIcon(TIcon* value) { FIcon->Assign(value); }

bool TCustomForm::IsIconStored() const { return !FIcon->Empty(); }

// Only a top-level widget gets an icon; a form placed inside a parent window is skipped. An empty
// icon clears the window's own, so the program's icon shows.
void TCustomForm::UpdateWindowIcon() {
  QWidget* widget = FHandle ? WindowWidget(FHandle) : nullptr;
  if (!widget || !widget->isWindow()) return;
  widget->setWindowIcon(FIcon->Empty() ? QIcon() : QIcon(QPixmap::fromImage(FIcon->Image())));
}

// Without a parent the value read from the file is answered; -1, the start value, means none was
// read, and DefineProperties writes it only when it is 0 or more.
TTabOrder TCustomForm::FormTabOrder() const { return FParent ? TabOrder() : FUnparentedTabOrder; }

void TCustomForm::SetFormTabOrder(TTabOrder value) {
  if (FParent)
    SetTabOrder(value);
  else
    FUnparentedTabOrder = value;
}

void TCustomForm::SetAlphaBlend(bool value) {
  if (FAlphaBlend == value) return;
  FAlphaBlend = value;
  UpdateWindowOpacity();
}

void TCustomForm::SetAlphaBlendValue(uint8_t value) {
  if (FAlphaBlendValue == value) return;
  FAlphaBlendValue = value;
  UpdateWindowOpacity();
}

void TCustomForm::UpdateWindowOpacity() {
  QWidget* widget = FHandle ? WindowWidget(FHandle) : nullptr;
  if (!widget || !widget->isWindow()) return;
  // A designed form stays opaque: the user is editing it, not running it.
  bool blend = FAlphaBlend && !Designing();
  widget->setWindowOpacity(blend ? FAlphaBlendValue / 255.0 : 1.0);
}

// The base updates the constraints first; then the window manager is given the same bounds.
void TCustomForm::ConstraintsChanged() {
  inherited::ConstraintsChanged();
  UpdateWindowSizeBounds();
}

// Example: Width 400 with a widget 384 wide gives a frame of 16; MinWidth 200 becomes 184,
// MinWidth 10 becomes 0 through the clamp, and MaxWidth 0 (no bound) becomes QWIDGETSIZE_MAX.
void TCustomForm::UpdateWindowSizeBounds() {
  QWidget* widget = FHandle ? WindowWidget(FHandle) : nullptr;
  if (!widget || !widget->isWindow()) return;
  // The constraints bound the form's size, frame included; the widget is
  // what lies inside the frame.
  int32_t frameWidth = Width() - widget->width();
  int32_t frameHeight = Height() - widget->height();
  auto inner = [](int32_t bound, int32_t frame, int32_t none) { return bound > 0 ? std::max(0, bound - frame) : none; };
  widget->setMinimumSize(inner(Constraints()->MinWidth(), frameWidth, 0),
                         inner(Constraints()->MinHeight(), frameHeight, 0));
  widget->setMaximumSize(inner(Constraints()->MaxWidth(), frameWidth, QWIDGETSIZE_MAX),
                         inner(Constraints()->MaxHeight(), frameHeight, QWIDGETSIZE_MAX));
}

// Refuses the form itself and controls of another form; while loading, a control that cannot focus
// yet is let through. The free notification lets Notification clear the pointer when the control
// is destroyed. Focus moves only on an active form outside loading; otherwise Activate moves it
// later. Null just clears it.
void TCustomForm::SetActiveControl(TWinControl* value) {
  if (FActiveControl == value) return;
  if (value) {
    bool loading = ComponentState().Contains(csLoading);
    if (value == this || value->ParentForm() != this || (!loading && !value->CanFocus()))
      throw EInvalidOperation("Cannot focus a disabled or invisible window");
    value->FreeNotification(this);
  }
  FActiveControl = value;
  if (value && FActive && !ComponentState().Contains(csLoading)) ::SetFocus(value->Handle());
}

// Unlike SetActiveControl, nothing is checked and the focus moves even while the form is not
// active.
void TCustomForm::FocusControl(TWinControl* control) {
  FActiveControl = control;
  if (control) {
    control->FreeNotification(this);
    ::SetFocus(control->Handle());
  }
}

// control must not be null: it is dereferenced once it differs from the active control.
void TCustomForm::FocusedChanged(TWinControl* control) {
  // A designed form's ActiveControl is what its form file says: the focus
  // wandering while the user designs must not rewrite it.
  if (FActiveControl == control || Designing()) return;
  FActiveControl = control;
  control->FreeNotification(this);
}

// Clears the active control when the control going away is it or contains it; control must not be
// null.
void TCustomForm::DefocusControl(TWinControl* control) {
  if (FActiveControl && control->ContainsControl(FActiveControl)) FActiveControl = nullptr;
}

// No check for an unchanged value: the menu hook, when installed, hears every call, null included.
void TCustomForm::SetMenu(TComponent* value) {
  FMenu = value;
  if (value) value->FreeNotification(this);
  if (MenuHooks().MenuChanged) MenuHooks().MenuChanged(this);
}

// Only when this form is the root being streamed are its unparented components listed, after the
// controls the base listed.
void TCustomForm::GetChildren(const TGetChildProc& proc, TComponent* root) {
  inherited::GetChildren(proc, root);
  // The form's own components without a parent (menus, dialogs, timers)
  // stream after its controls.
  if (root != this) return;
  for (int32_t i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
}

// Clears the pointers kept by SetActiveControl, FocusControl, FocusedChanged and SetMenu, so none
// outlives its component.
void TCustomForm::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == FActiveControl) FActiveControl = nullptr;
  if (component == FMenu) FMenu = nullptr;
}

bool TCustomForm::IsFormSizeStored() const {
  return AutoScroll() || HorzScrollBar()->Range() != 0 || VertScrollBar()->Range() != 0;
}

// The guard keeps FSettingClientSize true while the base sets the size, so SetBounds records a
// client size; its destructor clears the flag even when an exception leaves.
void TCustomForm::SetClientSize(int32_t width, int32_t height) {
  struct TGuard {
    bool& Flag;
    ~TGuard() { Flag = false; }
  } guard{FSettingClientSize = true};
  inherited::SetClientSize(width, height);
  // Also marks the size as a client size when nothing changed and SetBounds recorded nothing.
  FAskedSize.Outer = false;
}

// A pure move records nothing, so the size asked last stays in force.
void TCustomForm::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  bool resized = width != Width() || height != Height();
  inherited::SetBounds(left, top, width, height);
  if (!resized) return;
  FAskedSize.Outer = !FSettingClientSize;
  FAskedSize.Size = {width, height};
  // A window made later is made at this size, with no frame yet.
  FAskedSize.Window = HandleAllocated() ? WindowSizes() : TWindowSizes{{0, 0}, {width, height}};
}

// Example: a frame geometry of 416x439 around a 400x400 widget gives a frame of 16x39 and an inner
// size of 400x400; without a widget all is zero.
TCustomForm::TWindowSizes TCustomForm::WindowSizes() const {
  QWidget* widget = HandleAllocated() ? WindowWidget(FHandle) : nullptr;
  if (!widget) return {};
  QSize outer = widget->frameGeometry().size(), inner = widget->size();
  return {{outer.width() - inner.width(), outer.height() - inner.height()}, {inner.width(), inner.height()}};
}

// Only a frame that changed around an unchanged window is the window
// system's doing: a user's sizing or maximizing changes the window inside the
// frame too and is left alone.
void TCustomForm::KeepAskedSizeAroundNewFrame() {
  // A client size needs nothing: the frame adds around it.
  if (!FAskedSize.Outer) return;
  TWindowSizes now = WindowSizes();
  // Example: 400x300 was asked with frame 0x0 and inner 400x300; once shown the frame is 16x39
  // around the same inner 400x300, so the form is sized to 400x300 again, frame included.
  if (now.Frame == FAskedSize.Window.Frame || now.Inner != FAskedSize.Window.Inner) return;
  // Recording the new frame first makes the position change that the following SetBounds causes
  // return at the frame check.
  FAskedSize.Window.Frame = now.Frame;
  UpdateBounds();  // the bounds known so far may not hold the frame yet
  SetBounds(Left(), Top(), FAskedSize.Size.X, FAskedSize.Size.Y);
}

void TCustomForm::WMWindowPosChanged(TMessage& message) {
  inherited::WMWindowPosChanged(message);
  KeepAskedSizeAroundNewFrame();
}

// The base's style is replaced, not extended. Minimize and maximize boxes go only to bsSingle and
// bsSizeable, so dialogs and tool windows have none whatever BorderIcons says.
void TCustomForm::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.Style = WS_CLIPCHILDREN;
  params.ExStyle = 0;
  params.WndParent = FParentWindow;
  if (FParentWindow) params.Style |= WS_CHILD;
  switch (FBorderStyle) {
    case bsNone: params.Style |= WS_POPUP; break;
    case bsSingle:
    case bsToolWindow: params.Style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable:
    case bsSizeToolWin: params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
      params.Style |= WS_POPUP | WS_CAPTION | WS_DLGFRAME;
      params.ExStyle |= WS_EX_DLGMODALFRAME;
      break;
  }
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) params.ExStyle |= WS_EX_TOOLWINDOW;
  if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) params.Style |= WS_SYSMENU;
  if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
    if (FBorderIcons.Contains(biMinimize)) params.Style |= WS_MINIMIZEBOX;
    if (FBorderIcons.Contains(biMaximize)) params.Style |= WS_MAXIMIZEBOX;
  }
  if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
  // An owner that is not a form, or a centre form that is this form, falls back to the screen's
  // centre.
  TCustomForm* center = nullptr;
  if (FPosition == poMainFormCenter && Application) center = Application->MainForm();
  if (FPosition == poOwnerFormCenter) center = dynamic_cast<TCustomForm*>(Owner());
  if (center == this) center = nullptr;
  if (center) {
    // Example: an owner form at Left 100 and 800 wide centres a 320-wide form at X = 100 + (800 -
    // 320) / 2 = 340.
    params.X = center->Left() + (center->Width() - FWidth) / 2;
    params.Y = center->Top() + (center->Height() - FHeight) / 2;
  } else if (FPosition == poScreenCenter || FPosition == poDesktopCenter ||
             FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) {
    params.X = (GetSystemMetrics(SM_CXSCREEN) - FWidth) / 2;
    params.Y = (GetSystemMetrics(SM_CYSCREEN) - FHeight) / 2;
  }
}

void TCustomForm::CreateWnd() {
  inherited::CreateWnd();
  // The border icons the window manager shows.
  if (QWidget* widget = WindowWidget(FHandle); widget && widget->isWindow()) {
    // Setting window flags hides a Qt widget, so a visible window is shown again afterwards.
    bool visible = widget->isVisible();
    Qt::WindowFlags flags = widget->windowFlags() | Qt::CustomizeWindowHint;
    // The window type: a plain window or a dialog by the border. A tool
    // window keeps its type, whose bits hold the dialog's (without them it
    // would be a popup, which Qt closes as soon as another window shows).
    if (Qt::WindowFlags type = flags & Qt::WindowType_Mask; type == Qt::Window || type == Qt::Dialog)
      flags = (flags & ~Qt::WindowType_Mask) | (FBorderStyle == bsDialog ? Qt::Dialog : Qt::Window);
    flags.setFlag(Qt::WindowTitleHint, FBorderStyle != bsNone);
    flags.setFlag(Qt::WindowSystemMenuHint, FBorderIcons.Contains(biSystemMenu));
    flags.setFlag(Qt::WindowCloseButtonHint, FBorderIcons.Contains(biSystemMenu));
    // The buttons follow the style CreateParams gave the window, so they keep its bsSingle and
    // bsSizeable rule.
    flags.setFlag(Qt::WindowMinimizeButtonHint, (GetWindowLong(FHandle, GWL_STYLE) & WS_MINIMIZEBOX) != 0);
    flags.setFlag(Qt::WindowMaximizeButtonHint, (GetWindowLong(FHandle, GWL_STYLE) & WS_MAXIMIZEBOX) != 0);
    flags.setFlag(Qt::WindowContextHelpButtonHint, FBorderIcons.Contains(biHelp));
    widget->setWindowFlags(flags);
    if (visible) widget->show();
  }
  // The bounds are brought up to date before UpdateWindowSizeBounds takes the frame as Width minus
  // the widget's width.
  UpdateBounds();
  UpdateWindowIcon();
  UpdateWindowOpacity();
  UpdateWindowSizeBounds();
  // A new window needs its menu bar again.
  if (FMenu && MenuHooks().MenuChanged) MenuHooks().MenuChanged(this);
}

void TCustomForm::Show() {
  SetVisible(true);
  BringToFront();
}

// OnShow runs before the window appears and OnHide before it goes. The frame check follows
// ShowWindow because the window system adds the frame only once the window shows.
void TCustomForm::CMShowingChanged(TMessage&) {
  if (FShowing) {
    if (OnShow) OnShow(this);
    int command = FWindowState == wsMaximized ? SW_SHOWMAXIMIZED
                  : FWindowState == wsMinimized ? SW_SHOWMINIMIZED
                                                : SW_SHOWNORMAL;
    ShowWindow(FHandle, command);
    KeepAskedSizeAroundNewFrame();
    SetActiveWindow(FHandle);
  } else {
    if (OnHide) OnHide(this);
    ShowWindow(FHandle, SW_HIDE);
  }
}

// FActive is set before the focus moves, so SetActiveControl called from OnActivate moves the
// focus too.
void TCustomForm::Activate() {
  FActive = true;
  if (Screen) Screen->SetActiveForm(this);
  if (FActiveControl && FActiveControl->CanFocus()) ::SetFocus(FActiveControl->Handle());
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  FActive = false;
  if (OnDeactivate) OnDeactivate(this);
}

// The window system's handling runs first, so the form is activated before OnActivate or
// OnDeactivate.
void TCustomForm::WMActivate(TMessage& message) {
  DefaultHandler(message);
  if (TWMActivate(message).Active() != WA_INACTIVE)
    Activate();
  else
    Deactivate();
}

// Closing from the title bar goes the same way as Close: CloseQuery, OnClose and the modal rule.
void TCustomForm::WMClose(TMessage&) { Close(); }

// csCustomPaint holds only while the base's paint handler runs and is cleared on both the normal
// and the exceptional path. Dispatching through the base's table keeps this handler from being
// entered again.
void TCustomForm::WMPaint(TMessage& message) {
  FControlState.Include(csCustomPaint);
  try {
    DispatchFrom(inherited::ClassMessageTable(), message);
  } catch (...) {
    FControlState.Exclude(csCustomPaint);
    throw;
  }
  FControlState.Exclude(csCustomPaint);
}

void TCustomForm::PaintWindow(HDC dc) {
  PaintOnControlCanvas(FCanvas, Font(), dc, [this] { Paint(); });
}

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

// Runs from the message Release posted, once the messages before it were handled.
void TCustomForm::CMRelease(TMessage&) {
  // Nothing of the form may be used after this: it is gone.
  Free();
}

// Posting lets the caller, such as an OnClose handler, finish with the form before it is freed.
void TCustomForm::Release() {
  PostMessage(Handle(), CM_RELEASE, 0, 0);
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

// For the main form any action but caNone ends the application, whatever the action. With no
// handler the action stays caHide.
void TCustomForm::Close() {
  if (FModal) {
    FModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  if (Application && Application->MainForm() == this)
    Application->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    SetWindowState(wsMinimized);
  else
    Release();
}

// Runs in the ShowModal loop once ModalResult is set. A refusal or caNone resets ModalResult to
// mrNone so the loop goes on; caFree posts the release and the loop ends.
void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone) FModalResult = mrNone;
  if (action == caFree) Release();
}

// Under a responder nothing shows; FModal holds during Respond and the guard clears it even on an
// exception. An mrNone answer keeps whatever ModalResult the form got while the responder ran.
TModalResult TCustomForm::ShowModal() {
  if (FVisible || !FEnabled || FModal)
    throw EInvalidOperation("Cannot make a visible window modal");
  FModalResult = mrNone;
  if (TModalResponder::Answers()) {
    TModalRequest request;
    request.Kind = mrkForm;
    request.Form = this;
    request.ClassName = ClassName();
    request.Caption = Caption();
    FModal = true;
    struct TLeave {
      bool& Modal;
      ~TLeave() { Modal = false; }
    } leave{FModal};
    TModalResult answer = TModalResponder::Respond(request);
    FModalResult = answer != mrNone ? answer : FModalResult;
    return FModalResult;
  }
  // Another window's mouse capture is released before this window takes all input.
  ReleaseCapture();
  FModal = true;
  struct TLeave {
    TCustomForm* Form;
    ~TLeave() { Form->FModal = false; }
  } leave{this};
  HandleNeeded();
  if (QWidget* widget = WindowWidget(FHandle)) widget->setWindowModality(Qt::ApplicationModal);
  Show();
  // Each message is handled one at a time until a result is kept; an ended application answers
  // mrCancel without CloseModal. Application must exist here.
  while (FModalResult == mrNone) {
    Application->HandleMessage();
    if (Application->Terminated())
      FModalResult = mrCancel;
    else if (FModalResult != mrNone)
      CloseModal();
  }
  Hide();
  if (QWidget* widget = FHandle ? WindowWidget(FHandle) : nullptr) widget->setWindowModality(Qt::NonModal);
  return FModalResult;
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::DefineProperties(TFiler* filer) {
  inherited::DefineProperties(filer);
  // The height of the font's text when the form was designed; read and kept,
  // as the files carry it.
  // A frame's file carries its root's TabOrder; a form does not publish
  // one, so it is kept beside the published properties, as read.
  filer->DefineProperty(
      "TabOrder", [this](TReader& reader) { SetFormTabOrder(static_cast<TTabOrder>(reader.ReadInteger())); },
      [this](TWriter& writer) { writer.WriteInteger(FUnparentedTabOrder); }, !FParent && FUnparentedTabOrder >= 0);
  // ... and, when the frame is a tab stop on the forms it is placed on, TabStop.
  filer->DefineProperty(
      "TabStop", [this](TReader& reader) { FTabStop = reader.ReadBoolean(); },
      [this](TWriter& writer) { writer.WriteBoolean(FTabStop); }, !FParent && FTabStop);
  // Written whatever its value, so each file of the form carries it; 13 until a file is read.
  filer->DefineProperty(
      "TextHeight", [this](TReader& reader) { FTextHeight = reader.ReadInteger(); },
      [this](TWriter& writer) { writer.WriteInteger(FTextHeight); }, true);
}

// Connects the window messages to the handlers above; each handler first passes the message on
// where the base must see it.
void TCustomForm::Messages(TMessageMap<TCustomForm>& m) {
  m.On<&TCustomForm::WMClose>(WM_CLOSE);
  m.On<&TCustomForm::WMActivate>(WM_ACTIVATE);
  m.On<&TCustomForm::WMPaint>(WM_PAINT);
  m.On<&TCustomForm::CMRelease>(CM_RELEASE);
  m.On<&TCustomForm::CMShowingChanged>(CM_SHOWINGCHANGED);
  m.On<&TCustomForm::WMWindowPosChanged>(WM_WINDOWPOSCHANGED);
}

// A value equal to its Default is not written. Width and Height are stored exactly when
// ClientWidth and ClientHeight are not, by IsFormSizeStored and IsClientSizeStored.
void TForm::Publish(TPublisher<TForm>& p) {
  p.Property("Width", &TControl::Width, &TControl::SetWidth).Stored(&TCustomForm::IsFormSizeStored);
  p.Property("Height", &TControl::Height, &TControl::SetHeight).Stored(&TCustomForm::IsFormSizeStored);
  p.Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
  PublishAlign(p);
  PublishAnchors(p);
  p.Property("AlphaBlend", &TCustomForm::AlphaBlend, &TCustomForm::SetAlphaBlend).Default(false);
  p.Property("AlphaBlendValue", &TCustomForm::AlphaBlendValue, &TCustomForm::SetAlphaBlendValue).Default(255);
  p.Property("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll)
      .Default(true);
  p.Property("AutoSize", &TCustomForm::AutoSize, &TCustomForm::SetAutoSize).Default(false);
  PublishBiDiMode(p);
  p.Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
      .Default(static_cast<int32_t>(TBorderIcons{biSystemMenu, biMinimize, biMaximize}.ToOrdinal()));
  p.Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable);
  PublishCaption(p);
  p.Property("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight)
      .Stored(&TCustomForm::IsClientSizeStored);
  p.Property("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth)
      .Stored(&TCustomForm::IsClientSizeStored);
  p.Property("Color", &TControl::Color, &TControl::SetColor).Type(TypeInfoTColor()).Default(clBtnFace);
  PublishConstraints(p);
  // A form has no parent to take it from: what it says is stored.
  p.Property("DoubleBuffered", &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered).Default(false);
  PublishEnabled(p);
  p.Property("Font", &TControl::Font, &TControl::SetFont);
  p.Property("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(fsNormal);
  p.Property("HorzScrollBar", &TScrollingWinControl::HorzScrollBar, &TScrollingWinControl::SetHorzScrollBar);
  p.Property("Icon", &TCustomForm::Icon, &TCustomForm::SetIcon).Stored(&TCustomForm::IsIconStored);
  p.Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
  p.Property("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
  p.Property("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder);
  PublishPadding(p);
  PublishParentBiDiMode(p);
  p.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(false);
  p.Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
  PublishPopupMenu(p);
  p.Property("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled).Default(true);
  p.Property("ScreenSnap", &TCustomForm::ScreenSnap, &TCustomForm::SetScreenSnap).Default(false);
  PublishShowHint(p);
  p.Property("SnapBuffer", &TCustomForm::SnapBuffer, &TCustomForm::SetSnapBuffer).Default(10);
  p.Property("VertScrollBar", &TScrollingWinControl::VertScrollBar, &TScrollingWinControl::SetVertScrollBar);
  p.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(false);
  p.Property("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState).Default(wsNormal);
  p.Event("OnActivate", &TCustomForm::OnActivate);
  PublishOnCanResize(p);
  PublishOnClick(p);
  p.Event("OnClose", &TCustomForm::OnClose);
  p.Event("OnCloseQuery", &TCustomForm::OnCloseQuery);
  PublishOnConstrainedResize(p);
  p.Event("OnCreate", &TCustomForm::OnCreate);
  PublishOnDblClick(p);
  p.Event("OnDestroy", &TCustomForm::OnDestroy);
  p.Event("OnDeactivate", &TCustomForm::OnDeactivate);
  PublishDropEvents(p);
  p.Event("OnHide", &TCustomForm::OnHide);
  PublishOnKeyDown(p);
  PublishOnKeyPress(p);
  PublishOnKeyUp(p);
  PublishOnMouseDown(p);
  PublishOnMouseEnter(p);
  PublishOnMouseLeave(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  p.Event("OnPaint", &TCustomForm::OnPaint);
  PublishOnResize(p);
  p.Event("OnShow", &TCustomForm::OnShow);
  p.Property("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch);
}
