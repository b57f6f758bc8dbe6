#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "campaign_fixture.h"

namespace {

struct GameRun {
    int exitCode;
    std::string output;
};

// Starts the game in the folder and collects what it prints until it ends.
GameRun runGameIn(const std::filesystem::path& folder) {
    const char* testBinaries = std::getenv("TEST_BINARY_DIR");
    const std::filesystem::path game =
        std::filesystem::path(testBinaries ? testBinaries : ".") / ".." / "eastfront";
    // Mesa's driver is unloaded before a sanitizer build's leak check could name its
    // allocations, so that check is left to the tests that keep the driver mapped.
    const std::string command = "cd '" + folder.string() +
                                "' && exec env ASAN_OPTIONS=detect_leaks=0 '" + game.string() +
                                "' 2>&1";
    GameRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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
        const GameRun run = runGameIn(folder);
        EXPECT_EQ(run.exitCode, EXIT_FAILURE) << c.missing;
        const std::string expected = "OF_FATAL_ERROR: missing data file \"" +
                                     std::string(c.missing) + "\" in the data folder " +
                                     (folder / "data").string() + "/\n";
        EXPECT_EQ(run.output, expected) << c.missing;
    }
}
