// The basics a program of your own starts from: shapes and colours, an image, TrueType and
// bitmap text, keys and the mouse. Keys and mouse buttons are also printed on standard
// output with their codes; ESC ends the program.
// Run it from the checkout's root, where it finds data/: build/examples/basics_example

#include <cstdio>
#include <string>

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBackground.h"
#include "ofBaseApp.h"
#include "ofBitmapFont.h"
#include "ofDrawState.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofPrimitives.h"
#include "ofTrueTypeFont.h"

namespace {

class BasicsApp : public ofBaseApp {
  public:
    void setup() override {
        ofSetTitle("framework basics");
        ofSetClearColor(30, 30, 40);
        // Without a limit the loop draws as fast as it can.
        ofLimitFrameRate(60);
        // Each loader reports a failure its own way.
        if (!picture_.loadFromFile("images/1.jpg")) {
            ofWriteLog(OF_ERROR, "no picture: is data/ in the current folder?");
        }
        font_.loadFont("arial.ttf", 20);
        if (!font_.isLoaded()) {
            ofWriteLog(OF_ERROR, "no font: is data/ in the current folder?");
        }
    }

    void draw() override {
        drawShapes();
        // White draws the picture as it is: any other draw colour tints it.
        ofSetDrawColor(255, 255, 255);
        picture_.draw(20, 130);
        drawMouseMarker();
        ofSetDrawColor(255, 255, 255);
        // TrueType text stands on its baseline at y; bitmap text too.
        font_.drawText("Text stands on its baseline", 20, 420);
        ofSetDrawColor(250, 220, 120);
        ofRenderBitmapText(lastInput_, 20, 455);
    }

    void keyPressed(int key) override { report("key pressed " + std::to_string(key)); }

    void keyReleased(int key) override { report("key released " + std::to_string(key)); }

    void mousePressed(int x, int y, int button) override {
        report("mouse pressed " + position(x, y) + " button " + std::to_string(button));
    }

    void mouseReleased(int x, int y, int button) override {
        report("mouse released " + position(x, y) + " button " + std::to_string(button));
    }

    void exit() override { std::puts("exit"); }

  private:
    static void drawShapes() {
        ofEnableFill();
        ofSetDrawColor(220, 50, 50);
        ofRenderRect(20, 20, 120, 80);
        ofSetDrawColor(60, 190, 90);
        ofRenderCircle(220, 60, 40);
        ofSetDrawColor(70, 110, 230);
        ofRenderTriangle(300, 100, 380, 100, 340, 20);
        ofSetDrawColor(240, 240, 240);
        ofSetStrokeWidth(3);
        ofRenderLine(420, 100, 620, 20);
    }

    // mouseX and mouseY follow the pointer while it is over the window.
    void drawMouseMarker() {
        ofSetDrawColor(0, 220, 220);
        ofRenderCircle(mouseX, mouseY, 8);
    }

    static std::string position(int x, int y) {
        return std::to_string(x) + "," + std::to_string(y);
    }

    void report(const std::string& line) {
        std::puts(line.c_str());
        std::fflush(stdout);
        lastInput_ = line;
    }

    ofImage picture_;
    ofTrueTypeFont font_;
    std::string lastInput_ = "press a key or a mouse button";
};

}  // namespace

int main() {
    ofAppGlutWindow window;
    ofOpenWindow(&window, 640, 480, 0);
    // The runner owns the application and deletes it when the program ends.
    ofRunApplication(new BasicsApp);
}
