// Rules pages (rules.json), through the content check that reads them; the input is the file.

#include "FuzzSupport.h"
#include "PictureCheck.h"
#include "ProblemList.h"
#include "RulesCheck.h"
#include "ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wp::fuzz::ClearScratch();
    const std::filesystem::path file = wp::fuzz::ScratchFolder() / "en" / "rules.json";
    wp::fuzz::WriteFile(file, wp::fuzz::Text(data, size));
    wp::content::ProblemList problems;
    wp::content::PictureCheck pictures(wp::fuzz::ScratchFolder(), problems);
    wp::content::RulesCheck::Run(file, pictures, problems);
    return 0;
}
