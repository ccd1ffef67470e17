/*
 * Holds a control's minimum and maximum width and height. Each setter clamps to zero or more,
 * keeps a nonzero maximum from falling below its minimum, and fires OnChange once. Assign copies
 * the four bounds as they are and fires a single change. Each bound streams with a default of 0,
 * meaning no bound.
 */
#include "platform/controls/SizeConstraints.h"

#include <algorithm>
#include <limits>

#include "platform/controls/Control.h"

PTypeInfo TypeInfoTConstraintSize() {
  static const TTypeInfo info = MakeOrdinalTypeInfo(tkInteger, "TConstraintSize", otSLong, 0,
                                                    std::numeric_limits<int32_t>::max());
  return &info;
}

void TSizeConstraints::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TSizeConstraints*>(source)) {
    // Copied directly, without SetBound's crossing rule, so the source's pairs arrive unchanged.
    FMaxHeight = other->FMaxHeight;
    FMaxWidth = other->FMaxWidth;
    FMinHeight = other->FMinHeight;
    FMinWidth = other->FMinWidth;
    Change();
    return;
  }
  inherited::Assign(source);
}

TPersistent* TSizeConstraints::GetOwner() const { return FControl; }

void TSizeConstraints::SetMaxHeight(TConstraintSize value) { SetBound(FMaxHeight, FMinHeight, true, value); }
void TSizeConstraints::SetMaxWidth(TConstraintSize value) { SetBound(FMaxWidth, FMinWidth, true, value); }
void TSizeConstraints::SetMinHeight(TConstraintSize value) { SetBound(FMinHeight, FMaxHeight, false, value); }
void TSizeConstraints::SetMinWidth(TConstraintSize value) { SetBound(FMinWidth, FMaxWidth, false, value); }

// A negative bound is no bound: the type's range starts at zero.
void TSizeConstraints::SetBound(TConstraintSize& bound, TConstraintSize& other, bool isMax, TConstraintSize value) {
  // A negative value becomes 0, which means no bound.
  value = std::max(value, 0);
  if (value == bound) return;
  bound = value;
  // A zero maximum never crosses. With MinWidth 100, setting MaxWidth to 50 gives 50 > 0 and 50 <
  // 100, so MinWidth drops to 50. With MaxWidth 150, setting MinWidth to 200 raises MaxWidth to
  // 200. If MaxWidth is 0, it stays 0.
  bool crossed = isMax ? value > 0 && value < other : other > 0 && value > other;
  // The other bound changes without its own notice; the single Change below covers both.
  if (crossed) other = value;
  Change();
}

void TSizeConstraints::Change() {
  if (OnChange) OnChange(this);
}

void TSizeConstraints::Publish(TPublisher<TSizeConstraints>& p) {
  // A default of 0 on every bound matches the field initializers: no bound unless one is set.
  p.Property("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight)
      .Type(TypeInfoTConstraintSize())
      .Default(0);
  p.Property("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth)
      .Type(TypeInfoTConstraintSize())
      .Default(0);
  p.Property("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight)
      .Type(TypeInfoTConstraintSize())
      .Default(0);
  p.Property("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth)
      .Type(TypeInfoTConstraintSize())
      .Default(0);
}
