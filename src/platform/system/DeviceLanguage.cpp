/*
 * Picks the first supported language from SDL's ordered list, compared in lower case, and falls
 * back to "en".
 */
#include "platform/system/DeviceLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace wp::DeviceLanguage {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

bool IsSupported(std::string_view code) { return code == "hy" || code == "en"; }

std::string Choose(std::span<const std::string> localeLanguages) {
    for (const std::string& language : localeLanguages) {
        std::string code = Lower(language);
        if (IsSupported(code)) return code;
    }
    return "en";
}

std::string Preferred() {
    std::vector<std::string> languages;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The array ends at an entry with a null language; without any list, Choose gets an empty
        // one and returns "en".
        for (const SDL_Locale* l = locales; l->language != nullptr; ++l) languages.emplace_back(l->language);
        SDL_free(locales);
    }
    return Choose(languages);
}

}  // namespace wp::DeviceLanguage
