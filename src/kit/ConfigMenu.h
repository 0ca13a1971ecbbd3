#pragma once
// The menu presets `config_menu`: one factory per kind of scene, each building a ready
// in-scene menu with the buttons that scene offers, at the game's common places, sounds
// and click intervals. Loading the module sets the menu's class-wide offsets and press
// sound, fixes the buttons' scale for the device class and reads the button pictures.

#include <functional>

#include "core/ModuleNames.h"
#include "layers/MenuAttributes.h"

class MenuLayer;

// Builds a menu; the extras are copied onto it once its buttons are built.
using MenuPreset = std::function<MenuLayer*(const MenuAttributes& extras)>;

struct ConfigMenuTable {
    MenuPreset createSpaMenu;
    MenuPreset createMakeupMenu;  // also the partner wardrobes'
    MenuPreset createDressMenu;
    MenuPreset createShowMenu;
    MenuPreset createCharactersMenu;  // the map's, kept out of sight for its home question
    MenuPreset createHomeMenu;
};

namespace config_menu {

constexpr const char* kModule = module_names::kConfigMenu;

// The presets, loading the module on first use (after the data module).
const ConfigMenuTable& table();

}  // namespace config_menu
