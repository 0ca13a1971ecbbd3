/*
 * Wraps a look and a table function in a module loader that fills G::selection and hands back a
 * maker of frame scenes.
 */
#include "scenes/choosers/board/SelectionVariant.h"

#include "core/Database.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "scenes/choosers/board/CardChooserFrame.h"

namespace cards {

bool registerSelectionVariant(const std::string& variant, const CardChooserLook& look,
                              data::Table (*table)()) {
    shell::ModuleOptions options;
    options.variant = variant;
    return shell::registerModule(
        module_names::kSceneSelection,
        [&look, table] {
            // Done at loading, before a scene is made, since the look's card function may read
            // G::selection during the build.
            G::selection = table();
            return std::any(shell::SceneModule{
                [&look](const shell::SceneArgs&) { return CardChooserFrame::createScene(look); }});
        },
        options);
}

}  // namespace cards
