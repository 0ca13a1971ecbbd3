/*
 * Supplies the live look, made entirely of ShowLook's member defaults.
 */
#include "scenes/show/ShowLook.h"

namespace show {

const ShowLook& showLook() {
    static const ShowLook look;
    return look;
}

}  // namespace show
