#pragma once
// What every screen is built from: the scene, the platform's services, the texts and theme
// records of the language pack, the store and the navigator. The composition root fills it
// once; the screen data reads what it needs from it.

#include "app/content/ThemeRecords.h"

namespace wp {

class AudioDevice;
class Display;
class KeyValueStore;
class Microphone;
class Navigator;
class Permissions;
class ProductSettings;
class ResourceLoader;
class Scene;
class ScreenTexts;
class ShareSheet;
class UrlOpener;

struct ScreenContext {
    Scene& scene;
    Display& display;
    const ScreenTexts& texts;
    const ThemeRecords::Records& themes;  // in display order
    Navigator& navigator;
    KeyValueStore& store;
    const ResourceLoader& resources;
    const ProductSettings& settings;  // the product's addresses
    UrlOpener& urlOpener;
    ShareSheet& shareSheet;
    Permissions& permissions;
    AudioDevice* audio = nullptr;      // players of the recording, the microphones' names; null: none
    Microphone* microphone = nullptr;  // the round's capture; null: rounds are not recorded
};

}  // namespace wp
