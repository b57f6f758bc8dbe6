// Plays one sound file as a stream through ofSoundPlayer to its end and closes the sound
// system at once, as a program does at exit. For bench/sound-server-bench.sh.
// Usage: sound_server_play FILE

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "ofSoundPlayer.h"
#include "ofSoundSystem.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    ofSoundPlayer player;
    player.loadFile(std::filesystem::absolute(argv[1]).string(), true);
    if (!player.loaded) {
        return 1;
    }
    player.play();
    while (player.isPlaying()) {
        ofSoundTick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ofSoundCloseSystem();
    return 0;
}
