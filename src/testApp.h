#pragma once

#include <array>

#include "campaignState.h"
#include "ofBaseApp.h"
#include "ofImage.h"
#include "ofTrueTypeFont.h"

// The game's application object; its campaign state lives in module-level records.
class testApp : public ofBaseApp {
  public:
    void setup() override;
    void update() override;
    void draw() override;
    void keyPressed(int key) override;
    void keyReleased(int key) override;
    void mouseMoved(int x, int y) override;
    void mouseDragged(int x, int y, int button) override;
    void mousePressed(int x, int y, int button) override;
    void mouseReleased(int x, int y, int button) override;
    using ofBaseApp::mouseReleased;

    // Campaign records and plans.
    void fillFates();
    void makePlans();
    void applyChosenPlans();
    void collectSupplies();

    // The season's resolution, the war's end and the season's events.
    void endTurn();
    void decideOverrule();
    void nextSeason();
    void checkVictory();
    void seasonEvents();

    // The screen: counters, fronts and objectives, panels, and the end-of-war overlay.
    void drawUnits();
    void drawArrow(int x, int y, int length, int height);
    void drawAdvanceArrows();
    void drawFronts();
    void drawObjectives();
    void drawPlanPanel();
    void drawPlanOptions();
    void drawMessagePanel();
    void drawEndScreen();

    std::array<ofImage, photoSlotCount> photos;
    ofImage mapImage;
    ofTrueTypeFont appFont;
};
