#pragma once
// The folder where the game keeps what it writes (the store, logs): the user's data folder.

#include <filesystem>
#include <string>

namespace wp {

class DataDir {
public:
    // The folder's name under the user's data home.
    static constexpr const char* APP_FOLDER = "wordparty";

    // `overrideDir` when given (the --data-dir option), else $XDG_DATA_HOME/wordparty when that
    // is an absolute path, else ~/.local/share/wordparty; empty when no home folder is known.
    static std::filesystem::path Resolve(const std::string& overrideDir);

    // The folder of Resolve, created when missing; empty, with the reason logged, when it is
    // unknown or cannot be created.
    static std::filesystem::path Prepare(const std::string& overrideDir);
};

}  // namespace wp
