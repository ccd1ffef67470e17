// Stock classes that keep a link to another component (an image list, a
// drop-down menu, an associate) hear of that component's end because they ask
// for it with FreeNotification, not by listening to every removal their owner
// sees. Each link below is made to a component of the same owner, which is
// then freed: the link must be gone. The classes stay out of their owner's
// other notifications, so freeing a form of n such controls costs O(n).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/controls/Forms.h"
#include "platform/controls/actions/ActionList.h"
#include "platform/controls/comctrls/ListView.h"
#include "platform/controls/comctrls/ToolBar.h"
#include "platform/controls/comctrls/ToolButton.h"
#include "platform/controls/comctrls/TreeView.h"
#include "platform/controls/comctrls/UpDown.h"
#include "platform/controls/extctrls/ExtCtrls.h"
#include "platform/controls/imglist/ImageList.h"
#include "platform/controls/menus/Menus.h"
#include "platform/controls/spin/SpinButton.h"
#include "platform/controls/stdctrls/StdCtrls.h"
#include "platform/controls/tabs/TabControl.h"

namespace {

static_assert(TClassFacts<TButton>::Value == 0);
static_assert(TClassFacts<TMainMenu>::Value == 0);
static_assert(TClassFacts<TPopupMenu>::Value == 0);
static_assert(TClassFacts<TActionList>::Value == 0);
static_assert(TClassFacts<TUpDown>::Value == 0);
static_assert(TClassFacts<TTreeView>::Value == 0);
static_assert(TClassFacts<TToolBar>::Value == 0);
static_assert(TClassFacts<TToolButton>::Value == 0);
static_assert(TClassFacts<TListView>::Value == 0);
static_assert(TClassFacts<TTabControl>::Value == 0);
static_assert(TClassFacts<TSplitter>::Value == 0);
static_assert(TClassFacts<TSpinButton>::Value == 0);
static_assert(TClassFacts<TLabel>::Value == 0);

struct TLinkCase {
  std::string Name;
  // Makes the holder and its partner on form, links them, returns the partner.
  std::function<TComponent*(TForm* form, TComponent*& holder)> Link;
  std::function<bool(TComponent* holder)> Linked;
};

template <class THolder, class TPartner, class TSet, class TGet>
TLinkCase Case(std::string name, TSet set, TGet get) {
  return {name,
          [=](TForm* form, TComponent*& holder) -> TComponent* {
            auto* made = new THolder(form);
            auto* partner = new TPartner(form);
            (made->*set)(partner);
            holder = made;
            return partner;
          },
          [=](TComponent* holder) { return (static_cast<THolder*>(holder)->*get)() != nullptr; }};
}

TEST(PartnerLinks, ALinkIsClearedWhenItsPartnerOfTheSameOwnerIsFreed) {
  const TLinkCase cases[] = {
      Case<TButton, TImageList>("TButton.Images", &TButton::SetImages, &TButton::Images),
      Case<TButton, TPopupMenu>("TButton.DropDownMenu", &TButton::SetDropDownMenu, &TButton::DropDownMenu),
      Case<TMainMenu, TImageList>("TMainMenu.Images", &TMainMenu::SetImages, &TMainMenu::Images),
      Case<TPopupMenu, TImageList>("TPopupMenu.Images", &TPopupMenu::SetImages, &TPopupMenu::Images),
      Case<TPopupMenu, TButton>("TPopupMenu.PopupComponent", &TPopupMenu::SetPopupComponent,
                                &TPopupMenu::PopupComponent),
      Case<TActionList, TImageList>("TActionList.Images", &TActionList::SetImages, &TActionList::Images),
      Case<TUpDown, TEdit>("TUpDown.Associate", &TUpDown::SetAssociate, &TUpDown::Associate),
      Case<TTreeView, TImageList>("TTreeView.Images", &TTreeView::SetImages, &TTreeView::Images),
      Case<TToolBar, TImageList>("TToolBar.Images", &TToolBar::SetImages, &TToolBar::Images),
      Case<TToolButton, TPopupMenu>("TToolButton.DropdownMenu", &TToolButton::SetDropdownMenu,
                                    &TToolButton::DropdownMenu),
      Case<TListView, TImageList>("TListView.LargeImages", &TListView::SetLargeImages, &TListView::LargeImages),
      Case<TListView, TImageList>("TListView.SmallImages", &TListView::SetSmallImages, &TListView::SmallImages),
      Case<TTabControl, TImageList>("TTabControl.Images", &TTabControl::SetImages, &TTabControl::Images),
      Case<TSpinButton, TEdit>("TSpinButton.FocusControl", &TSpinButton::SetFocusControl,
                               &TSpinButton::FocusControl),
      Case<TLabel, TEdit>("TLabel.FocusControl", &TLabel::SetFocusControl, &TLabel::FocusControl),
  };
  for (const TLinkCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* form = new TForm(nullptr);
    TComponent* holder = nullptr;
    TComponent* partner = c.Link(form, holder);
    ASSERT_TRUE(c.Linked(holder));
    partner->Free();
    EXPECT_FALSE(c.Linked(holder));
    form->Free();
  }
}

}  // namespace
