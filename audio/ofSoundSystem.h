#pragma once

void ofSoundCloseSystem();
