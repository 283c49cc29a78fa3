// content_check PATH...: checks resources folders or language packs; prints each problem as
// `file:line: message` and exits with 1 when any was found.

#include <iostream>

#include "ContentCheck.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: content_check RESOURCES_OR_PACK...\n";
        return 2;
    }
    bool clean = true;
    for (int i = 1; i < argc; ++i) {
        const wp::content::ProblemList problems = wp::content::ContentCheck::Run(argv[i]);
        problems.Print(std::cout);
        clean = clean && problems.Empty();
    }
    if (clean) std::cout << "content check: no problems\n";
    return clean ? 0 : 1;
}
