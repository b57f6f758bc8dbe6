#pragma once

// The image library's lifetime: started by the first image built, ended at exit.
void ofStartFreeImage();
void ofShutdownFreeImage();
