#include "campaignState.h"
#include "ofBitmapFont.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "testApp.h"

// The panels right of the map: the plan options and the Party question, the option
// texts, and the message log with the end-of-season button. The boxes match the mouse
// areas of the input hooks.

namespace {

constexpr int optionRowHeight = 60;
constexpr int panelLeft = 920;

void setPanelGrey() {
    ofSetDrawColor(200, 200, 200, 100);
}

void drawYesBox(ofTrueTypeFont& font) {
    ofRenderRect(920, 360, 60, 40);
    font.drawText("Yes", 925, 385);
}

void drawNoBox(ofTrueTypeFont& font) {
    font.drawText("No", 1195, 385);
    ofRenderRect(1190, 360, 60, 40);
}

// The player's answer to the Party question, in white over the grey boxes.
void drawPartyAnswer(ofTrueTypeFont& font, const highCommand& command) {
    if (!command.isPlayer) {
        return;
    }
    if (command.partySupport) {
        drawYesBox(font);
    } else {
        drawNoBox(font);
    }
}

// The player's chosen option outlined in white, and its leader's chance to overrule it.
// The label stays a literal until the font takes its copy: one string a frame, not two.
void drawChosenPlan(ofTrueTypeFont& font, const plan& chosen, const char* chanceLabel) {
    ofDisableFill();
    ofRenderRect(panelLeft, optionRowHeight * chosen.number, 330, 50);
    ofEnableFill();
    ofSetDrawColor(0, 0, 0);
    font.drawText(chanceLabel, 700, 95);
    font.drawText(chosen.chanceText + "%", 755, 85);
    ofSetDrawColor(255, 255, 255);
}

void drawOptionTexts(const planOptions& options) {
    for (int i = 0; i <= 3; ++i) {
        const plan& option = options[i];
        if (option.displaySlot == 0) {
            continue;
        }
        const int base = optionRowHeight * option.displaySlot;
        const int step = option.textSize + 2;
        sharedFont.drawText(option.titleLine, 930, base + step);
        sharedFont.drawText(option.allocationLine, 930, base + 2 * step);
        sharedFont.drawText(option.costLine, 930, base + 3 * step);
    }
}

// A grey link from the chosen option's box down to the button.
void drawLinkToButton(const plan& chosen) {
    const int y = optionRowHeight * chosen.number + 25;
    ofRenderLine(905, y, 920, y);
    ofRenderLine(905, y, 905, 305);
    ofRenderLine(905, 305, 920, 305);
}

}  // namespace

void testApp::drawPlanPanel() {
    ofDisableFill();
    setPanelGrey();
    for (int slot = 1; slot <= 3; ++slot) {
        ofRenderRect(panelLeft, optionRowHeight * slot, 330, 50);
    }
    drawYesBox(appFont);
    ofRenderBitmapText("F5", 961, 372);
    ofRenderBitmapText("F6", 1231, 372);
    drawNoBox(appFont);
    ofRenderLine(981, 382, 990, 382);
    ofRenderLine(1180, 382, 1189, 382);
    ofRenderRect(991, 360, 188, 40);

    ofSetDrawColor(255, 255, 255);
    appFont.drawText("Fully support the Party?", 995, 385);
    ofRenderRect(991, 360, 188, 40);
    drawPartyAnswer(appFont, okh);
    drawPartyAnswer(appFont, stavka);
    if (stavka.isPlayer) {
        drawChosenPlan(appFont, sovietPlan, "Morvek overrule chance ");
    }
    if (okh.isPlayer) {
        drawChosenPlan(appFont, axisPlan, "Kardek overrule chance ");
    }
    if (sovietOverruled && stavka.isPlayer) {
        photos[27].draw(530, 10);
    }
    if (axisOverruled && okh.isPlayer) {
        photos[32].draw(10, 10);
    }
}

void testApp::drawPlanOptions() {
    if (okh.isPlayer) {
        drawOptionTexts(axisPlanOptions);
    }
    if (stavka.isPlayer) {
        drawOptionTexts(sovietPlanOptions);
    }
}

void testApp::drawMessagePanel() {
    for (int i = 0; i < usedMessageLines; ++i) {
        sharedFont.drawText(messageLog[i], 930, 650 - i * (6 + messageTextSize));
    }
    setPanelGrey();
    if (stavka.isPlayer) {
        drawLinkToButton(sovietPlan);
    } else if (okh.isPlayer) {
        drawLinkToButton(axisPlan);
    }
    if (frontsMoving) {
        appFont.drawText("Operations underway", 930, 307);
        ofSetDrawColor(255, 255, 255);
        if (axisOverruled && okh.isPlayer) {
            appFont.drawText("Kardek overules the plan!", 930, 260);
        }
        if (sovietOverruled && stavka.isPlayer) {
            appFont.drawText("Morvek overules the plan!", 930, 260);
        }
    } else {
        ofRenderBitmapText("F1", 1230, 75);
        ofRenderBitmapText("F2", 1230, 135);
        ofRenderBitmapText("F3", 1230, 195);
        ofRenderBitmapText("ENTER", 1205, 295);
        ofSetDrawColor(255, 255, 255);
        appFont.drawText("Recommend this plan", 930, 307);
    }
    ofDisableFill();
    ofRenderRect(panelLeft, 280, 330, 50);
}
