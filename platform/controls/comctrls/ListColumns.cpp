/*
 * Keeps a report-style list view's columns as collection items. The alignment, auto-size, caption,
 * image index and width setters store a value only when it differs and then call Changed(false).
 * That change reaches TListColumns::Update, which makes the list view rebuild its model through
 * ColumnsChanged. MaxWidth, MinWidth and Tag are only stored, and SetWidth does not apply them.
 */
#include "platform/controls/comctrls/ListColumns.h"

#include "platform/controls/comctrls/ListView.h"

TListColumn::TListColumn(TCollection* collection) : TCollectionItem(collection) {}

void TListColumn::Assign(TPersistent* source) {
  // Copies every field straight and reports a single change; a source of any other class goes to
  // the inherited Assign.
  if (auto* column = dynamic_cast<TListColumn*>(source)) {
    FAlignment = column->FAlignment;
    FAutoSize = column->FAutoSize;
    FCaption = column->FCaption;
    FImageIndex = column->FImageIndex;
    FMaxWidth = column->FMaxWidth;
    FMinWidth = column->FMinWidth;
    FTag = column->FTag;
    FWidth = column->FWidth;
    Changed(false);
    return;
  }
  inherited::Assign(source);
}

// An empty caption falls back to the inherited display name.
std::string TListColumn::DisplayName() const { return FCaption.empty() ? inherited::DisplayName() : FCaption; }

void TListColumn::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Changed(false);
}

void TListColumn::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  Changed(false);
}

void TListColumn::SetCaption(const std::string& value) {
  if (FCaption == value) return;
  FCaption = value;
  Changed(false);
}

void TListColumn::SetImageIndex(int32_t value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  Changed(false);
}

void TListColumn::SetWidth(int32_t value) {
  if (FWidth == value) return;
  FWidth = value;
  Changed(false);
}

void TListColumn::Publish(TPublisher<TListColumn>& p) {
  p.Property("Alignment", &TListColumn::Alignment, &TListColumn::SetAlignment).Default(taLeftJustify);
  p.Property("AutoSize", &TListColumn::AutoSize, &TListColumn::SetAutoSize).Default(false);
  p.Property("Caption", &TListColumn::Caption, &TListColumn::SetCaption);
  p.Property("ImageIndex", &TListColumn::ImageIndex, &TListColumn::SetImageIndex).Default(-1);
  p.Property("MaxWidth", &TListColumn::MaxWidth, &TListColumn::SetMaxWidth).Default(0);
  p.Property("MinWidth", &TListColumn::MinWidth, &TListColumn::SetMinWidth).Default(0);
  p.Property("Tag", &TListColumn::Tag, &TListColumn::SetTag).Default(0);
  p.Property("Width", &TListColumn::Width, &TListColumn::SetWidth).Default(50);
}

TListColumns::TListColumns(TListView* listView)
    : TOwnedCollection(listView, TListColumn::StaticClass()), FListView(listView) {}

// Any column change, whichever column it is, rebuilds the whole model.
void TListColumns::Update(TCollectionItem*) { FListView->ColumnsChanged(); }
