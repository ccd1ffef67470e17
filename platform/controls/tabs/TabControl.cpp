/*
 * Keeps a real QTabBar inside the control's window in step with the captions that GetTabCaptions
 * supplies, and lays out the tab row and the framed display area by TabPosition. UpdateTabs
 * rebuilds the bar's texts, icons, style and current tab whenever a property changes; FSyncing
 * marks those rebuilds so the currentChanged signals they cause are not taken for user picks. A
 * click reaches TabBarChanged, which asks CanChange and then calls TabPicked and Change, or puts
 * the bar back. The bar exists only between CreateWnd and DestroyWnd, and every method that
 * touches it returns early without one.
 */
#include "platform/controls/tabs/TabControl.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QTabBar>
#include <algorithm>

#include "platform/graphics/DrawFunctions.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/windows/QtWindows.h"

namespace {

// Room between the control's edge, the tab row and the display area: the
// frame around the display area is drawn in it.
constexpr int32_t kMargin = 2;
// The frame's own width: DisplayRect leaves kMargin + kFrame inside the edges, and Paint inflates
// the display rect by kFrame again to draw the raised edge there.
constexpr int32_t kFrame = 2;

// tpTop, and any value outside the four cases, gives the north shape.
QTabBar::Shape ShapeFor(TTabPosition position) {
  switch (position) {
    case tpBottom: return QTabBar::RoundedSouth;
    case tpLeft: return QTabBar::RoundedWest;
    case tpRight: return QTabBar::RoundedEast;
    case tpTop: break;
  }
  return QTabBar::RoundedNorth;
}

}  // namespace

// Built once on the first call; the static keeps the returned pointer valid for every later
// caller.
PTypeInfo TypeInfoTTabChangingEvent() {
  static const TTypeInfo info =
      MakeMethodTypeInfo("TTabChangingEvent", "Sender: TObject; var AllowChange: Boolean");
  return &info;
}

TCustomTabControl::TCustomTabControl(TComponent* owner)
    : TCustomControl(owner), FTabs(new TStringList) {
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks};
  FColor = clBtnFace;
  FTabStop = true;
  FTabs->OnChange = [this](TObject* sender) { TabsChanged(sender); };
  SetBounds(0, 0, 289, 193);
}

TCustomTabControl::~TCustomTabControl() {
  // The image list was told to report changes to this control; unregistering keeps it from calling
  // back into a freed control.
  if (FImages) FImages->UnRegisterChanges(this);
  delete FTabs;
}

void TCustomTabControl::SetImages(TCustomImageList* value) {
  if (FImages == value) return;
  // The tab bar holds copies of the images: new images, new copies.
  TCustomImageList::Relink(this, FImages, value, [this] { UpdateTabs(); });
  UpdateTabs();
}

void TCustomTabControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FImages) {
    FImages = nullptr;
    UpdateTabs();
  }
}

void TCustomTabControl::SetTabIndex(int32_t value) {
  TStringList captions;
  GetTabCaptions(&captions);
  // The range comes from the current captions, so a page control limits it to its visible pages; a
  // value out of range is ignored and no event fires. With 3 captions, 3 is dropped and -1 clears
  // the selection.
  if (value < -1 || value >= captions.Count()) return;
  FTabIndex = value;
  UpdateTabs();
}

void TCustomTabControl::SetTabWidth(int16_t value) {
  // Negative widths become 0, which means no minimum tab width.
  FTabWidth = std::max<int16_t>(0, value);
  UpdateTabs();
}

void TCustomTabControl::SetTabHeight(int16_t value) {
  FTabHeight = std::max<int16_t>(0, value);
  Realign();
  Invalidate();
}

void TCustomTabControl::SetHotTrack(bool value) {
  FHotTrack = value;
  UpdateTabs();
}

void TCustomTabControl::SetTabPosition(TTabPosition value) {
  FTabPosition = value;
  Realign();
  Invalidate();
}

