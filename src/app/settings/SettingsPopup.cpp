/*
 * Builds the settings popup and, separately, an open row of end-score choices for another screen.
 * Build creates the frame and a SettingsScreen on its root, gives that its services and addresses,
 * and then lets helpers place the scores, switches and links, storing the elements in the parts
 * and those the screen works with in its fields as well. Bind comes last, because it attaches
 * handlers to buttons the helpers have made. BuildOpenRow fills a second set of score fields on an
 * existing SettingsScreen, with handlers of its own.
 */
#include "app/settings/SettingsPopup.h"

#include "app/Palette.h"
#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "app/settings/EndScoreRow.h"
#include "app/settings/NoticeToast.h"
#include "menus/SettingsScreen.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "services/ProductSettings.h"
#include "ui/PopupAnimation.h"
#include "ui/PopupFrame.h"
#include "ui/ScreenLayout.h"

#include <string>

namespace wp {
namespace {

using namespace ScreenLayout;

constexpr Color PANEL_FACE = Palette::PAPER;
constexpr Color INK = Palette::NIGHT;
constexpr Color MUTED_INK = Palette::MUTED_INK;
constexpr Color CHOICE_FACE{0.45f, 0.40f, 0.70f, 1.0f};       // white numbers on it
// Mostly transparent, so the dark background shows through and the white numbers stay readable.
constexpr Color OPEN_CHOICE_FACE{1.0f, 1.0f, 1.0f, 0.16f};    // on the dark screen between rounds
constexpr Color SELECTED_FACE = Palette::ORANGE;     // reads with dark and with white numbers
constexpr Color LINK_FACE = Palette::LAVENDER;
constexpr Color SHARE_FACE = Palette::GREEN;
constexpr Color RATE_FACE = Palette::GOLD;
constexpr Color CLOSE_FACE = Palette::LAVENDER;
constexpr Color NOTICE_FACE = Palette::NIGHT;

constexpr float PANEL_WIDTH = 1000.0f;
// The rows are placed by fixed distances from the top edge, so a new or taller row means moving
// those below it. The last one, the rate row, ends at 1640 + 150 = 1790, 10 units above the
// bottom.
constexpr float PANEL_HEIGHT = 1800.0f;
constexpr float PAD = 40.0f;
// 1000 - 2 * 40 = 920, the width of the rows and the measure for the columns within them.
constexpr float INNER = PANEL_WIDTH - 2.0f * PAD;
constexpr Vec2 SWITCH_SIZE{260.0f, 150.0f};  // the switch pictures' 200 x 110 proportions, touch size

// A band of the panel `top` units below its top edge, the panel's inner width.
Node* Row(Node* panel, const std::string& name, float top, float height) {
    // Distances count downwards while the layout's y axis points up, hence the minus. A `top` of
    // 200 with a height of 80 covers 200 to 280.
    return Placed(panel, name, {0.5f, 1.0f}, {0.0f, -top}, {INNER, height});
}

Text& Heading(Node* node, const std::string& text, float size, Color color = INK) {
    return Label(node, text, size, color, true, Text::HAlign::Left);
}

// A text that wraps within its box, for hints longer than one line. It is returned so that callers
// can restyle it, as the locked note (bold) and the copied notice (centred) do.
Text& Note(Node* node, const std::string& text, float size, Color color) {
    Text& note = node->AddComponent<Text>();
    note.SetText(text);
    note.SetFontSize(size);
    note.SetColor(color);
    note.SetWrap(true);
    note.SetAlignment(Text::HAlign::Left, Text::VAlign::Middle);
    note.SetRaycastTarget(false);
    return note;
}

// A labelled switch: the label on the left, the switch picture as the button on the right.
Button& SwitchRow(Node* panel, const std::string& name, float top, const std::string& label) {
    Node* row = Row(panel, name, top, 170.0f);
    // 920 - 260 - 30 = 630 units, which keeps a gap of 30 before the switch.
    Node* text = Placed(row, "Label", {0.0f, 0.5f}, {0.0f, 0.0f}, {INNER - SWITCH_SIZE.x - 30.0f, 150.0f});
    Heading(text, label, 60.0f);
    Node* toggle = Placed(row, "Switch", {1.0f, 0.5f}, {0.0f, 0.0f}, SWITCH_SIZE);
    // No picture is set here: the screen gets the names of the on and off pictures in
    // BuildSwitches.
    Image& picture = toggle->AddComponent<Image>();
    picture.SetPreserveAspect(true);
    return toggle->AddComponent<Button>();
}

// `x` is the button's left edge within the row, so a caller adds up widths and gaps from 0.
Button& LinkButton(Node* row, const std::string& name, float x, float width, Color face, const std::string& label) {
    Button& button = MakeButton(row, name, {0.0f, 0.5f}, {x, 0.0f}, {width, 150.0f}, face, label, 50.0f, INK);
    button.GetNode().SetPivot({0.0f, 0.5f});
    return button;
}

void BuildScores(Node* panel, const ScreenTexts& texts, SettingsScreen& screen, SettingsPopup::Parts& parts) {
    Heading(Row(panel, "EndScoreHeading", 200.0f, 80.0f), texts.Get("settings.end_score"), 54.0f);
    Node* row = Row(panel, "Scores", 290.0f, EndScoreRow::BUTTON_HEIGHT);
    // One group over the whole row lets the screen treat the four buttons as a unit through
    // `_scoresPanel`.
    CanvasGroup& group = row->AddComponent<CanvasGroup>();
    // The colours live in the screen, one per choice, and must be there before the row is built
    // from them.
    screen._scoresBgColors.assign(EndScoreRow::CHOICES, CHOICE_FACE);
    parts.scores = EndScoreRow::Build(*row, screen._scoresBgColors, 72.0f);
    screen._scores = parts.scores;
    screen._scoresPanel = &group;

    // Under the row: what the end score does, or, while a match runs, where it can be changed.
    Node* notes = Row(panel, "ScoreNotes", 465.0f, 90.0f);
    Node* hint = Stretched(notes, "Hint");
    Note(hint, texts.Get("settings.end_score_hint"), 40.0f, MUTED_INK);
    // Lies over the hint in the same band, 465 to 555, so the two must not be shown together. The
    // hint is the one visible at first.
    Node* locked = Stretched(notes, "LockedNote");
    Note(locked, texts.Get("settings.end_score_locked"), 40.0f, INK).SetBold(true);
    locked->SetActive(false);
    screen._scoresHint = hint;
    screen._scoresLockedNote = locked;
    parts.lockedNote = locked;
}

void BuildSwitches(Node* panel, const ScreenTexts& texts, SettingsScreen& screen, SettingsPopup::Parts& parts) {
    parts.soundsSwitch = &SwitchRow(panel, "Sounds", 580.0f, texts.Get("settings.sounds"));
    parts.recordingSwitch = &SwitchRow(panel, "Recording", 760.0f, texts.Get("settings.recording"));
    // Under the recording switch: what recording does while it is off, where to listen once on.
    Node* recordingHint = Row(panel, "RecordingHint", 930.0f, 90.0f);
    Note(recordingHint, texts.Get("settings.recording_hint"), 40.0f, MUTED_INK);
    screen._recordingOffHint = recordingHint;
    // Shares the band from 930 to 1020 with the recording hint. The screen holds both nodes and so
    // can show one in place of the other.
    Node* listen = Row(panel, "ListenNote", 930.0f, 90.0f);
    Note(listen, texts.Get("settings.listen_hint"), 40.0f, MUTED_INK);
    parts.listenNote = listen;
    screen._switchSoundsBtn = parts.soundsSwitch;
    screen._switchBtn = parts.recordingSwitch;
    screen._listenToRecordButton = listen;
    screen._switchOn = "pictures/ui/switch_on.svg";
    screen._switchOff = "pictures/ui/switch_off.svg";
}

// Only places the buttons and keeps them in `parts`; what they do is attached in Bind, which is
// why no screen is passed in.
void BuildLinks(Node* panel, const ScreenTexts& texts, SettingsPopup::Parts& parts) {
    Heading(Row(panel, "FollowUs", 1040.0f, 80.0f), texts.Get("settings.follow_us"), 54.0f);
    Node* social = Row(panel, "Social", 1130.0f, 150.0f);
    // Two gaps of 24 come off before dividing: (920 - 48) / 3 is about 290.7, so the buttons start
    // at 0, 314.7 and 629.3 and the last one ends at 920.
    const float third = (INNER - 2.0f * 24.0f) / 3.0f;
    parts.facebookButton = &LinkButton(social, "Facebook", 0.0f, third, LINK_FACE, texts.Get("settings.facebook"));
    parts.instagramButton = &LinkButton(social, "Instagram", third + 24.0f, third, LINK_FACE,
                                        texts.Get("settings.instagram"));
    parts.youtubeButton = &LinkButton(social, "YouTube", 2.0f * (third + 24.0f), third, LINK_FACE,
                                      texts.Get("settings.youtube"));
    Node* contact = Row(panel, "Contact", 1304.0f, 150.0f);
    // (920 - 24) / 2 = 448, so the second button starts at 472 and ends at 920.
    const float half = (INNER - 24.0f) / 2.0f;
    parts.webButton = &LinkButton(contact, "Web", 0.0f, half, LINK_FACE, texts.Get("settings.web"));
    parts.mailButton = &LinkButton(contact, "Mail", half + 24.0f, half, LINK_FACE, texts.Get("settings.mail"));
    Node* share = Row(panel, "ShareRow", 1478.0f, 150.0f);
    parts.shareButton = &LinkButton(share, "Share", 0.0f, INNER, SHARE_FACE, "↗  " + texts.Get("settings.share"));
    Node* rate = Row(panel, "RateRow", 1640.0f, 150.0f);
    parts.rateButton = &LinkButton(rate, "Rate", 0.0f, INNER, RATE_FACE, "★  " + texts.Get("settings.rate"));
}

// Connects each button to its method on the screen. Every button used here must already be set, as
// the pointers are followed without a check. The handlers capture the screen's pointer and not
// `parts`, which is a local of the caller.
void Bind(SettingsPopup::Parts& parts) {
    SettingsScreen* s = parts.screen;
    parts.soundsSwitch->ClickEvent().Add([s] { s->SoundsSwitchBtnClicked(); });
    parts.recordingSwitch->ClickEvent().Add([s] { s->RecordingSwitchButtonClicked(); });
    parts.facebookButton->ClickEvent().Add([s] { s->OpenFbLink(); });
    parts.instagramButton->ClickEvent().Add([s] { s->OpenInstaLink(); });
    parts.youtubeButton->ClickEvent().Add([s] { s->OpenYoutubeLink(); });
    parts.webButton->ClickEvent().Add([s] { s->OpenWebLink(); });
    parts.mailButton->ClickEvent().Add([s] { s->SendEmail(); });
    parts.shareButton->ClickEvent().Add([s] { s->ShareGame(); });
    parts.rateButton->ClickEvent().Add([s] { s->RateApp(); });
    parts.closeButton->ClickEvent().Add([s] { s->CloseButtonClicked(); });
    // The score buttons get their handlers from the screen itself, so this has to run after
    // BuildScores has set `_scores`.
    s->BindScoreButtons();
}

// Reads the addresses once, while the popup is built; a setting changed afterwards does not reach
// the screen.
SettingsScreen::Addresses ReadAddresses(const ProductSettings& settings) {
    SettingsScreen::Addresses a;
    a.storePage = settings.GetString("store_page_url");
    a.facebook = settings.GetString("facebook_url");
    a.instagram = settings.GetString("instagram_url");
    a.youtube = settings.GetString("youtube_url");
    a.web = settings.GetString("web_url");
    a.shareLink = settings.GetString("share_link");
    a.mail = settings.GetString("mail_address");
    return a;
}

}  // namespace

SettingsPopup::Parts SettingsPopup::Build(const ScreenContext& context) {
    const ScreenTexts& texts = context.texts;
    Parts parts;
    const PopupFrame frame = PopupFrame::Build(*context.scene.CreateCanvas("Settings"), context.display,
                                               "SettingsPopup", {PANEL_WIDTH, PANEL_HEIGHT}, PANEL_FACE, 20.0f);
    Node* root = frame.root;
    Node* panel = frame.panel;
    parts.root = root;
    parts.panel = panel;
    parts.animation = frame.animation;

    SettingsScreen& screen = root->AddComponent<SettingsScreen>();
    parts.screen = &screen;
    screen._store = &context.store;
    screen._permissions = &context.permissions;
    screen._urlOpener = &context.urlOpener;
    screen._shareSheet = &context.shareSheet;
    screen._addresses = ReadAddresses(context.settings);
    // Without an audio device `_microphoneNames` is left unset. With one, the names are asked for
    // at each call, so the answer is not frozen at build time; the device must outlive the screen.
    if (AudioDevice* audio = context.audio) screen._microphoneNames = [audio] { return audio->CaptureDeviceNames(); };
    screen._selectedScoreColor = SELECTED_FACE;
    screen._selectedScoreTextColor = INK;

    Node* title = Placed(panel, "Title", {0.0f, 1.0f}, {PAD + 10.0f, -40.0f}, {INNER - 190.0f, 150.0f});
    Heading(title, texts.Get("settings.title"), 80.0f);
    parts.closeButton = &MakeButton(panel, "CloseButton", {1.0f, 1.0f}, {-30.0f, -30.0f}, {150.0f, 150.0f},
                                    CLOSE_FACE, "✕", 70.0f, INK);
    screen._closeBtn = parts.closeButton;

    // The helpers write into `screen` and `parts`, so both must be set up by now. Their order also
    // gives the order of the rows among the panel's children.
    BuildScores(panel, texts, screen, parts);
    BuildSwitches(panel, texts, screen, parts);
    BuildLinks(panel, texts, parts);

    // The desktop's share sheet copies the link: a notice says so over the share button.
    Node* notice = Placed(panel, "CopiedNotice", {0.5f, 1.0f}, {0.0f, -1438.0f}, {INNER + 20.0f, 230.0f});
    Paint(notice, NOTICE_FACE, 50.0f).SetRaycastTarget(false);  // never in the way of a button
    Label(Placed(notice, "Title", {0.5f, 1.0f}, {0.0f, -28.0f}, {820.0f, 80.0f}), texts.Get("notice.link_copied"),
          56.0f, Color::White(), true);
    Node* noticeHint = Placed(notice, "Hint", {0.5f, 0.0f}, {0.0f, 24.0f}, {820.0f, 100.0f});
    Note(noticeHint, texts.Get("notice.link_copied_hint"), 40.0f, Color::White()).SetAlignment(Text::HAlign::Center,
                                                                                                 Text::VAlign::Middle);
    notice->SetActive(false);
    // On the root and not on the notice: the notice is inactive while hidden, and
    // NoticeToast::Show does nothing unless its own component is live.
    root->AddComponent<NoticeToast>()._notice = notice;
    parts.copiedNotice = notice;

    Bind(parts);
    return parts;
}

// `anchorY` is a fraction of the parent's height, 0 at the bottom and 1 at the top. The block's
// 250 units hold the heading (80) and the row (160) with 10 between them. The row goes into the
// same two fields that EndScorePopup::Build fills, so on one screen the later call replaces the
// earlier one's list.
Node* SettingsPopup::BuildOpenRow(Node& parent, const ScreenContext& context, SettingsScreen& screen, float anchorY) {
    Node* block = Placed(&parent, "EndScoreChoice", {0.5f, anchorY}, {0.0f, 0.0f}, {INNER, 250.0f});
    Node* heading = Placed(block, "Heading", {0.5f, 1.0f}, {0.0f, 0.0f}, {INNER, 80.0f});
    Label(heading, context.texts.Get("settings.end_score"), 50.0f, Color::White(), true);
    Node* row = Placed(block, "Scores", {0.5f, 0.0f}, {0.0f, 0.0f}, {INNER, EndScoreRow::BUTTON_HEIGHT});
    // Set before the row is built, which takes its button colours from here.
    screen._scoresBgColorsSettings.assign(EndScoreRow::CHOICES, OPEN_CHOICE_FACE);
    screen._scoresSettings = EndScoreRow::Build(*row, screen._scoresBgColorsSettings, 64.0f);
    for (std::size_t i = 0; i < screen._scoresSettings.size(); ++i) {
        const int index = static_cast<int>(i);
        SettingsScreen* s = &screen;
        // Attached here because Bind is not run for this row. The index is the position, 0 to 3,
        // not the score.
        screen._scoresSettings[i]->ClickEvent().Add([s, index] { s->OnSelectScore(index); });
    }
    return block;
}

}  // namespace wp
