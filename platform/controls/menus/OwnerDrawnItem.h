#pragma once
// Internal to the menus: the entry of an item that the program draws
// (OnDrawItem). The entry is a widget the size OnMeasureItem gives; it paints
// through a canvas handed to OnDrawItem, highlighted while it is the menu's
// active entry. Mouse and keys stay the menu's, so choosing it works like
// any other entry.

class QAction;
class QMenu;
class TMenuItem;

// Whether the program draws item.
bool IsOwnerDrawn(const TMenuItem* item);
// Adds the entry of an owner-drawn item to menu.
QAction* AddOwnerDrawnItem(QMenu* menu, const TMenuItem* item);
