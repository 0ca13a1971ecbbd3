#pragma once
// The makeup station's tool rows: one record per row of the bench's wiring, read by
// the shared row kinds (a picture row, a colour source, a painter, a pad). The table
// is MakeupRowTable.cpp; the kinds are MakeupRowKinds.cpp.

#include <string>
#include <vector>

namespace scene_makeup {

class MakeupStation;

enum class RowKind { Picture, Paint, Glitter };

// What a touch of the page's cotton pad puts on its face part first.
enum class PadPicture { None, GirlEyebrows, Eyelash, GirlLipstick };

// How a painting row's tools get their colour.
enum class Sources {
    OwnSidebar,  // each painting tool is its own colour source (pencils, blushes)
    PerTool,     // source k serves painting tool k (liner holders, palettes)
    Single,      // one source serves every painting tool (the mascara bottle)
    None,        // each tool paints its own picture (lipsticks)
};

struct ColourSource {
    int position;  // on the page
    int lastColour;
    std::string iconFormat;  // a key of the data module's icon table, or a pattern
};

struct ToolRow {
    int row = 0;
    RowKind kind = RowKind::Picture;
    int page = 1;
    int layerTag = 0;  // the face child

    // Picture rows: the tool, its items and patterns.
    int position = 0;
    int startNum = 1, endNum = 1;
    std::string iconKey;  // the icon and clothes_layer key of the data module
    bool needResetButton = false;

    // Painting rows.
    bool padErases = false;
    PadPicture padPicture = PadPicture::None;
    Sources sources = Sources::None;
    std::vector<ColourSource> colourSources;
    std::string iconFormat;  // the row's own colour icons (own or single sources)
    std::vector<int> toolPositions;
    std::string paintFormat;  // shape and colour placeholders (lipsticks: one)
    std::string sound;

    // Glitter rows: a palette that makes its tool jump, and the painting tool.
    int glitterPalette = 0;
    int glitterTool = 0;
};

// The fifteen rows in wiring order.
const std::vector<ToolRow>& toolRows();

// Wires one row's tools on the station's bench.
void batchConfigTool(MakeupStation* station, const ToolRow& row);

// A colour icon pattern: a key of the icon table is read as its first entry's format.
std::string iconPattern(const std::string& keyOrPattern);

}  // namespace scene_makeup
