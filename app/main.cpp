#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"
#include "app/WindowFrontEnd.h"

int main(int argc, char** argv) {
    const std::string program = "hundred-deep";
    const auto parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.action) {
        case app::OptionsAction::Help:
            std::fputs(app::usageText(program).c_str(), stdout);
            return 0;
        case app::OptionsAction::Version:
            std::printf("%s %s\n", program.c_str(), HD_VERSION);
            return 0;
        case app::OptionsAction::Error:
            std::fprintf(stderr, "%s: %s (see --help)\n", program.c_str(), parsed.error.c_str());
            return 2;
        case app::OptionsAction::Run:
            break;
    }
    app::Options options = parsed.options;
    if (std::string error = app::loadReplay(options); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 2;
    }
    if (options.headless) return app::HeadlessFrontEnd(options).run();
    return app::WindowFrontEnd(options).run();
}