void TCustomTabControl::SetStyle(TTabStyle value) {
  FStyle = value;
  UpdateTabs();
}

int32_t TCustomTabControl::TabRowHeight() const {
  if (FTabHeight > 0) return FTabHeight;
  // TabHeight 0 means the row follows the font: its line height plus 8, so a 15-pixel line gives a
  // 23-pixel row.
  return QFontMetrics(FontToQFont(*Font())).height() + 8;
}

TRect TCustomTabControl::DisplayRect() const {
  TRect r = ClientRect();
  // With a client rect of 0,0,289,193, tpTop and a 23-pixel row, Top becomes 25, and shrinking by
  // 4 on each side gives 4,29,285,189.
  int32_t row = TabRowHeight() + kMargin;
  switch (FTabPosition) {
    case tpTop: r.Top += row; break;
    case tpBottom: r.Bottom -= row; break;
    case tpLeft: r.Left += row; break;
    case tpRight: r.Right -= row; break;
  }
  InflateRect(r, -(kMargin + kFrame), -(kMargin + kFrame));
  // A control too small for the tabs and frame gets an empty rect here, not an inverted one.
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

TRect TCustomTabControl::TabRect(int32_t index) const {
  if (!FTabBar || index < 0 || index >= FTabBar->count()) return TRect();
  // tabRect is in the bar's own coordinates, so it is moved by the bar's position; QRect's right
  // and bottom are inclusive, hence the +1.
  QRect r = FTabBar->tabRect(index).translated(FTabBar->pos());
  return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

int32_t TCustomTabControl::IndexOfTabAt(int32_t x, int32_t y) const {
  if (!FTabBar) return -1;
  // The client point is moved into the bar's coordinates before the lookup.
  return FTabBar->tabAt(QPoint(x, y) - FTabBar->pos());
}

bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (OnChange) OnChange(this);
}

// Only the index is recorded: the bar already shows the picked tab, so no rebuild is needed.
void TCustomTabControl::TabPicked(int32_t index) { FTabIndex = index; }

void TCustomTabControl::GetTabCaptions(TStrings* captions) const { captions->Assign(FTabs); }

void TCustomTabControl::TabsChanged(TObject*) {
  // Keeps the index valid after Tabs is edited: index 4 with 3 tabs becomes 2, an emptied list
  // gives -1, and a first tab added to an empty list is selected.
  if (FTabIndex >= FTabs->Count()) FTabIndex = FTabs->Count() - 1;
  if (FTabIndex < 0 && FTabs->Count() > 0) FTabIndex = 0;
  UpdateTabs();
}

void TCustomTabControl::UpdateTabs() {
  if (!FTabBar) return;
  // Removing, adding and selecting tabs below all emit currentChanged; the flag makes
  // TabBarChanged ignore them.
  FSyncing = true;
  TStringList captions;
  GetTabCaptions(&captions);
  while (FTabBar->count() > captions.Count()) FTabBar->removeTab(FTabBar->count() - 1);
  for (int32_t i = 0; i < captions.Count(); ++i) {
    QString text = QString::fromStdString(captions[i]);
    if (i < FTabBar->count())
      FTabBar->setTabText(i, text);
    else
      FTabBar->addTab(text);
    // Without an image list the index is -1, and the check below stops before FImages is read.
    int32_t image = FImages ? GetImageIndex(i) : -1;
    FTabBar->setTabIcon(i, image >= 0 && image < FImages->Count() ? QIcon(QPixmap::fromImage(FImages->Image(image)))
                                                                  : QIcon());
  }
  // tsTabs draws the base line, tsFlatButtons uses document mode, and tsButtons gets neither.
  FTabBar->setDrawBase(FStyle == tsTabs);
  FTabBar->setDocumentMode(FStyle == tsFlatButtons);
  FTabBar->setCurrentIndex(FTabIndex);
  FTabBar->setFont(FontToQFont(*Font()));
  // A tab is at least TabWidth wide, and wider where its caption needs it:
  // the fonts forms name are not on every machine, and a fallback font that
  // runs wider must not cut the caption.
  if (FTabWidth > 0)
    FTabBar->setStyleSheet(QString("QTabBar::tab { min-width: %1px; }").arg(FTabWidth));
  else
    FTabBar->setStyleSheet(QString());
  FTabBar->setAttribute(Qt::WA_Hover, FHotTrack);
  FSyncing = false;
  // Placed after the font is applied, as the row height can follow the font.
  PlaceTabBar();
}

void TCustomTabControl::TabBarChanged(int index) {
  // Signals from the control's own rebuilds and repeats of the current tab are ignored.
  if (FSyncing || index == FTabIndex) return;
  if (CanChange()) {
    TabPicked(index);
    Change();
    return;
  }
  // Refused: the bar is set back to the kept tab with the flag on, so this does not come back
  // here.
  FSyncing = true;
  FTabBar->setCurrentIndex(FTabIndex);
  FSyncing = false;
}

void TCustomTabControl::PlaceTabBar() {
  if (!FTabBar) return;
  TRect c = ClientRect();
  int32_t row = TabRowHeight();
  FTabBar->setShape(ShapeFor(FTabPosition));
  switch (FTabPosition) {
    case tpTop: FTabBar->setGeometry(kMargin, kMargin, c.Width() - 2 * kMargin, row); break;
    case tpBottom:
      FTabBar->setGeometry(kMargin, c.Height() - kMargin - row, c.Width() - 2 * kMargin, row);
      break;
    case tpLeft: FTabBar->setGeometry(kMargin, kMargin, row, c.Height() - 2 * kMargin); break;
    case tpRight:
      FTabBar->setGeometry(c.Width() - kMargin - row, kMargin, row, c.Height() - 2 * kMargin);
      break;
  }
}

void TCustomTabControl::CreateWnd() {
  inherited::CreateWnd();
  // The bar is a child of the window widget and is deleted with it, which is why DestroyWnd only
  // forgets the pointer.
  FTabBar = new QTabBar(WindowWidget(FHandle));
  FTabBar->setExpanding(false);
  FTabBar->setUsesScrollButtons(true);
  // The bar takes no focus, so the keyboard stays on the control itself.
  FTabBar->setFocusPolicy(Qt::NoFocus);
  QObject::connect(FTabBar, &QTabBar::currentChanged, [this](int index) { TabBarChanged(index); });
  // Filled after the signal is connected, with the flag stopping the fill from counting as a pick.
  UpdateTabs();
  FTabBar->show();
}

void TCustomTabControl::DestroyWnd() {
  FTabBar = nullptr;  // the window deletes it with itself
  inherited::DestroyWnd();
}

void TCustomTabControl::AlignControls(TControl* control, TRect& rect) {
  PlaceTabBar();
  // Children align within the display area, not the whole client rect.
  rect = DisplayRect();
  inherited::AlignControls(control, rect);
}

void TCustomTabControl::Resize() {
  PlaceTabBar();
  inherited::Resize();
}

void TCustomTabControl::Paint() {
  TRect frame = DisplayRect();
  InflateRect(frame, kFrame, kFrame);
  // The raised edge sits kFrame outside the display area, in the room DisplayRect left for it.
  DrawEdge(Canvas()->Handle(), &frame, EDGE_RAISED, BF_RECT);
}

void TTabControl::Publish(TPublisher<TTabControl>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  PublishEnabled(p);
  PublishFont(p);
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  PublishTabsLayout(p);
  p.Property("Tabs", &TTabControl::Tabs, &TTabControl::SetTabs);
  // After Tabs, so that a stream sets the index once the tabs exist.
  p.Property("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex).Default(-1);
  PublishTabsBehaviour(p);
}
