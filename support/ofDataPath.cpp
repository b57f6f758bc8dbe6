#include "ofDataPath.h"

#include <unistd.h>

#include <cstdlib>

namespace {

bool ofDataRootEnabled = true;

// Built on first use: the game resolves names during static construction.
std::string& ofDataRoot() {
    static std::string root = "data/";
    return root;
}

bool isRooted(const std::string& path) {
    const std::string& root = ofDataRoot();
    return (path.size() >= 1 && path[0] == '/') || (path.size() >= 2 && path[1] == ':') ||
           path.compare(0, root.size(), root) == 0;
}

// Sized to the path, whatever its length; empty when it cannot be read.
std::string workingDirectory() {
    char* buffer = getcwd(nullptr, 0);
    if (buffer == nullptr) {
        return "";
    }
    std::string directory = buffer;
    std::free(buffer);
    return directory;
}

}  // namespace

void ofEnableDataRoot() {
    ofDataRootEnabled = true;
}

void ofDisableDataRoot() {
    ofDataRootEnabled = false;
}

void ofSetDataRoot(std::string root) {
    ofDataRoot() = std::move(root);
}

std::string ofResolveDataPath(std::string path, bool toAbsolute) {
    if (!ofDataRootEnabled) {
        return path;
    }
    if (!isRooted(path)) {
        path = ofDataRoot() + path;
    }
    // A path that already starts at the file-system root is absolute as it stands.
    if (toAbsolute && path[0] != '/') {
        const std::string directory = workingDirectory();
        if (!directory.empty()) {
            path = directory + "/" + path;
        }
    }
    return path;
}
