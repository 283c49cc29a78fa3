#pragma once
// One team of a match: its name, its total score and its place in the entry order.

#include <cstdint>
#include <string>

namespace wp {

class Team {
public:
    // A team with no points yet at position `index` of the entry order.
    Team(std::string name, std::int32_t index);

    // The name as entered.
    const std::string& GetName() const { return _name; }
    // Total points of the match.
    std::int32_t GetScore() const { return _score; }
    // Position in the entry order, 0-based.
    std::int32_t GetIndex() const { return _index; }
    // Adds `amount` (negative to take points away) to the score.
    void AddScore(std::int32_t amount) { _score += amount; }

private:
    std::string _name;
    std::int32_t _score = 0;
    std::int32_t _index;
};

}  // namespace wp
