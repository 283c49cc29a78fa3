#pragma once
// The game's language chosen from the device's preferred locales: "hy" (Armenian) or "en".

#include <span>
#include <string>
#include <string_view>

namespace wp::DeviceLanguage {

// The first of `localeLanguages` (in order of preference, such as "hy", "en", "fr") that the
// game has a pack for; "en" when none is.
std::string Choose(std::span<const std::string> localeLanguages);

// The language for this device, from SDL_GetPreferredLocales.
std::string Preferred();

// Whether `code` names a language pack of the game ("hy" or "en").
bool IsSupported(std::string_view code);

}  // namespace wp::DeviceLanguage
