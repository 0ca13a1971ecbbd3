// The makeup station's fifteen tool rows, in wiring order. Tools are positions on
// their page (the bench's getTool(page, n)); face children are their tags.

#include "scenes/makeup/MakeupLayer.h"
#include "scenes/makeup/MakeupRows.h"

namespace scene_makeup {

namespace {

using namespace makeup_layer;

// Items are numbered from 1 to count, and the one key serves both the sidebar icons and the large
// pictures. removable asks the sidebar for its reset button.
ToolRow pictureRow(int row, int page, int position, int tag, const char* key, int count,
                   bool removable) {
    ToolRow r;
    r.row = row;
    r.kind = RowKind::Picture;
    r.page = page;
    r.layerTag = tag;
    r.position = position;
    r.startNum = 1;
    r.endNum = count;
    r.iconKey = key;
    r.needResetButton = removable;
    return r;
}

// The pattern has two places, shape then colour. Rows with their own sidebar must set iconFormat
// and endNum afterwards, and rows with sources must fill colourSources; the defaults left here
// offer a single colour and no icons.
ToolRow paintRow(int row, int page, int tag, bool padErases, PadPicture pad, Sources sources,
                 std::vector<int> tools, const std::string& part, std::string sound) {
    ToolRow r;
    r.row = row;
    r.kind = RowKind::Paint;
    r.page = page;
    r.layerTag = tag;
    r.padErases = padErases;
    r.padPicture = pad;
    r.sources = sources;
    r.toolPositions = std::move(tools);
    r.paintFormat = "images/makeup/Smearlayer/" + part + "/%d/%s.png";
    r.sound = std::move(sound);
    return r;
}

// Only the highlight layer and two positions are needed; a palette of 0 means none.
ToolRow glitterRow(int row, int page, int palette, int tool, int tag) {
    ToolRow r;
    r.row = row;
    r.kind = RowKind::Glitter;
    r.page = page;
    r.layerTag = tag;
    r.glitterPalette = palette;
    r.glitterTool = tool;
    return r;
}

std::vector<ToolRow> buildRows() {
    std::vector<ToolRow> rows;
    rows.push_back(pictureRow(1, 1, 1, kHair, "hair", 36, false));
    rows.push_back(pictureRow(2, 1, 2, kPupil, "pupil", 12, false));

    // The empty sound keeps this row silent. Its pad does not erase but paints the character's
    // default eyebrows back in.
    ToolRow brows = paintRow(3, 2, kEyebrow, false, PadPicture::GirlEyebrows, Sources::OwnSidebar,
                             {3, 4, 5, 6}, "eyebrow", "");
    brows.iconFormat = "images/makeup/icon/eyebrow/%d.png";
    brows.endNum = 4;
    rows.push_back(brows);

    ToolRow liner = paintRow(4, 3, kEyeline, true, PadPicture::None, Sources::PerTool,
                             {4, 6, 8, 10}, "eyeliner", "sfx/common/3.mp3");
    // Holders stand on the odd positions, each just before its liner: 3 serves 4, 5 serves 6, and
    // so on. touchToolJump relies on this neighbouring order.
    for (int p : {3, 5, 7, 9}) liner.colourSources.push_back({p, 4, "eyeliner"});
    rows.push_back(liner);

    ToolRow shadow = paintRow(5, 4, kEyeshadow, true, PadPicture::None, Sources::PerTool, {4, 6, 8},
                              "eyeshadow", "sfx/common/12.mp3");
    // Entries match tools 4, 6 and 8 by index. The number of colours differs: six on the first
    // palette, five on the other two.
    shadow.colourSources = {
        {3, 6, "eyeshadowSinge"}, {5, 5, "eyeshadowMulti"}, {7, 5, "eyeshadowMultiother"}};
    rows.push_back(shadow);

    ToolRow lashes = paintRow(6, 5, kEyelash, false, PadPicture::Eyelash, Sources::Single,
                              {4, 5, 6, 7}, "eyelash", "sfx/common/5.mp3");
    // One source for four brushes, so the brush decides the shape and the bottle the colour.
    lashes.colourSources = {{3, 4, "images/makeup/icon/eyelash/%d.png"}};
    rows.push_back(lashes);

    ToolRow blusher = paintRow(7, 6, kBlusher, true, PadPicture::None, Sources::OwnSidebar,
                               {3, 4, 5, 6}, "blusher", "sfx/common/6.mp3");
    blusher.iconFormat = "blusher";
    blusher.endNum = 4;
    rows.push_back(blusher);

    ToolRow single = paintRow(8, 7, kLips, true, PadPicture::GirlLipstick, Sources::None,
                              {3, 4, 5, 6, 7, 8, 9}, "lipstick", "sfx/common/7.mp3");
    // Replaces the two-place pattern from paintRow, because a row without sources fills in one
    // number only.
    single.paintFormat = "images/makeup/Smearlayer/lipstick/single/%d.png";
    rows.push_back(single);
    // Copied from the row above, so tools, pad, default picture and the kLips layer stay the same;
    // only row number, page, pictures and sound differ.
    ToolRow multi = single;
    multi.row = 9;
    multi.page = 8;
    multi.paintFormat = "images/makeup/Smearlayer/lipstick/multi/%d.png";
    multi.sound = "sfx/common/6.mp3";
    rows.push_back(multi);

    rows.push_back(pictureRow(10, 9, 1, kEarrings, "earring", 16, true));
    rows.push_back(pictureRow(11, 9, 2, kHeadwear, "headwear", 16, true));

    // These share their pages with paint rows 5, 7, 8 and 9 but paint separate highlight layers.
    // Both lipstick pages use the same kLipHL layer.
    rows.push_back(glitterRow(12, 4, 9, 10, kEyeshadowHL));
    rows.push_back(glitterRow(13, 6, 0, 7, kBlusherHL));
    rows.push_back(glitterRow(14, 7, 0, 10, kLipHL));
    rows.push_back(glitterRow(15, 8, 0, 10, kLipHL));
    return rows;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::vector<ToolRow>& toolRows() {
    static const std::vector<ToolRow> rows = buildRows();
    return rows;
}

}  // namespace scene_makeup
