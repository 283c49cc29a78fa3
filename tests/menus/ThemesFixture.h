#pragma once
// Test helper: theme selection and its description popup built from their screen data into a
// scene of their own, over themes made for the test and a store that records every write,
// stepped frame by frame.

#include "app/content/ScreenTexts.h"
#include "app/menus/DescriptionPopup.h"
#include "app/menus/ThemesScreen.h"
#include "core/KeyValueStore.h"
#include "menus/ThemeItem.h"
#include "menus/ThemeItemsGenerator.h"
#include "menus/ThemesChooseScreenAppearingAnimation.h"
#include "model/ThemesTypeInfo.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/base/MemoryKeyValueStore.h"
#include "platform/engine/Button.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/system/FakeDisplay.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wp::test {

// A store whose writes are listed, so a test can tell "nothing was stored".
class RecordingStore final : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override { return values.GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) override {
        writes.emplace_back(std::string(key), value);
        values.SetInt(key, value);
    }
    bool HasKey(std::string_view key) const override { return values.HasKey(key); }
    void SetInts(std::span<const std::pair<std::string, int>> pairs) override {
        for (const auto& [key, value] : pairs) SetInt(key, value);
    }
    MemoryKeyValueStore values;
    std::vector<std::pair<std::string, int>> writes;
};

// A theme record of `type`; `keptOn` as the theme data may say, `isShort` for its popup.
inline std::shared_ptr<ThemesTypeInfo> MakeTheme(CardPackageType type, bool keptOn = false, bool isShort = false) {
    ThemesTypeInfo::Data data;
    const std::string name(CardPackageTypeName(type));
    data.type = type;
    data.totalCardsCount = 10 + static_cast<int>(type);
    data.themeIconSprite = "pictures/themes/base.svg";
    data.keptOn = keptOn;
    PackagesDescriptionInfo& info = data.packageDescription;
    info._type = type;
    info._name = "Name " + name;
    info._description = "Long " + name;
    info._shortDescription = "Short " + name;
    info._cardsCount = "Count text " + name;
    info._ageInfo = "Age " + name;
    info._icon = "pictures/themes/" + name + ".svg";
    info._isShort = isShort;
    return std::make_shared<ThemesTypeInfo>(std::move(data));
}

// The six themes in their usual display order; BASE kept on when `baseKeptOn`.
inline ThemeRecords::Records AllThemes(bool baseKeptOn) {
    ThemeRecords::Records themes;
    for (CardPackageType type : ALL_CARD_PACKAGE_TYPES) themes.push_back(MakeTheme(type, baseKeptOn && type == CardPackageType::BASE));
    return themes;
}

class ThemesFixture {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    // Theme selection over `themes` with `stored` already in the store (theme name -> value).
    explicit ThemesFixture(ThemeRecords::Records themes, const std::map<std::string, int>& stored = {})
        : pack({std::filesystem::path(WP_RESOURCES_DIR) / "en", std::filesystem::path(WP_RESOURCES_DIR)}),
          display({540, 960}) {
        ThemesChooseScreenAppearingAnimation::_sAlreadyShown = false;  // a fresh run of the app
        for (const auto& [name, value] : stored) store.values.SetInt(std::string(ThemeItem::ENABLED_PREF) + name, value);
        texts = ScreenTexts::Load(pack);
        scene.SetWindowSize(540, 960);
        parts = ThemesScreen::Build(*scene.CreateCanvas("Themes"), display, texts, themes, store);
        popup = DescriptionPopup::Build(*scene.CreateCanvas("Description"), display, texts);
        parts.generator->_descriptionPopup = popup.description;
        parts.generator->_descriptionRoot = popup.root;
    }
    ~ThemesFixture() { ThemesChooseScreenAppearingAnimation::_sAlreadyShown = false; }

    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME) scene.Step(FRAME);
    }
    // Shows the screen and lets its showing (the first one's animation too) end.
    void Show(float seconds = 3.0f) {
        parts.root->SetActive(true);
        Run(seconds);
    }
    void Hide() {
        parts.root->SetActive(false);
        scene.Step(FRAME);
    }
    void Tap(const Node& node) {
        const Vec2 centre = node.GetWindowQuad().At(0.5f, 0.5f);
        scene.Input().Post(InputEvent::Down(centre));
        scene.Step(FRAME);
        scene.Input().Post(InputEvent::Up(centre));
        scene.Step(FRAME);
    }
    // The row of `type`, or null.
    ThemeItem* Row(CardPackageType type) const {
        for (ThemeItem* row : parts.generator->Rows()) {
            if (row->GetPackageType()->GetPackageType() == type) return row;
        }
        return nullptr;
    }
    // Presses the switch of `type`'s row with a finger, the list scrolled to show it first.
    void PressSwitch(CardPackageType type) {
        const Node& target = Row(type)->_switchButton->GetNode();
        const float x = target.GetWindowQuad().At(0.5f, 0.5f).x;
        Node* content = parts.content;
        if (x > scene.WindowSize().x) content->SetAnchoredPosition({-content->SizeDelta().x, content->AnchoredPosition().y});
        if (x < 0.0f) content->SetAnchoredPosition({0.0f, content->AnchoredPosition().y});
        scene.Step(FRAME);
        Tap(target);
    }
    // The switched-on themes' names, in the order the list gives them.
    std::vector<std::string> Selected() const {
        std::vector<std::string> names;
        for (const auto& theme : parts.generator->GetSelectedPackagesTypes()) {
            names.emplace_back(CardPackageTypeName(theme->GetPackageType()));
        }
        return names;
    }

    FileResourceLoader pack;
    FakeDisplay display;
    RecordingStore store;
    ScreenTexts texts;
    Scene scene;
    ThemesScreen::Parts parts;
    DescriptionPopup::Parts popup;
};

}  // namespace wp::test
