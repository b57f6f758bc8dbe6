#pragma once

#include <string>

// File names are relative to the data folder unless already rooted.
void ofEnableDataRoot();
void ofDisableDataRoot();
void ofSetDataRoot(std::string root);
std::string ofResolveDataPath(std::string path, bool toAbsolute);
