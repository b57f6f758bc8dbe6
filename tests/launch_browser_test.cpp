#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "ofLaunchBrowser.h"
#include "scratch_dir.h"
#include "stdout_capture.h"

namespace {

// Puts a stand-in opener first on the search path, recording its arguments.
class FakeOpener : public testing::Test {
  protected:
    void SetUp() override {
        savedPath = std::getenv("PATH");
        record = scratch.file("opened");
        const std::string opener = scratch.file("xdg-open");
        // The script writes to a .tmp file and then moves it into place, so the record appears
        // only once it is complete and `waitForRecord` never reads half of it.
        writeFileBytes(opener, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > " +
                                   record + ".tmp\nmv " + record + ".tmp " + record + "\n");
        chmod(opener.c_str(), 0755);
        setenv("PATH", (scratch.path() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

    // The opener may finish after `ofLaunchBrowser` returns, so this polls for up to 200 × 10 ms,
    // about two seconds. If the record never appears it reads whatever is there.
    std::string waitForRecord() {
        for (int i = 0; i < 200 && access(record.c_str(), F_OK) != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return readFileBytes(record);
    }

    ScratchDir scratch;
    std::string savedPath;
    std::string record;
};

TEST_F(FakeOpener, PassesTheUrlAsOneArgumentWithoutAShell) {
    // The space, semicolon, `$(...)` and `&` would split the URL or run commands if a shell read
    // it; one bracketed argument proves none did.
    const std::string url = "http://example.org/a b;$(touch x)&c=1";
    EXPECT_EQ(capturedStdout([&] { ofLaunchBrowser(url); }), "");
    EXPECT_EQ(waitForRecord(), "[" + url + "]");
}

TEST_F(FakeOpener, OtherSchemesOnlyWarn) {
    // The prefix check is exact and case-sensitive: https, a cut-off "http:/", an empty URL and
    // uppercase all only warn.
    for (const char* url : {"https://example.org", "ftp://x", "http:/", "", "HTTP://x"}) {
        EXPECT_EQ(capturedStdout([&] { ofLaunchBrowser(url); }),
                  "OF_WARNING: ofLaunchBrowser: url must begin http://\n")
            << url;
    }
    // No record file means the opener never ran for any of these URLs.
    EXPECT_NE(access(record.c_str(), F_OK), 0);
}

TEST(LaunchBrowser, MissingOpenerIsLoggedNotFatal) {
    ScratchDir empty;
    const std::string savedPath = std::getenv("PATH");
    setenv("PATH", empty.path().c_str(), 1);
    const std::string out = capturedStdout([] { ofLaunchBrowser("http://example.org"); });
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(out, "OF_ERROR: ofLaunchBrowser: could not start xdg-open\n");
}

}  // namespace
