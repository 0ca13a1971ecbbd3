#pragma once
// Every module name of the game, spelled once. The names are the game's own (the
// registry, the start-up's load order and the scripts use them as they stand), so
// they keep their spelling; code names a module through these constants.

namespace module_names {

// Scenes.
inline constexpr const char* kSceneHome = "scene_home";
inline constexpr const char* kSceneCharacters = "scene_characters";
inline constexpr const char* kSceneCharacters8 = "scene_characters8";
// The list chooser for the girl; start-up never loads it.
inline constexpr const char* kSceneCharacters9 = "scene_characters9";
inline constexpr const char* kSceneCharacters14 = "scene_characters14";
// The bouncing-model partner chooser; start-up never loads it.
inline constexpr const char* kSceneCharacters7 = "scene_characters7";
// The window board; start-up never loads it.
inline constexpr const char* kSceneCharacters13 = "scene_characters13";
// The tray choosers (alternative scenes, not loaded by the start-up).
inline constexpr const char* kSceneCharacters2 = "scene_characters2";
inline constexpr const char* kSceneSelectCharacter = "scene_select_character";
// The carousel choosers: the partner carousel (with its earlier copy, variant
// "scene_selection1" of scene_selection) and the girl carousel.
inline constexpr const char* kSceneSelection = "scene_selection";
inline constexpr const char* kSceneSelection1 = "scene_selection1";
inline constexpr const char* kSceneCharacters5 = "scene_characters5";
// The spotlight choosers (not loaded by the start-up): the girl's, with its earlier copy
// (variant "scene_charcters10-1" of scene_characters10, spelled as the game spells
// it), the growing-model and the light-beam girl choosers, and the partner's.
inline constexpr const char* kSceneCharacters10 = "scene_characters10";
inline constexpr const char* kSceneCharcters10Earlier = "scene_charcters10-1";
inline constexpr const char* kSceneCharacters12 = "scene_characters12";
inline constexpr const char* kSceneCharacters6 = "scene_characters6";
inline constexpr const char* kSceneCharacters11 = "scene_characters11";
// The single-model chooser of the girls, leading to the second man's wardrobe (not
// loaded by the start-up).
inline constexpr const char* kSceneSelection2 = "scene_selection2";
inline constexpr const char* kSceneMap = "scene_map";
inline constexpr const char* kSceneSpa = "scene_spa";
inline constexpr const char* kSceneMakeup = "scene_makeup";
inline constexpr const char* kSceneDress = "scene_dress";
inline constexpr const char* kSceneDressWoman = "scene_dress_woman";
inline constexpr const char* kSceneDressMan = "scene_dress_man";
// The second man's wardrobe, which the earlier partner carousel leads to.
inline constexpr const char* kSceneDressLadybro = "scene_dress_ladybro";
// The child partner's wardrobe; no scene leads to it and start-up never loads it.
inline constexpr const char* kSceneDressChild = "scene_dress_child";
inline constexpr const char* kSceneShow = "scene_show";
// The nail station (an alternative scene, not loaded by the start-up).
inline constexpr const char* kSceneHandmakeup = "scene_handmakeup";
// The loading scene's module; the scene it makes reports itself as "scene_loading".
inline constexpr const char* kSceneLoading = "loadings/OMU/scene_loading";
inline constexpr const char* kSceneLoadingName = "scene_loading";
// The card chooser whose cards open the station overlay, and the test scene under the
// same overlay (alternative scenes, not loaded by the start-up).
inline constexpr const char* kSceneCharactor4 = "scene_charactor4";
inline constexpr const char* kSceneTest = "scene_test";

// Tables and class modules.
inline constexpr const char* kConfigPreload = "config_preload";
inline constexpr const char* kConfigMenu = "config_menu";
// The second choice layout table G::selection1.
inline constexpr const char* kDatabaseSelect1 = "database_select1";
// The other definition of G::selection1, from the pictures under "images/selection1/".
inline constexpr const char* kDatabaseSelect2 = "database_select2";
// The male wardrobe tables G::dress_man and G::dressman_clothes_layer; nothing loads it.
inline constexpr const char* kDatabaseDressMan = "database_dress_man";
inline constexpr const char* kConfigBench = "config_bench";
// The turning circle of partners that `scene_characters` holds.
inline constexpr const char* kConfigCharactersRevolver = "config_charactersrevolver";
inline constexpr const char* kModelBuilder = "model_builder";
inline constexpr const char* kDressWardrobe = "dress_wardrobe";
inline constexpr const char* kMoreGamesData = "MoreGamesData";
inline constexpr const char* kMoreGamesUI = "MoreGamesUI";
inline constexpr const char* kLayer = "Layer";
inline constexpr const char* kSpriteLayer = "SpriteLayer";

}  // namespace module_names
