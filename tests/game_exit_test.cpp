#include <gtest/gtest.h>

#include <string>

#include "game_process.h"

// The game as a player starts it, in a display of its own, ends with code 0 on ESC. In the
// sanitizer build this is also the game's own leak check at exit, with the sanitizers' defaults
// and none of the tests' suppressions.
TEST(GameExit, EscapeEndsTheGameWithCodeZero) {
    const CommandRun run = runShellCommand(
        "env -u ASAN_OPTIONS -u LSAN_OPTIONS -u LP_NUM_THREADS "
        "xvfb-run -a -s '-screen 0 1280x1024x24' sh tests/press_escape_in_game.sh '" +
        gameProgram().string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}
