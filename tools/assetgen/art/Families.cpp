#include "art/Families.h"

#include <sstream>
#include <vector>

#include "art/Accessories.h"
#include "art/Garments.h"
#include "art/Girl.h"
#include "art/Hair.h"
#include "art/Icons.h"

namespace art {

namespace {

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
};

// The item number of a path matched by a pattern with one %d; 0 for a whole path that
// matches; nothing otherwise.
std::optional<int> match(const std::string& pattern, const std::string& path) {
    const size_t at = pattern.find("%d");
    if (at == std::string::npos) return pattern == path ? std::optional<int>(0) : std::nullopt;
    const std::string head = pattern.substr(0, at), tail = pattern.substr(at + 2);
    if (path.size() <= head.size() + tail.size() || path.compare(0, head.size(), head) != 0 ||
        path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    const std::string digits = path.substr(head.size(), path.size() - head.size() - tail.size());
    if (digits.empty() || digits.size() > 6 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(digits);
}

std::string replaceAll(std::string s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

// A rule's words for item n: %d filled in, lists picked.
std::map<std::string, std::string> ruleWords(const Rule& rule, int n) {
    std::map<std::string, std::string> words;
    std::istringstream in(replaceAll(rule.params, "%d", std::to_string(n)));
    for (std::string word; in >> word;) {
        const size_t eq = word.find('=');
        if (eq == std::string::npos) throw DrawError(std::string("rule word without =: ") + word);
        std::vector<std::string> choices;
        std::stringstream list(word.substr(eq + 1));
        for (std::string c; std::getline(list, c, '|');) choices.push_back(c);
        const size_t pick = n > 0 ? static_cast<size_t>(n - 1) % choices.size() : 0;
        words[word.substr(0, eq)] = choices.at(pick);
    }
    return words;
}

std::optional<Params> resolveAt(const std::string& path,
                                const std::map<std::string, std::string>& own, const Lookup& lookup,
                                int depth) {
    if (depth > 4) throw DrawError(path + ": like/item references go round in a circle");
    std::map<std::string, std::string> words;
    for (const Rule& rule : kRules) {
        if (auto n = match(rule.pattern, path)) {
            words = ruleWords(rule, *n);
            if (*n > 0) words["number"] = std::to_string(*n);
            break;
        }
    }
    for (const auto& [k, v] : own) words[k] = v;
    auto referenced = [&](const std::string& key) {
        const std::string target = words[key];
        const std::map<std::string, std::string>* line = lookup(target);
        if (!line) throw DrawError(path + ": " + key + "=" + target + " is not in the manifest");
        std::optional<Params> p = resolveAt(target, *line, lookup, depth + 1);
        if (!p) throw DrawError(path + ": " + key + "=" + target + " names no drawing family");
        return *p;
    };
    if (words.count("like")) {
        const Params like = referenced("like");
        for (const auto& [k, v] : like.values())
            if (k != "number") words.emplace(k, v);
        words.erase("like");
    }
    if (words.count("item")) {
        const Params item = referenced("item");
        for (const auto& [k, v] : item.values()) words["item." + k] = v;
        words.erase("item");
    }
    if (!words.count("draw")) return std::nullopt;
    if (!findFamily(words["draw"]))
        throw DrawError(path + ": no drawing family \"" + words["draw"] + "\"");
    return Params(std::move(words));
}

}  // namespace

const Family* findFamily(const std::string& name) {
    for (const Family& f : kFamilies)
        if (name == f.name) return &f;
    return nullptr;
}

const Family* findFamilyBySource(const std::string& file) {
    for (const Family& f : kFamilies)
        if (file == f.source) return &f;
    return nullptr;
}

const std::vector<Rule>& familyRules() {
    return kRules;
}

std::optional<Params> resolvePicture(const std::string& path,
                                     const std::map<std::string, std::string>& own,
                                     const Lookup& lookup) {
    return resolveAt(path, own, lookup, 0);
}

}  // namespace art
