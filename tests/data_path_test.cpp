/*
 * Checks how ofResolveDataPath joins names to the data root. Relative names get the root put in
 * front; names that begin with the root, a slash or a drive letter and colon stay as they are.
 * With the second argument true, the working folder also goes in front. The root can be switched
 * off or replaced, and the cases put it back to "data/" when they finish.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "ofDataPath.h"

namespace {

struct PathCase {
    const char* name;
    const char* expected;
};

TEST(DataPath, RelativeNamesGoUnderTheDataFolder) {
    const PathCase cases[] = {
        {"arial.ttf", "data/arial.ttf"},
        {"images/1.jpg", "data/images/1.jpg"},
        {"a", "data/a"},
        {"datum.png", "data/datum.png"},    // not the five characters of the root
        {"Data/a.png", "data/Data/a.png"},  // case matters
        {"\\x.png", "data/\\x.png"},        // a back slash is no root
        {"data", "data/data"},              // shorter than the root
        {"/tmp/x.png", "/tmp/x.png"},
        {"C:x", "C:x"},
        {"C:\\maps\\x.png", "C:\\maps\\x.png"},
        {"data/a.png", "data/a.png"},
        {"", "data/"},  // an empty name is the data folder itself
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(ofResolveDataPath(c.name, false), c.expected) << c.name;
    }
}

TEST(DataPath, AbsoluteNamesStartAtTheWorkingFolder) {
    // getcwd with a null buffer allocates the text, which is freed once it has been copied.
    char* cwd = getcwd(nullptr, 0);
    const std::string directory = cwd;
    free(cwd);
    EXPECT_EQ(ofResolveDataPath("x.png", true), directory + "/data/x.png");
    // Once absolute, "C:x" goes under the working folder, although as a relative name it is left
    // alone.
    EXPECT_EQ(ofResolveDataPath("C:x", true), directory + "/C:x");
    // Already absolute: left alone.
    EXPECT_EQ(ofResolveDataPath("/tmp/x.png", true), "/tmp/x.png");
}

TEST(DataPath, DisabledRootLeavesEveryNameAlone) {
    // With the root switched off, every name comes back unchanged in both modes, and switching it
    // on again restores the prefix.
    ofDisableDataRoot();
    for (const char* name : {"arial.ttf", "", "/tmp/x", "images/1.jpg"}) {
        EXPECT_EQ(ofResolveDataPath(name, false), name);
        EXPECT_EQ(ofResolveDataPath(name, true), name);
    }
    ofEnableDataRoot();
    EXPECT_EQ(ofResolveDataPath("a", false), "data/a");
}

TEST(DataPath, AnotherRootIsUsedAsGiven) {
    // The root is put in front as written, with no slash added: "res" and "a.png" give "resa.png".
    ofSetDataRoot("res");
    EXPECT_EQ(ofResolveDataPath("a.png", false), "resa.png");
    EXPECT_EQ(ofResolveDataPath("res/a.png", false), "res/a.png");
    ofSetDataRoot("");
    EXPECT_EQ(ofResolveDataPath("", false), "");
    // Puts back the default root so that later cases see it.
    ofSetDataRoot("data/");
}

}  // namespace
