/*
 * Assembles the theme selection screen: a header, a sideways scrolling grid and a footer with the
 * play button. The rows themselves are not made here; one inactive template is built and given to
 * ThemeItemsGenerator together with the theme records. The template therefore has to exist before
 * the generator's fields are filled, and the scroll view, content and buttons before the appearing
 * animation's. The display and the store are kept by address, so both must outlive the screen.
 */
#include "app/menus/ThemesScreen.h"

#include "app/content/ScreenTexts.h"
#include "app/menus/MenuButtons.h"
#include "app/menus/MenuStyle.h"
#include "menus/ThemeItem.h"
#include "menus/ThemeItemsGenerator.h"
#include "menus/ThemesChooseScreen.h"
#include "menus/ThemesChooseScreenAppearingAnimation.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/GridLayout.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "ui/ScreenLayout.h"

namespace wp {
namespace {

using namespace ScreenLayout;

constexpr float HEADER = 400.0f;
constexpr float FOOTER = 290.0f;
// Equals 1920 - HEADER - FOOTER, the room left on a full-height safe area. Three rows and two gaps
// take 3 x 320 + 2 x 40 = 1040 of the 1140 that remain below CONTENT_INSET, leaving 100 for the
// grid's top padding.
constexpr float LIST_HEIGHT = 1230.0f;
constexpr float CONTENT_INSET = 90.0f;  // room above the rows for the platforms' top padding
constexpr float COLUMN_GAP = 60.0f;
constexpr float ROW_GAP = 40.0f;
// A 940-unit row with this padding on both sides fills the 1080 reference width. The second column
// starts at 70 + 940 + 60 = 1070, so a 10-unit sliver of it shows before any scrolling.
constexpr float SIDE_PADDING = 70.0f;

// The rows' entrance: a small pop of the row and the switch fading in.
AnimationState RowAppearState() {
    AnimationState state;
    state.name = ThemeItem::APPEAR_STATE;
    // The scale overshoots to 1.04 before settling at 1, and the switch is fully visible at 0.2 s,
    // before the row comes to rest.
    state.tracks.push_back({"", AnimatedProperty::ScaleXY, {{0.0f, 0.9f}, {0.18f, 1.04f}, {0.3f, 1.0f}}});
    state.tracks.push_back({"Switch", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.2f, 1.0f}}});
    return state;
}

// The row template: a card in the theme's colours; the whole card opens the description, the
// switch on its right toggles the theme.
Node* BuildRowTemplate(Node* parent, const ScreenTexts& texts, KeyValueStore& store) {
    Node* row = Placed(parent, "RowTemplate", {0.0f, 1.0f}, {0.0f, 0.0f}, {ThemesScreen::ROW_WIDTH, ThemesScreen::ROW_HEIGHT});
    // Scaling works around the pivot, so a centred one makes the entrance pop grow evenly instead
    // of from the top left corner.
    row->SetPivot({0.5f, 0.5f});
    Paint(row, MenuStyle::SECONDARY, 48.0f);
    Button& info = row->AddComponent<Button>();

    Node* iconBack = Placed(row, "IconBack", {0.0f, 0.5f}, {32.0f, 0.0f}, {236.0f, 236.0f});
    // Pictures on the card ignore touches, so a tap on them still reaches the row's own button.
    Paint(iconBack, Color{1.0f, 1.0f, 1.0f, 0.12f}, 40.0f).SetRaycastTarget(false);
    Node* icon = Placed(iconBack, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
    Image& iconImage = icon->AddComponent<Image>();
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);

    // Ends at 300 + 340 = 640 units from the row's left edge, exactly where the switch's touch
    // area begins; a wider name would run under it.
    Node* name = Placed(row, "Name", {0.0f, 1.0f}, {300.0f, -36.0f}, {340.0f, 110.0f});
    Text& nameText = Label(name, "", 66.0f, Color::White(), true, Text::HAlign::Left);
    Node* count = Placed(row, "Count", {0.0f, 1.0f}, {300.0f, -150.0f}, {340.0f, 70.0f});
    Text& countText = Label(count, "", 48.0f, MenuStyle::ACCENT, true, Text::HAlign::Left);
    Node* more = Placed(row, "Details", {0.0f, 0.0f}, {300.0f, 36.0f}, {370.0f, 64.0f});
    Label(more, texts.Get("themes.info") + " ›", 42.0f, MenuStyle::MUTED, false, Text::HAlign::Left);

    Node* switchNode = Placed(row, "Switch", {1.0f, 0.5f}, {-30.0f, 0.0f}, {250.0f, 138.0f});
    Image& switchImage = switchNode->AddComponent<Image>();
    switchImage.SetPreserveAspect(true);
    // A larger touch area than the picture, for a finger at arm's length.
    Node* switchHit = Placed(switchNode, "Touch", {0.5f, 0.5f}, {0.0f, 0.0f}, {290.0f, 250.0f});
    // Invisible, but still a target for touches. It reaches 20 units past the switch on each side
    // and 56 above and below, yet stays inside the 320-unit row. Having its own button keeps a
    // toggle apart from the tap that opens the description.
    Paint(switchHit, Color{1.0f, 1.0f, 1.0f, 0.0f});
    Button& switchButton = switchHit->AddComponent<Button>();

    AnimationPlayer& player = row->AddComponent<AnimationPlayer>();
    // No default state is set on this player, so the entrance has to be asked for by its name.
    player.AddState(RowAppearState());

    ThemeItem& item = row->AddComponent<ThemeItem>();
    item._infoButton = &info;
    item._iconImage = &iconImage;
    item._nameText = &nameText;
    item._totalLevelsCount = &countText;
    item._switchBtn = &switchImage;
    item._switchButton = &switchButton;
    item._switchOnSprite = "pictures/ui/switch_on.svg";
    item._switchOffSprite = "pictures/ui/switch_off.svg";
    item._cardsSuffix = texts.Get("themes.cards_suffix");
    item._store = &store;
    item._animationPlayer = &player;
    // The template is a pattern for rows and is not shown itself.
    row->SetActive(false);
    return row;
}

}  // namespace

