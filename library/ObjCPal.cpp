/*
 * Implements TComponentPalette, a tab control whose tabs mirror ComponentPages and whose
 * TCompButtons show each page's registrations. Refresh frees the old buttons, rebuilds the tabs
 * and creates buttons for every page, with only the current tab's buttons visible. ShowPage,
 * ScrollButtons and UpdateScrollers then decide visibility and scroller state from FButtonArea.
 * PlaceButtonArea recomputes that area from the width, at construction and on each resize, and
 * moves the right scroller with it. A pressed button sets the active designer's insert class, and
 * the selector, which has no registration, cancels insertion.
 */
#include "library/ObjCPal.h"

#include "designer/ObjEdit.h"
#include "library/ObjPkg.h"
#include "platform/windows/Modules.h"
#include "platform/windows/Painting.h"

// The palette's layout, in pixels.
namespace {
constexpr int32_t PaletteWidth = 400;
constexpr int32_t PaletteHeight = 58;
constexpr int32_t ButtonTop = 26;
constexpr int32_t ButtonSize = 28;
constexpr int32_t ScrollerWidth = 14;
constexpr int32_t ScrollerGap = 2;
// Besides the button area: the selector, both scrollers and their gaps.
constexpr int32_t ReservedWidth = 66;

// The program's glyph of that name, when it has one.
void LoadGlyph(TSpeedButton* Button, const char* Name) {
  // FindResource is checked first, so when the program has no bitmap of that name the button's
  // glyph is left untouched.
  if (FindResource(HInstance(), Name, RT_BITMAP)) Button->Glyph()->LoadFromResourceName(HInstance(), Name);
}
}  // namespace

void TComponentPalette::Messages(TMessageMap<TComponentPalette>& map) {
  map.On<&TComponentPalette::WMSize>(WM_SIZE);
  map.On<&TComponentPalette::WMWindowPosChanging>(WM_WINDOWPOSCHANGING);
  // WM_PALETTERESET reaches WMPaletteReset, which puts the selector back down.
  map.On<&TComponentPalette::WMPaletteReset>(WM_PALETTERESET);
}

void TComponentPalette::Publish(TPublisher<TComponentPalette>& p) {
  PublishAlign(p);
  PublishEnabled(p);
  p.Property("HotTrack", &TCustomTabControl::HotTrack, &TCustomTabControl::SetHotTrack).Default(false);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("ScrollOpposite", &TCustomTabControl::ScrollOpposite, &TCustomTabControl::SetScrollOpposite)
      .Default(false);
  PublishShowHint(p);
  p.Property("TabWidth", &TCustomTabControl::TabWidth, &TCustomTabControl::SetTabWidth).Default(0);
  PublishVisible(p);
  p.Event("OnChange", &TCustomTabControl::OnChange);
  p.Event("OnChanging", &TCustomTabControl::OnChanging).Type(TypeInfoTTabChangingEvent());
  p.Event("OnEnter", &TWinControl::OnEnter);
  p.Event("OnExit", &TWinControl::OnExit);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}

TComponentPalette::TComponentPalette(TComponent* AOwner) : TCustomTabControl(AOwner) {
  // Inside the constructor this calls TComponentPalette::SetBounds, so the height is PaletteHeight
  // whatever was passed.
  SetBounds(Left(), Top(), PaletteWidth, PaletteHeight);
  SetTabStop(false);

  FSelector = new TCompButton(this);
  FSelector->SetParent(this);
  FSelector->SetFlat(true);
  // The selector sits at x 6. The left scroller starts at 34 (6 + 28), so the selector is never
  // inside the scrolled area.
  FSelector->SetBounds(6, ButtonTop, ButtonSize, ButtonSize);
  LoadGlyph(FSelector, "TSELECTOR");
  FSelector->SetEnabled(true);
  // The selector shares PaletteGroupIndex with every component button, so pressing one releases
  // the others; being down from the start makes it the first choice.
  FSelector->SetGroupIndex(PaletteGroupIndex);
  FSelector->SetDown(true);
  FSelector->OnPressDown.Bind<&TComponentPalette::ButtonPressDown>(this);

  FLeftScroller = MakeScroller(34, "TLEFTSCROLLER");
  FLeftScroller->OnClick.Bind<&TComponentPalette::ScrollLeftClick>(this);
  // Its left edge follows the button area.
  FRightScroller = MakeScroller(0, "TRIGHTSCROLLER");
  FRightScroller->OnClick.Bind<&TComponentPalette::ScrollRightClick>(this);
  // Known before the first resize too, so that a palette refreshed before
  // its window exists still lays its buttons out in the area.
  PlaceButtonArea();
}

