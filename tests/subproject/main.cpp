// The smallest program of the README's "Your own program": a red disc follows the mouse.
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"

class MyApp : public ofBaseApp {
  public:
    void setup() override { ofLimitFrameRate(60); }

    void draw() override {
        ofSetDrawColor(200, 40, 40);
        ofRenderCircle(mouseX, mouseY, 30);
    }
};

int main() {
    ofAppGlutWindow window;
    ofOpenWindow(&window, 800, 600, 0);
    // The runner owns the application from here and deletes it when the program ends.
    ofRunApplication(new MyApp);
}
