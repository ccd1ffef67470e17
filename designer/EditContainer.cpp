#include "designer/EditContainer.h"

#include <algorithm>

#include "designer/ObjEdit.h"
#include "platform/classes/Strings.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawFunctions.h"
#include "platform/windows/Modules.h"

TGetComponentBitmapProc GetComponentBitmapProc = GetDesignerComponentBitmap;
TBitmap* DefaultComponentBitmap = nullptr;

namespace {
// Class name -> bitmap of the designer's own lookup; owns its bitmaps.
TStringList* BitmapCache = nullptr;
}  // namespace

// ---- DesignInfo --------------------------------------------------------------------

int32_t PackDesignInfo(int32_t Left, int32_t Top) {
  // Clamping before the shift keeps each coordinate within 16 bits, so the top never spills over
  // the left. For example, Left 40 and Top 100 pack as 40 | (100 << 16) = 6553640, while Left -12
  // and Top 70000 pack as 0 | (65535 << 16).
  const auto x = static_cast<uint32_t>(std::clamp(Left, 0, 0xFFFF));
  const auto y = static_cast<uint32_t>(std::clamp(Top, 0, 0xFFFF));
  return static_cast<int32_t>(x | (y << 16));
}

TPoint UnpackDesignInfo(int32_t DesignInfo) {
  const auto bits = static_cast<uint32_t>(DesignInfo);
  // The shift is done on the unsigned bits, so a top above 32767, which sets the sign bit of the
  // packed int, still unpacks as a positive value.
  return {static_cast<int32_t>(bits & 0xFFFF), static_cast<int32_t>(bits >> 16)};
}

// ---- TEditContainer ----------------------------------------------------------------

void TEditContainer::Messages(TMessageMap<TEditContainer>& map) {
  map.On<&TEditContainer::WMWindowPosChanging>(WM_WINDOWPOSCHANGING);
  map.On<&TEditContainer::WMWindowPosChanged>(WM_WINDOWPOSCHANGED);
}

TEditContainer::TEditContainer(TObjectEditor* ADesigner, TComponent* AComponent)
    : TCustomControl(nullptr), Component(AComponent), Designer(ADesigner) {
  // Hidden until whoever made it has placed it; the design state must not
  // show it before that either.
  SetVisible(false);
  SetControlStyle(ControlStyle() + csNoDesignVisible);
  SetParentWindow(Designer->EditHandle);
  Designer->Containers.push_back(this);
  Component->FreeNotification(this);
  // Needs Component already set, since the position is read from its DesignInfo.
  PositionFromDesignInfo();
  SetColor(clSilver);
  SetDesigning(true);
}

TEditContainer::~TEditContainer() {
  auto& list = Designer->Containers;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (Component) Component->RemoveFreeNotification(this);
}

void TEditContainer::PositionFromDesignInfo() {
  const TPoint p = UnpackDesignInfo(Component->DesignInfo());
  SetBounds(p.X, p.Y, ContainerSize, ContainerSize);
}

void TEditContainer::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  // Only the removal of this container's own component matters here. Every other notification has
  // already gone to the inherited handler.
  if (Operation != opRemove || AComponent != Component) return;
  // The component is going: the container leaves the selection, its marks
  // go, then the container itself.
  Designer->RemoveFromSelection(this);
  // Cleared before the unselect and Free, so the destructor skips RemoveFreeNotification and Paint
  // and WMWindowPosChanged leave the departing component alone.
  Component = nullptr;
  Perform(WM_UNSELECT, 1, 0);
  Free();
}

void TEditContainer::SetName(const std::string& NewName) {
  if (Component) Component->SetName(NewName);
}

void TEditContainer::WriteState(TWriter* Writer) {
  if (Component) Component->WriteState(Writer);
}

void TEditContainer::SetBounds(int32_t ALeft, int32_t ATop, int32_t, int32_t) {
  // The asked width and height are dropped.
  inherited::SetBounds(ALeft, ATop, ContainerSize, ContainerSize);
}

void TEditContainer::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  Params.WndParent = Designer->EditHandle;
}

void TEditContainer::CreateWnd() {
  inherited::CreateWnd();
  // Above the edited control's own controls, which could hide it otherwise.
  SetZOrder(true);
}

