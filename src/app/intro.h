// The start-up sequence: five seconds of flickering wallpaper, the waving
// title, words flashing up and a scatter of sounds over two looping
// backgrounds, played one frame per call before the first world exists.
#pragma once
#include "app/simple_window.h"

class TankApp;

struct IntroState {
    int introFrame = 0;   // frames of the sequence played so far
    int gridScale = 0;    // the flickering grid's scale, kept from frame to frame
};
extern IntroState introState;

// One frame of the sequence, presented to `dc`. Its last frame (frame 500, or
// the one after a click or key set app->dataReady) builds the world instead
// of counting itself.
void PlayIntro(TankApp* app, DeviceContext dc);
