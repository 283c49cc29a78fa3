/*
 * Fills one showcase entry from a five-line text and opens the game's page from its button. The
 * text is split and checked first, then the labels are set and the click handler is bound with its
 * own copy of the link. A press hands the opening to the button's animation, and a pending flag
 * holds off further presses until that callback has run or been discarded.
 */
#include "services/GameInfo.h"

#include "audio/SfxSounds.h"
#include "core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "platform/system/UrlOpener.h"
#include "ui/ButtonsAnim.h"

#include <vector>

namespace wp {

GameInfo::GameInfo() = default;
GameInfo::~GameInfo() = default;

std::unique_ptr<Component> GameInfo::Clone() const {
    auto copy = std::make_unique<GameInfo>();
    copy->_gameName = _gameName;
    copy->_gameDescription = _gameDescription;
    copy->_gameAdditionalDesc = _gameAdditionalDesc;
    copy->_ageDesc = _ageDesc;
    copy->_learnMoreBtn = _learnMoreBtn;
    copy->_gameIcon = _gameIcon;
    // Shared by the copies and absent from RemapReferences, unlike the references above. The
    // pending flag and the lifetime token are left out, so a copy starts with no press waiting and
    // a token of its own.
    copy->_urlOpener = _urlOpener;
    return copy;
}

void GameInfo::RemapReferences(const CloneMap& map) {
    map.Remap(_gameName);
    map.Remap(_gameDescription);
    map.Remap(_gameAdditionalDesc);
    map.Remap(_ageDesc);
    map.Remap(_learnMoreBtn);
    map.Remap(_gameIcon);
}

std::optional<GameInfo::Description> GameInfo::ParseDescription(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (pieces.size() < DESCRIPTION_LINES) {
        const std::size_t end = text.find('\n', from);
        std::string piece(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        // A file saved with Windows line ends: the carriage return is no part of the text and
        // would break the link.
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        pieces.push_back(std::move(piece));
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    // The size test comes first, so that index 4 exists when it is read. The middle three lines
    // may be empty, and lines after the fifth were not read.
    if (pieces.size() < DESCRIPTION_LINES || pieces[0].empty() || pieces[4].empty()) return std::nullopt;
    return Description{pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]};
}

bool GameInfo::FillInfoFromFile(std::string_view text, const std::string& gameIconSprite) {
    const std::optional<Description> d = ParseDescription(text);
    if (!d) return false;
    FillInfo(*d, gameIconSprite);
    return true;
}

void GameInfo::FillInfo(const Description& description, const std::string& gameIconSprite) {
    if (_gameName) _gameName->SetText(description.name);
    if (_gameDescription) _gameDescription->SetText(description.description);
    if (_gameAdditionalDesc) _gameAdditionalDesc->SetText(description.additional);
    if (_ageDesc) _ageDesc->SetText(description.age);
    if (_gameIcon) _gameIcon->SetSprite(gameIconSprite);
    if (_learnMoreBtn) {
        const std::string link = description.link;
        _learnMoreBtn->ClickEvent().Add([this, link] { GetMoreInfoClicked(link); });
    }
}

void GameInfo::GetMoreInfoClicked(const std::string& linkToGame) {
    if (SfxSounds::instance) SfxSounds::instance->PlayBtnClickedSound();
    if (_openPending) return;  // one page per press, however often the button is touched meanwhile
    ButtonsAnim* anim = _learnMoreBtn ? _learnMoreBtn->GetNode().GetComponent<ButtonsAnim>() : nullptr;
    if (!anim || !anim->IsLive()) {
        if (_urlOpener) _urlOpener->Open(linkToGame);
        return;
    }
    // Set before the callback is handed over: if it ran at once, a later assignment would leave
    // the flag raised for good.
    _openPending = true;
    // Whether the call comes or the routine is ended (the showcase closed first), the press is over.
    std::weak_ptr<char> alive = _alive;
    // A shared pointer made this way runs its deleter even though it holds null. The callback
    // below keeps a copy, so the flag drops when the last copy is destroyed, and `alive` covers an
    // entry destroyed sooner.
    std::shared_ptr<void> done(nullptr, [this, alive](void*) {
        if (alive.lock()) _openPending = false;
    });
    UrlOpener* opener = _urlOpener;
    anim->CallOnClickWhenBtnWillBeReleased([opener, linkToGame, done] {
        Log::Debug("OTHER_GAMES__ opening = " + linkToGame);
        if (opener) opener->Open(linkToGame);
    });
}

}  // namespace wp