void TEditContainer::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
  canvas->Brush()->SetColor(Color());
  TBitmap* glyph = Component ? GetComponentBitmapProc(Component->ClassType()) : nullptr;
  if (!glyph) return;
  canvas->BrushCopy(r, glyph, Rect(0, 0, glyph->Width(), glyph->Height()),
                    glyph->TransparentColor());
}

void TEditContainer::WMWindowPosChanging(TMessage& Message) {
  DispatchFrom(inherited::ClassMessageTable(), Message);
  // Forcing cx and cy after the inherited handling holds the size at ContainerSize even for moves
  // made directly through the window API, bypassing SetBounds.
  if (auto* pos = reinterpret_cast<WINDOWPOS*>(Message.LParam)) {
    pos->cx = ContainerSize;
    pos->cy = ContainerSize;
  }
}

void TEditContainer::WMWindowPosChanged(TMessage& Message) {
  DispatchFrom(inherited::ClassMessageTable(), Message);
  if (!Component) return;
  // Writes back only when the packed value differs. A z-order change, or a move that the clamp
  // maps to the same value, leaves DesignInfo alone.
  const int32_t info = PackDesignInfo(Left(), Top());
  if (info != Component->DesignInfo()) Component->SetDesignInfo(info);
}

// ---- glyphs ----------------------------------------------------------------------

namespace {

// The program's bitmap resource of that name, or null.
TBitmap* LoadProgramBitmap(const std::string& Name) {
  // Checking for the resource first turns a missing name into null rather than a load exception. A
  // load that fails anyway deletes the bitmap and rethrows.
  if (!FindResource(HInstance(), Name.c_str(), RT_BITMAP)) return nullptr;
  auto* bitmap = new TBitmap;
  try {
    bitmap->LoadFromResourceName(HInstance(), Name);
  } catch (...) {
    delete bitmap;
    throw;
  }
  return bitmap;
}

// A program that ships no "DEFAULT" glyph still shows its non-visual
// components: a plain component box on the see-through background.
TBitmap* DrawnDefaultBitmap() {
  auto* bitmap = new TBitmap;
  bitmap->SetSize(24, 24);
  TCanvas* c = bitmap->Canvas();
  c->Brush()->SetColor(clSilver);
  c->FillRect(Rect(0, 0, 24, 24));
  c->Brush()->SetColor(clWhite);
  c->Pen()->SetColor(clBlack);
  c->Rectangle(4, 4, 20, 20);
  c->Brush()->SetColor(clNavy);
  c->FillRect(Rect(5, 5, 19, 8));
  return bitmap;
}

}  // namespace

TBitmap* GetDesignerComponentBitmap(TClass ComponentClass) {
  // The first class in the chain with a cached entry or a resource wins. The bitmap is cached
  // under that ancestor's name, so a descendant's later lookup still walks the chain but finds it
  // cached.
  for (TClass cls = ComponentClass; cls; cls = cls->ClassParent()) {
    const std::string& name = cls->ClassName();
    if (BitmapCache) {
      const int32_t index = BitmapCache->IndexOf(name);
      if (index >= 0) return static_cast<TBitmap*>(BitmapCache->Objects(index));
    }
    // Without a cache, before initialization or after finalization, nothing loads and the result
    // is DefaultComponentBitmap.
    if (TBitmap* loaded = BitmapCache ? LoadProgramBitmap(name) : nullptr) {
      BitmapCache->AddObject(name, loaded);
      return loaded;
    }
  }
  return DefaultComponentBitmap;
}

void InitializeContainerGlyphs() {
  GetComponentBitmapProc = GetDesignerComponentBitmap;
  // The default glyph stays outside the cache, and the finalizer deletes it separately.
  DefaultComponentBitmap = LoadProgramBitmap("DEFAULT");
  if (!DefaultComponentBitmap) DefaultComponentBitmap = DrawnDefaultBitmap();
  BitmapCache = new TStringList;
}

void FinalizeContainerGlyphs() {
  if (BitmapCache) {
    // The cache owns every bitmap it holds.
    for (int32_t i = 0; i < BitmapCache->Count(); ++i) delete BitmapCache->Objects(i);
    delete BitmapCache;
    BitmapCache = nullptr;
  }
  delete DefaultComponentBitmap;
  DefaultComponentBitmap = nullptr;
  GetComponentBitmapProc = GetDesignerComponentBitmap;
}
