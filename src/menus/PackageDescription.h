#pragma once
// The description popup of one theme: its title, icon, long and short descriptions, card count
// and age advice, in a short or a long layout as the theme's record says; the play control is
// offered on the base theme only.
//
// Screen data: attach it to the popup's panel; build both layouts, each with its own
// description, short-description and age texts (listed index for index), and set the title,
// count, icon, play control and the two layout nodes.

#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace wp {

class Image;
class Node;
class Text;
struct PackagesDescriptionInfo;

class PackageDescription : public Component {
public:
    Text* _gameName = nullptr;
    std::vector<Text*> _description;       // one per layout
    std::vector<Text*> _shortDescription;  // index for index with `_description`
    std::vector<Text*> _ageInfo;           // index for index with `_description`
    Text* _cardsCount = nullptr;
    Image* _icon = nullptr;
    Node* _playButton = nullptr;           // shown for the base theme only
    Node* _short = nullptr;                // the short layout
    Node* _long = nullptr;                 // the long layout

    std::unique_ptr<Component> Clone() const override { return std::make_unique<PackageDescription>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Fills the popup from `info` and shows the layout it asks for.
    void SetInfo(const PackagesDescriptionInfo& info);
};

}  // namespace wp
