#include "ofLaunchBrowser.h"

#include "ofLog.h"
#include "platform_url.h"

void ofLaunchBrowser(std::string url) {
    if (url.compare(0, 7, "http://") != 0) {
        ofWriteLog(OF_WARNING, "ofLaunchBrowser: url must begin http://");
        return;
    }
    if (!platformOpenUrl(url)) {
        ofWriteLog(OF_ERROR, "ofLaunchBrowser: could not start xdg-open");
    }
}
