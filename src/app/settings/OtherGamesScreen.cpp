/*
 * Builds the showcase of other games as two inactive canvases, one with a scrolling list and one
 * with the top panel, and returns their parts. The list starts empty: a single hidden entry, its
 * texts and icon still blank, waits beside it as the template. An InitGameInfo on the list's
 * canvas is handed the template, the content node, the top panel, the resources and the icon
 * paths. The back button gets no click handler here; the caller finds it in the parts.
 */
#include "app/settings/OtherGamesScreen.h"

#include "app/Palette.h"
#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "platform/engine/Button.h"
#include "platform/engine/GridLayout.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "services/GameInfo.h"
#include "services/InitGameInfo.h"
#include "ui/ButtonsAnim.h"
#include "ui/ScreenLayout.h"

#include <string>

namespace wp {
namespace {

using namespace ScreenLayout;

constexpr Color BACKGROUND = Palette::DUSK;
constexpr Color TOP_FACE = Palette::NIGHT;
constexpr Color ENTRY_FACE = Palette::PAPER;
constexpr Color INK = Palette::NIGHT;
constexpr Color MUTED_INK = Palette::MUTED_INK;
constexpr Color AGE_FACE = Palette::ORANGE;
constexpr Color LEARN_FACE = Palette::GOLD;
// White at 16 percent opacity, so the button is a lighter patch of the band behind it.
constexpr Color BACK_FACE{1.0f, 1.0f, 1.0f, 0.16f};

constexpr float ENTRY_WIDTH = 1000.0f;
// Must hold the parts stacked in BuildEntryTemplate. Measured from the top: icon 36 to 266,
// description 290 to 550, additional text 560 to 670, button 694 to 844, then the 36 of padding. A
// taller part needs a taller entry, and the grid's cells follow this constant.
constexpr float ENTRY_HEIGHT = 880.0f;
constexpr float ENTRY_PAD = 36.0f;
constexpr float ICON = 230.0f;

// A left-aligned text that breaks into lines from the top of its box, for texts whose length
// differs from game to game. It takes no touches itself.
Text& Wrapped(Node* node, float size, Color color, bool bold = false) {
    Text& text = node->AddComponent<Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetBold(bold);
    text.SetWrap(true);
    text.SetAlignment(Text::HAlign::Left, Text::VAlign::Top);
    text.SetRaycastTarget(false);
    return text;
}

// The entry template: filled per game by GameInfo::FillInfoFromFile.
Node* BuildEntryTemplate(Node* parent, const ScreenContext& context) {
    Node* entry = Placed(parent, "GameEntry", {0.5f, 1.0f}, {0.0f, 0.0f}, {ENTRY_WIDTH, ENTRY_HEIGHT});
    Paint(entry, ENTRY_FACE, 48.0f);
    GameInfo& info = entry->AddComponent<GameInfo>();
    info._urlOpener = &context.urlOpener;

    Node* icon = Placed(entry, "Icon", {0.0f, 1.0f}, {ENTRY_PAD, -ENTRY_PAD}, {ICON, ICON});
    Image& picture = icon->AddComponent<Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    info._gameIcon = &picture;

    // The column right of the icon starts at 36 + 230 + 36 = 302 and is 1000 - 302 - 36 = 662
    // wide, which leaves the same padding at the right edge as at the left.
    const float right = ENTRY_PAD + ICON + 36.0f;
    const float textWidth = ENTRY_WIDTH - right - ENTRY_PAD;
    Node* name = Placed(entry, "Name", {0.0f, 1.0f}, {right, -ENTRY_PAD}, {textWidth, 140.0f});
    info._gameName = &Wrapped(name, 56.0f, INK, true);
    Node* age = Placed(entry, "Age", {0.0f, 1.0f}, {right, -ENTRY_PAD - 160.0f}, {170.0f, 84.0f});
    Paint(age, AGE_FACE, 42.0f);
    // Empty until a game is filled in, like the name, the descriptions and the icon.
    info._ageDesc = &Label(Stretched(age, "Label"), "", 46.0f, Color::White(), true);

    const float fullWidth = ENTRY_WIDTH - 2.0f * ENTRY_PAD;
    Node* description = Placed(entry, "Description", {0.0f, 1.0f}, {ENTRY_PAD, -ENTRY_PAD - ICON - 24.0f},
                               {fullWidth, 260.0f});
    info._gameDescription = &Wrapped(description, 42.0f, INK);
    Node* additional = Placed(entry, "Additional", {0.0f, 1.0f}, {ENTRY_PAD, -ENTRY_PAD - ICON - 294.0f},
                              {fullWidth, 110.0f});
    info._gameAdditionalDesc = &Wrapped(additional, 40.0f, MUTED_INK);

    Button& learn = MakeButton(entry, "LearnMore", {0.5f, 0.0f}, {0.0f, ENTRY_PAD}, {fullWidth, 150.0f}, LEARN_FACE,
                               context.texts.Get("other_games.learn_more") + "  →", 54.0f, INK);
    learn.GetNode().AddComponent<ButtonsAnim>();
    info._learnMoreBtn = &learn;
    entry->SetActive(false);
    return entry;
}

}  // namespace

OtherGamesScreen::Parts OtherGamesScreen::Build(const ScreenContext& context) {
    Parts parts;
    Node* canvas = context.scene.CreateCanvas("OtherGames");
    canvas->SetActive(false);
    parts.canvas = canvas;
    Paint(Stretched(canvas, "Background"), BACKGROUND);
    Node* safe = SafeArea(canvas, context.display);

    // The list between the top panel and the bottom of the safe area.
    Node* viewport = Stretched(safe, "List");
    // The stretched viewport loses the panel's height and moves down by half of it, so only its
    // top edge moves. In a safe area 1920 high it becomes 1620 high with its centre 150 lower: the
    // top is 300 down and the bottom stays where it was.
    viewport->SetSizeDelta({0.0f, -TOP_PANEL_HEIGHT});
    viewport->SetAnchoredPosition({0.0f, -TOP_PANEL_HEIGHT * 0.5f});
    viewport->SetClipsChildren(true);
    Node* content = viewport->CreateChild("Content");
    // Hung from the viewport's top edge with its pivot there, so the list grows downwards as
    // entries are added and its first entry stays at the top.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    GridLayout& grid = content->AddComponent<GridLayout>();
    grid.SetCellSize({ENTRY_WIDTH, ENTRY_HEIGHT});
    grid.SetSpacing({0.0f, 40.0f});
    grid.SetConstraint(GridLayout::Constraint::FixedColumnCount, 1);
    grid.SetPadding({40.0f, 40.0f, 40.0f, 60.0f});
    // The width stays tied to the viewport by the anchors; the height, 0 so far, follows the rows,
    // which gives the ScrollView its range.
    grid.SetFitSize(false, true);
    ScrollView& scroll = viewport->AddComponent<ScrollView>();
    scroll.SetContent(content);
    scroll.SetDirections(false, true);
    parts.content = content;
    parts.scroll = &scroll;

    // The template waits outside the list, never shown.
    Node* templates = safe->CreateChild("Templates");
    templates->SetActive(false);
    Node* entry = BuildEntryTemplate(templates, context);

    // The top panel: its own canvas above the list, shown and hidden with the showcase.
    Node* top = context.scene.CreateCanvas("OtherGamesTopPanel");
    top->SetActive(false);
    parts.topPanel = top;
    Node* topSafe = SafeArea(top, context.display);
    Node* band = Band(topSafe, "TopPanel", true, TOP_PANEL_HEIGHT);
    Paint(band, TOP_FACE);
    // Fills up to the top edge of the display, behind a notch.
    Node* above = Placed(band, "AboveSafeArea", {0.5f, 1.0f}, {0.0f, 0.0f}, {4000.0f, 400.0f});
    // Moves the pivot to the bottom edge, so the strip rises 400 units from the band's top edge
    // instead of hanging down over the band. Its 4000 units of width reach past the sides of the
    // safe area too.
    above->SetPivot({0.5f, 0.0f});
    Paint(above, TOP_FACE);
    parts.backButton = &MakeButton(band, "BackButton", {0.0f, 1.0f}, {40.0f, -40.0f}, {150.0f, 150.0f}, BACK_FACE,
                                   "←", 76.0f, Color::White());
    // Starts 30 units after the back button, which ends at 190, and shares its height. The
    // subtitle fits below: in the band of 300 the title ends at 190 and the subtitle runs from 190
    // to 280.
    Node* title = Placed(band, "Title", {0.0f, 1.0f}, {220.0f, -40.0f}, {820.0f, 150.0f});
    Label(title, context.texts.Get("other_games.title"), 70.0f, Color::White(), true, Text::HAlign::Left);
    Node* subtitle = Placed(band, "Subtitle", {0.0f, 0.0f}, {40.0f, 20.0f}, {1000.0f, 90.0f});
    Label(subtitle, context.texts.Get("other_games.subtitle"), 42.0f, {0.80f, 0.78f, 0.92f, 1.0f}, false,
          Text::HAlign::Left);

    // Added while the canvas is inactive, so its fields are set before the showcase is first
    // shown.
    InitGameInfo& showcase = canvas->AddComponent<InitGameInfo>();
    showcase._topPanelCanvas = top;
    showcase._content = content;
    showcase._entryTemplate = entry;
    showcase._resources = &context.resources;
    // One path per game in order: index 0 gives pictures/games/a.svg, index 1 b.svg. The letters
    // run out after 26 games.
    for (int i = 0; i < InitGameInfo::TOTAL_OTHER_GAMES_COUNT; ++i)
        showcase._gameIcons.push_back("pictures/games/" + std::string(1, static_cast<char>('a' + i)) + ".svg");
    parts.showcase = &showcase;
    return parts;
}

}  // namespace wp
