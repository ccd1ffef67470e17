#pragma once
// THeaderSection and THeaderSections: the sections of a header control,
// left to right, each with its text, width (kept between MinWidth and
// MaxWidth), alignment and whether a click on it counts. The collection
// tells its header control whenever a section changes.

#include "platform/classes/Collection.h"
#include "platform/controls/stdctrls/StdCtrlsTypes.h"

class THeaderControl;

enum THeaderSectionStyle { hsText, hsOwnerDraw };
MORVANE_ENUM_TYPEINFO(THeaderSectionStyle, hsText, hsOwnerDraw);

class THeaderSection : public TCollectionItem {
  MORVANE_CLASS(THeaderSection, TCollectionItem)

 public:
  explicit THeaderSection(TCollection* collection);
  void Assign(TPersistent* source) override;
  std::string DisplayName() const override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool AllowClick() const { return FAllowClick; }
  void SetAllowClick(bool value) { FAllowClick = value; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  int32_t MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int32_t value);
  int32_t MinWidth() const { return FMinWidth; }
  void SetMinWidth(int32_t value);
  THeaderSectionStyle Style() const { return FStyle; }
  void SetStyle(THeaderSectionStyle value) { FStyle = value; }
  const std::string& Text() const { return FText; }
  void SetText(const std::string& value);
  int32_t Width() const { return FWidth; }
  // Kept between MinWidth and MaxWidth.
  void SetWidth(int32_t value);
  // The section's left edge in the header, after the sections before it.
  int32_t Left() const;

  static void Publish(TPublisher<THeaderSection>& p);

 private:
  TAlignment FAlignment = taLeftJustify;
  bool FAllowClick = true;
  bool FAutoSize = false;
  int32_t FImageIndex = -1;
  int32_t FMaxWidth = 10000;
  int32_t FMinWidth = 0;
  THeaderSectionStyle FStyle = hsText;
  std::string FText;
  int32_t FWidth = 50;
};

class THeaderSections : public TOwnedCollection {
  MORVANE_CLASS(THeaderSections, TOwnedCollection)

 public:
  explicit THeaderSections(THeaderControl* headerControl);
  THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
  THeaderSection* Items(int32_t index) const { return static_cast<THeaderSection*>(TCollection::Items(index)); }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  THeaderControl* FHeaderControl;
};
