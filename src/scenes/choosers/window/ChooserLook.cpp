/*
 * Fills in the four windows' offsets by hand and hands the finished look out through one accessor.
 * Pictures, tags, z orders, times and scales keep the defaults their structs declare, so only the
 * windows differ here from a default ChooserLook.
 */
#include "scenes/choosers/window/ChooserLook.h"

namespace characters {

namespace {

ChooserLook makeCharacters14Look() {
    ChooserLook look;
    // Each entry is positional and follows the field order of WindowOffsets, so a field added or
    // moved there shifts these numbers. Window 1's Y of {1080, 1000} rests at 130 or 50 after the
    // 950 drop.
    look.windows = {{
        {35,
         {1080, 1000},
         85,
         {280, 200},
         35,
         {1080, 1000},
         {185, 245},
         {1800, 1700},
         2000,
         2001,
         115,
         {240, 160},
         {180, -150},
         {0, -100}},
        {335,
         {1080, 1000},
         385,
         {280, 200},
         335,
         {1080, 1000},
         {490, 555},
         {1780, 1700},
         2002,
         2003,
         415,
         {240, 160},
         {-180, -150},
         {50, -100}},
        {40,
         {600, 520},
         90,
         {-200, -280},
         70,
         {590, 510},
         {190, 250},
         {1300, 1200},
         2004,
         2005,
         120,
         {-240, -320},
         {180, 150},
         {-20, 50}},
        {340,
         {600, 520},
         390,
         {-200, -280},
         340,
         {600, 520},
         {480, 560},
         {1300, 1220},
         2006,
         2007,
         420,
         {-240, -320},
         {-180, 150},
         {20, 50}},
    }};
    ;
    return look;
}

}  // namespace

// Built on the first call and shared from then on, so the returned reference stays valid between
// calls.
const ChooserLook& characters14Look() {
    static const ChooserLook look = makeCharacters14Look();
    return look;
}

}  // namespace characters
