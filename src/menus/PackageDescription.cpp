/*
 * Fills one theme's popup from its record in a single SetInfo call and picks one of two layouts.
 * The texts of both layouts are written every time, so choosing between them takes only the two
 * opposite SetActive calls at the end.
 */
#include "menus/PackageDescription.h"

#include "model/PackagesDescriptionInfo.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"


namespace wp {

void PackageDescription::RemapReferences(const CloneMap& map) {
    map.Remap(_gameName);
    for (Text*& text : _description) map.Remap(text);
    for (Text*& text : _shortDescription) map.Remap(text);
    for (Text*& text : _ageInfo) map.Remap(text);
    map.Remap(_cardsCount);
    map.Remap(_icon);
    map.Remap(_playButton);
    map.Remap(_short);
    map.Remap(_long);
}

void PackageDescription::SetInfo(const PackagesDescriptionInfo& info) {
    if (_gameName) _gameName->SetText(info._name);
    // `_description` sets how many layouts are filled; the other two lists follow its index and
    // may be shorter, while their entries beyond its length are left alone.
    for (size_t i = 0; i < _description.size(); ++i) {
        if (_description[i]) _description[i]->SetText(info._description);
        // A layout without its own short or age text simply has none to fill.
        if (i < _shortDescription.size() && _shortDescription[i]) _shortDescription[i]->SetText(info._shortDescription);
        if (i < _ageInfo.size() && _ageInfo[i]) _ageInfo[i]->SetText(info._ageInfo);
    }
    if (_cardsCount) _cardsCount->SetText(info._cardsCount);
    if (_icon) _icon->SetSprite(info._icon);
    if (_playButton) _playButton->SetActive(info._type == CardPackageType::BASE);
    if (_short) _short->SetActive(info._isShort);
    if (_long) _long->SetActive(!info._isShort);
}

}  // namespace wp
