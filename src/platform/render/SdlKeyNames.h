#pragma once
// Key names as SDL spells them ("Return", "Escape", "Left", ...), for scripts that press keys.

#include <string>

namespace wp::SdlKeyNames {

// The SDL key code of `name`, or 0 when SDL knows no key of that name.
int KeyFromName(const std::string& name);

}  // namespace wp::SdlKeyNames
