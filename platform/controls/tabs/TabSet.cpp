/*
 * A tab set whose window is itself a QTabBar, so TabBar is just the window cast back and is null
 * before a handle exists. UpdateTabBar copies Tabs, TabIndex and AutoScroll into the bar;
 * UpdateLook applies the font and a style sheet built from the colours, height and margins. Index
 * changes from code go through SetTabIndex and clicks through TabBarChanged, and both ask
 * CanChange (OnChange) first and call Click after. While the form loads, the index is stored
 * unchecked and Loaded brings it into range.
 */
#include "platform/controls/tabs/TabSet.h"

#include <QTabBar>

#include "platform/controls/ControlPublishing.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/windows/QtWindows.h"

TTabSet::TTabSet(TComponent* owner) : TWinControl(owner), FTabs(new TStringList()) {
  // The control has no caption to take from its name.
  FControlStyle.Exclude(csSetCaption);
  // OnClick follows a move to another tab, not every press.
  FControlStyle.Exclude(csClickEvents);
  FTabStop = true;
  FTabs->OnChange = [this](TObject* sender) { TabsChanged(sender); };
  SetBounds(0, 0, 185, 21);
}

TTabSet::~TTabSet() {
  // The handler is detached before the list goes, so nothing the list does afterwards reaches
  // TabsChanged.
  FTabs->OnChange.Clear();
  delete FTabs;
}

// qobject_cast gives null should the window widget not be a QTabBar.
QTabBar* TTabSet::TabBar() const { return FHandle ? qobject_cast<QTabBar*>(WindowWidget(FHandle)) : nullptr; }

QWidget* TTabSet::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  auto* bar = new QTabBar(parent);
  // The tabs hang from the top edge, as below a notebook.
  bar->setShape(QTabBar::RoundedSouth);
  bar->setExpanding(false);
  bar->setDrawBase(false);
  QObject::connect(bar, &QTabBar::currentChanged, [this](int index) { TabBarChanged(index); });
  return bar;
}

void TTabSet::CreateWnd() {
  inherited::CreateWnd();
  // Setters called before the handle existed skipped the bar; it is filled in full here.
  UpdateTabBar();
}

void TTabSet::Loaded() {
  inherited::Loaded();
  // Tabs and TabIndex may be read in either order, so the range is checked only now: TabIndex 5
  // read with 3 tabs becomes 2.
  if (FTabIndex >= FTabs->Count()) FTabIndex = FTabs->Count() - 1;
  UpdateTabBar();
}

void TTabSet::UpdateTabBar() {
  QTabBar* bar = TabBar();
  if (!bar) return;
  FSyncing = true;
  while (bar->count() > FTabs->Count()) bar->removeTab(bar->count() - 1);
  for (int32_t i = 0; i < FTabs->Count(); ++i) {
    QString text = QString::fromStdString((*FTabs)[i]);
    if (i < bar->count())
      bar->setTabText(i, text);
    else
      bar->addTab(text);
  }
  // FSyncing is still set, so this selection is not asked of OnChange or followed by OnClick.
  bar->setCurrentIndex(FTabIndex);
  bar->setUsesScrollButtons(FAutoScroll);
  FSyncing = false;
  UpdateLook();
}

void TTabSet::UpdateLook() {
  QTabBar* bar = TabBar();
  if (!bar) return;
  bar->setFont(FontToQFont(*Font()));
  // The classic look: flat tabs of the unselected colour, the selected one
  // joined to the page above it.
  bar->setStyleSheet(QString("QTabBar { background: %1; qproperty-drawBase: 0; }"
                             "QTabBar::tab { background: %2; border: 1px solid %4; border-top: none;"
                             " height: %5px; padding: 0 8px; margin-top: 0; }"
                             "QTabBar::tab:!selected { border-top: 1px solid %4; }"
                             "QTabBar::tab:selected { background: %3; }"
                             "QTabBar::tab:first { margin-left: %6px; }"
                             "QTabBar::tab:last { margin-right: %7px; }")
                         .arg(ColorToQColor(FBackgroundColor).name(), ColorToQColor(FUnselectedColor).name(),
                              ColorToQColor(FSelectedColor).name(), ColorToQColor(clBtnShadow).name())
                         .arg(std::max(FTabHeight - 1, 1))
                         .arg(FStartMargin)
                         .arg(FEndMargin));
}

void TTabSet::TabsChanged(TObject*) {
  // During loading the index is left for Loaded to check, as the tabs may still be arriving.
  if (FTabIndex >= FTabs->Count() && !ComponentState().Contains(csLoading)) FTabIndex = FTabs->Count() - 1;
  UpdateTabBar();
}

bool TTabSet::CanChange(int32_t newIndex) {
  bool allow = true;
  // OnChange gets the proposed tab and may set allow to false.
  if (OnChange) OnChange(this, newIndex, allow);
  return allow;
}

