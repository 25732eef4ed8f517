#pragma once
// The game's real program, started as a child process by the proving tests that need a whole
// process (a relaunch, a signal, a second copy). HD_GAME_PROGRAM is the built binary's path.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace hdtest {

// Starts the game's program with these arguments, its output going to `log`.
inline pid_t startProgram(const std::vector<std::string>& args, const std::string& log) {
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        std::vector<char*> argv{const_cast<char*>(HD_GAME_PROGRAM)};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(HD_GAME_PROGRAM, argv.data());
        _exit(127);
    }
    return child;
}

// Waits for a started program: its exit code, or -1 when it did not end by itself.
inline int waitProgram(pid_t child) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int runProgram(const std::vector<std::string>& args, const std::string& log) {
    return waitProgram(startProgram(args, log));
}

}  // namespace hdtest
