// Other-games descriptions (quorvan_games_descriptions/a to q), through the content check that
// reads them; the input is the files in letter order, separated by NUL bytes.

#include "FuzzSupport.h"
#include "DescriptionsCheck.h"
#include "ProblemList.h"
#include "ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wp::fuzz::ClearScratch();
    const std::filesystem::path folder = wp::fuzz::ScratchFolder() / "en" / "quorvan_games_descriptions";
    std::filesystem::create_directories(folder);
    std::string_view rest = wp::fuzz::Text(data, size);
    for (char letter = 'a'; letter <= 'q' && !rest.empty(); ++letter) {
        const std::size_t end = rest.find('\0');
        wp::fuzz::WriteFile(folder / std::string(1, letter), rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    wp::content::ProblemList problems;
    wp::content::DescriptionsCheck::Run(wp::fuzz::ScratchFolder() / "en", "https://quorvan.example/", problems);
    return 0;
}
