#pragma once
#include <string>
#include <vector>

namespace hdtest {

// Collects the lines the game logs while it lives, and puts the default sink back after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

}  // namespace hdtest
