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
    // A key is the character typed, or a special key's GLUT code + 256 (F1 257, LEFT 356).
    // ESC (27) ends the program once keyPressed returns.
    virtual void keyPressed(int) {}
    virtual void keyReleased(int) {}
    virtual void mouseMoved(int, int) {}
    // Mouse buttons: 0 left, 1 middle, 2 right.
    virtual void mouseDragged(int, int, int) {}
    virtual void mousePressed(int, int, int) {}
    // A release calls both forms: the one with the position first, then this one.
    virtual void mouseReleased() {}
    virtual void mouseReleased(int, int, int) {}
    // Hooks for sound input and output; the framework opens no audio stream, so nothing
    // calls them.
    virtual void audioHookA(float*, int, int) {}
    virtual void audioHookB(float*, int, int) {}

    int mouseX = 0;
    int mouseY = 0;
};
