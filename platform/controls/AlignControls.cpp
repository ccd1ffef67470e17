// Alignment of child controls: alTop strips first, then alBottom, alLeft,
// alRight, and alClient fills what is left, inside the container's padding.
// Within one kind the controls keep the order of their positions, and the
// control whose change caused the realignment goes first. A control aligned
// with margins keeps them free around itself. Controls without alignment
// follow their anchors when the container's size changed.

#include <vector>

#include "platform/controls/Margins.h"
#include "platform/controls/WinControl.h"

namespace {

bool ComesBefore(const TControl* a, const TControl* b, TAlign align) {
  switch (align) {
    case alTop: return a->Top() < b->Top();
    case alBottom: return a->Top() + a->Height() >= b->Top() + b->Height();
    case alLeft: return a->Left() < b->Left();
    case alRight: return a->Left() + a->Width() >= b->Left() + b->Width();
    default: return false;
  }
}

bool TakesPart(const TControl* c, TAlign align) {
  if (c->Align() != align) return false;
  if (c->Visible()) return true;
  return c->ComponentState().Contains(csDesigning) && !c->ControlStyle().Contains(csNoDesignVisible);
}

// The space the control keeps around itself: its margins when aligned with
// them, none otherwise.
TRect MarginsOf(const TControl* c) {
  if (!c->AlignWithMargins()) return {};
  const TMargins* m = c->Margins();
  return Rect(m->Left(), m->Top(), m->Right(), m->Bottom());
}

void Position(TControl* c, TAlign align, TRect& r) {
  TRect m = MarginsOf(c);
  int32_t spanWidth = std::max(0, r.Width() - m.Left - m.Right);
  int32_t spanHeight = std::max(0, r.Height() - m.Top - m.Bottom);
  switch (align) {
    case alTop:
      c->SetBounds(r.Left + m.Left, r.Top + m.Top, spanWidth, c->Height());
      r.Top += m.Top + c->Height() + m.Bottom;
      break;
    case alBottom:
      c->SetBounds(r.Left + m.Left, r.Bottom - m.Bottom - c->Height(), spanWidth, c->Height());
      r.Bottom -= m.Top + c->Height() + m.Bottom;
      break;
    case alLeft:
      c->SetBounds(r.Left + m.Left, r.Top + m.Top, c->Width(), spanHeight);
      r.Left += m.Left + c->Width() + m.Right;
      break;
    case alRight:
      c->SetBounds(r.Right - m.Right - c->Width(), r.Top + m.Top, c->Width(), spanHeight);
      r.Right -= m.Left + c->Width() + m.Right;
      break;
    case alClient: c->SetBounds(r.Left + m.Left, r.Top + m.Top, spanWidth, spanHeight); break;
    case alNone: break;
  }
}

}  // namespace

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  rect.Left += FPadding->Left();
  rect.Top += FPadding->Top();
  rect.Right -= FPadding->Right();
  rect.Bottom -= FPadding->Bottom();
  int32_t clientWidth = ClientWidth();
  int32_t clientHeight = ClientHeight();
  // One pass over the children: most have no alignment, and a form of many
  // children realigns once for each child that finishes loading.
  std::vector<TControl*> aligned;
  for (int32_t i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    c->Anchor(clientWidth, clientHeight);
    if (c->Align() != alNone) aligned.push_back(c);
  }
  if (aligned.empty() && (!control || control->Align() == alNone)) return;
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> list;
    if (control && TakesPart(control, align)) list.push_back(control);
    for (TControl* c : aligned) {
      if (c == control || !TakesPart(c, align)) continue;
      size_t j = 0;
      while (j < list.size() && !ComesBefore(c, list[j], align)) ++j;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), c);
    }
    for (TControl* c : list) Position(c, align, rect);
  }
}
