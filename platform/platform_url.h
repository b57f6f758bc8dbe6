#pragma once

#include <string>

// Opens a URL with the desktop's default handler (xdg-open), started as a child
// process with the URL as its one argument, never through a shell. Returns false
// when the opener could not be started.
bool platformOpenUrl(const std::string& url);
