// Files written whole or not at all: a write that fails part way (a full folder, the
// process's file-size limit, a read-only folder, a missing one) leaves no part of the
// new file and the earlier file of the name exactly as it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/TempFolder.h"
#include "engine/FileUtils.h"
#include "engine/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Runs the whole-file writer and copier in a temporary folder made for each test, and judges them
// by the bytes of the target and by the full list of names left behind. Failures come from faults
// set with failWritesIn, from a path that cannot exist, or from a real limit on the process.
// Faults and limits reach beyond one call, so they are lifted again before the test is over. The
// last test covers the writable folder kept by FileUtils.
class WholeFileTest : public ::testing::Test {
  protected:
    void SetUp() override { dir = makeTempFolder("makeover-wholefile"); }
    void TearDown() override {
        // Faults are not tied to the fixture, so they are cleared here even when a test stops
        // early.
        engine::clearWriteFaults();
        fs::remove_all(dir);
    }
    static std::string bytesOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // The names in the folder, hidden ones too.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir))
            found.push_back(entry.path().filename().string());
        // Directory iteration has no specified order, so the names are sorted to make lists
        // comparable.
        std::sort(found.begin(), found.end());
        return found;
    }
    fs::path dir;
    // Larger than both the 20000-byte fault and the 4096-byte system limit used below, so those
    // writes break off part way.
    const std::string photo = std::string(50000, 'p');
};

TEST_F(WholeFileTest, WritesAndReplacesAWholeFile) {
    const fs::path path = dir / "screenshot.jpg";
    // The temporary stream closes at the end of the statement, so the old content is on disk
    // before the write under test.
    std::ofstream(path) << "the photo before";
    ASSERT_TRUE(engine::writeWholeFile(path.string(), photo));
    EXPECT_EQ(bytesOf(path), photo);
    EXPECT_EQ(names(), std::vector<std::string>{"screenshot.jpg"});
    // Others must be able to read the result. A temporary file created for its owner alone and
    // renamed with those rights would fail here.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::others_read, fs::perms::others_read);
    ASSERT_TRUE(engine::copyWholeFile(path.string(), (dir / "copy.jpg").string()));
    EXPECT_EQ(bytesOf(dir / "copy.jpg"), photo);
    // A missing source must be reported as false and must not leave an empty target.
    EXPECT_FALSE(engine::copyWholeFile((dir / "none.jpg").string(), (dir / "c2.jpg").string()));
    EXPECT_FALSE(fs::exists(dir / "c2.jpg"));
}

struct Failure {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the folder
    // as their argument.
    void (*prepare)(const fs::path& dir);
    const char* folder;  // under dir: where the file is written
};
void PrintTo(const Failure& f, std::ostream* out) {
    *out << f.name;
}

const Failure kFailures[] = {
    {"full_folder", [](const fs::path& dir) { engine::failWritesIn(dir.string(), 20000); }, ""},
    {"folder_full_from_the_start",
     [](const fs::path& dir) { engine::failWritesIn(dir.string(), 0); }, ""},
    {"read_only_folder",
     [](const fs::path& dir) { engine::failWritesIn(dir.string(), std::nullopt); }, ""},
    {"folder_under_a_file", [](const fs::path& dir) { std::ofstream(dir / "file") << "x"; },
     "file"},
};

class WholeFileFailure : public WholeFileTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(WholeFileFailure, LeavesNoPartAndTheEarlierFileAsItWas) {
    const fs::path folder = dir / GetParam().folder;
    const fs::path path = folder / "screenshot.jpg";
    // For folder_under_a_file the folder does not exist at this point, so there is no earlier file
    // to protect.
    if (fs::is_directory(folder)) std::ofstream(path) << "the photo before";
    GetParam().prepare(dir);
    // Listed after prepare, because that step may itself add a name, the plain file called "file".
    // The failed write must then change nothing in the list.
    const std::vector<std::string> prepared = names();
    EXPECT_FALSE(engine::writeWholeFile(path.string(), photo));
    EXPECT_EQ(names(), prepared);
    // Asked again after prepare: "file" now exists but is not a directory, so that case has no
    // content to compare.
    if (fs::is_directory(folder)) {
        EXPECT_EQ(bytesOf(path), "the photo before");
    }
    engine::clearWriteFaults();
    EXPECT_TRUE(engine::writeWholeFile((dir / "later.jpg").string(), photo)) << "faults end";
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure>& info) {
                             // Test names may hold only letters, digits and underscores, which the
                             // names in the table must keep to.
                             return std::string(info.param.name);
                         });

// The operating system's own refusal: past the process's file-size limit a write fails
// (with the limit's signal ignored, as the disk's refusal would), part way into the file.
TEST_F(WholeFileTest, TheSystemsFileSizeLimitLeavesNoPartEither) {
    const fs::path path = dir / "screenshot.jpg";
    std::ofstream(path) << "the photo before";
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Lowers the soft limit only. The hard limit stays, since an unprivileged process could not
    // raise it again afterwards.
    const rlimit small{4096, limit.rlim_max};
    struct sigaction ignore {
    }, before{};
    // By default this signal ends the process. Ignored, it lets the write return an error that the
    // writer can handle.
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &before), 0);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the signal handler are restored,
    // because the limit holds for every file the process writes, test output included.
    const bool written = engine::writeWholeFile(path.string(), photo);
    setrlimit(RLIMIT_FSIZE, &limit);
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(names(), std::vector<std::string>{"screenshot.jpg"});
    EXPECT_EQ(bytesOf(path), "the photo before");
}

TEST_F(WholeFileTest, ARelativeWritableFolderIsKeptAbsolute) {
    engine::FileUtils& files = engine::FileUtils::instance();
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    files.setWritablePath("relw");
    // Going back before the path is read is the point of the test: a path stored as "relw" would
    // now resolve against a different folder.
    fs::current_path(before);
    EXPECT_EQ(files.getWritablePath(), (dir / "relw").string() + "/");
    EXPECT_TRUE(fs::is_directory(dir / "relw"));
    // The instance is shared by the whole process, so the path into this temporary folder must not
    // stay set for later tests.
    files.reset();
}

}  // namespace
