// The asset generator's families and cache: what the family table derives from a
// path, what a line's words and its like= and item= references add, the build
// failing on a family it cannot draw or a picture that is not its slot's size, the
// same pictures drawn the same on many threads, and a second run drawing only what
// changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../common/RunCommand.h"
#include "../common/TempFolder.h"
#include "art/Families.h"
#include "art/Render.h"

namespace {

using Words = std::map<std::string, std::string>;

// A manifest of a few lines, by path.
struct Lines {
    std::map<std::string, Words> lines;
    art::Lookup lookup() const {
        return [this](const std::string& path) -> const Words* {
            auto it = lines.find(path);
            return it == lines.end() ? nullptr : &it->second;
        };
    }
};

art::Params resolved(const std::string& path, const Words& own = {}, const Lines& lines = {}) {
    std::optional<art::Params> p = art::resolvePicture(path, own, lines.lookup());
    EXPECT_TRUE(p) << path;
    return p ? *p : art::Params();
}

TEST(AssetFamilies, TheTableGivesEachItemOfACategoryItsOwnChoiceFromEveryList) {
    // The short dresses' rule: five cuts, twelve colours, seven patterns.
    const art::Params one = resolved("images/dress/shortdress/1.png");
    const art::Params six = resolved("images/dress/shortdress/6.png");
    const art::Params thirteen = resolved("images/dress/shortdress/13.png");
    EXPECT_EQ(one.text("draw"), "dress");
    EXPECT_EQ(one.text("frame"), "girl");
    EXPECT_EQ(one.text("slot"), "shortdress");
    EXPECT_EQ(one.text("number"), "1");
    EXPECT_EQ(six.text("cut"), one.text("cut")) << "item n takes entry (n - 1) mod 5";
    EXPECT_NE(six.text("colour"), one.text("colour"));
    EXPECT_EQ(thirteen.text("colour"), one.text("colour")) << "(n - 1) mod 12";
    EXPECT_NE(thirteen.text("cut"), one.text("cut"));
    // No two of the category's items share cut, colour and pattern.
    std::set<std::string> looks;
    for (int n = 1; n <= 25; ++n) {
        const art::Params p = resolved("images/dress/shortdress/" + std::to_string(n) + ".png");
        looks.insert(p.text("cut") + " " + p.text("colour") + " " + p.text("pattern"));
    }
    EXPECT_EQ(looks.size(), 25u);
}

TEST(AssetFamilies, ALinesWordsWinAndReferencesTakeAnotherLinesWords) {
    Lines lines;
    lines.lines["images/dress/hair/4.png"] = {{"style", "bob"}, {"colour", "hair-pink"}};
    lines.lines["images/makeup/hair/4.png"] = {};
    // The line's own word wins over the rule's.
    EXPECT_EQ(resolved("images/dress/shortdress/1.png", {{"cut", "tutu"}}).text("cut"), "tutu");
    // like=: the makeup station's hair is the dressed girl's, on the face's frame.
    const art::Params station = resolved("images/makeup/hair/4.png", {}, lines);
    EXPECT_EQ(station.text("style"), "bob");
    EXPECT_EQ(station.text("colour"), "hair-pink");
    EXPECT_EQ(station.text("frame"), "face");
    EXPECT_EQ(station.text("slot"), "station-hair");
    // item=: an icon keeps its item's words under item.
    const art::Params icon = resolved("images/makeup/icon/hair/4.png", {}, lines);
    EXPECT_EQ(icon.text("draw"), "icon");
    EXPECT_EQ(icon.text("item.draw"), "hair");
    EXPECT_EQ(icon.text("item.style"), "bob");
    // A line with no family and no rule is a labelled box.
    EXPECT_FALSE(art::resolvePicture("images/elsewhere/1.png", {}, lines.lookup()));
}

TEST(AssetFamilies, WhatCannotBeDrawnIsAnError) {
    struct Case {
        const char* name;
        std::string path;
        Words own;
    };
    const Case cases[] = {
        {"an unknown family", "images/x.png", {{"draw", "castle"}}},
        {"a reference to no line", "images/makeup/hair/4.png", {}},
    };
    const Lines none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(art::resolvePicture(c.path, c.own, none.lookup()), art::DrawError);
    }
    struct Drawn {
        const char* name;
        Words words;
        int w, h;
    };
    const Drawn drawn[] = {
        {"a picture not its slot's size",
         {{"draw", "dress"}, {"frame", "girl"}, {"slot", "shortdress"}, {"length", "short"}},
         100,
         100},
        {"a word the drawer does not know",
         {{"draw", "shoes"}, {"frame", "girl"}, {"slot", "shoes"}, {"style", "skates"}},
         160,
         200},
        {"a colour that is none", {{"draw", "nodress"}, {"colour", "sunset"}, {"x", "1"}}, 50, 50},
        {"a slot the frame has not",
         {{"draw", "hair"}, {"frame", "face"}, {"slot", "shoes"}},
         9,
         9},
    };
    for (const Drawn& d : drawn) {
        SCOPED_TRACE(d.name);
        art::Params p{d.words};
        if (p.has("colour")) {
            EXPECT_THROW(p.colour("colour"), art::DrawError);
            continue;
        }
        EXPECT_THROW(art::renderPicture(p, d.w, d.h), art::DrawError);
    }
}

