/*
 * Mirrors THeaderSections into a QHeaderView whose model columns carry each section's text and
 * alignment. SectionsChanged rewrites all of it from the sections, and CreateWnd calls it for
 * every new widget. Widths dragged in the widget come back through SectionResized into the
 * section's SetWidth. FUpdating tells those drags apart from resizes the control makes itself.
 * Clicks and resizes reach the program's handlers through CallGuarded.
 */
#include "platform/controls/comctrls/HeaderControl.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include "platform/controls/ControlPublishing.h"
#include "platform/windows/MessageQueue.h"
#include "platform/windows/QtWindows.h"

// The control owns its sections object and deletes it in the destructor.
THeaderControl::THeaderControl(TComponent* owner) : TWinControl(owner), FSections(new THeaderSections(this)) {
  FControlStyle.Exclude(csSetCaption);
  SetBounds(0, 0, 170, 17);
  SetAlign(alTop);
}

THeaderControl::~THeaderControl() { delete FSections; }

QHeaderView* THeaderControl::Header() const {
  return FHandle ? qobject_cast<QHeaderView*>(WindowWidget(FHandle)) : nullptr;
}

QWidget* THeaderControl::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  auto* header = new QHeaderView(Qt::Horizontal, parent);
  // The model only holds the header texts; as a child of the header it goes with it.
  header->setModel(new QStandardItemModel(header));
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  // With limits of 0 and 1 << 20 pixels the widget hardly restricts widths; each section's
  // SetWidth keeps the limits.
  header->setMinimumSectionSize(0);
  header->setMaximumSectionSize(1 << 20);
  QObject::connect(header, &QHeaderView::sectionClicked, [this](int index) {
    // Clicks past the last section, or on a section with AllowClick off, are ignored.
    if (index < 0 || index >= FSections->Count() || !FSections->Items(index)->AllowClick()) return;
    CallGuarded([this, index] {
      if (OnSectionClick) OnSectionClick(this, FSections->Items(index));
    });
  });
  QObject::connect(header, &QHeaderView::sectionResized,
                   [this](int index, int, int width) { SectionResized(index, width); });
  return header;
}

void THeaderControl::CreateWnd() {
  inherited::CreateWnd();
  // The new widget starts empty: sections and style are pushed once the handle exists, since
  // Header() is null before.
  SectionsChanged();
  SetStyle(FStyle);
}

void THeaderControl::SectionsChanged() {
  QHeaderView* header = Header();
  if (!header) return;
  // Set while resizing, so the sectionResized signals fired by resizeSection are not taken as user
  // drags.
  FUpdating = true;
  auto* model = static_cast<QStandardItemModel*>(header->model());
  // Adds or drops model columns to match the number of sections.
  model->setColumnCount(FSections->Count());
  for (int32_t i = 0; i < FSections->Count(); ++i) {
    THeaderSection* section = FSections->Items(i);
    model->setHeaderData(i, Qt::Horizontal, QString::fromStdString(section->Text()));
    // Any alignment other than right or centre shows left-aligned.
    Qt::Alignment alignment = section->Alignment() == taRightJustify ? Qt::AlignRight
                              : section->Alignment() == taCenter     ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft;
    model->setHeaderData(i, Qt::Horizontal, QVariant::fromValue(alignment | Qt::AlignVCenter),
                         Qt::TextAlignmentRole);
    header->resizeSection(i, section->Width());
  }
  header->setAttribute(Qt::WA_Hover, FHotTrack);
  FUpdating = false;
}

void THeaderControl::SectionResized(int index, int width) {
  if (FUpdating || index < 0 || index >= FSections->Count()) return;
  THeaderSection* section = FSections->Items(index);
  // SetWidth may keep the width inside the section's limits, e.g. with MaxWidth 100 a drag to 130
  // leaves 100 and the header is set back to 100.
  section->SetWidth(width);
  if (section->Width() != width) {
    // Past the section's bounds: the header goes back to what it allows.
    FUpdating = true;
    // The header is not null here, since the signal came from it.
    Header()->resizeSection(index, section->Width());
    FUpdating = false;
  }
  // OnSectionResize fires even when the width was set back to the section's limits.
  CallGuarded([this, section] {
    if (OnSectionResize) OnSectionResize(this, section);
  });
}

void THeaderControl::SetStyle(THeaderStyle value) {
  FStyle = value;
  // Without a handle the style is only stored; CreateWnd applies it to the new widget.
  if (QHeaderView* header = Header()) header->setStyleSheet(value == hsFlat ? "QHeaderView::section { border: none; }" : "");
}

void THeaderControl::SetHotTrack(bool value) {
  FHotTrack = value;
  // Hot tracking is applied as part of rewriting the sections, and takes effect only once a handle
  // exists.
  SectionsChanged();
}

void THeaderControl::Publish(TPublisher<THeaderControl>& p) {
  p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alTop);
  PublishAnchors(p);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("FullDrag", &THeaderControl::FullDrag, &THeaderControl::SetFullDrag).Default(true);
  p.Property("HotTrack", &THeaderControl::HotTrack, &THeaderControl::SetHotTrack).Default(false);
  p.Property("Sections", &THeaderControl::Sections, &THeaderControl::SetSections);
  PublishShowHint(p);
  p.Property("Style", &THeaderControl::Style, &THeaderControl::SetStyle).Default(hsButtons);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishVisible(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  PublishOnResize(p);
  p.Event("OnSectionClick", &THeaderControl::OnSectionClick);
  p.Event("OnSectionResize", &THeaderControl::OnSectionResize);
}
