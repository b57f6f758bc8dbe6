// Plays a sound file and draws its spectrum as bars until the sound ends or ESC is pressed.
// Usage: sound_spectrum_example FILE   (WAV, AIFF, FLAC, Ogg Vorbis, Opus or MP3)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBackground.h"
#include "ofBaseApp.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofSoundPlayer.h"
#include "ofSoundSpectrum.h"
#include "ofSoundSystem.h"

namespace {

constexpr int BANDS = 64;

class SpectrumApp : public ofBaseApp {
  public:
    explicit SpectrumApp(std::string path) : path_(std::move(path)) {}

    void setup() override {
        ofSetClearColor(16, 16, 24);
        ofLimitFrameRate(60);
        player_.loadFile(path_, true);
        player_.play();
    }

    void update() override {
        ofSoundTick();
        if (!player_.isPlaying()) {
            std::exit(player_.loaded ? 0 : 1);
        }
    }

    void draw() override {
        const float* bands = ofSoundGetSpectrum(BANDS);
        const float width = static_cast<float>(ofWindowWidth()) / BANDS;
        const float height = static_cast<float>(ofWindowHeight());
        ofSetDrawColor(90, 200, 120);
        for (int band = 0; band < BANDS; ++band) {
            const float bar = bands[band] * height;
            ofRenderRect(band * width, height - bar, width - 1, bar);
        }
    }

  private:
    std::string path_;
    ofSoundPlayer player_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    // Absolute, so the name is taken from the current folder rather than from data/.
    const std::string path = std::filesystem::absolute(argv[1]).string();
    ofAppGlutWindow window;
    ofOpenWindow(&window, 640, 360, 0);
    ofRunApplication(new SpectrumApp(path));
    return 0;
}
