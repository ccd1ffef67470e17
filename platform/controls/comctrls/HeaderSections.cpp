/*
 * Keeps a header control's sections as collection items. Each setter stores a value and calls
 * Changed(false) only when the value differs. That change reaches THeaderSections::Update, which
 * passes it to the header control's SectionsChanged. SetWidth clamps to the current MinWidth and
 * MaxWidth, and setting either limit re-runs that clamp on the stored width. Left adds up the
 * widths of the sections before this one, in collection order.
 */
#include "platform/controls/comctrls/HeaderSections.h"

#include <algorithm>

#include "platform/controls/comctrls/HeaderControl.h"

THeaderSection::THeaderSection(TCollection* collection) : TCollectionItem(collection) {}

void THeaderSection::Assign(TPersistent* source) {
  // Copies the fields directly rather than through the setters, so the width is not re-clamped and
  // one Changed call reports the whole copy.
  if (auto* section = dynamic_cast<THeaderSection*>(source)) {
    FAlignment = section->FAlignment;
    FAllowClick = section->FAllowClick;
    FAutoSize = section->FAutoSize;
    FImageIndex = section->FImageIndex;
    FMaxWidth = section->FMaxWidth;
    FMinWidth = section->FMinWidth;
    FStyle = section->FStyle;
    FText = section->FText;
    FWidth = section->FWidth;
    Changed(false);
    return;
  }
  inherited::Assign(source);
}

std::string THeaderSection::DisplayName() const { return FText.empty() ? inherited::DisplayName() : FText; }

void THeaderSection::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Changed(false);
}

void THeaderSection::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  Changed(false);
}

void THeaderSection::SetImageIndex(int32_t value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  Changed(false);
}

void THeaderSection::SetMaxWidth(int32_t value) {
  // Re-applies the clamp to the stored width, so a width of 200 with a new MaxWidth of 120 becomes
  // 120 and signals a change.
  FMaxWidth = value;
  SetWidth(FWidth);
}

void THeaderSection::SetMinWidth(int32_t value) {
  FMinWidth = value;
  SetWidth(FWidth);
}

void THeaderSection::SetText(const std::string& value) {
  if (FText == value) return;
  FText = value;
  Changed(false);
}

void THeaderSection::SetWidth(int32_t value) {
  // MaxWidth is applied first and MinWidth second, so MinWidth wins when the limits cross: with
  // MinWidth 80 and MaxWidth 60, a value of 70 becomes 60 and then 80.
  value = std::max(std::min(value, FMaxWidth), FMinWidth);
  if (FWidth == value) return;
  FWidth = value;
  Changed(false);
}

int32_t THeaderSection::Left() const {
  int32_t left = 0;
  for (int32_t i = 0; i < Index(); ++i)
    left += static_cast<THeaderSection*>(Collection()->Items(i))->Width();
  return left;
}

void THeaderSection::Publish(TPublisher<THeaderSection>& p) {
  p.Property("Alignment", &THeaderSection::Alignment, &THeaderSection::SetAlignment).Default(taLeftJustify);
  p.Property("AllowClick", &THeaderSection::AllowClick, &THeaderSection::SetAllowClick).Default(true);
  p.Property("AutoSize", &THeaderSection::AutoSize, &THeaderSection::SetAutoSize).Default(false);
  // Written even when -1, as form files have it.
  p.Property("ImageIndex", &THeaderSection::ImageIndex, &THeaderSection::SetImageIndex);
  p.Property("MaxWidth", &THeaderSection::MaxWidth, &THeaderSection::SetMaxWidth).Default(10000);
  p.Property("MinWidth", &THeaderSection::MinWidth, &THeaderSection::SetMinWidth).Default(0);
  p.Property("Style", &THeaderSection::Style, &THeaderSection::SetStyle).Default(hsText);
  p.Property("Text", &THeaderSection::Text, &THeaderSection::SetText);
  p.Property("Width", &THeaderSection::Width, &THeaderSection::SetWidth);
}

THeaderSections::THeaderSections(THeaderControl* headerControl)
    : TOwnedCollection(headerControl, THeaderSection::StaticClass()), FHeaderControl(headerControl) {}

void THeaderSections::Update(TCollectionItem*) { FHeaderControl->SectionsChanged(); }
