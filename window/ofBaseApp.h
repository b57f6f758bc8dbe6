#pragma once

// The interface every application derives from; every hook does nothing by default.
class ofBaseApp {
  public:
    virtual ~ofBaseApp() = default;

    virtual void setup() {}
    virtual void update() {}
    virtual void draw() {}
    virtual void exit() {}
    virtual void windowResized(int, int) {}
    virtual void keyPressed(int) {}
    virtual void keyReleased(int) {}
    virtual void mouseMoved(int, int) {}
    virtual void mouseDragged(int, int, int) {}
    virtual void mousePressed(int, int, int) {}
    virtual void mouseReleased() {}
    virtual void mouseReleased(int, int, int) {}
    // Hooks for sound input and output; the framework opens no audio stream, so nothing
    // calls them.
    virtual void audioHookA(float*, int, int) {}
    virtual void audioHookB(float*, int, int) {}

    int mouseX = 0;
    int mouseY = 0;
};
