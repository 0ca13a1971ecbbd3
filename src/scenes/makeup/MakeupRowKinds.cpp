// The makeup station's row kinds, written once and read from the row table: the
// picture row (a sidebar of pictures swapped onto the face), the colour source (a
// sidebar of colours that sets the picture a face part paints in), the painter (a tool
// that paints that picture with its tip) and the cotton pad (which erases the page's
// layers or paints a default back in).

#include <optional>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "kit/ConfigTools.h"
#include "kit/NumberedPath.h"
#include "layers/ScratchLayer.h"
#include "layers/ToolLayer.h"
#include "native/CountCenter.h"
#include "scenes/makeup/MakeupLayer.h"
#include "scenes/makeup/MakeupRows.h"
#include "scenes/makeup/MakeupStation.h"

namespace scene_makeup {

namespace {

// Keys of properties kept on layers. defaultTag sits on a colour source and holds its current
// colour, touchSoundOnce sits on the face part, and playScaleOnce on the dragged tool.
constexpr const char* kDefaultTag = "defaultTag";
constexpr const char* kTouchSoundOnce = "touchSoundOnce";
constexpr const char* kPlayScaleOnce = "playScaleOnce";
constexpr const char* kPickSound = "sfx/common/right side icon click.mp3";
constexpr const char* kEyelashPicture = "images/makeup/eyelash/1.png";
constexpr double kTouchScale = 1.0;
constexpr double kZoomTime = 0.5;
// Half a second is shared by the sidebar's isEat flag, the landing of an earring or headwear pick
// and its sparkle, so these steps end together. Changing one use alone would pull them apart.
constexpr double kPickSettle = 0.5;
constexpr double kToolJumpTime = 0.3, kToolJumpHeight = 30;

using Station = engine::WeakRef<MakeupStation>;

const data::Table& makeupImages() {
    return database::images["makeup"];
}

// The pattern is the format text of the key's first entry, index 1. A missing table or key is
// logged and gives an empty string, so callers receive an empty pattern, not an error.
std::string formatOf(const char* table, const std::string& key) {
    const data::Table& group = makeupImages();
    if (!group.has(table) || !group[table].has(key)) {
        cclog("++++++[makeup] no %s pattern for %s ++++++", table, key.c_str());
        return "";
    }
    return group[table][key][1].text("format");
}

// Null means either that the position is empty or that what stands there is not a ToolLayer; both
// are logged the same way. Callers test the result and leave that tool unwired.
ToolLayer* toolAt(MakeupStation* s, int page, int position) {
    auto* tool = dynamic_cast<ToolLayer*>(s->bench->getTool(page, position));
    if (!tool) cclog("++++++[makeup] no tool %d on page %d ++++++", position, page);
    return tool;
}

// The face child is looked up afresh on each call. Null comes back when there is no face, no child
// with the tag, or a child that is not a scratch layer.
ScratchLayer* scratchOf(MakeupStation* s, int tag) {
    SpriteLayer* face = s->makeup.get();
    return face ? dynamic_cast<ScratchLayer*>(face->getChildByTag(tag)) : nullptr;
}

// The brushes are read as each touch begins: the station makes them as it enters.
config_tools::BrushSource brushOf(MakeupStation* s, bool medium) {
    Station station(s);
    return config_tools::BrushSource(std::function<engine::Sprite*()>([station, medium] {
        // The cast gives both return statements the same type; a bare nullptr would make the
        // lambda's return type ambiguous and fail to compile. This branch covers a station that is
        // already gone.
        if (!station) return static_cast<engine::Sprite*>(nullptr);
        return medium ? station->mediumBrush.get() : station->smallBrush.get();
    }));
}

void logShare(double share) {
    cclog("%.2f transparent of scratch layer", share);
}

// The face layer is looked up here, once, while the tool is being wired, unlike the brush, which
// is read per touch. The scratch layers must therefore be on the face before configAllTools runs.
void paintWith(ToolLayer* tool, MakeupStation* s, int layerTag, bool erases, bool medium) {
    config_tools::performScratch(tool, scratchOf(s, layerTag), erases, brushOf(s, medium), logShare,
                                 1.0, true);
}

// Rows without sources have a single placeholder, filled with the shape, and ignore the colour.
// The others take both: shape 2 in colour 3 of the eyeliner row gives
// images/makeup/Smearlayer/eyeliner/2/3.png. A pattern that cannot be filled gives an empty path.
std::string paintPicture(const ToolRow& row, int shape, int colour) {
    if (row.sources == Sources::None) return numberedPath(row.paintFormat, shape);
    return fillPathPattern(row.paintFormat, {shape, colour}).value_or("");
}

// Sets the face part's picture, painting in, as the tool's touch begins.
void setPictureOnTouch(ToolLayer* tool, MakeupStation* s, int layerTag,
                       std::function<std::string()> picture, bool hideSidebar) {
    // Picture is a function and not a finished path because the colour can change between wiring
    // and touch; it is evaluated at each touch and so follows the latest pick. hideSidebar is true
    // just for tools whose colours come from a separate source.
    Station station(s);
    tool->addTouchBeganAction([station, layerTag, picture, hideSidebar](ToolLayer*, double,
                                                                        double) {
        if (!station) return;
        if (hideSidebar) station->toggleSidebar(false);
        makeup_layer::setScratchImage(scratchOf(station.get(), layerTag), false, picture(), false);
    });
}

// Colour 1 stands in when the source is gone or has no colour stored yet, so a painter has a valid
// colour number before any pick.
int defaultTagOf(Layer* source) {
    return source ? source->properties().getOr<int>(kDefaultTag, 1) : 1;
}

// The face part's sound, on the first touch of any of its tools for the face's life.
void setPlaySound(ToolLayer* tool, MakeupStation* s, const std::string& sound, int layerTag) {
    if (sound.empty()) return;
    Station station(s);
    tool->addTouchBeganAction([station, sound, layerTag](ToolLayer*, double, double) {
        if (!station || !station->makeup) return;
        engine::Node* part = station->makeup->getChildByTag(layerTag);
        auto* layer = dynamic_cast<Layer*>(part);
        // The flag is set only after the sound has been started, and a touch that finds no face
        // leaves it unset, so a later touch can still play it.
        if (!layer || layer->properties().getOr<bool>(kTouchSoundOnce, false)) return;
        sound::stopAllEffects();
        sound::playEffect(sound);
        layer->properties().set<bool>(kTouchSoundOnce, true);
    });
}

// The sidebar slides out as a drag starts; the background zooms to `scale` while the
// tool is dragged (at 1.0 it stays as it is).
void setModelScale(ToolLayer* tool, MakeupStation* s, double scale) {
    Station station(s);
    tool->addTouchMovedAction([station, scale](ToolLayer* t, double, double) {
        // Move events arrive many times in one drag. The flag on the tool lets the first through
        // and is cleared when the touch ends, so each drag hides the sidebar and zooms once.
        if (!station || t->properties().getOr<bool>(kPlayScaleOnce, false)) return;
        t->properties().set<bool>(kPlayScaleOnce, true);
        station->toggleSidebar(false);
        Layer* bg = station->background;
        // The zoom starts only from the resting size. The downward move is half the added height:
        // with a canvas 1000 high and a scale of 1.2 the background goes to y = -100. At 1.0 both
        // the scale and the offset come out unchanged.
        if (bg->getScale() < 1.01)
            bg->runActionSafe(engine::Spawn::createWith(
                engine::ScaleTo::create(kZoomTime, scale),
                engine::MoveTo::create(kZoomTime,
                                       engine::Vec2(0, -G::canvasSize.height * (scale - 1) / 2))));
    });
    tool->addTouchEndedAction([station, scale](ToolLayer* t, double, double) {
        t->properties().set<bool>(kPlayScaleOnce, false);
        // The way back waits as long as the zoom in takes, so that a short drag does not start the
        // two opposite movements on top of each other.
        t->scheduleOnce(
            [station, scale] {
                if (!station) return;
                Layer* bg = station->background;
                if (bg->getScale() < scale + 0.01)
                    bg->runActionSafe(engine::Spawn::createWith(
                        engine::ScaleTo::create(kZoomTime, 1.0),
                        engine::MoveTo::create(kZoomTime, engine::Vec2(0, 0))));
            },
            kZoomTime);
    });
}

// A tool jumps in place: on the liner, shadow and mascara pages the holder's partner
// (tag + 1) jumps, elsewhere the tool itself.
void touchToolJump(MakeupStation* s, int toolNum) {
    // On pages 3 to 5 a source stands one position before its painting tool, so a colour picked
    // from the liner holder at 5 makes the liner at 6 jump. On the eyebrow and blusher pages the
    // source is the painting tool itself.
    const int page = s->bench->currentPage;
    const int tag = (page >= 3 && page <= 5) ? toolNum + 1 : toolNum;
    Layer* jumper = s->bench->getTool(tag);
    if (!jumper) return;
    // The shadow is hidden for the length of the jump and comes back by a timer on the bench, set
    // to the same 0.3 seconds.
    s->bench->toggleToolShadow(tag, false);
    jumper->runAction(engine::JumpBy::create(kToolJumpTime, {0, 0}, kToolJumpHeight, 1));
    BenchLayer* bench = s->bench;
    bench->scheduleOnce([bench, tag] { bench->toggleToolShadow(tag, true); }, kToolJumpTime);
}

// --- picture rows ------------------------------------------------------------------

void pictureTapped(MakeupStation* s, const ToolRow& row, const std::string& bigFormat, Layer* item,
                   double x, double y) {
    using namespace makeup_layer;
    // No face, or a child of another type, ends the tap here, before any state is changed or sound
    // played.
    auto* part =
        dynamic_cast<SpriteLayer*>(s->makeup ? s->makeup->getChildByTag(row.layerTag) : nullptr);
    if (!part) return;
    const int n = item->getTag();
    const int tag = row.layerTag;
    // The remove item hides the part and clears the stored choice at once. It returns before the
    // sound, the flight, the pick count and the sparkle, none of which belong to a removal.
    if (n == kRemoveItemTag) {
        part->setVisible(false);
        if (tag == kEarrings) G::Earring.reset();
        if (tag == kHeadwear) G::Head.reset();
        return;
    }
    const engine::Vec2 p = part->getPosition();
    const engine::Size size = part->getContentSize();
    const std::string picture = numberedPath(bigFormat, n);
    // The flag is raised for half a second after each pick. The timer runs on the model and holds
    // the sidebar weakly, as the sidebar may be gone by then.
    engine::WeakRef<Sidebar> sidebar(s->sidebar);
    s->sidebar->isEat = true;
    s->model->scheduleOnce(
        [sidebar] {
            if (sidebar) sidebar->isEat = false;
        },
        kPickSettle);
    sound::playEffect(kPickSound);

    engine::WeakRef<SpriteLayer> weakPart(part);
    // Both branches below use this to swap the picture. The choice is stored in G here and not at
    // the tap, so a pick dropped before it lands is never recorded. The part is held weakly
    // because the call comes later.
    auto show = [weakPart, picture, tag, n] {
        if (!weakPart) return;
        weakPart->setVisible(true);
        weakPart->setSprite(picture);
        if (tag == kEarrings) G::Earring = n;
        if (tag == kHeadwear) G::Head = n;
        if (tag == kHair) G::Hair = n;
        if (tag == kPupil) G::Pupil = n;
    };
    // Earrings and headwear fly from the tapped point to the part's place and are shown on
    // arrival; hair and pupils are swapped without a flight.
    if (tag == kEarrings || tag == kHeadwear) {
        s->replaceAction(x, y, bigFormat, n, s->model, true, p);
        std::vector<engine::WeakRef<Layer>> boxes;
        // Both picture tools of page 9 stop taking touches while a pick is in the air, so a second
        // sidebar cannot be opened before the first pick has landed.
        for (int position : {1, 2})
            if (Layer* box = s->bench->getTool(9, position)) {
                box->setTouchEnabled(false);
                boxes.emplace_back(box);
            }
        // Noted as landing, so that leaving before it lands keeps it and a reset
        // meanwhile drops it.
        s->landingPicks[tag] = n;
        Station station(s);
        s->model->scheduleOnce(
            [station, show, boxes, tag, n] {
                // landPick decides whether this pick still counts. The tools are switched on again
                // whatever it answers; otherwise a dropped pick would leave both of them dead.
                if (station && station->landPick(tag, n)) show();
                for (const auto& box : boxes)
                    if (box) box->setTouchEnabled(true);
            },
            kPickSettle);
    } else {
        s->model->scheduleOnce(show, 0);
    }
    s->countPick(true);

    // A pupil change gets no sparkle, so the search for the picture's centre is skipped. The code
    // below is for hair, earrings and headwear.
    if (tag == kPupil) return;
    engine::RefPtr<engine::Sprite> look(engine::Sprite::create(picture));
    if (!look) return;
    engine::RefPtr<native::CountCenter> finder(native::CountCenter::create());
    finder->initWithSprite(look.get());
    const engine::Vec2 c = finder->getCenter();
    // The finder's centre is measured from the picture's lower left corner, while p is the part's
    // middle. With p (300, 400), a size of 100 by 60 and a centre of (40, 10), the sparkle goes to
    // (300 - 50 + 40, 400 - 30 + 10) = (290, 380).
    engine::Vec2 q(p.x - size.width / 2 + c.x, p.y - size.height / 2 + c.y);
    Station station(s);
    if (tag == kHair) {
        s->background->scheduleOnce(
            [station, q] {
                if (station) station->resetPosAndActiveStrangleParticle(q);
            },
            0.1);
    } else if (tag == kEarrings) {
        // Earring sparkles sit 40 points lower than the picture's centre, and they get the size as
        // well. They wait for the landing, as the headwear sparkle does; hair needs only 0.1
        // seconds because nothing flies.
        q.y -= 40;
        s->background->scheduleOnce(
            [station, q, size] {
                if (station) station->resetPosAndActiveStrangleEarParticle(q, size);
            },
            kPickSettle);
    } else {
        s->background->scheduleOnce(
            [station, q] {
                if (station) station->resetPosAndActiveStrangleParticle1(q);
            },
            kPickSettle);
    }
}

// Both patterns are read once at wiring: icon fills the sidebar, big names the pictures put on the
// face. The row is copied into the actions, so they do not depend on the caller's reference.
void configSidebarForImageReplacing(MakeupStation* s, ToolLayer* tool, const ToolRow& row) {
    const std::string icon = formatOf("icon", row.iconKey);
    const std::string big = formatOf("clothes_layer", row.iconKey);
    Station station(s);
    tool->addTouchBeganAction([station, row, icon, big](ToolLayer* t, double, double) {
        if (!station) return;
        station->toggleSidebar(true);
        // Touching the tool that already owns the sidebar only slides it out again; the items are
        // reloaded only when another tool takes over. workingBenchTool is the shared record of
        // that owner, also for the colour sources.
        if (station->workingBenchTool.get() == t) return;
        station->workingBenchTool = t;
        station->reloadSidebar(
            icon, row.startNum, row.endNum,
            [station, row, big](Layer* item, double x, double y) {
                if (station) pictureTapped(station.get(), row, big, item, x, y);
            },
            {}, row.needResetButton);
    });
}

// --- colour sources ----------------------------------------------------------------

struct SourceLook {
    int layerTag;
    std::string icon;
    int startNum, endNum;
    // Called with a colour at each pick; the shape is already fixed inside the function.
    std::function<std::string(int colour)> picture;  // the shape's picture in a colour
};

// The source's current colour lives in its defaultTag property. Taps in the sidebar write it, and
// the painters read it through defaultTagOf when they are touched, so source and painter need no
// direct link.
void configSidebarForScratch(MakeupStation* s, ToolLayer* source, const SourceLook& look) {
    source->properties().set<int>(kDefaultTag, 1);
    Station station(s);
    auto tapped = [station, look](ToolLayer* src, Layer* item) {
        if (!station || !src) return;
        const int c = item->getTag();
        // The jump shows which tool received the colour. The face part gets the new picture right
        // away, so the colour is ready before the painter is touched.
        touchToolJump(station.get(), src->getTag());
        src->properties().set<int>(kDefaultTag, c);
        makeup_layer::setScratchImage(scratchOf(station.get(), look.layerTag), false,
                                      look.picture(c), false);
        station->selectedItem = item;
        station->countPick(false);
    };
    source->addTouchBeganAction([station, look, tapped](ToolLayer* src, double, double) {
        if (!station) return;
        station->toggleSidebar(true);
        // A change of owner clears selectedItem before the reload, because the old item belongs to
        // the list being replaced. The new items hold the source weakly.
        if (station->workingBenchTool.get() != src) {
            station->workingBenchTool = src;
            station->selectedItem = nullptr;
            engine::WeakRef<ToolLayer> weakSource(src);
            station->reloadSidebar(
                look.icon, look.startNum, look.endNum,
                [tapped, weakSource](Layer* item, double, double) {
                    tapped(weakSource.get(), item);
                },
                {}, false);
        }
        // Nothing selected means colour 1. Pick colour 3 on one holder, open another, then return:
        // the first starts at 1 again, since the change of owner cleared the selection. Touching
        // the same holder twice keeps colour 3.
        if (!station->selectedItem) {
            src->properties().set<int>(kDefaultTag, 1);
            makeup_layer::setScratchImage(scratchOf(station.get(), look.layerTag), false,
                                          look.picture(1), false);
        }
    });
}

// --- painting rows -------------------------------------------------------------------

void wirePad(MakeupStation* s, const ToolRow& row) {
    ToolLayer* bottle = toolAt(s, row.page, 1);
    ToolLayer* pad = toolAt(s, row.page, 2);
    if (!pad) return;
    if (bottle) config_tools::bounceAnotherTool(bottle, pad);
    if (row.padPicture != PadPicture::None) {
        Station station(s);
        const PadPicture kind = row.padPicture;
        const bool erases = row.padErases;
        const int layerTag = row.layerTag;
        pad->addTouchBeganAction([station, kind, erases, layerTag](ToolLayer*, double, double) {
            if (!station) return;
            // The defaults are looked up at the touch, so they follow the character that is
            // current then and not the one at wiring time.
            const makeup_layer::FaceDefaults d = makeup_layer::defaultsFor(G::characterId);
            const std::string picture = kind == PadPicture::GirlEyebrows ? d.eyebrows
                                        : kind == PadPicture::Eyelash    ? kEyelashPicture
                                                                         : d.lipstick;
            makeup_layer::setScratchImage(scratchOf(station.get(), layerTag), erases, picture,
                                          false);
        });
    }
    // The same padErases value goes to the picture action above and to the painting here, so the
    // two agree on the mode. Pads rub with the medium brush, painters with the small one.
    paintWith(pad, s, row.layerTag, row.padErases, true);
}

// k counts from 1 and is both the tool's place in toolPositions and its shape number. For the
// eyeliner row k = 2 means the liner at position 6, the holder at position 5 and the pictures of
// shape 2. Order in the table therefore decides which shape a tool paints.
void wirePainters(MakeupStation* s, const ToolRow& row) {
    const int count = static_cast<int>(row.toolPositions.size());
    for (int k = 1; k <= count; ++k) {
        ToolLayer* tool = toolAt(s, row.page, row.toolPositions[k - 1]);
        // A missing tool is skipped but its number stays used, so the tools after it keep their
        // own shapes.
        if (!tool) continue;
        auto shapeInColour = [row, k](int colour) { return paintPicture(row, k, colour); };
        switch (row.sources) {
            case Sources::OwnSidebar: {
                configSidebarForScratch(
                    s, tool,
                    {row.layerTag, iconPattern(row.iconFormat), 1, row.endNum, shapeInColour});
                // Every touch paints the pencil's shape in its current colour, also after a
                // cotton pad has put the default picture on the face part.
                engine::WeakRef<ToolLayer> self(tool);
                setPictureOnTouch(
                    tool, s, row.layerTag,
                    [self, shapeInColour] { return shapeInColour(defaultTagOf(self.get())); },
                    false);
                paintWith(tool, s, row.layerTag, false, false);
                setModelScale(tool, s, kTouchScale);
                setPlaySound(tool, s, row.sound, row.layerTag);
                break;
            }
            case Sources::None:
                setModelScale(tool, s, kTouchScale);
                // The 1 is only a filler, since paintPicture ignores the colour for these rows.
                // The lipstick at position 5 is k = 3 and paints picture 3.
                setPictureOnTouch(
                    tool, s, row.layerTag, [shapeInColour] { return shapeInColour(1); }, false);
                paintWith(tool, s, row.layerTag, false, false);
                setPlaySound(tool, s, row.sound, row.layerTag);
                break;
            case Sources::PerTool:
            case Sources::Single: {
                const bool single = row.sources == Sources::Single;
                // PerTool rows need one colour source for each painting tool, in the same order; a
                // Single row needs just the first. The index is not checked here, so the table has
                // to keep the two lists in step.
                const ColourSource& spec = row.colourSources[single ? 0 : k - 1];
                ToolLayer* source = toolAt(s, row.page, spec.position);
                // This continue belongs to the for loop, not the switch: a painter without its
                // source stays unwired and the loop goes on with the next tool.
                if (!source) continue;
                // A single source is set up in the first round only. Doing it for each of the four
                // mascara brushes would add its touch actions to the bottle four times.
                if (!single || k == 1) {
                    if (!single) config_tools::bounceAnotherTool(source, tool);
                    // Picking a colour from the shared bottle previews shape 1; each brush then
                    // puts in its own shape when touched.
                    const int shape = single ? 1 : k;
                    configSidebarForScratch(
                        s, source,
                        {row.layerTag, iconPattern(spec.iconFormat), 1, spec.lastColour,
                         [row, shape](int c) { return paintPicture(row, shape, c); }});
                    if (!single) source->setTouchThroughTransparentStrict(true);
                    // With a shared source the sound belongs to the source; with one source per
                    // tool it belongs to the painting tool, wired further down.
                    if (single) setPlaySound(source, s, row.sound, row.layerTag);
                }
                engine::WeakRef<ToolLayer> from(source);
                setPictureOnTouch(
                    tool, s, row.layerTag,
                    [from, shapeInColour] { return shapeInColour(defaultTagOf(from.get())); },
                    true);
                setModelScale(tool, s, kTouchScale);
                if (!single) setPlaySound(tool, s, row.sound, row.layerTag);
                paintWith(tool, s, row.layerTag, false, false);
                break;
            }
        }
    }
}

// No picture is set on touch here, unlike for the other painters: the glitter tool brings out
// whatever picture its highlight layer already holds. A palette position of 0 means the page has
// none.
void wireGlitter(MakeupStation* s, const ToolRow& row) {
    ToolLayer* tool = toolAt(s, row.page, row.glitterTool);
    if (!tool) return;
    if (row.glitterPalette)
        if (ToolLayer* palette = toolAt(s, row.page, row.glitterPalette))
            config_tools::bounceAnotherTool(palette, tool);
    setModelScale(tool, s, kTouchScale);
    paintWith(tool, s, row.layerTag, false, false);
    // The pad already erases the page's main layer through wirePad. This adds the highlight layer,
    // so one rub clears both.
    if (ToolLayer* pad = toolAt(s, row.page, 2)) paintWith(pad, s, row.layerTag, true, true);
}

void wireNextScene(MakeupStation* s) {
    auto* next = dynamic_cast<ButtonLayer*>(s->bench->getTool(9, 3));
    if (!next) return;
    next->enableOnTouchAnimation = true;
    Station station(s);
    next->clickHandler = [station](ButtonLayer*) {
        if (station) station->goForward();
    };
}

}  // namespace

// A percent sign marks a ready pattern, which is returned as it is, such as
// images/makeup/icon/eyebrow/%d.png. Anything else, such as blusher, is looked up in the icon
// table.
std::string iconPattern(const std::string& keyOrPattern) {
    if (keyOrPattern.find('%') != std::string::npos) return keyOrPattern;
    return formatOf("icon", keyOrPattern);
}

void batchConfigTool(MakeupStation* s, const ToolRow& row) {
    switch (row.kind) {
        case RowKind::Picture:
            if (ToolLayer* tool = toolAt(s, row.page, row.position))
                configSidebarForImageReplacing(s, tool, row);
            break;
        case RowKind::Paint:
            wirePad(s, row);
            wirePainters(s, row);
            break;
        case RowKind::Glitter:
            wireGlitter(s, row);
            break;
    }
    // The next button is tied to the last page and not to a row kind. Several rows on that page
    // assign the same handler again, which changes nothing.
    if (row.page == s->bench->pages) wireNextScene(s);
}

// Run on entering the station, once the face has its scratch layers. Rows are wired in table
// order, so a page's pad gets its main layer before its highlight layer.
void configAllTools(MakeupStation* station) {
    for (const ToolRow& row : toolRows()) {
        cclog("key is %d...", row.row);
        batchConfigTool(station, row);
    }
}

}  // namespace scene_makeup
