// Aligning, centring and sizing the selection as a group.

#include "CommandsFixture.h"
#include "designer/AlignmentCodes.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"

namespace {

// One alignment case, named in test output through the PrintTo below.
struct TAlignCase {
  const char* Name;
  uint8_t Code;
  // Bounds of A, B and C before, selected in that order, and after.
  std::vector<TRect> Before;
  std::vector<TRect> After;
  // Spacing codes re-sort the selection, so some cases expect a different order.
  const char* SelectionAfter = "A,B,C";
};

void PrintTo(const TAlignCase& Case, std::ostream* Out) { *Out << Case.Name; }

struct AlignSelection : TCommandsFixture, ::testing::WithParamInterface<TAlignCase> {};

// The first selected item is the reference. Each case expects a single Modified notification and a
// modified form.
TEST_P(AlignSelection, MovesTheOthersOntoTheFirst) {
  const TAlignCase& c = GetParam();
  std::vector<TControl*> items;
  for (size_t i = 0; i < c.Before.size(); ++i) {
    const TRect& r = c.Before[i];
    // Items are named A, B, C by their index in Before.
    items.push_back(AddControl<TButton>(Form, Form, std::string(1, char('A' + i)), r.Left, r.Top,
                                        r.Width(), r.Height()));
  }
  Select({items[0], items[1], items[2]});
  Designer->AlignSelection(c.Code);
  for (size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(items[i]->BoundsRect(), c.After[i]) << items[i]->Name();
  EXPECT_EQ(Selected(), c.SelectionAfter);
  EXPECT_TRUE(Designer->IsModified);
  EXPECT_EQ(ModifiedCalls(), 1u);
}

// Worked numbers. RightSides: A ends at 90, so B (width 30) starts at 60 and C (width 60) at 30.
// VertCenters: B (height 30) moves to 40 - 15 = 25 and C (height 15) to 40 - 7 = 33. Bottoms: A
// ends at 51, so B starts at 21 and C at 36. Spacing, sorted by Left: C 10..30, A 50..70, B
// 100..120 puts A at 30 + 25 = 55 and B at 55 + 20 + 25 = 100. Overlapping: gaps of -20 and 20
// average 0, so B's top is 50 and C stays at 90.
INSTANTIATE_TEST_SUITE_P(
    Codes, AlignSelection,
    ::testing::Values(
        TAlignCase{"LeftSides", acLeftSides,
                   {Bounds(40, 10, 50, 20), Bounds(10, 50, 30, 20), Bounds(70, 90, 60, 20)},
                   {Bounds(40, 10, 50, 20), Bounds(40, 50, 30, 20), Bounds(40, 90, 60, 20)}},
        // Centre 40 + 51 / 2 = 65; halves truncate: 31 / 2 = 15.
        TAlignCase{"HorzCenters", acHorzCenters,
                   {Bounds(40, 10, 51, 20), Bounds(10, 50, 31, 20), Bounds(70, 90, 60, 20)},
                   {Bounds(40, 10, 51, 20), Bounds(50, 50, 31, 20), Bounds(35, 90, 60, 20)}},
        TAlignCase{"RightSides", acRightSides,
                   {Bounds(40, 10, 50, 20), Bounds(10, 50, 30, 20), Bounds(70, 90, 60, 20)},
                   {Bounds(40, 10, 50, 20), Bounds(60, 50, 30, 20), Bounds(30, 90, 60, 20)}},
        TAlignCase{"Tops", acTops,
                   {Bounds(10, 30, 20, 21), Bounds(50, 10, 20, 30), Bounds(90, 70, 20, 15)},
                   {Bounds(10, 30, 20, 21), Bounds(50, 30, 20, 30), Bounds(90, 30, 20, 15)}},
        // Centre 30 + 21 / 2 = 40.
        TAlignCase{"VertCenters", acVertCenters,
                   {Bounds(10, 30, 20, 21), Bounds(50, 10, 20, 30), Bounds(90, 70, 20, 15)},
                   {Bounds(10, 30, 20, 21), Bounds(50, 25, 20, 30), Bounds(90, 33, 20, 15)}},
        TAlignCase{"Bottoms", acBottoms,
                   {Bounds(10, 30, 20, 21), Bounds(50, 10, 20, 30), Bounds(90, 70, 20, 15)},
                   {Bounds(10, 30, 20, 21), Bounds(50, 21, 20, 30), Bounds(90, 36, 20, 15)}},
        // Gaps 20 and 30 make 25 each; the selection is sorted by Left.
        TAlignCase{"HorzSpaceEqually", acHorzSpaceEqually,
                   {Bounds(50, 10, 20, 20), Bounds(100, 40, 20, 20), Bounds(10, 70, 20, 20)},
                   {Bounds(55, 10, 20, 20), Bounds(100, 40, 20, 20), Bounds(10, 70, 20, 20)},
                   "C,A,B"},
        // Gaps 20 and 31: the mean truncates to 25 and the last moves back.
        TAlignCase{"HorzSpaceEquallyTruncates", acHorzSpaceEqually,
                   {Bounds(10, 10, 20, 20), Bounds(50, 40, 20, 20), Bounds(101, 70, 20, 20)},
                   {Bounds(10, 10, 20, 20), Bounds(55, 40, 20, 20), Bounds(100, 70, 20, 20)}},
        // Overlapping items make a negative gap.
        TAlignCase{"VertSpaceEquallyOverlapping", acVertSpaceEqually,
                   {Bounds(10, 10, 20, 40), Bounds(40, 30, 20, 40), Bounds(70, 90, 20, 10)},
                   {Bounds(10, 10, 20, 40), Bounds(40, 50, 20, 40), Bounds(70, 90, 20, 10)}}));

// With one selected item, neither the alignment codes nor the spacing codes do anything. Code 11
// and acNone leave two items untouched and the form unmodified.
TEST_F(TCommandsFixture, AlignmentWithOneItemOrAnUnknownCodeChangesNothing) {
  TButton* a = AddControl<TButton>(Form, Form, "A", 40, 10, 50, 20);
  TButton* b = AddControl<TButton>(Form, Form, "B", 10, 50, 30, 20);
  Select({a});
  for (uint8_t code : {acLeftSides, acHorzSpaceEqually, acBottoms, acVertSpaceEqually}) {
    Designer->AlignSelection(code);
    EXPECT_FALSE(Designer->IsModified) << int(code);
  }
  Select({a, b});
  Designer->AlignSelection(11);
  Designer->AlignSelection(acNone);
  EXPECT_EQ(b->BoundsRect(), Bounds(10, 50, 30, 20));
  EXPECT_FALSE(Designer->IsModified);
}

// The form holds Panel, A and B; the panel holds P1 and P2. The members are built after the base
// fixture, so the designer already exists.
struct TTwoParents : TCommandsFixture {
  TPanel* Panel = AddControl<TPanel>(Form, Form, "Panel", 200, 100, 150, 120);
  TButton* A = AddControl<TButton>(Form, Form, "A", 40, 10, 50, 20);
  TButton* B = AddControl<TButton>(Form, Form, "B", 10, 50, 30, 20);
  TButton* P1 = AddControl<TButton>(Form, Panel, "P1", 5, 10, 30, 20);
  TButton* P2 = AddControl<TButton>(Form, Panel, "P2", 15, 40, 30, 20);
};

// With more than two items, those whose parent differs from the first's are dropped from the
// selection before aligning. The inspector hears of the trimmed selection exactly once, and P1 and
// P2 stay put.
TEST_F(TTwoParents, MoreThanTwoItemsKeepOnlyTheFirstOnesParent) {
  Select({A, P1, B, P2});
  Designer->AlignSelection(acLeftSides);
  EXPECT_EQ(Selected(), "A,B");
  EXPECT_EQ(B->Left(), 40);
  EXPECT_EQ(P1->Left(), 5);
  EXPECT_EQ(P2->Left(), 15);
  EXPECT_EQ(Inspector.CallsOf("SetSelections"), std::vector<std::string>{"SetSelections A,B"});
}

// With exactly two items no trimming happens. P1 takes A's Left value of 40 unchanged, even though
// it is measured in the panel.
TEST_F(TTwoParents, TwoItemsOnDifferentParentsBothStay) {
  Select({A, P1});
  Designer->AlignSelection(acLeftSides);
  EXPECT_EQ(Selected(), "A,P1");
  EXPECT_EQ(P1->Left(), 40) << "the first's value, in its own parent's coordinates";
}

struct TCenterCase {
  const char* Name;
  uint8_t Code;
  TRect Before;
  TRect After;
};
void PrintTo(const TCenterCase& Case, std::ostream* Out) { *Out << Case.Name; }

struct CenterOnPanel : TCommandsFixture, ::testing::WithParamInterface<TCenterCase> {};

// The panel's client area is 151 x 101; halves truncate toward zero, also
// below zero.
TEST_P(CenterOnPanel, CentresInTheParentsClientArea) {
  // The asserted client rect of 151 x 101 is what makes the odd-size numbers below exact.
  auto* panel = AddControl<TPanel>(Form, Form, "Panel", 20, 20, 151, 101);
  const TRect& r = GetParam().Before;
  auto* button = AddControl<TButton>(Form, panel, "A", r.Left, r.Top, r.Width(), r.Height());
  ASSERT_EQ(panel->ClientRect(), Rect(0, 0, 151, 101));
  Select({button});
  Designer->AlignSelection(GetParam().Code);
  EXPECT_EQ(button->BoundsRect(), GetParam().After);
  EXPECT_TRUE(Designer->IsModified);
}

// The shift is (client extent - (near edge + far edge)) / 2, truncated toward zero.
// RightOfTheMiddle: (151 - 60) / 2 = 45, so the left becomes 55. LeftOfTheMiddle: (151 - 240) / 2
// = -44, giving 56. Vertical: (101 - 160) / 2 = -29, so the top 70 becomes 41.
INSTANTIATE_TEST_SUITE_P(
    Codes, CenterOnPanel,
    ::testing::Values(
        TCenterCase{"RightOfTheMiddle", acHorzCenterInWindow, Bounds(10, 5, 40, 20),
                    Bounds(55, 5, 40, 20)},
        TCenterCase{"LeftOfTheMiddle", acHorzCenterInWindow, Bounds(100, 5, 40, 20),
                    Bounds(56, 5, 40, 20)},
        TCenterCase{"UpwardsByAnOddDifference", acVertCenterInWindow, Bounds(10, 70, 40, 20),
                    Bounds(10, 41, 40, 20)}));

// The selection is first trimmed to A and B, then both move by one shift computed from their
// union. That gives (400 - (10 + 90)) / 2 = 150, so A goes to 190 and B to 160.
TEST_F(TTwoParents, CentringMovesTheGroupAsAWhole) {
  Select({A, B, P1});
  Designer->AlignSelection(acHorzCenterInWindow);
  EXPECT_EQ(Selected(), "A,B");
  // Union 10..90 in a client area 400 wide: 150 to the right.
  EXPECT_EQ(A->BoundsRect(), Bounds(190, 10, 50, 20));
  EXPECT_EQ(B->BoundsRect(), Bounds(160, 50, 30, 20));
  EXPECT_EQ(P1->Left(), 5);
}

// With an empty selection, centring still marks the form and notifies once.
TEST_F(TCommandsFixture, CentringNothingMovesNothingYetMarksTheFormModified) {
  Select({});
  Designer->AlignSelection(acVertCenterInWindow);
  EXPECT_TRUE(Designer->IsModified);
  EXPECT_EQ(ModifiedCalls(), 1u);
}

struct TSizeCase {
  const char* Name;
  uint8_t WidthCode;
  uint8_t HeightCode;
  int32_t Width;
  int32_t Height;
  std::vector<TSize> After;
};
void PrintTo(const TSizeCase& Case, std::ostream* Out) { *Out << Case.Name; }

struct SizeSelection : TCommandsFixture, ::testing::WithParamInterface<TSizeCase> {};

// A is 50 x 20, B 30 x 40 and C 70 x 10, selected in that order.
TEST_P(SizeSelection, SizesEveryItemAlike) {
  const TSizeCase& c = GetParam();
  TButton* items[] = {AddControl<TButton>(Form, Form, "A", 10, 10, 50, 20),
                      AddControl<TButton>(Form, Form, "B", 10, 50, 30, 40),
                      AddControl<TButton>(Form, Form, "C", 10, 100, 70, 10)};
  Select({items[0], items[1], items[2]});
  // The typed Width and Height are used only when a code asks for them.
  Designer->SizeSelection(c.WidthCode, c.HeightCode, c.Width, c.Height);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(items[i]->Width(), c.After[i].cx) << items[i]->Name();
    EXPECT_EQ(items[i]->Height(), c.After[i].cy) << items[i]->Name();
  }
  // The form counts as changed only if at least one code is not scNoChange; the actual sizes are
  // not compared.
  const bool changes = c.WidthCode != scNoChange || c.HeightCode != scNoChange;
  EXPECT_EQ(Designer->IsModified, changes);
  EXPECT_EQ(ModifiedCalls(), changes ? 1u : 0u);
}

// Worked numbers. The largest width is 70 and the smallest height is 10. SameAsFirst copies A's 50
// x 20. With scAbsolute, the typed width 64 applies, while the grown height takes the largest, 40,
// and the typed 99 is ignored. Height code 9 falls back to the typed 33. NoChange ignores the
// typed 5 x 5.
INSTANTIATE_TEST_SUITE_P(
    Codes, SizeSelection,
    ::testing::Values(
        TSizeCase{"GrowWidthOnly", scGrowToLargest, scNoChange, 0, 0, {{70, 20}, {70, 40}, {70, 10}}},
        TSizeCase{"ShrinkHeightOnly", scNoChange, scShrinkToSmallest, 0, 0,
                  {{50, 10}, {30, 10}, {70, 10}}},
        TSizeCase{"SameAsFirstBoth", scSameAsFirst, scSameAsFirst, 0, 0,
                  {{50, 20}, {50, 20}, {50, 20}}},
        TSizeCase{"TypedWidthGrownHeight", scAbsolute, scGrowToLargest, 64, 99,
                  {{64, 40}, {64, 40}, {64, 40}}},
        TSizeCase{"UnknownCodeTakesTheTypedValue", scNoChange, 9, 0, 33,
                  {{50, 33}, {30, 33}, {70, 33}}},
        TSizeCase{"NoChange", scNoChange, scNoChange, 5, 5, {{50, 20}, {30, 40}, {70, 10}}}));

// One selected item is never resized, not even to a typed size.
TEST_F(TCommandsFixture, SizingNeedsTwoItemsEvenForATypedSize) {
  TButton* a = AddControl<TButton>(Form, Form, "A", 10, 10, 50, 20);
  Select({a});
  Designer->SizeSelection(scAbsolute, scAbsolute, 100, 100);
  EXPECT_EQ(a->BoundsRect(), Bounds(10, 10, 50, 20));
  EXPECT_FALSE(Designer->IsModified);
}

// Even with nothing to resize, the selection loses A, whose parent differs from P1's, and the form
// stays unmodified.
TEST_F(TTwoParents, SizingNothingStillKeepsOnlyTheFirstOnesParent) {
  Select({P1, A, P2});
  Designer->SizeSelection(scNoChange, scNoChange, 0, 0);
  EXPECT_EQ(Selected(), "P1,P2");
  EXPECT_EQ(A->BoundsRect(), Bounds(40, 10, 50, 20));
  EXPECT_FALSE(Designer->IsModified);
}

// Spacing re-sorts the selection by Left, so B (Left 10) becomes first and SameAsFirst then copies
// B's width of 25.
TEST_F(TCommandsFixture, SameAsFirstAfterSpacingTakesTheLeftmost) {
  TButton* a = AddControl<TButton>(Form, Form, "A", 100, 10, 40, 20);
  TButton* b = AddControl<TButton>(Form, Form, "B", 10, 40, 25, 20);
  TButton* c = AddControl<TButton>(Form, Form, "C", 200, 70, 30, 20);
  Select({a, b, c});
  Designer->AlignSelection(acHorzSpaceEqually);
  Designer->SizeSelection(scSameAsFirst, scNoChange, 0, 0);
  EXPECT_EQ(Selected(), "B,A,C");
  EXPECT_EQ(a->Width(), 25);
  EXPECT_EQ(c->Width(), 25);
}

}  // namespace
