// The menu tree of the main window: every item with its control name, caption and parent, in
// the order the menus show them, and the items that belong to one code edition.
#pragma once

#include <span>

namespace launcher {

struct MenuItemSpec {
    const char* name;
    const char* caption;
    const char* parent;  // nullptr: a menu of the menu bar
};

std::span<const MenuItemSpec> main_menu_tree();

// The result items of one code edition: DesignCode 0 ("JTJ 023-85", the old edition) and
// DesignCode 1 ("JTG D62-2004", the new edition).
std::span<const char* const> old_edition_items();
std::span<const char* const> new_edition_items();

// The two "偶然组合" items of the new edition: they show .667, which exists only for a project
// with special vehicles.
std::span<const char* const> accidental_combination_items();

}  // namespace launcher
