#pragma once
// One entry of the other-games showcase: the game's icon, name, description, additional
// description and age rating, and a more-information button that opens the game's page once
// the button has risen again.
//
// Screen data: attach it to the entry template and set the four labels, `_gameIcon`,
// `_learnMoreBtn` (carrying a ButtonsAnim) and `_urlOpener`; copies made from the template are
// filled with FillInfoFromFile.

#include "platform/engine/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wp {

class Button;
class Image;
class Text;
class UrlOpener;

class GameInfo final : public Component {
public:
    static constexpr int DESCRIPTION_LINES = 5;  // name, description, additional, age, link

    // The five lines of a description file.
    struct Description {
        std::string name;
        std::string description;
        std::string additional;
        std::string age;
        std::string link;
    };

    Text* _gameName = nullptr;
    Text* _gameDescription = nullptr;
    Text* _gameAdditionalDesc = nullptr;
    Text* _ageDesc = nullptr;
    Button* _learnMoreBtn = nullptr;  // carries a ButtonsAnim
    Image* _gameIcon = nullptr;
    UrlOpener* _urlOpener = nullptr;

    GameInfo();
    ~GameInfo() override;
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

    // The first five lines of a description file (split at line feeds, a carriage return at a
    // line's end dropped), or nothing when it has fewer lines or no name or link.
    static std::optional<Description> ParseDescription(std::string_view text);
    // Fills the entry from a description file and an icon and binds the more-information
    // button to the game's link; false (the entry left as it was) when the text is no description.
    bool FillInfoFromFile(std::string_view text, const std::string& gameIconSprite);
    // The same from a description already read.
    void FillInfo(const Description& description, const std::string& gameIconSprite);
    // The more-information action: the click sound, then `linkToGame` opens once the button has
    // risen again; presses while an opening waits are ignored.
    void GetMoreInfoClicked(const std::string& linkToGame);
    // Whether an opening waits for the button's release.
    bool IsOpenPending() const { return _openPending; }

private:
    bool _openPending = false;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace wp
