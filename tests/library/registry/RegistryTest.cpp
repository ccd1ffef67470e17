// The component registry as the platform's registration procedures fill it:
// pages in order, each class once, hiding for the host's settings, and the
// glyph of any class. The program carries the standard glyphs (TButton ...).

#include <gtest/gtest.h>

#include "../support/LibraryTest.h"
#include "designer/EditContainer.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/windows/Modules.h"

namespace {

// Has no glyph of its own: asking for its glyph answers DefaultComponentBitmap and puts it on the
// Auto Register page.
class TPlainThing : public TComponent {
  MORVANE_CLASS(TPlainThing, TComponent)
 public:
  using TComponent::TComponent;
};

// Goes only through RegisterNoIcon, so GetClass finds it but no component registration or palette
// entry is made.
class TQuietThing : public TComponent {
  MORVANE_CLASS(TQuietThing, TComponent)
 public:
  using TComponent::TComponent;
};

// Derives from TButton without a glyph of its own, so its glyph lookup gives TButton's glyph.
class TChildButton : public TButton {
  MORVANE_CLASS(TChildButton, TButton)
 public:
  using TButton::TButton;
};

// A class whose name is one character long.
class X : public TComponent {
  // Registered on Standard in the hiding cases, where it is the last item of a list that has no
  // trailing ';'.
  MORVANE_CLASS(X, TComponent)
 public:
  using TComponent::TComponent;
};

// A TPersistent but not a TComponent, so the glyph lookup gives the default glyph and registers
// nothing.
class TNotAComponent : public TPersistent {
  MORVANE_CLASS(TNotAComponent, TPersistent)
};

namespace first {
// Shares the class name TTwin with second::TTwin; the registry keys on the name, so whichever is
// registered first takes it.
class TTwin : public TComponent {
  MORVANE_CLASS(TTwin, TComponent)
 public:
  using TComponent::TComponent;
};
}  // namespace first

namespace second {
class TTwin : public TButton {
  MORVANE_CLASS(TTwin, TButton)
 public:
  using TButton::TButton;
};
}  // namespace second

using Registry = LibraryTest;

// Page names match without regard to case, so "STANDARD" adds to "Standard" and keeps that
// spelling and position. A class that is already registered is skipped even on another page:
// TButton on Additional and TLabel on STANDARD are dropped, which leaves TButton, TLabel, TPanel
// and TEdit as 4 registrations.
TEST_F(Registry, PagesKeepTheirFirstOrderAndTheFirstRegistrationOfAClassWins) {
  RegisterComponents("Standard", {ClassOf<TButton>(), ClassOf<TLabel>()});
  RegisterComponents("Additional", {ClassOf<TPanel>(), ClassOf<TButton>()});
  RegisterComponents("STANDARD", {ClassOf<TEdit>(), ClassOf<TLabel>()});
  EXPECT_EQ(Palette(), "Standard: TButton TLabel TEdit | Additional: TPanel");
  EXPECT_EQ(ComponentRegs->Count(), 4);
  // The lookup by class name ignores case.
  TComponentReg* button = FindComponentReg("tbutton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Page->Name(), "Standard");
  EXPECT_EQ(button->ComponentClass, ClassOf<TButton>());
  // Module is the program instance and no palette button is attached yet.
  EXPECT_EQ(button->Module, HInstance());
  EXPECT_EQ(button->Button, nullptr);
}

// An empty class list still makes its page, which prints as "Empty:" with nothing after the colon;
// removing it by name also ignores case.
TEST_F(Registry, ACallWithNoClassesMakesAnEmptyPageThatStaysUntilRemovedByName) {
  RegisterComponents("Empty", {});
  RegisterComponents("Standard", {ClassOf<TButton>()});
  EXPECT_EQ(Palette(), "Empty: | Standard: TButton");
  HideComponentPage("empty");
  EXPECT_EQ(Palette(), "Standard: TButton");
}

// RegisterNoIcon and RegisterNonActiveX make no component registration; only RegisterComponents
// puts a class on the palette.
TEST_F(Registry, RegisteredClassesStreamAndNoIconClassesStayOffThePalette) {
  RegisterComponents("Samples", {ClassOf<TPlainThing>()});
  RegisterNoIcon({ClassOf<TQuietThing>()});
  RegisterNonActiveX({ClassOf<TChildButton>()}, axrComponentOnly);
  EXPECT_EQ(GetClass("TPlainThing"), ClassOf<TPlainThing>());
  EXPECT_EQ(GetClass("TQuietThing"), ClassOf<TQuietThing>());
  EXPECT_EQ(FindComponentReg("TQuietThing"), nullptr);
  EXPECT_EQ(FindComponentReg("TChildButton"), nullptr);
  EXPECT_EQ(Palette(), "Samples: TPlainThing");
}

TEST_F(Registry, EveryRegistrationCallIsReportedWithItsPageAndClasses) {
  std::vector<std::string> calls;
  // The hook gets each call's page and classes as they were passed, including TButton a second
  // time, which the registry itself ignores.
  OnRegisterComponents = [&](const std::string& Page, const TComponentClasses& Classes) {
    std::string call = Page;
    for (TComponentClass cls : Classes) call += " " + cls->ClassName();
    calls.push_back(call);
  };
  RegisterComponents("Standard", {ClassOf<TButton>(), ClassOf<TLabel>()});
  RegisterComponents("Again", {ClassOf<TButton>()});
  EXPECT_EQ(calls, (std::vector<std::string>{"Standard TButton TLabel", "Again TButton"}));
}

TEST_F(Registry, OfTwoClassesOfOneNameOnlyTheFirstIsRegisteredAndBothShowItsGlyph) {
  RegisterComponents("Twins", {ClassOf<first::TTwin>(), ClassOf<second::TTwin>()});
  EXPECT_EQ(Palette(), "Twins: TTwin");
  EXPECT_EQ(FindComponentReg("TTwin")->ComponentClass, ClassOf<first::TTwin>());
  // Both lookups give the glyph of first::TTwin's registration.
  EXPECT_EQ(GetComponentBitmap(ClassOf<second::TTwin>()), GetComponentBitmap(ClassOf<first::TTwin>()));
}

// Name labels the case, Page and List go to HideComponents (List holds names separated by ';'),
// and Expected is the palette afterwards.
struct HideCase {
  const char* Name;
  const char* Page;
  const char* List;
  const char* Expected;
};

class HidingComponents : public LibraryTest, public ::testing::WithParamInterface<HideCase> {};

// The check after hiding shows that each remaining registration is still on its own page, so
// hiding removes a class from its page and from the registration list together.
TEST_P(HidingComponents, RemovesTheListedClassesOfThatPageOnly) {
  RegisterComponents("Standard", {ClassOf<TButton>(), ClassOf<TLabel>(), ClassOf<X>(), ClassOf<TEdit>()});
  RegisterComponents("Other", {ClassOf<TPanel>()});
  HideComponents(GetParam().Page, GetParam().List);
  EXPECT_EQ(Palette(), GetParam().Expected);
  for (int32_t i = 0; i < ComponentRegs->Count(); ++i) {
    auto* reg = static_cast<TComponentReg*>(ComponentRegs->Objects(i));
    EXPECT_GE(reg->Page->IndexOfObject(reg), 0) << reg->ComponentClass->ClassName();
  }
}

// Blanks around items are trimmed and page names ignore case. Once every class of Standard is
// hidden the page goes, and TPanel, which follows in the list, stays on Other.
INSTANTIATE_TEST_SUITE_P(
    Lists, HidingComponents,
    ::testing::Values(
        HideCase{"BlanksAroundAndAOneLetterLastItem", "Standard", " TButton ;TLabel;X",
                 "Standard: TEdit | Other: TPanel"},
        HideCase{"EveryClassRemovesThePageAndWhatFollowsIsIgnored", "standard",
                 "TEdit;X;TLabel;TButton;TPanel", "Other: TPanel"},
        HideCase{"NamesOfAnotherPageOrUnknownChangeNothing", "Standard", "TPanel;TNothing",
                 "Standard: TButton TLabel X TEdit | Other: TPanel"},
        HideCase{"EmptyItemsChangeNothing", "Standard", ";; ;", "Standard: TButton TLabel X TEdit | Other: TPanel"},
        HideCase{"APageThatDoesNotExistIsNotMade", "Missing", "TButton",
                 "Standard: TButton TLabel X TEdit | Other: TPanel"}),
    [](const ::testing::TestParamInfo<HideCase>& info) { return std::string(info.param.Name); });

// Hiding an unknown page changes nothing. Hiding STANDARD frees its two registrations, so TButton
// is no longer found and the count falls from 3 to 1.
TEST_F(Registry, HidingAPageFreesItsRegistrationsAndLeavesTheOthers) {
  RegisterComponents("Standard", {ClassOf<TButton>(), ClassOf<TLabel>()});
  RegisterComponents("Other", {ClassOf<TPanel>()});
  HideComponentPage("Missing");
  EXPECT_EQ(Palette(), "Standard: TButton TLabel | Other: TPanel");
  HideComponentPage("STANDARD");
  EXPECT_EQ(Palette(), "Other: TPanel");
  EXPECT_EQ(FindComponentReg("TButton"), nullptr);
  EXPECT_EQ(ComponentRegs->Count(), 1);
}

// Neither glyph lookup makes a registration or a page; both counts stay 0.
TEST_F(Registry, NoClassAndClassesThatAreNoComponentsGetTheDefaultGlyphAndRegisterNothing) {
  EXPECT_EQ(GetComponentBitmap(nullptr), DefaultComponentBitmap);
  EXPECT_EQ(GetComponentBitmap(ClassOf<TNotAComponent>()), DefaultComponentBitmap);
  EXPECT_EQ(ComponentRegs->Count(), 0);
  EXPECT_EQ(ComponentPages->Count(), 0);
}

// The unregistered class is registered first, then its ancestors up to TComponent, all on an "Auto
// Register" page.
TEST_F(Registry, AskingTheGlyphOfAnUnregisteredClassRegistersItAndItsAncestorsOnAutoRegister) {
  EXPECT_EQ(GetComponentBitmap(ClassOf<TPlainThing>()), DefaultComponentBitmap);
  EXPECT_EQ(Palette(), "Auto Register: TPlainThing TComponent");
  // The designer's containers show the registry's glyphs from now on.
  EXPECT_EQ(GetComponentBitmapProc, &GetComponentBitmap);
}

// The child's glyph lookup registers TButton on Auto Register. TButton owns the bitmap and the
// child only points at it, so hiding the child leaves the 24-wide bitmap alive and still
// TButton's.
TEST_F(Registry, AClassWithoutItsOwnGlyphBorrowsItsParentsWhichOutlivesTheChild) {
  RegisterComponents("Mine", {ClassOf<TChildButton>()});
  TBitmap* child = GetComponentBitmap(ClassOf<TChildButton>());
  TComponentReg* button = FindComponentReg("TButton");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->OwnsBitmap);
  EXPECT_EQ(child, button->Bitmap);
  EXPECT_FALSE(FindComponentReg("TChildButton")->OwnsBitmap);
  EXPECT_NE(child, DefaultComponentBitmap);
  EXPECT_EQ(Palette(), "Mine: TChildButton | Auto Register: TButton");
  HideComponents("Mine", "TChildButton");
  EXPECT_EQ(Palette(), "Auto Register: TButton");
  EXPECT_EQ(GetComponentBitmap(ClassOf<TButton>()), child);
  EXPECT_EQ(child->Width(), 24);
}

// GetBitmap keeps its first answer, so repeated calls give the same pointer; a class without a
// glyph gets DefaultComponentBitmap.
TEST_F(Registry, ARegistrationAnswersTheSameGlyphForItsWholeLife) {
  RegisterComponents("Standard", {ClassOf<TButton>(), ClassOf<TPlainThing>()});
  TComponentReg* button = FindComponentReg("TButton");
  TBitmap* glyph = button->GetBitmap();
  EXPECT_EQ(button->GetBitmap(), glyph);
  EXPECT_EQ(glyph->Width(), 24);
  EXPECT_EQ(FindComponentReg("TPlainThing")->GetBitmap(), DefaultComponentBitmap);
}

// The module is read when RegisterComponents runs: CurrentModule is restored before the check, yet
// the registration keeps the value set for the call.
TEST_F(Registry, TheModuleOfANewRegistrationIsTheCurrentModule) {
  HMODULE program = CurrentModule;
  EXPECT_EQ(program, HInstance());
  CurrentModule = reinterpret_cast<HMODULE>(0x1234);
  RegisterComponents("Elsewhere", {ClassOf<TPlainThing>()});
  CurrentModule = program;
  EXPECT_EQ(FindComponentReg("TPlainThing")->Module, reinterpret_cast<HMODULE>(0x1234));
}

}  // namespace
