/*
 * Paints the entries of a property's drop-down list of values, and keeps the registry that picks a
 * painter by the property editor's class. InitializeObjDraw creates the registry, loads the cursor
 * image strip and registers the colour and cursor drawers; FinalizeObjDraw releases the registry
 * and the strip. A caller finds a drawer class with FindValueListDrawer, then gets its one shared
 * instance from DrawerOf or a draw-item event from DrawItemEventOf. The cursor drawer's Prepare
 * and Restore share a single saved item height across every list, so each Prepare must be followed
 * by its Restore before another list is prepared.
 */
#include "inspector/ObjDraw.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "inspector/ResourceBitmaps.h"
#include "platform/classes/Strings.h"
#include "platform/controls/Control.h"
#include "platform/core/SysUtils.h"
#include "platform/design/IdentEditors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawFunctions.h"

// Null until InitializeObjDraw and again after FinalizeObjDraw; TCursorDrawer::DrawItem checks it,
// so rows still get their names without it.
TBitmap* CursorImages = nullptr;

namespace {

// Each cursor image is a 32 x 32 square, and the strip is one image wide: image i starts at y = 32
// * i.
constexpr int32_t CursorImageSize = 32;
// With 32-pixel images this makes the strip 672 pixels high, as requested in InitializeObjDraw.
constexpr int32_t CursorImageCount = 21;

// Editor class names and their drawer classes, in registration order.
std::vector<std::pair<std::string, TClass>>* Drawers = nullptr;

// The item height the cursor drawer replaced; shared by every list.
int32_t SavedItemHeight = 16;

// The rectangle is taken by value, so the caller's copy is untouched; DT_NOPREFIX shows an
// ampersand in a name as itself.
void WriteItemText(TCanvas* canvas, TRect rect, const std::string& text) {
  DrawText(canvas->Handle(), text.c_str(), static_cast<int>(text.size()), &rect,
           DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

TListBox* ListOf(TWinControl* control) { return ObjectAs<TListBox>(control); }

}  // namespace

// The base class does nothing, so a drawer that overrides only DrawItem, such as TColorDrawer,
// leaves the list's item height alone.
void TValueListDrawer::Prepare(TListBox*) const {}
void TValueListDrawer::Restore(TListBox*) const {}
void TValueListDrawer::DrawItem(TWinControl*, int32_t, TRect, TOwnerDrawState) const {}

// The whole row is cleared first, so an index outside the items still leaves a blank row rather
// than stale pixels.
void TColorDrawer::DrawItem(TWinControl* Control, int32_t Index, TRect Rect, TOwnerDrawState) const {
  TListBox* list = ListOf(Control);
  TCanvas* canvas = list->Canvas();
  canvas->FillRect(Rect);
  if (Index < 0 || Index >= list->Items()->Count()) return;
  std::string text = list->Items()->Strings(Index);
  int32_t h = list->ItemHeight();
  // The list's brush colour is put back after the swatch so the next row's FillRect uses it; e.g.
  // with ItemHeight 16 and Rect.Left 0, the swatch spans x 0..16 and y Top+1..Top+15, and the text
  // starts at x 18.
  TColor saved = canvas->Brush()->Color();
  canvas->Brush()->SetColor(StringToColor(text));
  canvas->Rectangle(Rect.Left, Rect.Top + 1, Rect.Left + h, Rect.Top + h - 1);
  canvas->Brush()->SetColor(saved);
  Rect.Left += h + 2;
  WriteItemText(canvas, Rect, text);
}

// The height is saved in one module-level variable, so a second Prepare before a Restore
// overwrites the first saved value.
void TCursorDrawer::Prepare(TListBox* List) const {
  SavedItemHeight = List->ItemHeight();
  List->SetItemHeight(CursorImageSize);
}

void TCursorDrawer::Restore(TListBox* List) const { List->SetItemHeight(SavedItemHeight); }

void TCursorDrawer::DrawItem(TWinControl* Control, int32_t Index, TRect Rect, TOwnerDrawState) const {
  TListBox* list = ListOf(Control);
  TCanvas* canvas = list->Canvas();
  canvas->FillRect(Rect);
  if (Index < 0 || Index >= list->Items()->Count()) return;
  std::string text = list->Items()->Strings(Index);
  int32_t c = StringToCursor(text);
  // For example, cursor -5 takes image 4 and 0 takes image 0, while -1 and -2 both take image 1;
  // positive values give a negative index, which the check below skips.
  int32_t image = -c > 1 ? -c - 1 : -c;
  int32_t h = list->ItemHeight();
  // A cursor beyond the strip (the newest standard ones) gets its name only.
  if (CursorImages && image >= 0 && image < CursorImageCount)
    canvas->CopyRect(Bounds(Rect.Left, Rect.Top, h, h), CursorImages->Canvas(),
                     Bounds(0, CursorImageSize * image, h, h));
  // The text is written with a clear brush, then the style goes back to solid for the next row's
  // FillRect.
  Rect.Left += h + 2;
  canvas->Brush()->SetStyle(bsClear);
  WriteItemText(canvas, Rect, text);
  canvas->Brush()->SetStyle(bsSolid);
}

// Answers null for a null class or one that does not descend from TValueListDrawer. The first
// request creates the instance, which the static map keeps for the rest of the run, so the pointer
// stays valid.
const TValueListDrawer* DrawerOf(TClass DrawerClass) {
  // One shared object per drawer class stands for the class's operations.
  static std::map<TClass, std::unique_ptr<TObject>> operations;
  if (!DrawerClass || !DrawerClass->InheritsFrom(TValueListDrawer::StaticClass())) return nullptr;
  auto& entry = operations[DrawerClass];
  if (!entry) entry.reset(DrawerClass->Create());
  return static_cast<const TValueListDrawer*>(entry.get());
}

// The lambda holds DrawerOf's long-lived pointer; an unknown class gives an empty event, which
// clears any painting.
TDrawItemEvent DrawItemEventOf(TClass DrawerClass) {
  const TValueListDrawer* drawer = DrawerOf(DrawerClass);
  if (!drawer) return {};
  return [drawer](TWinControl* control, int32_t index, TRect rect, TOwnerDrawState state) {
    drawer->DrawItem(control, index, rect, state);
  };
}

// Keys are class names compared without regard to case. Re-registering an editor replaces its
// drawer and answers the old one; e.g. a second registration for TColorProperty answers
// TColorDrawer. The vector is created here as well, so registration works before
// InitializeObjDraw.
TClass RegisterValueListDrawer(TClass EditorClass, TClass DrawerClass) {
  if (!Drawers) Drawers = new std::vector<std::pair<std::string, TClass>>();
  for (auto& entry : *Drawers)
    if (SameText(entry.first, EditorClass->ClassName())) {
      TClass previous = entry.second;
      entry.second = DrawerClass;
      return previous;
    }
  Drawers->emplace_back(EditorClass->ClassName(), DrawerClass);
  return DrawerClass;
}

// Only the editor's own class name is compared, so a descendant editor class gets no drawer unless
// it is registered itself.
TClass FindValueListDrawer(TPropertyEditor* Editor) {
  if (!Drawers || !Editor) return nullptr;
  for (const auto& entry : *Drawers)
    if (SameText(entry.first, Editor->ClassName())) return entry.second;
  return nullptr;
}

// Each part is created only when absent, and registration replaces matching entries, so a second
// call adds no duplicates.
void InitializeObjDraw() {
  if (!Drawers) Drawers = new std::vector<std::pair<std::string, TClass>>();
  if (!CursorImages) {
    CursorImages = LoadProgramBitmap("CRBITMAP", CursorImageSize, CursorImageSize * CursorImageCount);
    CursorImages->SetMonochrome(true);
  }
  RegisterValueListDrawer(TColorProperty::StaticClass(), TColorDrawer::StaticClass());
  RegisterValueListDrawer(TCursorProperty::StaticClass(), TCursorDrawer::StaticClass());
}

// The instances held by DrawerOf are not touched here; after this call FindValueListDrawer answers
// null until drawers are registered again.
void FinalizeObjDraw() {
  delete Drawers;
  Drawers = nullptr;
  if (CursorImages) CursorImages->Free();
  CursorImages = nullptr;
}
