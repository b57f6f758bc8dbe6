#pragma once

#include <string>

// Opens an "http://" address with the system's default handler.
void ofLaunchBrowser(std::string url);
