/*
 * Asks ofOpenWindow for a 123 by 45 window in mode 2 and checks that the printed game-mode error
 * is exact, that the window state is 0 and that a window of that size opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "platform_gl_driver.h"
#include "stdout_capture.h"

// Its own process: GLUT opens one window per test program.
TEST(GameMode, AnImpossibleFormatIsReportedAndAWindowOpensInstead) {
    platformKeepGlDriverMapped();
    static ofAppGlutWindow window;
    EXPECT_EQ(capturedStdout([] { ofOpenWindow(&window, 123, 45, 2); }),
              "OF_ERROR: game mode error: selected format (123x45:32@60) not available \n\n");
    EXPECT_EQ(ofGetWindowState(), 0);
    EXPECT_EQ(ofWindowWidth(), 123);
    EXPECT_EQ(ofWindowHeight(), 45);
}