// A scroll button: its glyph holds the enabled and the disabled look side
// by side; disabled until a page overflows.
TSpeedButton* TComponentPalette::MakeScroller(int32_t ALeft, const char* GlyphName) {
  auto* scroller = new TSpeedButton(this);
  scroller->SetParent(this);
  scroller->SetFlat(true);
  scroller->SetBounds(ALeft, ButtonTop, ScrollerWidth, ButtonSize);
  LoadGlyph(scroller, GlyphName);
  scroller->SetNumGlyphs(2);
  scroller->SetEnabled(false);
  return scroller;
}

// ---- geometry --------------------------------------------------------------------

// The platform's size handling ends in Resize, which also runs for a size
// set before the window exists.
void TComponentPalette::WMSize(TMessage& Message) { DispatchFrom(inherited::ClassMessageTable(), Message); }

void TComponentPalette::Resize() {
  inherited::Resize();
  // Sized by its own construction before its buttons exist.
  if (!FRightScroller) return;
  PlaceButtonArea();
  // While the component is loading, only the area and the right scroller move; button visibility
  // and scroller state are left as they are.
  if (ComponentState().Contains(csLoading)) return;
  // Buttons keep their positions and only their visibility is recomputed against the new area, so
  // widening the palette reveals buttons that were cut off.
  ShowPage(TabIndex(), true);
  UpdateScrollers();
}

void TComponentPalette::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t) {
  // The requested height is dropped in favour of PaletteHeight; WMWindowPosChanging does the same
  // for sizes that reach the window directly.
  inherited::SetBounds(ALeft, ATop, AWidth, PaletteHeight);
}

void TComponentPalette::PlaceButtonArea() {
  const int32_t left = FLeftScroller->Left() + FLeftScroller->Width() + ScrollerGap;
  // The area is rounded down to whole buttons. At width 400: (400 - 66) / 28 = 11, and 11 * 28 =
  // 308. The left edge is 34 + 14 + 2 = 50, so the area spans 50 to 358 and the right scroller
  // starts at 360. Below 66 pixels the result is negative and is clamped to 0.
  const int32_t width = (Width() - ReservedWidth) / ButtonSize * ButtonSize;
  FButtonArea = Rect(left, ButtonTop, left + std::max(width, 0), ButtonTop + ButtonSize);
  FRightScroller->SetLeft(FButtonArea.Right + ScrollerGap);
}

void TComponentPalette::WMWindowPosChanging(TMessage& Message) {
  DispatchFrom(inherited::ClassMessageTable(), Message);
  // The height is overwritten only after the inherited handling has run, and only when LParam
  // points to a WINDOWPOS.
  if (auto* pos = reinterpret_cast<WINDOWPOS*>(Message.LParam)) pos->cy = PaletteHeight;
}

void TComponentPalette::WMPaletteReset(TMessage& Message) {
  DispatchFrom(inherited::ClassMessageTable(), Message);
  // Because the selector shares the group, putting it down releases any component button, so no
  // class stays chosen.
  FSelector->SetDown(true);
}

bool TComponentPalette::ButtonInArea(TControl* Button) const {
  // A button counts only if it is wholly inside the area horizontally. With the area at 50 to 358,
  // a button at 344 ends at 372 and is hidden.
  return Button->Left() >= FButtonArea.Left && Button->Left() + Button->Width() <= FButtonArea.Right;
}

// ---- pages and buttons -------------------------------------------------------------

namespace {
// A program that has not started the registry has no pages.
int32_t PageCount() { return ComponentPages ? ComponentPages->Count() : 0; }
}  // namespace

void TComponentPalette::Refresh() {
  // Drawing is locked only when a window exists and the lock succeeds, and it is unlocked only in
  // that case.
  const bool locked = HandleAllocated() && LockWindowUpdate(Handle());
  // Runs before CreateButtons so every registration's Button is cleared before a new button is
  // assigned to it.
  FreeButtons();
  Tabs()->BeginUpdate();
  Tabs()->Clear();
  for (int32_t i = 0; i < PageCount(); ++i) Tabs()->Add(ComponentPages->Pages(i)->Name());
  Tabs()->EndUpdate();
  CreateButtons();
  // Buttons beyond the area would cover the right scroller until the next
  // resize; they are hidden at once instead.
  ShowPage(TabIndex(), true);
  UpdateScrollers();
  if (locked) LockWindowUpdate(nullptr);
}

void TComponentPalette::FreeButtons() {
  for (int32_t i = 0; i < PageCount(); ++i) {
    TComponentPage* page = ComponentPages->Pages(i);
    for (int32_t j = 0; j < page->Count(); ++j) {
      TComponentReg* reg = page->Regs(j);
      // Registrations that were never given a button are skipped.
      if (!reg->Button) continue;
      TCompButton* button = reg->Button;
      // The link is cut in both directions before Free, so the button's destructor finds no FReg
      // and leaves the registration alone.
      reg->Button = nullptr;
      button->SetReg(nullptr);
      button->Free();
    }
  }
}

