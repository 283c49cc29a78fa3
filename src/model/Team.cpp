/*
 * Takes over the name; the score starts from its in-class zero.
 */
#include "model/Team.h"

#include <utility>

namespace wp {

Team::Team(std::string name, std::int32_t index) : _name(std::move(name)), _index(index) {}

}  // namespace wp
