#pragma once
// The theme list: builds one row per theme from a row template into the scrolling list's
// content, rebuilds the rows each time the list is shown (so every switch is read from the store
// again), answers which themes are switched on, and opens and closes the description popup.
//
// Screen data: attach it, with a ScrollView and a ThemesChooseScreenAppearingAnimation (switched
// off), to the list's node; set the themes in display order, the row template (an inactive node
// holding a ThemeItem, outside the content), the description popup and the display. Set the
// fields before the list is first shown.

#include "menus/ThemeSelection.h"
#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace wp {

class Display;
class Navigator;
class Node;
class PackageDescription;
class ThemeItem;
class ThemesTypeInfo;

class ThemeItemsGenerator : public Component, public ThemeSelection {
public:
    // The grid's top padding on the phones the layout was made for, and on other platforms.
    static constexpr float PHONE_TOP_PADDING = 10.0f;
    static constexpr float OTHER_TOP_PADDING = -70.0f;

    std::vector<std::shared_ptr<ThemesTypeInfo>> _availablePackages;  // in display order
    Node* _rowTemplate = nullptr;
    PackageDescription* _descriptionPopup = nullptr;
    Node* _descriptionRoot = nullptr;  // what is shown and hidden for the popup (its node if null)
    Node* _content = nullptr;          // the rows; taken from the ScrollView
    const Display* _display = nullptr; // decides the grid's top padding
    Navigator* _navigator = nullptr;   // carries out the popup's showing

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ThemeItemsGenerator>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // A new list of the switched-on themes, in display order; may be empty.
    Game::Themes GetSelectedPackagesTypes() const override;
    // Fills the description popup from `theme` and shows it.
    void OpenDescription(const ThemesTypeInfo& theme);
    // Hides the description popup (shrinking it away when its root has a PopupAnimation).
    void ClosePopup();
    // Rebuilds the rows, as each showing does.
    void UpdatePackages();
    // The rows in display order (rows being removed are left out).
    std::vector<ThemeItem*> Rows() const;

    // The refresh: new rows read from the store replace the old ones, then the appearing
    // animation is switched on.
    Routine SortPackages();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ThemeItem* CreateRow(const std::shared_ptr<ThemesTypeInfo>& theme);
    Routine SetPlatformPadding();
};

}  // namespace wp
