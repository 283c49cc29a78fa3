/*
 * Keeps a theme's deck pointer non-null from construction on, so readers can dereference it
 * unchecked.
 */
#include "model/ThemesTypeInfo.h"

#include "core/Log.h"

#include <utility>

namespace wp {

ThemesTypeInfo::ThemesTypeInfo(Data data)
    : _data(std::move(data)), _arrayOfShuffledLevels(std::make_shared<const Levels>()) {}

void ThemesTypeInfo::SetArrayOfShuffledLevels(std::shared_ptr<const Levels> shuffledLevels) {
    // Must precede the loop, which dereferences the list.
    if (!shuffledLevels) shuffledLevels = std::make_shared<const Levels>();
    for (int level : *shuffledLevels) Log::Debug(std::to_string(level));
    _arrayOfShuffledLevels = std::move(shuffledLevels);
}

}  // namespace wp
