#pragma once
// Reads the game binary's command line into LaunchOptions, with a message for the first mistake.

#include "app/LaunchOptions.h"

#include <span>
#include <string>
#include <string_view>

namespace wp {

class CommandLine {
public:
    struct Result {
        LaunchOptions options;
        std::string error;  // empty when the command line was understood
    };

    // Parses the arguments after the program name; "--name value" and "--name=value" both work
    // (a value that itself starts with "--" only in the second form).
    static Result Parse(std::span<const std::string_view> args);
    // Parses main()'s arguments.
    static Result Parse(int argc, char** argv);
    // The text printed by --help: every option and the script format.
    static std::string HelpText();
};

}  // namespace wp
