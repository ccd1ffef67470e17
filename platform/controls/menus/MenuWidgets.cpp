/*
 * Builds Qt menus from a tree of menu items. FillMenu walks the visible children of an item and
 * adds a separator, a submenu built recursively through MakeSubMenu, an owner-drawn entry, or a
 * plain action for each. DescribeAction copies the item's state onto the QAction and stores the
 * item's pointer in it. ActionItem reads that pointer back, which maps the entry that was chosen
 * to its item.
 */
#include "platform/controls/menus/MenuWidgets.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include "platform/controls/imglist/CustomImageList.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/OwnerDrawnItem.h"

namespace {

constexpr const char* ItemProperty = "morvaneMenuItem";

QString ActionText(const TMenuItem* item) {
  QString text = QString::fromStdString(item->Caption());
  // Qt shows the text after a tab in the menu's shortcut column.
  if (item->ShortCut() != scNone) text += '\t' + QString::fromStdString(ShortCutToText(item->ShortCut()));
  return text;
}

}  // namespace

void DescribeAction(QAction* action, const TMenuItem* item) {
  action->setProperty(ItemProperty, QVariant::fromValue(static_cast<void*>(const_cast<TMenuItem*>(item))));
  action->setEnabled(item->Enabled());
  // Radio and AutoCheck items are made checkable even while they are unchecked, so they keep a
  // check indicator.
  action->setCheckable(item->Checked() || item->RadioItem() || item->AutoCheck());
  action->setChecked(item->Checked());
  action->setStatusTip(QString::fromStdString(item->Hint()));
  // The picture of ImageIndex in its menu's Images, when there is one.
  QIcon icon;
  // The icon is left empty when there is no image list or the index is out of its range, which
  // also clears an earlier icon.
  if (TMenu* menu = item->GetParentMenu())
    if (auto* images = dynamic_cast<TCustomImageList*>(menu->Images());
        images && item->ImageIndex() >= 0 && item->ImageIndex() < images->Count())
      icon = QIcon(QPixmap::fromImage(images->Image(item->ImageIndex())));
  action->setIcon(icon);
  if (item->Default()) {
    QFont font = action->font();
    font.setBold(true);
    action->setFont(font);
  }
}

QMenu* MakeSubMenu(const TMenuItem* parent, QWidget* owner) {
  auto* menu = new QMenu(QString::fromStdString(parent->Caption()), owner);
  FillMenu(menu, parent);
  return menu;
}

void FillMenu(QMenu* menu, const TMenuItem* parent) {
  for (int32_t i = 0; i < parent->Count(); ++i) {
    const TMenuItem* item = parent->Items(i);
    // Hidden items get no entry at all, so they never take up a place or a separator.
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      menu->addSeparator();
      continue;
    }
    QAction* action;
    // An item with children always becomes a submenu, even if it has OnDrawItem. Its QMenu is
    // owned by the enclosing menu.
    if (item->Count() > 0) {
      action = menu->addMenu(MakeSubMenu(item, menu));
      action->setText(ActionText(item));
    } else if (IsOwnerDrawn(item)) {
      action = AddOwnerDrawnItem(menu, item);
    } else {
      action = menu->addAction(ActionText(item));
    }
    DescribeAction(action, item);
  }
}

TMenuItem* ActionItem(const QAction* action) {
  // Null for a null action, or for an action this code never described, because its property then
  // holds no pointer.
  return action ? static_cast<TMenuItem*>(action->property(ItemProperty).value<void*>()) : nullptr;
}
