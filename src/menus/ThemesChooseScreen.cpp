/*
 * Opens team entry over the theme list through the navigator, or just logs when no node is set.
 */
#include "menus/ThemesChooseScreen.h"

#include "core/Log.h"
#include "platform/engine/Node.h"
#include "ui/Navigator.h"

namespace wp {

void ThemesChooseScreen::PlayButtonClicked() {
    if (!_chooseTeamsScreen) {
        Log::Info("THEMES__ no team entry screen to open");
        return;
    }
    Navigator::Show(_navigator, *_chooseTeamsScreen);
}

}  // namespace wp
