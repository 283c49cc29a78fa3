/*
 * Checks the layering of a source tree by reading its text, without building it. LayerBreaches
 * first turns the CMakeLists.txt files into a list of libraries, then looks for SDL among the
 * dependencies of those outside platform/, and last reads the include lines of the .cpp and .h
 * files. An included path is matched to the library whose folder holds it, and that library must
 * be reachable from the including file's own. The library list has to be complete before the
 * lookups are built, as they point into it.
 */
#include "layers/LayerRules.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace wp::test {
namespace {

namespace fs = std::filesystem;

struct Library {
    std::string name;
    fs::path folder;                 // relative to src/
    std::set<std::string> deps;      // every dependency named in its CMakeLists.txt
};

// A file that cannot be opened reads as an empty string, so it declares no library and has no
// includes.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The library a folder's CMakeLists.txt declares: wp_library(NAME DEPS ...), or add_library
// with target_link_libraries for a folder that builds its own.
bool ReadLibrary(const fs::path& srcDir, const fs::path& cmakeFile, Library& out) {
    const std::string text = ReadFile(cmakeFile);
    static const std::regex wpLibrary(R"(wp_library\(\s*(\w+)\s+DEPS([^)]*)\))");
    static const std::regex addLibrary(R"(add_library\(\s*(\w+))");
    std::smatch m;
    std::string depsText;
    // The project's own form is tried first; add_library is looked at only when it is absent.
    if (std::regex_search(text, m, wpLibrary)) {
        out.name = m[1];
        depsText = m[2];
    } else if (std::regex_search(text, m, addLibrary)) {
        out.name = m[1];
        // The name is put into the pattern as it stands, which works because \w+ lets in no
        // character with a meaning in a regex. Without a matching link call the library simply has
        // no dependencies.
        const std::regex link("target_link_libraries\\(\\s*" + out.name + R"(\s+(?:PUBLIC|PRIVATE|INTERFACE)?([^)]*)\))");
        if (std::regex_search(text, m, link)) depsText = m[1];
    } else {
        return false;
    }
    std::istringstream words(depsText);
    for (std::string word; words >> word;) out.deps.insert(word);
    out.folder = fs::relative(cmakeFile.parent_path(), srcDir);
    return true;
}

// Compares whole path elements, not characters: round/Card.h is under round, but round2/Card.h is
// not.
bool IsUnder(const fs::path& file, const fs::path& folder) {
    auto f = file.begin();
    for (auto it = folder.begin(); it != folder.end(); ++it, ++f) {
        // The end is tested before the element is read, since a file path may be shorter than the
        // folder's.
        if (f == file.end() || *f != *it) return false;
    }
    return true;
}

bool IsPlatform(const fs::path& folder) { return *folder.begin() == "platform"; }

}  // namespace

std::vector<std::string> LayerBreaches(const fs::path& srcDir) {
    std::vector<Library> libraries;
    for (const auto& entry : fs::recursive_directory_iterator(srcDir)) {
        if (entry.path().filename() != "CMakeLists.txt") continue;
        Library library;
        // A CMakeLists.txt that declares no library is passed over, and the files beside it count
        // for the nearest library folder above.
        if (ReadLibrary(srcDir, entry.path(), library)) libraries.push_back(std::move(library));
    }
    std::map<std::string, const Library*> byName;
    // These pointers go into the vector, so nothing may be added to it from here on.
    for (const Library& library : libraries) byName[library.name] = &library;

    // The deepest library folder holding a path (relative to src/), or null.
    auto owner = [&](const fs::path& path) -> const Library* {
        const Library* best = nullptr;
        for (const Library& library : libraries) {
            if (IsUnder(path, library.folder) &&
                (!best || std::distance(library.folder.begin(), library.folder.end()) >
                              std::distance(best->folder.begin(), best->folder.end())))
                best = &library;
        }
        return best;
    };
    // Every library reachable from `name` through the declared dependencies.
    auto reach = [&](const std::string& name) {
        // The start is part of the result, so a library may include its own headers. With wp_round
        // on wp_model and wp_model on wp_core, wp_round reaches all three.
        std::set<std::string> seen;
        std::vector<std::string> todo{name};
        while (!todo.empty()) {
            const std::string next = todo.back();
            todo.pop_back();
            // A name already seen is not followed again, so a circle of dependencies ends.
            if (!seen.insert(next).second) continue;
            // Outside names such as Threads::Threads have no entry and lead no further.
            if (auto it = byName.find(next); it != byName.end())
                for (const std::string& dep : it->second->deps) todo.push_back(dep);
        }
        return seen;
    };

    std::vector<std::string> breaches;
    for (const Library& library : libraries) {
        if (IsPlatform(library.folder)) continue;
        for (const std::string& dep : library.deps) {
            // Matches anywhere in the name, so PkgConfig::SDL2 counts too.
            if (dep.find("SDL") != std::string::npos)
                breaches.push_back("src/" + library.folder.generic_string() + "/CMakeLists.txt: " + library.name +
                                   " depends on " + dep + ", which only src/platform/ may use");
        }
    }
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex sdl(R"(^\s*#\s*include\s*[<"](SDL[^>"]*)[>"])");
    for (const auto& entry : fs::recursive_directory_iterator(srcDir)) {
        const fs::path ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const fs::path file = fs::relative(entry.path(), srcDir);
        const Library* self = owner(file);
        // A file outside all library folders has no rules to keep.
        if (!self) continue;
        const std::set<std::string> allowed = reach(self->name);
        std::istringstream lines(ReadFile(entry.path()));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            // Raised before use, so lines count from 1.
            ++number;
            const std::string where = "src/" + file.generic_string() + ":" + std::to_string(number);
            std::smatch m;
            // For a platform file this test fails and the line goes on to the next branch, where a
            // quoted "SDL.h" has no owner and passes.
            if (std::regex_search(line, m, sdl) && !IsPlatform(self->folder)) {
                breaches.push_back(where + " includes " + std::string(m[1]) + ", which only src/platform/ may use");
            } else if (std::regex_search(line, m, quoted)) {
                // The quoted path is taken as relative to src/, the same base as the library
                // folders; one that lies in none of them is not judged.
                const Library* target = owner(fs::path(std::string(m[1])));
                if (target && !allowed.count(target->name))
                    breaches.push_back(where + " includes " + std::string(m[1]) + " of " + target->name + ", which " +
                                       self->name + " does not depend on");
            }
        }
    }
    // Dependency breaches come first, then includes in the order the directory walk meets the
    // files, which the standard leaves open.
    return breaches;
}

}  // namespace wp::test