ThemesScreen::Parts ThemesScreen::Build(Node& canvas, const Display& display, const ScreenTexts& texts,
                                        const ThemeRecords::Records& themes, KeyValueStore& store) {
    Parts parts;
    const auto [root, safe] = Screen(canvas, "ThemesScreen", display, MenuStyle::BACKGROUND);
    parts.root = root;

    Node* header = Band(safe, "Header", true, HEADER);
    parts.backButton = &MenuButtons::Outlined(header, "BackButton", {0.0f, 1.0f}, {40.0f, -40.0f}, {160.0f, 160.0f},
                                   MenuStyle::SECONDARY, "←", 80.0f, Color::White());
    Node* title = Placed(header, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {640.0f, 160.0f});
    Label(title, texts.Get("themes.title"), 76.0f, Color::White(), true);
    Node* subtitle = Placed(header, "Subtitle", {0.5f, 1.0f}, {0.0f, -220.0f}, {960.0f, 140.0f});
    Text& sub = subtitle->AddComponent<Text>();
    sub.SetText(texts.Get("themes.subtitle"));
    sub.SetFontSize(48.0f);
    sub.SetWrap(true);
    sub.SetColor(MenuStyle::MUTED);
    sub.SetRaycastTarget(false);

    // The list, centred between the header and the footer.
    Node* list = Placed(safe, "List", {0.5f, 0.5f}, {0.0f, (FOOTER - HEADER) * 0.5f}, {0.0f, LIST_HEIGHT});
    // Anchored to both sides, the list takes the safe area's full width; the zero width in the
    // size delta now means no difference from it. The vertical offset is (290 - 400) / 2 = -55,
    // the middle between the two bands.
    list->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    list->SetSizeDelta({0.0f, LIST_HEIGHT});
    Paint(list, Color{1.0f, 1.0f, 1.0f, 0.0f});  // catches the drags between the rows
    Node* content = Stretched(list, "Content");
    // With the pivot at the top left, the content grows to the right as columns are added and its
    // first column stays put.
    content->SetPivot({0.0f, 1.0f});
    content->SetSizeDelta({0.0f, -CONTENT_INSET});
    content->SetAnchoredPosition({0.0f, -CONTENT_INSET});
    GridLayout& grid = content->AddComponent<GridLayout>();
    grid.SetCellSize({ROW_WIDTH, ROW_HEIGHT});
    grid.SetSpacing({COLUMN_GAP, ROW_GAP});
    grid.SetPadding({SIDE_PADDING, SIDE_PADDING, ThemeItemsGenerator::OTHER_TOP_PADDING, 0.0f});
    // Columns fill from top to bottom: the fourth theme heads the second column. Seven themes make
    // three columns, 3 x 940 + 2 x 60 + 2 x 70 = 3080 units wide.
    grid.SetConstraint(GridLayout::Constraint::FixedRowCount, 3);
    grid.SetStartAxis(GridLayout::Axis::Vertical);
    // Only the width follows the number of cells; the height stays as set above.
    grid.SetFitSize(true, false);
    parts.content = content;

    ScrollView& scroll = list->AddComponent<ScrollView>();
    scroll.SetContent(content);
    scroll.SetDirections(true, false);
    parts.scrollView = &scroll;

    // Parented to the screen's root and not to the content, so the grid does not lay it out as a
    // cell.
    parts.rowTemplate = BuildRowTemplate(root, texts, store);

    ThemeItemsGenerator& generator = list->AddComponent<ThemeItemsGenerator>();
    generator._availablePackages = themes;
    generator._rowTemplate = parts.rowTemplate;
    generator._display = &display;
    parts.generator = &generator;

    Node* footer = Band(safe, "Footer", false, FOOTER);
    parts.playButton = &MenuButtons::Push(footer, "PlayButton", {0.5f, 0.5f}, {0.0f, 0.0f}, {660.0f, 190.0f},
                                   MenuStyle::ACCENT, texts.Get("themes.play") + "  →", 84.0f, MenuStyle::INK);

    ThemesChooseScreenAppearingAnimation& appearing = list->AddComponent<ThemesChooseScreenAppearingAnimation>();
    // Switched off before its fields are filled, and left off here; whoever shows the screen's
    // entrance must enable it.
    appearing.SetEnabled(false);
    appearing.playButton = &parts.playButton->GetNode();
    appearing.backButton = parts.backButton;
    appearing.scrollView = &scroll;
    appearing.content = content;
    parts.appearing = &appearing;

    ThemesChooseScreen& screen = root->AddComponent<ThemesChooseScreen>();
    parts.screen = &screen;
    ThemesChooseScreen* s = &screen;
    // Play is the only button given a click handler in this method; the back button is handed out
    // through Parts.
    parts.playButton->ClickEvent().Add([s] { s->PlayButtonClicked(); });
    return parts;
}

}  // namespace wp
