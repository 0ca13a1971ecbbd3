/*
 * Turns a picture's path into the parameters it is drawn with. resolvePicture starts resolveAt,
 * which takes the first rule whose pattern matches, has ruleWords fill in the item number and pick
 * from the lists, and lays the picture's own manifest words on top. References to other pictures
 * (layers, like, item) are resolved by recursion and their words merged in place of the reference.
 * The draw word left at the end must name an entry of kFamilies, which pairs it with its drawer.
 * Both tables are constant, so one lookup leaves nothing behind for the next.
 */
#include "art/Families.h"

#include <sstream>
#include <vector>

#include "art/Accessories.h"
#include "art/Garments.h"
#include "art/Girl.h"
#include "art/Hair.h"
#include "art/Icons.h"
#include "art/PartnerAccessories.h"
#include "art/PartnerClothes.h"
#include "art/Partners.h"

namespace art {

namespace {

// Each entry holds the name a draw= word uses, the drawer to call and the source name that
// findFamilyBySource compares. Names must stay unique, because findFamily stops at the first hit
// and a second entry of the same name would never be reached. Source names do repeat, and there
// the order counts: the first entry of a source stands for it. A new family needs its entry here
// before a rule or a manifest line can name it, or resolveAt throws.
const Family kFamilies[] = {
    {"girl", drawGirl, "Girl.cpp"},
    {"face", drawFace, "Girl.cpp"},
    {"closed-eyes", drawClosedEyes, "Girl.cpp"},
    {"pupils", drawPupils, "Girl.cpp"},
    {"brows", drawBrows, "Girl.cpp"},
    {"lashes", drawLashes, "Girl.cpp"},
    {"hair", drawHair, "Hair.cpp"},
    {"dress", drawDress, "Garments.cpp"},
    {"cape", drawCape, "Garments.cpp"},
    {"cape-back", drawCapeBack, "Garments.cpp"},
    {"shoes", drawShoes, "Garments.cpp"},
    {"necklace", drawNecklace, "Accessories.cpp"},
    {"earring", drawEarrings, "Accessories.cpp"},
    {"bracelet", drawBracelet, "Accessories.cpp"},
    {"headwear", drawHeadwear, "Accessories.cpp"},
    {"handheld", drawHandheld, "Accessories.cpp"},
    {"icon", drawIcon, "Icons.cpp"},
    {"nodress", drawNoDress, "Icons.cpp"},
    // The partners.
    {"man", drawMan, "PartnerMan.cpp"},
    {"man-hair", drawManHair, "PartnerMan.cpp"},
    {"child", drawChild, "PartnerChild.cpp"},
    {"figure", drawFigure, "PartnerPortrait.cpp"},
    {"top", drawTop, "PartnerClothes.cpp"},
    {"bottom", drawBottom, "PartnerClothes.cpp"},
    {"frock", drawFrock, "PartnerClothes.cpp"},
    {"cape-front", drawCapeFront, "PartnerCostumes.cpp"},
    {"cape-behind", drawCapeBehind, "PartnerCostumes.cpp"},
    {"footwear", drawFootwear, "PartnerCostumes.cpp"},
    {"mittens", drawMittens, "PartnerCostumes.cpp"},
    {"tail", drawTail, "PartnerCostumes.cpp"},
    {"neckwear", drawNeckwear, "PartnerAccessories.cpp"},
    {"hat", drawHat, "PartnerAccessories.cpp"},
    {"glasses", drawGlasses, "PartnerAccessories.cpp"},
    {"wristwear", drawWristwear, "PartnerAccessories.cpp"},
    {"held", drawHeld, "PartnerAccessories.cpp"},
};

// The one table of family rules, first match wins. The girls' own parameters (skin,
// eyes, brows) and every hair style's are words of their manifest lines
// (assets/manifest/model.txt); the rules draw the same girl or hair on each canvas the
// game shows her on.
const std::vector<Rule> kRules = {
    // The girls: body in her slip (one per face size), the makeup station's face, the
    // closed eyes that blink, her own brows.
    {"images/dress/model/%d.png", "draw=girl frame=girl slot=body"},
    {"images/dress/iphone4/model/%d.png",
     "draw=girl frame=girl4 slot=body like=images/dress/model/%d.png"},
    {"images/makeup/model/%d.png", "draw=face frame=face slot=face like=images/dress/model/%d.png"},
    {"images/spa/close_eyes/%d.png",
     "draw=closed-eyes frame=face slot=closed-eyes like=images/dress/model/%d.png"},
    {"images/dress/eyebrow/%d.png",
     "draw=brows frame=girl slot=brows like=images/dress/model/%d.png"},
    {"images/dress/iphone4/eyebrow/%d.png",
     "draw=brows frame=girl4 slot=brows like=images/dress/model/%d.png"},
    {"images/makeup/eyebrow/default/%d.png",
     "draw=brows frame=face slot=brows like=images/dress/model/%d.png"},
    {"images/makeup/eyelash/1.png", "draw=lashes frame=face slot=lashes"},
    // The twelve pupils the makeup station swaps, in the palette's eye colours.
    {"images/makeup/pupil/%d.png",
     "draw=pupils frame=face slot=pupils colour=eye-brown|eye-blue|eye-green|eye-hazel|"
     "eye-amber|eye-violet|eye-grey|eye-dark|eye-teal|eye-pink|eye-gold|eye-sky"},
    // Hair: the dressed girl's (each face size) and the makeup station's.
    {"images/dress/hair/%d.png", "draw=hair frame=girl slot=hair"},
    {"images/dress/iphone4/hair/%d.png",
     "draw=hair frame=girl4 slot=hair like=images/dress/hair/%d.png"},
    {"images/makeup/hair/%d.png",
     "draw=hair frame=face slot=station-hair like=images/dress/hair/%d.png"},

    // The girl's wardrobe: each list's length is prime to the others', so that no two
    // items of a category share every choice.
    {"images/dress/shortdress/%d.png",
     "draw=dress frame=girl slot=shortdress length=short cut=a-line|tutu|bubble|shift|skater "
     "colour=rose|sky|lemon|mint|lavender|coral|peach|aqua|lilac|blush|periwinkle|cream "
     "pattern=plain|dots|hearts|stars|flowers|stripes|sparkles "
     "sleeves=puff|none|straps|cap|off|puff "
     "accent=snow|magenta|gold|violet|sapphire|ruby|emerald|tangerine|berry|turquoise|pearl "
     "bow=1|0|0 trim=none|lace|none|none"},
    {"images/dress/longdress/%d.png",
     "draw=dress frame=girl slot=longdress length=long cut=ballgown|a-line|mermaid|empire|tiered "
     "colour=lavender|rose|sky|mint|lemon|coral|peach|aqua|snow|periwinkle|blush|tangerine "
     "pattern=plain|sparkles|dots|flowers|stars|hearts|lace sleeves=none|puff|off|straps|long|cap "
     "accent=gold|snow|magenta|sapphire|violet|ruby|emerald|silver|berry|turquoise|pearl bow=0|1 "
     "trim=lace|none|none"},
    // Capes: the numbers with a back piece are cloaks.
    {"images/dress/capeon/%d.png",
     "draw=cape frame=girl slot=capeon "
     "style=cloak|capelet|poncho|capelet|cloak|cloak|capelet|cloak|cloak|cloak|cloak|cloak|cloak|"
     "poncho|capelet|cloak colour=ruby|sapphire|lilac|emerald|violet|rose|navy "
     "accent=gold|snow|lemon|silver|magenta trim=fur|gold|bow|stars|plain|fur "
     "pattern=plain|plain|stars|dots|plain"},
    {"images/dress/clothes_layer/capedown/%d.png",
     "draw=cape-back frame=girl slot=capedown like=images/dress/capeon/%d.png"},
    {"images/dress/capedown/1.png",
     "draw=cape-back frame=girl slot=capedown like=images/dress/capeon/1.png"},
    {"images/dress/shoes/%d.png",
     "draw=shoes frame=girl slot=shoes "
     "style=flats|maryjanes|heels|sandals|ankleboots|kneeboots|sneakers "
     "colour=rose|sky|lilac|mint|coral|lemon|snow|ruby|navy accent=snow|gold|magenta|sapphire|"
     "emerald pattern=plain|plain|dots|plain"},
    {"images/dress/headwear/%d.png",
     "draw=headwear frame=girl slot=headwear "
     "style=tiara|crown|flowercrown|bigbow|headband|flowerband|sunhat|beret|catears|bunnyears|"
     "starclip|heartclip|flowerclip|partyhat|pearlband|butterfly "
     "colour=magenta|sky|lilac|coral|mint|ruby|sapphire accent=snow|lemon|rose|turquoise|gold "
     "metal=gold|silver"},
    {"images/dress/earring/%d.png",
     "draw=earring frame=girl slot=earring style=stud|heart|star|pearl|hoop|drop|dangle|chandelier "
     "colour=ruby|sapphire|emerald|magenta|turquoise|violet|gold|rose|snow "
     "accent=pearl|lemon|sky|coral|lilac metal=gold|silver"},
    {"images/dress/necklace/%d.png",
     "draw=necklace frame=girl slot=necklace "
     "style=pearls|heart|star|gem|choker|beads|flowers|locket "
     "colour=ruby|sapphire|emerald|magenta|turquoise|violet|rose|gold|navy "
     "accent=lemon|sky|snow|coral|lilac metal=gold|silver"},
    {"images/dress/bracelet/%d.png",
     "draw=bracelet frame=girl slot=bracelet style=bangle|beads|pearls|charm|cuff|ribbon|stack "
     "colour=ruby|sapphire|emerald|magenta|turquoise|violet|rose|gold|coral "
     "accent=snow|lemon|sky|lilac|mint metal=gold|silver"},
    {"images/dress/handstuff/%d.png",
     "draw=handheld frame=girl slot=handstuff "
     "style=wand|bouquet|handbag|clutch|parasol|fan|lollipop|teddy|balloon|mirror|basket|rose|"
     "icecream|heartballoon|sceptre|bunny colour=rose|sky|lilac|coral|mint|lemon|ruby "
     "accent=snow|lemon|magenta|sapphire|gold metal=gold|silver"},
    // What the head carries, on iPhone 4's smaller face and on the makeup station's.
    {"images/dress/iphone4/headwear/%d.png",
     "draw=headwear frame=girl4 slot=headwear like=images/dress/headwear/%d.png"},
    {"images/dress/iphone4/earring/%d.png",
     "draw=earring frame=girl4 slot=earring like=images/dress/earring/%d.png"},
    {"images/makeup/headwear/%d.png",
     "draw=headwear frame=face slot=headwear like=images/dress/headwear/%d.png"},
    {"images/makeup/earring/%d.png",
     "draw=earring frame=face slot=earring like=images/dress/earring/%d.png"},

    // Icons: the item a tap puts on, drawn by its own drawer, small.
    {"images/dress/icon/shortdress/%d.png", "draw=icon item=images/dress/shortdress/%d.png"},
    {"images/dress/icon/longdress/%d.png", "draw=icon item=images/dress/longdress/%d.png"},
    {"images/dress/icon/capeon/%d.png", "draw=icon item=images/dress/capeon/%d.png"},
    {"images/dress/icon/shoes/%d.png", "draw=icon item=images/dress/shoes/%d.png"},
    {"images/dress/icon/headwear/%d.png", "draw=icon item=images/dress/headwear/%d.png"},
    {"images/dress/icon/earring/%d.png", "draw=icon item=images/dress/earring/%d.png"},
    {"images/dress/icon/necklace/%d.png", "draw=icon item=images/dress/necklace/%d.png"},
    {"images/dress/icon/bracelet/%d.png", "draw=icon item=images/dress/bracelet/%d.png"},
    {"images/dress/icon/handstuff/%d.png", "draw=icon item=images/dress/handstuff/%d.png"},
    {"images/makeup/icon/hair/%d.png", "draw=icon item=images/makeup/hair/%d.png"},
    {"images/makeup/icon/headwear/%d.png", "draw=icon item=images/makeup/headwear/%d.png"},
    {"images/makeup/icon/earring/%d.png", "draw=icon item=images/makeup/earring/%d.png"},
    {"images/makeup/icon/pupil/%d.png", "draw=icon item=images/makeup/pupil/%d.png"},
    // The test scene's three dresses, each on its own.
    {"images/dress/clothes_layer/dress/%d.png", "draw=icon item=images/dress/longdress/%d.png"},
    // The no-dress item: an empty hanger, crossed out.
    {"images/dress/icon/nodress.png", "draw=nodress"},
    {"images/common/no_dress.png", "draw=nodress"},

    // The partners, each on a frame of her own (art/PartnerFrames.h). Who each is
    // (skin, eyes, hair) is on the body's and hair's manifest lines.
    // The partner girl: the girl's body and hair on her shrunk frame; her long hair's
    // fall is a piece of its own, under her garments.
    {"images/dresswoman/model/%d.png", "draw=girl frame=woman slot=body"},
    {"images/dresswoman/hair/%d.png", "draw=hair frame=woman slot=hair"},
    {"images/dresswoman/hairdown/%d.png",
     "draw=hair frame=woman slot=hairdown like=images/dresswoman/hair/%d.png"},
    // The man (both male wardrobes' two models) and his short hair.
    {"images/dressman/model/%d.png", "draw=man frame=man slot=body"},
    {"images/dressman/hair/%d.png", "draw=man-hair frame=man slot=hair"},
    // The child, and the child's hair (the girl's hair drawings on the child's head).
    {"images/dresschild/model/%d.png", "draw=child frame=child slot=body"},
    {"images/dresschild/hair/%d.png", "draw=hair frame=child slot=hair"},

    // The partner girl's wardrobe: the girl's drawers on her frame, with lists of their
    // own (lengths prime to each other, as the girl's). The capes with a back piece
    // (2, 5, 8, 9, 11 to 14) are cloaks; the back piece lies over her body in the game,
    // so it is drawn cut out where she stands (behind=1).
    {"images/dresswoman/clothes_layer/long_dress/%d.png",
     "draw=dress frame=woman slot=long_dress length=long cut=mermaid|ballgown|empire|tiered|a-line "
     "colour=lilac|peach|aqua|rose|lemon|periwinkle|mint|coral|sky|blush|lavender|cream "
     "pattern=sparkles|plain|flowers|dots|lace|stars|hearts sleeves=off|none|puff|long|straps|cap "
     "accent=snow|gold|violet|magenta|ruby|sapphire|emerald|berry|turquoise|silver|pearl "
     "bow=1|0 trim=none|lace|none"},
    {"images/dresswoman/clothes_layer/short_dress/%d.png",
     "draw=dress frame=woman slot=short_dress length=short cut=skater|bubble|a-line|tutu|shift "
     "colour=coral|mint|lavender|sky|rose|lemon|aqua|peach|blush|lilac|cream|periwinkle "
     "pattern=dots|plain|stripes|flowers|hearts|sparkles|stars "
     "sleeves=cap|puff|straps|none|off|puff "
     "accent=magenta|snow|sapphire|gold|emerald|violet|ruby|tangerine|turquoise|berry|pearl "
     "bow=0|1|0 trim=none|none|lace|none"},
    {"images/dresswoman/clothes_layer/cape/%d.png",
     "draw=cape frame=woman slot=cape "
     "style=capelet|cloak|poncho|capelet|cloak|poncho|capelet|cloak|cloak|poncho|cloak|cloak|cloak|"
     "cloak|capelet colour=lilac|ruby|sky|emerald|rose|navy|violet|coral|mint|sapphire|"
     "lavender|magenta|periwinkle "
     "accent=snow|gold|lemon|silver|magenta|pearl|sky|mint|rose|lilac|coral|peach|aqua|lemon|blush "
     "trim=bow|fur|stars|gold|plain|fur pattern=plain|stars|plain|dots|plain"},
    {"images/dresswoman/clothes_layer/capedown/%d.png",
     "draw=cape-back frame=woman slot=capedown behind=1 "
     "like=images/dresswoman/clothes_layer/cape/%d.png"},
    {"images/dresswoman/clothes_layer/shoes/%d.png",
     "draw=shoes frame=woman slot=shoes style=maryjanes|heels|flats|sneakers|sandals|ankleboots|"
     "kneeboots colour=lilac|ruby|sky|snow|coral|mint|navy|lemon|rose accent=gold|snow|magenta|"
     "emerald|sapphire pattern=plain|dots|plain"},
    {"images/dresswoman/clothes_layer/headwear/%d.png",
     "draw=headwear frame=woman slot=headwear style=flowercrown|tiara|bigbow|crown|catears|sunhat|"
     "headband|beret|butterfly|bunnyears|heartclip|flowerband|starclip|pearlband|partyhat|"
     "flowerclip colour=sky|magenta|coral|lilac|ruby|mint|sapphire accent=lemon|snow|turquoise|"
     "rose|gold metal=silver|gold"},
    {"images/dresswoman/clothes_layer/necklace/%d.png",
     "draw=necklace frame=woman slot=necklace "
     "style=heart|pearls|locket|star|flowers|gem|beads|choker|star|gem|heart|flowers|locket|beads|"
     "choker|star "
     "colour=sapphire|ruby|magenta|emerald|violet|turquoise|gold|rose|ruby|emerald|turquoise|"
     "sapphire|violet|magenta|berry|gold "
     "accent=snow|lemon|coral|sky|lilac "
     "metal=silver|gold|gold|silver|gold|silver|gold|silver|gold|silver|silver|gold|silver|gold|"
     "silver|gold"},
    {"images/dresswoman/clothes_layer/accessory/%d.png",
     "draw=bracelet frame=woman slot=accessory "
     "style=charm|bangle|pearls|ribbon|beads|stack|cuff|charm|ribbon|bangle|beads|stack|cuff|"
     "ribbon|charm|beads "
     "colour=magenta|sapphire|ruby|turquoise|emerald|rose|violet|sapphire|ruby|emerald|coral|"
     "magenta|turquoise|lilac|gold|berry "
     "accent=lemon|snow|lilac|sky|mint "
     "metal=gold|silver|gold|silver|gold|silver|gold|silver|gold|gold|silver|gold|silver|gold|"
     "silver|silver"},
    {"images/dresswoman/clothes_layer/handstuff/%d.png",
     "draw=handheld frame=woman slot=handstuff style=bouquet|parasol|wand|teddy|clutch|balloon|"
     "fan|handbag|lollipop|mirror|rose|basket|heartballoon|icecream|bunny|sceptre "
     "colour=sky|rose|lemon|lilac|mint|coral|ruby accent=magenta|snow|sapphire|lemon|gold "
     "metal=silver|gold"},

    // The man's wardrobes. Tops 1, 2, 3, 7, 8 and 11 go under the second man's
    // trousers: they are tucked in.
    {"images/dressman/clothes_layer/top/%d.png",
     "draw=top frame=man slot=top cut=shirt|polo|tee|hoodie|sweater|jacket|shirt|vest|raglan|tee|"
     "polo|hoodie|tank|sweater|jacket hem=tucked|tucked|tucked|loose|loose|loose|tucked|tucked|"
     "loose|loose|tucked|loose|loose|loose|loose "
     "colour=sky|navy|emerald|ruby|tangerine|sapphire|mint|violet "
     "accent=snow|lemon|navy|gold|sky|coral|pearl|tangerine|mint|snow|rose "
     "pattern=plain|checks|plain|stripes|plain|dots|plain motif=none|star|bolt|heart|planet|stripe|"
     "moon"},
    {"images/dressman/clothes_layer/bottom/%d.png",
     "draw=bottom frame=man slot=bottom "
     "style=trousers|jeans|shorts|cargo|jeans|trousers|sweatpants|shorts|trousers|jeans|cargo|"
     "shorts|sweatpants|trousers|jeans "
     "colour=navy|sapphire|tangerine|violet|periwinkle|ruby|lemon|mint|emerald|coral|sky "
     "accent=snow|gold|navy belt=1|0 pattern=plain|plain|checks|plain"},
    {"images/dressman/clothes_layer/capedown/%d.png",
     "draw=cape-behind frame=man slot=capedown style=hero|royal|wizard|hero|cloak|hero|royal|"
     "cloak|hero|wizard|cloak|hero colour=ruby|sapphire|violet|emerald|navy|tangerine|magenta "
     "accent=gold|snow|lemon|sky|silver trim=plain|fur|stars|zigzag|gold "
     "emblem=bolt|crown|star|heart|moon|star|none"},
    {"images/dressman/clothes_layer/capeon/%d.png",
     "draw=cape-front frame=man slot=capeon like=images/dressman/clothes_layer/capedown/%d.png"},
    {"images/dressman/clothes_layer/shoes/%d.png",
     "draw=footwear frame=man slot=shoes style=sneakers|oxfords|boots|loafers|hightops|sandals|"
     "moccasins|wellies|slippers|clogs colour=navy|ruby|tangerine|emerald|sky|violet|lemon "
     "accent=snow|gold|ruby"},
    {"images/dressman/clothes_layer/accessory/%d.png",
     "draw=wristwear frame=man slot=accessory "
     "style=watch|band|smart|beads|cuff|sweatband|chain|watch|band|smart|beads|cuff|sweatband|band "
     "colour=navy|ruby|emerald|tangerine|sapphire|violet|navy|ruby|sky|lemon|coral|navy|tangerine|"
     "mint "
     "accent=snow|lemon|sky"},
    {"images/dressman/clothes_layer/headwear/%d.png",
     "draw=hat frame=man slot=headwear style=cap|tophat|cowboy|beanie|crown|fedora|chef|straw|"
     "santa|wizard|bowler|viking|pirate|party|beret|sombrero "
     "colour=ruby|navy|sapphire|emerald|tangerine|violet|lemon accent=snow|gold|sky|ruby|mint"},
    // What he holds: his own things and the girl's (drawn the size of his hand).
    {"images/dressman/clothes_layer/handstuff/%d.png",
     "draw=handheld|held|held|handheld|held|held|held|handheld|held|held|handheld|held|held|"
     "handheld|held|handheld frame=man-hand|man|man|man-hand|man|man|man|man-hand|man|man|"
     "man-hand|man|man|man-hand|man|man-hand slot=handstuff "
     "style=bouquet|umbrella|gift|balloon|trophy|guitar|book|rose|camera|microphone|teddy|cup|"
     "kite|icecream|flag|heartballoon colour=ruby|sky|lemon|mint|coral|violet|emerald "
     "accent=snow|gold|ruby|sapphire|emerald metal=gold|silver"},
    // The second man's own categories.
    {"images/dressman/clothes_layer/necklace/%d.png",
     "draw=neckwear frame=man slot=necklace style=tie|bowtie|scarf|medal|chain|bandana|lei|cravat "
     "colour=ruby|sapphire|emerald|tangerine|violet accent=snow|gold|lemon pattern=plain|stripes|"
     "dots|plain"},
    {"images/dressman/clothes_layer/hat/%d.png",
     "draw=hat frame=man slot=hat style=fedora|cowboy|tophat|cap|straw|beanie|bowler|sombrero|"
     "pirate|crown colour=navy|tangerine|ruby|sky|emerald|violet|lemon accent=gold|snow|ruby"},
    {"images/dressman/clothes_layer/glasses/%d.png",
     "draw=glasses frame=man slot=glasses style=round|sun|square|star|aviator|heart|oval|browline|"
     "goggles|shades colour=navy|ruby|gold|sapphire|emerald|magenta|tangerine"},
    {"images/dressman/clothes_layer/hand/%d.png",
     "draw=held|handheld|held|held|handheld|held|held|handheld|held|held|handheld|held "
     "frame=man|man-hand|man|man|man-hand|man|man|man-hand|man|man|man-hand|man slot=hand "
     "style=cane|bouquet|flag|umbrella|rose|cup|camera|lollipop|ball|book|basket|gift "
     "colour=tangerine|ruby|sky|emerald|lemon|violet|navy accent=gold|snow|ruby|sky|mint "
     "metal=gold|silver"},

    // The child's wardrobe: a dress-up box. Capes 3 and 8 hang behind the child; 1, 2,
    // 6, 7, 9 and 10 have a back piece (capedown 1 to 6); the others are capelets and
    // ponchos.
    {"images/dresschild/clothes_layer/top/%d.png",
     "draw=top frame=child slot=top cut=tee|raglan|hoodie|sweater|polo|tee|tank|shirt|raglan|"
     "hoodie|tee|sweater|polo|tee|raglan colour=lemon|sky|rose|mint|coral|lavender|aqua|tangerine "
     "accent=snow|ruby|sapphire|emerald|magenta|gold|violet|navy|tangerine|berry|turquoise "
     "motif=star|heart|planet|moon|bolt|flower|stripe pattern=plain|plain|dots|stripes|plain"},
    {"images/dresschild/clothes_layer/bottom/%d.png",
     "draw=bottom frame=child slot=bottom "
     "style=shorts|skirt|dungarees|leggings|jeans|sweatpants|trousers|skirt|dungarees|shorts|"
     "leggings|jeans|skirt|dungarees|sweatpants "
     "colour=sapphire|rose|mint|lavender|tangerine|sky|lemon|aqua|coral|emerald|ruby|periwinkle|"
     "lemon|sky|rose "
     "accent=snow|lemon|ruby|gold pattern=plain|dots|plain|stars|hearts|plain|checks"},
    {"images/dresschild/clothes_layer/dress/%d.png",
     "draw=frock frame=child slot=dress cut=a-line|tutu|smock|pinafore|sailor|party "
     "sleeves=puff|none|frill|short colour=rose|sky|lemon|lavender|mint|coral|aqua "
     "accent=snow|magenta|gold|sapphire|ruby pattern=dots|plain|flowers|hearts|stars|plain|"
     "stripes|sparkles bow=1|0|0 collar=0|1"},
    {"images/dresschild/clothes_layer/capeon/%d.png",
     "draw=cape-front frame=child slot=capeon "
     "style=hero|royal|back|capelet|poncho|wizard|hero|back|cloak|hero|capelet|poncho|capelet|"
     "poncho|capelet "
     "colour=ruby|sapphire|violet|emerald|magenta|tangerine|sky|lemon|rose|navy|mint|coral|lilac|"
     "aqua|gold "
     "accent=gold|snow|lemon|rose|mint trim=plain|fur|stars|zigzag|gold|plain "
     "emblem=star|crown|heart|bolt|moon|none|star|heart"},
    {"images/dresschild/clothes_layer/capedown/%d.png",
     "draw=cape-behind frame=child slot=capedown "
     "like=images/dresschild/clothes_layer/capeon/1.png|images/dresschild/clothes_layer/capeon/"
     "2.png|"
     "images/dresschild/clothes_layer/capeon/6.png|images/dresschild/clothes_layer/capeon/7.png|"
     "images/dresschild/clothes_layer/capeon/9.png|images/dresschild/clothes_layer/capeon/10.png"},
    {"images/dresschild/clothes_layer/tail/%d.png",
     "draw=tail frame=child slot=tail "
     "style=cat|fox|dino|bunny|lion|monkey|mermaid|dragon|pig|unicorn|mouse|squirrel|bee|peacock|"
     "zebra "
     "colour=navy|tangerine|mint|snow|lemon|hair-brown|aqua|emerald|blush|snow|silver|hair-auburn|"
     "lemon|sapphire|snow "
     "accent=snow|snow|emerald|snow|hair-brown|cream|lilac|ruby|rose|lavender|rose|cream|navy|"
     "emerald|navy"},
    {"images/dresschild/clothes_layer/headwear/%d.png",
     "draw=headwear frame=child slot=headwear style=catears|crown|bunnyears|partyhat|bigbow|tiara|"
     "sunhat|flowercrown|beret|starclip|headband|butterfly|heartclip|flowerband|pearlband "
     "colour=tangerine|sky|snow|coral|magenta|lilac|lemon|mint accent=rose|lemon|sapphire|snow|"
     "gold|turquoise metal=gold|silver"},
    {"images/dresschild/clothes_layer/necklace/%d.png",
     "draw=necklace frame=child-neck slot=necklace "
     "style=beads|heart|star|flowers|pearls|locket|gem|choker|beads|heart|star|flowers|locket|gem|"
     "choker|beads "
     "colour=ruby|sapphire|emerald|magenta|tangerine|violet|turquoise|rose|tangerine|emerald|"
     "magenta|sky|ruby|violet|sapphire|lemon "
     "accent=lemon|sky|snow|coral|lilac "
     "metal=gold|silver|gold|silver|gold|silver|gold|silver|silver|gold|silver|gold|silver|gold|"
     "silver|gold"},
    {"images/dresschild/clothes_layer/gloves/%d.png",
     "draw=mittens frame=child slot=gloves style=mittens|paws|gloves|boxing|frills|stars "
     "colour=ruby|sky|lemon|mint|tangerine|lavender|rose accent=snow|gold|sapphire pattern=plain|"
     "dots|plain|stripes|plain"},
    {"images/dresschild/clothes_layer/handstuff/%d.png",
     "draw=handheld frame=child-hand slot=handstuff style=wand|lollipop|teddy|balloon|icecream|"
     "bunny|heartballoon|bouquet|basket|mirror|rose|fan|sceptre|parasol|handbag "
     "colour=rose|sky|lemon|mint|lilac|coral|ruby accent=snow|lemon|magenta|sapphire|gold "
     "metal=gold|silver"},

    // The partner choosers show partner n as the partner girl n in the outfit her
    // wardrobe opens with.
    {"images/selection/model1/%d.png",
     "draw=figure layers=images/dresswoman/model/1.png,images/dresswoman/hairdown/1.png,"
     "images/dresswoman/hair/1.png,images/dresswoman/clothes_layer/shoes/1.png,"
     "images/dresswoman/clothes_layer/accessory/10.png,"
     "images/dresswoman/clothes_layer/long_dress/12.png,"
     "images/dresswoman/clothes_layer/headwear/10.png,"
     "images/dresswoman/clothes_layer/necklace/11.png,"
     "images/dresswoman/clothes_layer/handstuff/4.png|images/dresswoman/model/2.png,"
     "images/dresswoman/hairdown/2.png,images/dresswoman/hair/2.png,"
     "images/dresswoman/clothes_layer/shoes/5.png,"
     "images/dresswoman/clothes_layer/accessory/5.png,"
     "images/dresswoman/clothes_layer/short_dress/12.png,"
     "images/dresswoman/clothes_layer/headwear/14.png,"
     "images/dresswoman/clothes_layer/necklace/1.png,"
     "images/dresswoman/clothes_layer/handstuff/12.png|images/dresswoman/model/3.png,"
     "images/dresswoman/hairdown/3.png,images/dresswoman/hair/3.png,"
     "images/dresswoman/clothes_layer/shoes/2.png,"
     "images/dresswoman/clothes_layer/accessory/1.png,"
     "images/dresswoman/clothes_layer/short_dress/4.png,"
     "images/dresswoman/clothes_layer/headwear/12.png,"
     "images/dresswoman/clothes_layer/necklace/13.png,"
     "images/dresswoman/clothes_layer/handstuff/9.png|images/dresswoman/model/4.png,"
     "images/dresswoman/hair/4.png,images/dresswoman/clothes_layer/shoes/12.png,"
     "images/dresswoman/clothes_layer/accessory/6.png,"
     "images/dresswoman/clothes_layer/long_dress/15.png,"
     "images/dresswoman/clothes_layer/headwear/3.png,"
     "images/dresswoman/clothes_layer/necklace/4.png,"
     "images/dresswoman/clothes_layer/handstuff/2.png"},

    // The partners' icons: each item drawn small by its own drawer.
    {"images/dresswoman/icon/long_dress/%d.png",
     "draw=icon item=images/dresswoman/clothes_layer/long_dress/%d.png"},
    {"images/dresswoman/icon/short_dress/%d.png",
     "draw=icon item=images/dresswoman/clothes_layer/short_dress/%d.png"},
    {"images/dresswoman/icon/cape/%d.png",
     "draw=icon item=images/dresswoman/clothes_layer/cape/%d.png"},
    {"images/dresswoman/icon/shoes/%d.png",
     "draw=icon item=images/dresswoman/clothes_layer/shoes/%d.png"},
    {"images/dresswoman/icon/headwear/%d.png",
     "draw=icon item=images/dresswoman/clothes_layer/headwear/%d.png"},
    {"images/dresswoman/icon/necklace/%d.png",
     "draw=icon item=images/dresswoman/clothes_layer/necklace/%d.png"},
    {"images/dresswoman/icon/accessory/%d.png",
     "draw=icon item=images/dresswoman/clothes_layer/accessory/%d.png"},
    {"images/dresswoman/icon/handstuff/%d.png",
     "draw=icon item=images/dresswoman/clothes_layer/handstuff/%d.png"},
    {"images/dressman/icon/top/%d.png", "draw=icon item=images/dressman/clothes_layer/top/%d.png"},
    {"images/dressman/icon/bottom/%d.png",
     "draw=icon item=images/dressman/clothes_layer/bottom/%d.png"},
    {"images/dressman/icon/capedown/%d.png",
     "draw=icon item=images/dressman/clothes_layer/capedown/%d.png"},
    {"images/dressman/icon/shoes/%d.png",
     "draw=icon item=images/dressman/clothes_layer/shoes/%d.png"},
    {"images/dressman/icon/handstuff/%d.png",
     "draw=icon item=images/dressman/clothes_layer/handstuff/%d.png"},
    {"images/dressman/icon/accessory/%d.png",
     "draw=icon item=images/dressman/clothes_layer/accessory/%d.png"},
    {"images/dressman/icon/headwear/%d.png",
     "draw=icon item=images/dressman/clothes_layer/headwear/%d.png"},
    {"images/dressman/icon/necklace/%d.png",
     "draw=icon item=images/dressman/clothes_layer/necklace/%d.png"},
    {"images/dressman/icon/hat/%d.png", "draw=icon item=images/dressman/clothes_layer/hat/%d.png"},
    {"images/dressman/icon/glasses/%d.png",
     "draw=icon item=images/dressman/clothes_layer/glasses/%d.png"},
    {"images/dressman/icon/hand/%d.png",
     "draw=icon item=images/dressman/clothes_layer/hand/%d.png"},
    {"images/dresschild/icon/top/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/top/%d.png"},
    {"images/dresschild/icon/bottom/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/bottom/%d.png"},
    {"images/dresschild/icon/dress/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/dress/%d.png"},
    {"images/dresschild/icon/cape/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/capeon/%d.png"},
    {"images/dresschild/icon/tail/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/tail/%d.png"},
    {"images/dresschild/icon/headwear/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/headwear/%d.png"},
    {"images/dresschild/icon/necklace/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/necklace/%d.png"},
    {"images/dresschild/icon/gloves/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/gloves/%d.png"},
    {"images/dresschild/icon/handstuff/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/handstuff/%d.png"},
    // The category strips of the partners' benches: each category's look, small.
    {"images/dresswoman/dressother/%d.png",
     "draw=icon item=images/dresswoman/clothes_layer/long_dress/3.png|"
     "images/dresswoman/clothes_layer/short_dress/4.png|images/dresswoman/clothes_layer/cape/2.png|"
     "images/dresswoman/clothes_layer/shoes/2.png|images/dresswoman/clothes_layer/headwear/2.png|"
     "images/dresswoman/clothes_layer/necklace/1.png|"
     "images/dresswoman/clothes_layer/accessory/1.png|"
     "images/dresswoman/clothes_layer/handstuff/1.png"},
    // The man's bench order (the second man's shares the pictures).
    {"images/dressman/dressother/%d.png",
     "draw=icon item=images/dressman/clothes_layer/top/1.png|"
     "images/dressman/clothes_layer/bottom/1.png|images/dressman/clothes_layer/capeon/1.png|"
     "images/dressman/clothes_layer/shoes/1.png|images/dressman/clothes_layer/handstuff/3.png|"
     "images/dressman/clothes_layer/accessory/1.png|images/dressman/clothes_layer/headwear/2.png|"
     "images/dressman/clothes_layer/necklace/1.png"},
    {"images/dresschild/dressother/%d.png",
     "draw=icon item=images/dresschild/clothes_layer/top/1.png|"
     "images/dresschild/clothes_layer/bottom/1.png|images/dresschild/clothes_layer/dress/1.png|"
     "images/dresschild/clothes_layer/capeon/1.png|images/dresschild/clothes_layer/tail/1.png|"
     "images/dresschild/clothes_layer/headwear/2.png|"
     "images/dresschild/clothes_layer/necklace/2.png|images/dresschild/clothes_layer/gloves/2.png|"
     "images/dresschild/clothes_layer/handstuff/1.png"},
};

// The item number of a path matched by a pattern with one %d; 0 for a whole path that
// matches; nothing otherwise.
std::optional<int> match(const std::string& pattern, const std::string& path) {
    // Only the first %d of a pattern is a placeholder here; a second one would be taken as literal
    // text of the tail.
    const size_t at = pattern.find("%d");
    // A pattern without %d has to equal the path in full. Its result 0 is still a match, so
    // callers must test the optional itself and not the number in it; 0 cannot come from a
    // numbered pattern, since digits with a leading zero are refused below.
    if (at == std::string::npos) return pattern == path ? std::optional<int>(0) : std::nullopt;
    // The pattern is cut around the placeholder. For "images/dress/model/%d.png" the head is
    // "images/dress/model/" (19 characters) and the tail is ".png" (4 characters); the 2 skipped
    // is the length of "%d".
    const std::string head = pattern.substr(0, at), tail = pattern.substr(at + 2);
    // The length test has to come first. It demands at least one character between head and tail,
    // so that the two cannot overlap in a short path, and it keeps path.size() - tail.size() from
    // wrapping below zero in the second comparison.
    if (path.size() <= head.size() + tail.size() || path.compare(0, head.size(), head) != 0 ||
        path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    // What is left between head and tail. With the path "images/dress/model/12.png" that is 25 -
    // 19 - 4 = 2 characters, "12".
    const std::string digits = path.substr(head.size(), path.size() - head.size() - tail.size());
    // Only a plain positive number counts as an item. Refusing a leading zero gives each item one
    // spelling ("7", not "07") and keeps 0 for whole-path matches. The check on the characters
    // turns away signs and further folders, so "a/3" between head and tail is no match. The limit
    // of six digits bounds the value at 999999.
    if (digits.empty() || digits.size() > 6 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // Cannot throw: the text is one to six decimal digits by now, which fits an int.
    return std::stoi(digits);
}

// Works on its own copy of s, so the rule's text in the table stays as it is. The searched text
// must not be empty, because an empty string is found at every position and the loop would not
// end.
std::string replaceAll(std::string s, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

// A rule's words for item n: %d filled in, lists picked.
std::map<std::string, std::string> ruleWords(const Rule& rule, int n) {
    // One value per key: when a rule repeats a key, the later word replaces the earlier one.
    std::map<std::string, std::string> words;
    // The number is filled in before the text is split, so %d works anywhere in a rule, also
    // inside the entries of a list. With n = 3, "like=images/dress/capeon/%d.png" becomes
    // "like=images/dress/capeon/3.png". A pattern without %d passes n = 0, so its params should
    // not use %d, which would turn into 0.
    std::istringstream in(replaceAll(rule.params, "%d", std::to_string(n)));
    // Words are separated by white space alone, so a value cannot contain a space. The rules are
    // written as adjacent string literals, which the language joins with nothing between them: a
    // literal that ends a word needs its trailing space, while one that breaks off inside a list
    // must not have one.
    for (std::string word; in >> word;) {
        // The first = divides key from value; any later one belongs to the value.
        const size_t eq = word.find('=');
        // A stray space inside a list ends up here, since the rest of the list then becomes a word
        // of its own without a key.
        if (eq == std::string::npos) throw DrawError(std::string("rule word without =: ") + word);
        // A value without | is a list of one entry, which every item gets. Commas are left alone
        // at this stage: the layers word of the partner choosers is a | list whose entries are
        // comma lists, so an item first picks its whole outfit here and resolveAt splits that
        // outfit later.
        std::vector<std::string> choices;
        std::stringstream list(word.substr(eq + 1));
        for (std::string c; std::getline(list, c, '|');) choices.push_back(c);
        // Items count from 1 and lists from 0, and a list starts over when the items run past its
        // end. Short dress 14 has index 13: of 5 cuts it takes 13 % 5 = 3, "shift"; of 12 colours
        // 13 % 12 = 1, "sky"; of 7 patterns 13 % 7 = 6, "sparkles". Lists of equal length move in
        // step, which the man's handstuff relies on: item 4 takes "handheld", "man-hand" and
        // "balloon" together. Inserting an entry therefore changes the look of the items after it.
        // A whole-path match (n = 0) takes the first entry.
        const size_t pick = n > 0 ? static_cast<size_t>(n - 1) % choices.size() : 0;
        words[word.substr(0, eq)] = choices.at(pick);
    }
    return words;
}

// Builds the words of one picture in layers of precedence: the rule's words, then the picture's
// own over them, then what its references bring. Gives nothing when no draw word turns up, and
// throws DrawError for a broken reference or an unknown family. The caller passes the picture's
// own words in; lookup is asked only for the pictures it refers to.
std::optional<Params> resolveAt(const std::string& path,
                                const std::map<std::string, std::string>& own, const Lookup& lookup,
                                int depth) {
    // The depth is that of one chain of references, not their total: the layers of one picture all
    // sit at the same depth. The first picture is at 0, so a chain may hold four references and
    // the fifth throws, which ends a circle. The makeup station's headwear icon goes two deep:
    // item leads to the station's headwear, and like from there to the dressed girl's.
    if (depth > 4) throw DrawError(path + ": like/item references go round in a circle");
    // Stays empty when no rule matches; the picture can still be drawn if its own words supply a
    // draw.
    std::map<std::string, std::string> words;
    for (const Rule& rule : kRules) {
        // Tests the optional, not the number, so a whole-path match with 0 counts too.
        if (auto n = match(rule.pattern, path)) {
            words = ruleWords(rule, *n);
            // Set only for paths matched through %d. A whole-path rule leaves its picture without
            // a number, as with "images/dress/icon/nodress.png".
            if (*n > 0) words["number"] = std::to_string(*n);
            // The first match ends the search, so a narrower pattern has to stand above a wider
            // one that would also take its paths.
            break;
        }
    }
    // Own words replace the rule's, key by key, number included. This has to happen before the
    // references are followed, so that a line can point like, item or layers at another picture,
    // and so that its words already stand when like fills the gaps. They are taken as they are:
    // filling in %d and picking from | lists is done for rules only.
    for (const auto& [k, v] : own) words[k] = v;
    // Resolves another picture completely, with its own rule and its own manifest words, so a
    // change on the target's line reaches each picture that refers to it. The key serves only the
    // error texts, which name the referring path, since that is where a wrong reference is
    // written.
    auto referencedPath = [&](const std::string& key, const std::string& target) {
        // A target has to be known to lookup even when a rule matches its path; a null result is
        // an error, while a line with no words of its own is fine.
        const std::map<std::string, std::string>* line = lookup(target);
        if (!line) throw DrawError(path + ": " + key + "=" + target + " is not in the manifest");
        // One level deeper, which is what makes the depth limit above catch a circle.
        std::optional<Params> p = resolveAt(target, *line, lookup, depth + 1);
        // At the top level a picture without a draw word is merely no result, but a reference to
        // one would leave nothing to copy, so here it is an error.
        if (!p) throw DrawError(path + ": " + key + "=" + target + " names no drawing family");
        return *p;
    };
    // Call this only for a key that is present: operator[] would otherwise add the key with an
    // empty path and then fail on that path.
    auto referenced = [&](const std::string& key) { return referencedPath(key, words[key]); };
    // Must run before like is merged. A picture taken over through like may bring a layers word
    // that is already a finished count, and splitting that here would look up a number as if it
    // were a path.
    if (words.count("layers")) {
        // Several pictures drawn as one, in the order listed: "layerK.KEY".
        std::stringstream list(words["layers"]);
        int count = 0;
        for (std::string target; std::getline(list, target, ',');) {
            const Params layer = referencedPath("layers", target);
            // Layers are numbered from 1 in list order, and the prefix keeps their equal keys
            // apart. The first partner chooser picture lists nine pictures, so the partner girl's
            // body becomes layer1.draw=girl and what she holds becomes layer9.draw=handheld.
            const std::string prefix = "layer" + std::to_string(++count) + ".";
            // Assigned, not emplaced: a layer's value wins over a word such as layer1.colour on
            // the picture's own line. To change a layer, change the line of the picture it comes
            // from. The layer's number comes along as layerK.number.
            for (const auto& [k, v] : layer.values()) words[prefix + k] = v;
        }
        // From here on the word is the number of layers, so that a reader knows how far the
        // layerK. prefixes go.
        words["layers"] = std::to_string(count);
    }
    // Taking over another picture's look: the same item on a different frame, or the second piece
    // of a cape in the style and colours of the first.
    if (words.count("like")) {
        const Params like = referenced("like");
        // emplace does not touch a key that is already there, so the target only fills gaps. The
        // girl's capedown 5 keeps its draw=cape-back and slot=capedown and, going by the rules,
        // gets style=cloak, colour=violet and accent=magenta from capeon 5. The number is held
        // back because it belongs to the path: the child's capedown 3 is modelled on capeon 6 and
        // still is number 3, and a picture without a number does not gain one.
        for (const auto& [k, v] : like.values())
            if (k != "number") words.emplace(k, v);
        // The reference has been used up. Left in, it would be copied along by pictures that refer
        // to this one, for example as item.like in an icon.
        words.erase("like");
    }
    // Unlike like, this keeps the two pictures apart: the icon has its own draw word, and the
    // picture it shows travels beside it under a prefix.
    if (words.count("item")) {
        const Params item = referenced("item");
        // Girl's shoe icon 3 ends up with draw=icon and number=3 next to item.draw=shoes,
        // item.style=heels and item.number=3. The two numbers can differ: the partner girl's
        // category picture 2 shows short dress 4, so it has number=2 and item.number=4. As with
        // layers, the assignment overrides an item. word given on the icon's own line.
        for (const auto& [k, v] : item.values()) words["item." + k] = v;
        words.erase("item");
    }
    // Asked only now because draw may arrive through like. Any reference has been followed by this
    // point, so a bad one throws even for a picture that would have had no draw word.
    if (!words.count("draw")) return std::nullopt;
    // Checked while the path is still at hand, so that a misspelt family is reported with the
    // picture it was written for. It also means that findFamily finds the draw word of any Params
    // returned from here.
    if (!findFamily(words["draw"]))
        throw DrawError(path + ": no drawing family \"" + words["draw"] + "\"");
    // The map is not used again, so it is moved into the result instead of copied.
    return Params(std::move(words));
}

}  // namespace

// Gives the entry whose name equals the text exactly, case included, or null when there is none.
// The pointer leads into the constant table, so it stays valid while the program runs and the
// caller must not free it.
const Family* findFamily(const std::string& name) {
    for (const Family& f : kFamilies)
        if (name == f.name) return &f;
    return nullptr;
}

// Gives the first entry listed under a source name, or null for an unlisted one. Several families
// share a source, so the answer stands for the source and not for one drawer: "Girl.cpp" gives the
// girl entry, although face, pupils and others carry the same name. The name is compared as a
// whole, so a path with folders in front finds nothing.
const Family* findFamilyBySource(const std::string& file) {
    for (const Family& f : kFamilies)
        if (file == f.source) return &f;
    return nullptr;
}

// Hands out the table itself, not a copy, in the order resolveAt tries it; a caller that matches
// paths against it must also stop at the first hit to get the same rule. The vector is filled
// during start-up, so neither this nor resolvePicture should be called from the initialiser of a
// global in another source file.
const std::vector<Rule>& familyRules() {
    return kRules;
}

// There are three outcomes to handle: the finished parameters, nothing when neither a rule nor the
// picture's own words give a draw, and a DrawError when a reference or a family name is wrong. The
// path itself is not looked up, so own must already hold the words of its line, or be empty.
std::optional<Params> resolvePicture(const std::string& path,
                                     const std::map<std::string, std::string>& own,
                                     const Lookup& lookup) {
    // Depth 0 marks the picture asked for; each reference followed from it adds one.
    return resolveAt(path, own, lookup, 0);
}

}  // namespace art
