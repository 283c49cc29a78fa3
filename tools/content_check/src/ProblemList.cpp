/*
 * Collects problems in the order they are added and prints them; paths are normalised on entry, so
 * one file has one spelling.
 */
#include "ProblemList.h"

namespace wp::content {

void ProblemList::Add(const std::filesystem::path& file, int line, std::string message) {
    _problems.push_back({file.lexically_normal(), line, std::move(message)});
}

void ProblemList::Print(std::ostream& out) const {
    for (const Problem& p : _problems) {
        out << p.file.generic_string() << ':' << p.line << ": " << p.message << '\n';
    }
}

}  // namespace wp::content
