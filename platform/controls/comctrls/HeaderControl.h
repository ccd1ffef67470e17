#pragma once
// THeaderControl: a row of section headings (a native Qt header) above
// columns a program lays out itself. A click on a section whose AllowClick
// is on fires OnSectionClick; dragging a section's right edge resizes it
// (within its MinWidth and MaxWidth) and fires OnSectionResize.

#include "platform/controls/WinControl.h"
#include "platform/controls/comctrls/HeaderSections.h"
#include "platform/rtti/Method.h"

class QHeaderView;

enum THeaderStyle { hsButtons, hsFlat };
MORVANE_ENUM_TYPEINFO(THeaderStyle, hsButtons, hsFlat);

class THeaderControl;
using TSectionNotifyEvent = TEvent<void(THeaderControl* HeaderControl, THeaderSection* Section)>;
MORVANE_EVENT_TYPEINFO(TSectionNotifyEvent, "HeaderControl: THeaderControl; Section: THeaderSection");

class THeaderControl : public TWinControl {
  MORVANE_CLASS(THeaderControl, TWinControl)

 public:
  explicit THeaderControl(TComponent* owner);
  ~THeaderControl() override;

  THeaderSections* Sections() const { return FSections; }
  void SetSections(THeaderSections* value) { FSections->Assign(value); }
  THeaderStyle Style() const { return FStyle; }
  void SetStyle(THeaderStyle value);
  bool HotTrack() const { return FHotTrack; }
  void SetHotTrack(bool value);
  // The native header always shows the new width while dragging: kept and streamed.
  bool FullDrag() const { return FFullDrag; }
  void SetFullDrag(bool value) { FFullDrag = value; }

  TSectionNotifyEvent OnSectionClick;
  TSectionNotifyEvent OnSectionResize;

  static void Publish(TPublisher<THeaderControl>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;
  void CreateWnd() override;

 private:
  friend class THeaderSections;
  QHeaderView* Header() const;
  // Shows the sections as they are now.
  void SectionsChanged();
  void SectionResized(int index, int width);
  THeaderSections* FSections;
  THeaderStyle FStyle = hsButtons;
  bool FHotTrack = false;
  bool FFullDrag = true;
  bool FUpdating = false;
};
