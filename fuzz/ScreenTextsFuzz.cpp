// Screen texts (strings.json): any text gives a table, and its texts format without fault.

#include "FuzzSupport.h"
#include "app/content/ScreenTexts.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wp::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const wp::ScreenTexts texts = wp::ScreenTexts::Parse(std::string(wp::fuzz::Text(data, size)), "strings.json");
    (void)texts.Format("turn.next_up", "team", "{team}{team}");
    (void)texts.Format("common.points_other", "count", "12");
    (void)texts.Get("app.title");
    return 0;
}