void TComponentPalette::CreateButtons() {
  for (int32_t i = 0; i < PageCount(); ++i) {
    TComponentPage* page = ComponentPages->Pages(i);
    // Every page starts at the area's left edge, so a Refresh loses any earlier scrolling.
    int32_t x = FButtonArea.Left;
    for (int32_t j = 0; j < page->Count(); ++j) {
      TComponentReg* reg = page->Regs(j);
      auto* button = new TCompButton(this);
      reg->Button = button;
      button->SetReg(reg);
      // Only the current tab's buttons start visible; the ShowPage call after CreateButtons then
      // hides those beyond the area.
      button->SetVisible(i == TabIndex());
      button->SetParent(this);
      button->SetFlat(true);
      button->SetGroupIndex(PaletteGroupIndex);
      button->SetBounds(x, FButtonArea.Top, ButtonSize, ButtonSize);
      button->SetShowHint(true);
      button->SetParentShowHint(true);
      button->SetHint(reg->ComponentClass->ClassName());
      button->OnPressDown.Bind<&TComponentPalette::ButtonPressDown>(this);
      x += ButtonSize;
    }
  }
}

void TComponentPalette::ShowPage(int32_t Index, bool Show) {
  // An index that is negative or past the last page does nothing.
  if (Index < 0 || Index >= PageCount()) return;
  TComponentPage* page = ComponentPages->Pages(Index);
  for (int32_t j = 0; j < page->Count(); ++j)
    if (TCompButton* button = page->Regs(j)->Button) button->SetVisible(ButtonInArea(button) && Show);
}

void TComponentPalette::UpdateScrollers() {
  const int32_t index = TabIndex();
  if (index < 0 || index >= PageCount()) return;
  TComponentPage* page = ComponentPages->Pages(index);
  // An empty page disables both scrollers.
  if (page->Count() == 0) {
    FLeftScroller->SetEnabled(false);
    FRightScroller->SetEnabled(false);
    return;
  }
  TCompButton* first = page->Regs(0)->Button;
  TCompButton* last = page->Regs(page->Count() - 1)->Button;
  // Scrolling moves every button together, so only the ends matter. For example, 13 buttons
  // starting at 50 end at 50 + 13 * 28 = 414, which is past 358, so the right scroller is enabled.
  FLeftScroller->SetEnabled(first && first->Left() < FButtonArea.Left);
  FRightScroller->SetEnabled(last && last->Left() + last->Width() > FButtonArea.Right);
}

void TComponentPalette::ScrollButtons(int32_t Distance) {
  const int32_t index = TabIndex();
  if (index < 0 || index >= PageCount()) return;
  TComponentPage* page = ComponentPages->Pages(index);
  for (int32_t j = 0; j < page->Count(); ++j) {
    TCompButton* button = page->Regs(j)->Button;
    if (!button) continue;
    // Each step is one button width, so the buttons stay on the same 28-pixel grid that the area
    // is measured in.
    button->SetLeft(button->Left() + Distance);
    button->SetVisible(ButtonInArea(button));
  }
}

void TComponentPalette::ScrollLeftClick(TObject*) {
  // Moves the buttons right by one button, bringing earlier ones into view.
  ScrollButtons(ButtonSize);
  UpdateScrollers();
}

void TComponentPalette::ScrollRightClick(TObject*) {
  ScrollButtons(-ButtonSize);
  UpdateScrollers();
}

// ---- tabs ------------------------------------------------------------------------

bool TComponentPalette::CanChange() {
  const bool allowed = inherited::CanChange();
  // The old page's buttons are hidden only when the tab change is allowed, before the tab actually
  // switches.
  if (allowed) ShowPage(TabIndex(), false);
  return allowed;
}

void TComponentPalette::Change() {
  ShowPage(TabIndex(), true);
  // The selector takes over the choice: a class chosen on the page left
  // behind is no longer offered.
  FSelector->SetDown(true);
  UpdateScrollers();
  // The inherited Change, which fires OnChange, runs last, so handlers see the new page's buttons
  // and scrollers already set.
  inherited::Change();
}

// ---- the user's choice -------------------------------------------------------------

void TComponentPalette::ButtonPressDown(TObject* Sender) {
  // With no active designer the button still goes down, but no designer is told.
  TObjectEditor* designer = ActiveDesigner();
  if (!designer) return;
  auto* button = static_cast<TCompButton*>(Sender);
  // Only the selector lacks a registration, so pressing it cancels insertion, while a component
  // button passes its class to the designer.
  if (TComponentReg* reg = button->Reg())
    designer->SetInsertClass(this, reg->ComponentClass);
  else
    designer->CancelInsert(false);
}
