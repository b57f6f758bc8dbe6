/*
 * Starts a game. Every data file is checked before any is loaded, and pictures and fonts are then
 * loaded, with a log message and a stop on failure. The calendar, high commands, player side,
 * fronts and first plans are set after that. setup calls nextSeason right after nameCalendar, so
 * the game opens in season 2, Summer, of year index 1. Any unreadable or missing file ends the
 * process through stopGame rather than returning.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "campaignState.h"
#include "ofAppRunner.h"
#include "ofBackground.h"
#include "ofDataPath.h"
#include "ofDrawState.h"
#include "ofLog.h"
#include "ofRandom.h"
#include "testApp.h"

namespace {

constexpr const char* fontFile = "arial.ttf";
// Marks the load that goes into mapImage instead of a photo slot.
constexpr int mapSlot = -1;

struct pictureLoad {
    std::string file;
    int slot;  // a photo slot, or mapSlot
};

// The pictures in the order they are loaded; photo 0 is only ever resized.
std::vector<pictureLoad> pictureLoads() {
    std::vector<pictureLoad> loads = {
        {"images/26.jpg", 26},
        {"images/27.jpg", 27},
        {"images/dravik9.png", mapSlot},
        {"images/1.jpg", 0},
    };
    // Turn photos fill slots 1 to 25, so images/1.jpg is loaded again into slot 1.
    for (int turn = 1; turn <= 25; ++turn) {
        loads.push_back({"images/" + std::to_string(turn) + ".jpg", turn});
    }
    loads.push_back({"images/32.jpg", 32});
    loads.push_back({"images/33.jpg", 33});
    return loads;
}

struct pictureSize {
    int slot;
    int width;
    int height;
};

// The overrule pictures are small; the photo of the first turn fills its frame.
constexpr pictureSize setupSizes[] = {{27, 110, 83}, {1, 330, 250}, {32, 110, 83}, {33, 110, 83}};

// Stops the game before it shows a black map or no text with no word why.
[[noreturn]] void stopGame(const std::string& message) {
    ofWriteLog(OF_FATAL_ERROR, message);
    std::exit(EXIT_FAILURE);
}

// The file as the messages that stop the game name it, with the absolute data folder.
std::string dataFileInFolder(const std::string& file) {
    std::error_code ignored;
    const std::string path =
        std::filesystem::absolute(ofResolveDataPath(file, false), ignored).string();
    // Cuts the file name off the end of the absolute path: arial.ttf resolved as
    // /game/data/arial.ttf gives /game/data/.
    const std::string folder = path.substr(0, path.size() - file.size());
    return "data file \"" + file + "\" in the data folder " + folder;
}

[[noreturn]] void stopOverUnreadableFile(const std::string& file) {
    stopGame(dataFileInFolder(file) + " could not be read");
}

// Every file is looked for before anything is loaded, so a wrong folder stops the game at once.
void requireDataFile(const std::string& file) {
    std::error_code ignored;
    const std::filesystem::file_status status =
        std::filesystem::status(ofResolveDataPath(file, false), ignored);
    // Checked in order: a regular file passes, a folder and any other existing kind stop with
    // their own message, and anything else counts as missing.
    if (std::filesystem::is_regular_file(status)) {
        return;
    }
    if (std::filesystem::is_directory(status)) {
        stopGame(dataFileInFolder(file) + " is a folder, not a file");
    }
    if (std::filesystem::exists(status)) {
        stopOverUnreadableFile(file);  // a device or pipe, which a loader could wait on forever
    }
    stopGame("missing " + dataFileInFolder(file));
}

void requireDataFiles(const std::vector<pictureLoad>& loads) {
    for (const pictureLoad& load : loads) {
        requireDataFile(load.file);
    }
    requireDataFile(fontFile);
}

void loadPicture(ofImage& picture, const std::string& file) {
    if (!picture.loadFromFile(file)) {
        stopOverUnreadableFile(file);
    }
}

void loadGameFont(ofTrueTypeFont& font, int size) {
    font.loadFont(fontFile, size);
    if (!font.isLoaded()) {
        stopOverUnreadableFile(fontFile);
    }
}

void nameCalendar() {
    seasonIndex = 1;
    // Index 0 holds a placeholder so the four seasons sit at 1 to 4, the range nextSeason keeps.
    seasonNames = {"nullseason", "Spring", "Summer", "Autumn", "Winter"};
    yearIndex = 1;
    const char* years[] = {"1940", "1941", "1942", "1943", "1944", "1945", "1946", "1947"};
    std::copy(std::begin(years), std::end(years), yearNames.begin());
}

void foundHighCommand(highCommand& command, const char* name, bool isAxis) {
    command.name = name;
    command.supplies = 100;
    command.isAxis = isAxis;
}

// The panel shows the newest line at the top, so these read on screen from last to first.
void pushVictoryConditions() {
    const std::vector<const char*> okhLines = {
        "We lose if Berlin falls",      " ", "and capture Leningrad or Morvekgrad",
        "We win if we capture Moscow ", " ", "You are assigned to OKH"};
    const std::vector<const char*> stavkaLines = {"and Leningrad or Morvekgrad falls",
                                                  "We lose if Moscow falls ",
                                                  " ",
                                                  "We win if we capture Berlin",
                                                  " ",
                                                  "You are assigned to STAVKA"};
    for (const char* line : okh.isPlayer ? okhLines : stavkaLines) {
        pushMessage(line);
    }
}

void numberPlanOptions(planOptions& options) {
    // Number and display slot both equal the index; slot 0 is skipped when option texts are drawn,
    // so rows 1 to 3 hold what the player sees.
    for (int i = 0; i < planOptionsPerSide; ++i) {
        options[i].number = i;
        options[i].displaySlot = i;
    }
}

void placeFront(front& line, const char* name, int x, int firstY, int yStep) {
    line.name = name;
    line.x = x;
    line.firstY = firstY;
    line.yStep = yStep;
}

}  // namespace

void testApp::setup() {
    const std::vector<pictureLoad> loads = pictureLoads();
    // Checked before blending or any load, so a wrong data folder stops the game before anything
    // else happens.
    requireDataFiles(loads);
    ofEnableBlending();
    rerollUnitTypes(axisUnits, true);
    rerollUnitTypes(sovietUnits, false);
    for (const pictureLoad& load : loads) {
        loadPicture(load.slot == mapSlot ? mapImage : photos[load.slot], load.file);
    }
    for (const pictureSize& size : setupSizes) {
        photos[size.slot].resize(size.width, size.height);
    }
    nameCalendar();
    warOver = axisWon = sovietWon = false;
    nextSeason();
    turnNumber = 1;
    screenMode = "drawplans";
    foundHighCommand(okh, "OKH", true);
    foundHighCommand(stavka, "STAVKA", false);
    okh.isPlayer = stavka.isPlayer = false;
    // A draw of 0 to 50 makes OKH the player and anything higher makes STAVKA the player, which
    // gives about even odds.
    const int side = static_cast<int>(ofRandomBetween(0, 100));
    (side <= 50 ? okh : stavka).isPlayer = true;
    pushVictoryConditions();
    ofReseedRandom();
    numberPlanOptions(axisPlanOptions);
    numberPlanOptions(sovietPlanOptions);
    // The shared font's size comes from the first option's textSize, the same value
    // drawOptionTexts spaces its lines by.
    loadGameFont(sharedFont, axisPlanOptions[0].textSize);
    ofSetClearColor(0, 0, 0);
    ofLimitFrameRate(60);
    ofDisableFill();
    ofResizeWindow(1280, 800);
    ofEnableLineSmoothing();
    // Soviet choice 4 is out of range, so the first applyChosenPlans draws one at random, while
    // the Axis starts on option 1.
    sovietChoice = 4;
    axisChoice = 1;
    placeFront(northFront, "Northern front: ", 250, 20, 15);
    placeFront(centerFront, "Center front: ", 280, 190, 25);
    placeFront(southFront, "Southern front: ", 300, 550, 20);
    // The fronts get their positions before their target lines are scattered.
    for (front* line : {&northFront, &centerFront, &southFront}) {
        line->scatterTargetLine();
    }
    fillFates();
    // Options are drawn here so that applyChosenPlans, on the next line, has something to copy.
    makePlans();
    applyChosenPlans();
    backgroundColour = {200, 245, 200};
    loadGameFont(appFont, 12);
    photos[currentPhotoSlot()].resize(330, 250);
}
