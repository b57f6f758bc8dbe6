#pragma once

#include <string>

// "of version: 6" and a line end.
std::string ofGetVersionText();
