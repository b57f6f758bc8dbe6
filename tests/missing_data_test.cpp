#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "campaign_fixture.h"
#include "game_process.h"
#include "scratch_dir.h"

namespace {

// Starts the game in the folder and collects what it prints until it ends, or for a minute
// when it does not stop.
CommandRun runGameIn(const std::filesystem::path& folder) {
    // Mesa's driver is unloaded before a sanitizer build's leak check could name its
    // allocations, so that check is left to the tests that keep the driver mapped.
    return runShellCommand("cd '" + folder.string() +
                           "' && exec timeout 60 env ASAN_OPTIONS=detect_leaks=0 '" +
                           gameProgram().string() + "' 2>&1");
}

std::string dataFolderOf(const std::filesystem::path& folder) {
    return (folder / "data").string() + "/";
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(MissingDataTest, GameStopsNamingTheFirstMissingFileAndTheDataFolder) {
    struct Case {
        bool dataFolder;
        const char* missing;
    };
    const Case cases[] = {{false, "images/26.jpg"},
                          {true, "images/dravik9.png"},
                          {true, "images/17.jpg"},
                          {true, "images/33.jpg"},
                          {true, "arial.ttf"}};
    for (const Case& c : cases) {
        const std::filesystem::path folder = freshTempFolder();
        if (c.dataFolder) {
            writeDataFiles(folder, c.missing);
        }
        const CommandRun run = runGameIn(folder);
        EXPECT_EQ(run.exitCode, EXIT_FAILURE) << c.missing;
        const std::string expected = "OF_FATAL_ERROR: missing data file \"" +
                                     std::string(c.missing) + "\" in the data folder " +
                                     dataFolderOf(folder) + "\n";
        EXPECT_EQ(run.output, expected) << c.missing;
    }
}

// A file that is there but cannot be used stops the game too; the picture loader may have
// said more before the game's own last word.
TEST(MissingDataTest, GameStopsNamingAFileItCannotUse) {
    struct Case {
        const char* file;
        const char* bytes;  // nullptr: a folder in the file's place
        const char* problem;
    };
    const Case cases[] = {{"arial.ttf", "this is no font", "could not be read"},
                          {"arial.ttf", "", "could not be read"},
                          {"images/17.jpg", "\xff\xd8\xff\xe0 broken off", "could not be read"},
                          {"images/dravik9.png", "", "could not be read"},
                          {"images/1.jpg", "GIF89a", "could not be read"},
                          {"images/5.jpg", nullptr, "is a folder, not a file"},
                          {"arial.ttf", nullptr, "is a folder, not a file"}};
    for (const Case& c : cases) {
        const std::filesystem::path folder = freshTempFolder();
        writeDataFiles(folder, c.file);
        const std::filesystem::path path = folder / "data" / c.file;
        if (c.bytes != nullptr) {
            writeFileBytes(path.string(), c.bytes);
        } else {
            std::filesystem::create_directory(path);
        }
        const CommandRun run = runGameIn(folder);
        EXPECT_EQ(run.exitCode, EXIT_FAILURE) << c.file;
        const std::string expected = "OF_FATAL_ERROR: data file \"" + std::string(c.file) +
                                     "\" in the data folder " + dataFolderOf(folder) + " " +
                                     c.problem + "\n";
        EXPECT_TRUE(endsWith(run.output, expected)) << run.output;
    }
}
