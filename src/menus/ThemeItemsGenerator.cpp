/*
 * Keeps the rows of the theme list and answers questions from their live state. Awake makes a
 * first set of rows from the available themes; each enabling then starts SortPackages, which
 * copies the themes of the current rows into new rows, destroys the old ones and finally switches
 * on the appearing animation. The selection is gathered from the rows' own flags, not from the
 * store, so it follows a switch click immediately. The description popup is shown and hidden
 * through one root node, chosen the same way in both directions.
 */
#include "menus/ThemeItemsGenerator.h"

#include "menus/PackageDescription.h"
#include "menus/ThemeItem.h"
#include "menus/ThemesChooseScreenAppearingAnimation.h"
#include "model/ThemesTypeInfo.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GridLayout.h"
#include "platform/engine/Node.h"
#include "platform/engine/ScrollView.h"
#include "platform/system/Display.h"
#include "ui/Navigator.h"
#include "ui/PopupAnimation.h"

namespace wp {

void ThemeItemsGenerator::RemapReferences(const CloneMap& map) {
    map.Remap(_rowTemplate);
    map.Remap(_descriptionPopup);
    map.Remap(_descriptionRoot);
    map.Remap(_content);
}

void ThemeItemsGenerator::Awake() {
    if (ScrollView* scroll = GetNode().GetComponent<ScrollView>()) _content = scroll->Content();
    if (!_content) return;
    for (const auto& theme : _availablePackages) CreateRow(theme);
}

void ThemeItemsGenerator::Start() { StartRoutine(SetPlatformPadding(), "SetPlatformPadding"); }

Routine ThemeItemsGenerator::SetPlatformPadding() {
    co_await NextFrame();
    co_await EndOfFrame();
    GridLayout* grid = _content ? _content->GetComponent<GridLayout>() : nullptr;
    if (!grid) co_return;
    const std::string platform = _display ? _display->PlatformName() : std::string();
    GridLayout::Padding padding = grid->GetPadding();
    // Only the top side changes; the other sides keep the values just read from the grid. Without
    // a display the list gets OTHER_TOP_PADDING.
    padding.top = platform == "Android" || platform == "Windows" ? PHONE_TOP_PADDING : OTHER_TOP_PADDING;
    grid->SetPadding(padding);
}

void ThemeItemsGenerator::OnEnable() { UpdatePackages(); }

void ThemeItemsGenerator::OnDisable() {
    // Switched on again only at the end of the next refresh, so it never starts on rows that
    // are about to be replaced.
    if (auto* appearing = GetNode().GetComponent<ThemesChooseScreenAppearingAnimation>()) appearing->SetEnabled(false);
}

ThemeItem* ThemeItemsGenerator::CreateRow(const std::shared_ptr<ThemesTypeInfo>& theme) {
    if (!_rowTemplate || !_content) return nullptr;
    Node* node = _rowTemplate->Instantiate(_content);
    ThemeItem* row = node->GetComponent<ThemeItem>();
    // The template is inactive, so its copy gets its theme and switch state before the row is made
    // active.
    if (row) row->SetInfo(theme);
    node->SetActive(true);
    return row;
}

std::vector<ThemeItem*> ThemeItemsGenerator::Rows() const {
    std::vector<ThemeItem*> rows;
    if (!_content) return rows;
    for (int i = 0; i < _content->ChildCount(); ++i) {
        Node* child = _content->Child(i);
        // A destroyed row can still be among the children; counting it beside its replacement
        // would list a theme twice.
        if (child->IsDestroyed()) continue;
        if (ThemeItem* row = child->GetComponent<ThemeItem>()) rows.push_back(row);
    }
    return rows;
}

Game::Themes ThemeItemsGenerator::GetSelectedPackagesTypes() const {
    Game::Themes selected;
    for (ThemeItem* row : Rows()) {
        if (row->IsSelected() && row->GetPackageType()) selected.push_back(row->GetPackageType());
    }
    return selected;
}

void ThemeItemsGenerator::OpenDescription(const ThemesTypeInfo& theme) {
    if (!_descriptionPopup) return;
    _descriptionPopup->SetInfo(theme.GetPackageDescriptionInfo());
    Node& root = _descriptionRoot ? *_descriptionRoot : _descriptionPopup->GetNode();
    Navigator::Show(_navigator, root);
}

void ThemeItemsGenerator::ClosePopup() {
    if (!_descriptionPopup) return;
    Node& root = _descriptionRoot ? *_descriptionRoot : _descriptionPopup->GetNode();
    // With its animation the popup shrinks away and removes itself at the end.
    if (PopupAnimation* animation = root.GetComponent<PopupAnimation>()) {
        animation->Hide();
        return;
    }
    Navigator::Hide(_navigator, root);
}

void ThemeItemsGenerator::UpdatePackages() {
    if (IsLive()) StartRoutine(SortPackages(), "SortPackages");
}

Routine ThemeItemsGenerator::SortPackages() {
    if (!_content) co_return;
    _content->SetActive(false);
    co_await EndOfFrame();

    // Taken before any copy is made, so the loops over it touch just the old rows. New rows follow
    // the order of the old ones, which keeps the display order. No wait stands between copying and
    // destroying, so no other routine gets to run while both sets count.
    const std::vector<ThemeItem*> old = Rows();
    for (ThemeItem* row : old) CreateRow(row->GetPackageType());
    for (int i = 0; i < _content->ChildCount(); ++i) {
        Node* child = _content->Child(i);
        const Vec3 at = child->LocalPosition();
        // Copies are brought to full size and flat depth, keeping their place in the plane: a
        // child at (120, -40, 7) ends at (120, -40, 0).
        child->SetLocalScale({1.0f, 1.0f, 1.0f});
        child->SetLocalPosition({at.x, at.y, 0.0f});
    }
    // Destroying a row ends its pending appear routine with it.
    for (ThemeItem* row : old) row->GetNode().Destroy();

    co_await EndOfFrame();
    _content->SetActive(true);
    // Comes last because the animation's OnEnable collects the rows at that moment and starts
    // their appear routines. The content is active by then, as ShowItemInPackageScreen skips rows
    // that are not live.
    if (auto* appearing = GetNode().GetComponent<ThemesChooseScreenAppearingAnimation>()) appearing->SetEnabled(true);
}

}  // namespace wp
