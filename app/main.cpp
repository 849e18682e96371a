// cardboard-rover: parses the command line, sets up the engine context and hands it to the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/explore_command.h"
#include "app/game_runner.h"
#include "app/simulate_command.h"

// A command line that does not parse ends here with its message on stderr and exit code 2, before
// any command runs.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "cardboard-rover: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = *parsed.options;
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a Command added without a case.
    switch (options.command) {
        case app::Command::Help: std::fputs(app::UsageText().c_str(), stdout); return 0;
        case app::Command::Version: std::printf("cardboard-rover %s\n", CR_VERSION); return 0;
        case app::Command::CheckContent: return app::CheckContent(options);
        case app::Command::Simulate: return app::Simulate(options);
        case app::Command::Explore: return app::Explore(options);
        case app::Command::Play: return app::Play(options);
    }
    // Reached only when command holds a value that no case above matches.
    return 2;
}
