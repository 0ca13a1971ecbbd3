#pragma once
// Runs a shell command and hands back its exit status and everything it printed.

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct CommandResult {
    int status = -1;  // the exit status; -1 when the command did not exit normally
    std::string output;
};

inline CommandResult runCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
