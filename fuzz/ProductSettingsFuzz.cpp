// Product settings (resources/settings.json and the data folder's override).

#include "FuzzSupport.h"
#include "services/ProductSettings.h"

// Silences the log once, then overlays each input on default settings and reads three typed
// values, whose results are dropped because only a crash counts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wp::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built anew for each input, so no overlaid key carries over.
    wp::ProductSettings settings;
    settings.Overlay(wp::fuzz::Text(data, size), "settings.json");
    (void)settings.GetString("web_url");
    (void)settings.GetInt("analytics_batch", 10);
    (void)settings.GetBool("analytics_enabled", false);
    return 0;
}
