/*
 * Registers TAction's properties and events with the publisher. Each property pairs a
 * TCustomAction getter with its setter, so a streamed value goes through the same setters that
 * tell linked clients; several also carry a type descriptor and a default.
 */
#include "platform/controls/actions/Action.h"

#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/ShortCuts.h"

void TAction::Publish(TPublisher<TAction>& p) {
  p.Property("AutoCheck", &TAction::AutoCheck, &TAction::SetAutoCheck).Default(false);
  p.Property("Caption", &TAction::Caption, &TAction::SetCaption).Type(TypeInfoTCaption());
  p.Property("Checked", &TAction::Checked, &TAction::SetChecked).Default(false);
  p.Property("Enabled", &TAction::Enabled, &TAction::SetEnabled).Default(true);
  p.Property("GroupIndex", &TAction::GroupIndex, &TAction::SetGroupIndex).Default(0);
  p.Property("HelpContext", &TAction::HelpContext, &TAction::SetHelpContext)
      .Type(TypeInfoTHelpContext())
      .Default(0);
  p.Property("Hint", &TAction::Hint, &TAction::SetHint);
  p.Property("ImageIndex", &TAction::ImageIndex, &TAction::SetImageIndex)
      .Type(TypeInfoTImageIndex())
      .Default(-1);
  p.Property("ShortCut", &TAction::ShortCut, &TAction::SetShortCut).Type(TypeInfoTShortCut()).Default(0);
  // The list is an object with no default; IsSecondaryShortCutsStored makes it stored only while
  // it holds at least one shortcut.
  p.Property("SecondaryShortCuts", &TAction::SecondaryShortCuts, &TAction::SetSecondaryShortCuts)
      .Stored(&TAction::IsSecondaryShortCutsStored);
  p.Property("Visible", &TAction::Visible, &TAction::SetVisible).Default(true);
  p.Event("OnExecute", &TAction::OnExecute);
  p.Event("OnUpdate", &TAction::OnUpdate);
}