// The same parameters make the same pixels, drawn one after another or on many threads
// at once (the generator draws on every processor).
TEST(AssetFamilies, TheSamePictureIsDrawnTheSameOnAnyThread) {
    Lines lines;
    lines.lines["images/dress/model/2.png"] = {{"skin", "skin-tan"}, {"eyes", "eye-green"}};
    lines.lines["images/dress/hair/7.png"] = {{"style", "curly"}, {"colour", "hair-honey"}};
    lines.lines["images/dress/handstuff/4.png"] = {};
    struct Job {
        std::string path;
        int w, h;
    };
    const std::vector<Job> jobs = {{"images/dress/model/2.png", 300, 1000},
                                   {"images/makeup/model/2.png", 500, 800},
                                   {"images/dress/hair/7.png", 164, 373},
                                   {"images/dress/longdress/9.png", 260, 730},
                                   {"images/dress/icon/handstuff/4.png", 100, 100}};
    std::vector<art::Params> params;
    for (const Job& j : jobs)
        params.push_back(
            resolved(j.path, lines.lines.count(j.path) ? lines.lines[j.path] : Words{}, lines));
    std::vector<engine::Image> first;
    for (size_t i = 0; i < jobs.size(); ++i)
        first.push_back(art::renderPicture(params[i], jobs[i].w, jobs[i].h));
    std::vector<engine::Image> again(jobs.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < jobs.size(); ++i)
        threads.emplace_back(
            [&, i] { again[i] = art::renderPicture(params[i], jobs[i].w, jobs[i].h); });
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(jobs[i].path);
        ASSERT_EQ(again[i].width(), first[i].width());
        ASSERT_EQ(again[i].height(), first[i].height());
        EXPECT_TRUE(std::equal(first[i].data(),
                               first[i].data() + first[i].width() * first[i].height(),
                               again[i].data()));
        size_t shown = 0;
        for (int y = 0; y < first[i].height(); ++y)
            for (int x = 0; x < first[i].width(); ++x) shown += first[i].alphaAt(x, y) > 0;
        EXPECT_GT(shown, 100u) << "something is drawn";
    }
}

// The generator itself, on a manifest of its own: the second run draws nothing, and
// after one line changes only that picture is drawn again, to the same bytes as a
// fresh run makes.
TEST(AssetGenerator, DrawsAgainOnlyWhatChangedAndTheSameBuildMakesTheSameBytes) {
    const std::filesystem::path dir = makeTempFolder("assetgen");
    const std::filesystem::path manifest = dir / "manifest", files = dir / "files";
    std::filesystem::create_directories(manifest);
    std::filesystem::create_directories(files);
    auto write = [&](const std::string& text) {
        std::ofstream(manifest / "a.txt", std::ios::trunc) << text;
    };
    auto run = [&](const std::filesystem::path& out) {
        return runCommand(std::string("'") + ASSETGEN_BINARY + "' '" + manifest.string() + "' '" +
                          files.string() + "' '" + out.string() + "' 2>&1");
    };
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string lines =
        "images/dress/model/1.png 300x1000 skin=skin-peach eyes=eye-blue brows=#6b3a22\n"
        "images/dress/hair/1.png 164x373 style=bob colour=hair-golden\n"
        "images/box.png 40x40 #ff8800\n";
    write(lines);
    const std::filesystem::path out = dir / "out";
    CommandResult first = run(out);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("3 pictures drawn, 0 unchanged"), std::string::npos)
        << first.output;
    CommandResult second = run(out);
    EXPECT_NE(second.output.find("0 pictures drawn, 3 unchanged"), std::string::npos)
        << second.output;

    // Another hair colour: only the hair is drawn again.
    std::string changed = lines;
    changed.replace(changed.find("hair-golden"), 11, "hair-black");
    write(changed);
    CommandResult third = run(out);
    EXPECT_NE(third.output.find("1 pictures drawn, 2 unchanged"), std::string::npos)
        << third.output;
    const std::filesystem::path fresh = dir / "fresh";
    ASSERT_EQ(run(fresh).status, 0);
    for (const char* p : {"images/dress/model/1.png", "images/dress/hair/1.png", "images/box.png"})
        EXPECT_EQ(bytes(out / p), bytes(fresh / p)) << p;

    // A line the drawer cannot draw fails the run, naming the line.
    write("images/dress/hair/1.png 99x99 style=bob colour=hair-black\n");
    CommandResult broken = run(out);
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.output.find("a.txt:1"), std::string::npos) << broken.output;
    EXPECT_NE(broken.output.find("164x373"), std::string::npos) << broken.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
