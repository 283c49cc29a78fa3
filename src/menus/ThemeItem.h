#pragma once
// One row of the theme list: the theme's icon, name and card count, an on/off switch stored per
// theme, and the button that opens the theme's description. The last theme switched on cannot
// be switched off.
//
// Screen data: build one row as the generator's template and set its elements, the two switch
// sprites, the card-count suffix of the language pack, the store and the row's animation player
// (with the state "themeItemAnim"), the info button and the switch's button; each row binds
// them to OpenInfoClicked and SwitchButtonClicked itself when it wakes, so every copy of the
// template acts on its own row. Copies of the template are filled with SetInfo.

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace wp {

class AnimationPlayer;
class Button;
class Image;
class KeyValueStore;
class Text;
class ThemesTypeInfo;

class ThemeItem : public Component {
public:
    // Store key prefix of a theme's switch; the theme's name follows. 1 is on, anything else off.
    static constexpr std::string_view ENABLED_PREF = "com.quorvan.quorvan.ENABLED_PREF";
    static constexpr const char* APPEAR_STATE = "themeItemAnim";

    Button* _infoButton = nullptr;        // opens the description
    Image* _iconImage = nullptr;          // the theme's icon
    Text* _nameText = nullptr;            // the theme's title (may be null)
    Text* _totalLevelsCount = nullptr;    // the card count label
    Image* _switchBtn = nullptr;          // the switch
    Button* _switchButton = nullptr;      // the switch's touch area
    std::string _switchOnSprite;
    std::string _switchOffSprite;
    std::string _cardsSuffix = " cards";  // follows the count: the language pack's word for cards
    KeyValueStore* _store = nullptr;
    AnimationPlayer* _animationPlayer = nullptr;
    std::shared_ptr<ThemesTypeInfo> _themeType;
    bool _isEnabled = false;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ThemeItem>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The store key of `theme`'s switch.
    static std::string EnabledKey(const ThemesTypeInfo& theme);

    // Fills the row from `theme`: icon, name, count, the switch read from the store (a theme the
    // data keeps on is stored as on first).
    void SetInfo(std::shared_ptr<ThemesTypeInfo> theme);
    // The switch: flips the theme and stores it, unless it is the last one on. Ignored until
    // the row has appeared.
    void SwitchButtonClicked();
    // Opens the description of this row's theme in the list's popup.
    void OpenInfoClicked();
    // Whether the theme is switched on.
    bool IsSelected() const { return _isEnabled; }
    // The row's theme.
    const std::shared_ptr<ThemesTypeInfo>& GetPackageType() const { return _themeType; }
    // Whether the row shows its count and switch (its appear routine has reached it).
    bool HasAppeared() const { return _appeared; }

    // The appear routine: waits `delay`, then shows the count and the switch and plays the
    // row's animation.
    Routine ShowItem(ThemeItem* item, float delay);
    // Starts ShowItem on `item` and keeps its handle in the row.
    static void ShowItemInPackageScreen(ThemeItem* item, float delay);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowSwitch();
    void Reveal();

    bool _appeared = false;
    RoutineHandle _appearRoutine;
};

}  // namespace wp
