/*
 * Starts xdg-open for each URL without waiting for it, and keeps the child ids so later calls can
 * reap those that have exited.
 */
#include "platform_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace {

// Openers started earlier; finished ones are reaped so no zombie lingers.
std::vector<pid_t>& startedOpeners() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapFinishedOpeners() {
    std::vector<pid_t>& pids = startedOpeners();
    std::vector<pid_t> running;
    for (pid_t pid : pids) {
        int status = 0;
        // waitpid returns 0 only for a child still running; a child just reaped, or an error,
        // drops the id from the list.
        if (waitpid(pid, &status, WNOHANG) == 0) {
            running.push_back(pid);
        }
    }
    pids.swap(running);
}

}  // namespace

bool platformOpenUrl(const std::string& url) {
    reapFinishedOpeners();
    std::string opener = "xdg-open";
    std::string argument = url;
    // argv needs writable char pointers, hence the local string copies.
    char* argv[] = {opener.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    startedOpeners().push_back(pid);
    return true;
}
