/*
 * Stores the four sides of margins and padding. Each setter clamps a side to zero or more and
 * fires OnChange only when the side really changes. Assign copies all four sides and fires once.
 * Both classes stream the same four properties, defaulting to 3 for margins and 0 for padding, the
 * values their constructors give.
 */
#include "platform/controls/Margins.h"

#include <algorithm>
#include <limits>

#include "platform/controls/Control.h"

PTypeInfo TypeInfoTMarginSize() {
  // The range of 0 to the largest int32 matches the clamp in SetSide.
  static const TTypeInfo info =
      MakeOrdinalTypeInfo(tkInteger, "TMarginSize", otSLong, 0, std::numeric_limits<int32_t>::max());
  return &info;
}

void TMargins::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TMargins*>(source)) {
    FLeft = other->FLeft;
    FTop = other->FTop;
    FRight = other->FRight;
    FBottom = other->FBottom;
    // One notice covers all four sides, and it fires even when the copied values equal the old
    // ones.
    if (OnChange) OnChange(this);
    return;
  }
  inherited::Assign(source);
}

TPersistent* TMargins::GetOwner() const { return FControl; }

// A negative side would pull the control over its neighbours: the type's
// range starts at zero.
void TMargins::SetSide(TMarginSize& side, TMarginSize value) {
  // For example, -5 becomes 0.
  value = std::max(value, 0);
  // Setting the same value again fires nothing, so the parent does not realign.
  if (side == value) return;
  side = value;
  if (OnChange) OnChange(this);
}

namespace {

template <class T>
void PublishSides(TPublisher<T>& p, int32_t byDefault) {
  p.Property("Left", &TMargins::Left, &TMargins::SetLeft).Type(TypeInfoTMarginSize()).Default(byDefault);
  p.Property("Top", &TMargins::Top, &TMargins::SetTop).Type(TypeInfoTMarginSize()).Default(byDefault);
  p.Property("Right", &TMargins::Right, &TMargins::SetRight).Type(TypeInfoTMarginSize()).Default(byDefault);
  p.Property("Bottom", &TMargins::Bottom, &TMargins::SetBottom)
      .Type(TypeInfoTMarginSize())
      .Default(byDefault);
}

}  // namespace

// The default of 3 matches what the TMargins constructor puts on each side.
void TMargins::Publish(TPublisher<TMargins>& p) { PublishSides(p, 3); }

// The same sides, republished in place with the padding's default.
void TPadding::Publish(TPublisher<TPadding>& p) { PublishSides(p, 0); }