void TTabSet::CMFontChanged(TMessage& message) {
  // The inherited handling runs first, so UpdateLook reads the new font.
  DispatchFrom(inherited::ClassMessageTable(), message);
  UpdateLook();
}

void TTabSet::Messages(TMessageMap<TTabSet>& m) { m.On<&TTabSet::CMFontChanged>(CM_FONTCHANGED); }

void TTabSet::SetTabIndex(int32_t value) {
  // Setting the current index again asks nothing and fires nothing.
  if (value == FTabIndex) return;
  if (ComponentState().Contains(csLoading)) {
    // While loading, the value is stored without the range check or the events; Loaded clamps it.
    FTabIndex = value;
    return;
  }
  // Valid values run from -1 (no tab) to Count - 1.
  if (value < -1 || value >= FTabs->Count()) throw EListError("Tab index out of bounds");
  if (!CanChange(value)) return;
  FTabIndex = value;
  UpdateTabBar();
  // The bar is updated before Click, so an OnClick handler sees the new tab shown.
  Click();
}

void TTabSet::TabBarChanged(int index) {
  // Signals caused by UpdateTabBar or by the refusal below are ignored.
  if (FSyncing || index == FTabIndex) return;
  if (CanChange(index)) {
    FTabIndex = index;
    Click();
    return;
  }
  // Refused: the bar goes back to the tab that stays.
  FSyncing = true;
  TabBar()->setCurrentIndex(FTabIndex);
  FSyncing = false;
}

void TTabSet::SetBackgroundColor(TColor value) {
  FBackgroundColor = value;
  UpdateLook();
}

void TTabSet::SetSelectedColor(TColor value) {
  FSelectedColor = value;
  UpdateLook();
}

void TTabSet::SetUnselectedColor(TColor value) {
  FUnselectedColor = value;
  UpdateLook();
}

void TTabSet::SetTabHeight(int32_t value) {
  FTabHeight = value;
  UpdateLook();
}

void TTabSet::SetStartMargin(int32_t value) {
  FStartMargin = value;
  UpdateLook();
}

void TTabSet::SetEndMargin(int32_t value) {
  FEndMargin = value;
  UpdateLook();
}

void TTabSet::SetAutoScroll(bool value) {
  FAutoScroll = value;
  // Without a bar the value is only stored; UpdateTabBar applies it when the window is made.
  if (QTabBar* bar = TabBar()) bar->setUsesScrollButtons(value);
}

int32_t TTabSet::ItemAtPos(int32_t x, int32_t y) const {
  QTabBar* bar = TabBar();
  // The bar is the control's window, so client coordinates are the bar's own and need no
  // translation.
  return bar ? bar->tabAt(QPoint(x, y)) : -1;
}

TRect TTabSet::ItemRect(int32_t index) const {
  QTabBar* bar = TabBar();
  if (!bar || index < 0 || index >= bar->count()) return TRect();
  QRect r = bar->tabRect(index);
  // QRect's right and bottom are inclusive, hence the +1.
  return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void TTabSet::Publish(TPublisher<TTabSet>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  p.Property("AutoScroll", &TTabSet::AutoScroll, &TTabSet::SetAutoScroll).Default(true);
  p.Property("BackgroundColor", &TTabSet::BackgroundColor, &TTabSet::SetBackgroundColor)
      .Type(TypeInfoTColor())
      .Default(clBtnFace);
  p.Property("DitherBackground", &TTabSet::DitherBackground, &TTabSet::SetDitherBackground).Default(true);
  PublishEnabled(p);
  p.Property("EndMargin", &TTabSet::EndMargin, &TTabSet::SetEndMargin).Default(5);
  PublishFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  p.Property("StartMargin", &TTabSet::StartMargin, &TTabSet::SetStartMargin).Default(5);
  p.Property("SelectedColor", &TTabSet::SelectedColor, &TTabSet::SetSelectedColor)
      .Type(TypeInfoTColor())
      .Default(clBtnFace);
  p.Property("TabHeight", &TTabSet::TabHeight, &TTabSet::SetTabHeight).Default(20);
  p.Property("Tabs", &TTabSet::Tabs, &TTabSet::SetTabs);
  // Read after Tabs; while loading the order does not matter, since Loaded checks the index.
  p.Property("TabIndex", &TTabSet::TabIndex, &TTabSet::SetTabIndex).Default(-1);
  PublishTabOrder(p);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  p.Property("UnselectedColor", &TTabSet::UnselectedColor, &TTabSet::SetUnselectedColor)
      .Type(TypeInfoTColor())
      .Default(clWindow);
  PublishVisible(p);
  p.Event("OnChange", &TTabSet::OnChange);
  PublishOnClick(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
