// Theme records (themes.json): any text gives records or none, never a crash.

#include "FuzzSupport.h"
#include "app/content/ThemeRecords.h"
#include "model/ThemesTypeInfo.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wp::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto records = wp::ThemeRecords::Parse(std::string(wp::fuzz::Text(data, size)), "themes.json");
    for (const auto& record : records) {
        (void)record->GetTotalCardsCount();
        (void)record->GetPackageType();
    }
    return 0;
}
