#pragma once
// Test helper: one language pack of the shipped resources with the model's services in memory
// (store, resources, a seeded generator; no sound, no analytics) for as long as it lives; the
// services of before come back when it goes.

#include "app/content/ScreenTexts.h"
#include "app/content/ThemeRecords.h"
#include "model/ModelServices.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/base/MemoryKeyValueStore.h"
#include "platform/base/Pcg32Random.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <string>

namespace wp::test {

class PackServices {
public:
    explicit PackServices(const std::string& language)
        : pack({std::filesystem::path(WP_RESOURCES_DIR) / language, std::filesystem::path(WP_RESOURCES_DIR)}),
          random(7) {
        ModelServices& services = ModelServices::Current();
        saved = services;
        services.store = &store;
        services.resources = &pack;
        services.random = &random;
        services.sounds = nullptr;
        services.analytics = nullptr;
        texts = ScreenTexts::Load(pack);
        themes = ThemeRecords::Load(pack);
    }
    ~PackServices() { ModelServices::Current() = saved; }
    PackServices(const PackServices&) = delete;
    PackServices& operator=(const PackServices&) = delete;

    LogCapture log;  // keeps the model's debug lines (deck orders, card paths) out of the output
    FileResourceLoader pack;
    MemoryKeyValueStore store;
    Pcg32Random random;
    ModelServices saved;
    ScreenTexts texts;
    ThemeRecords::Records themes;
};

}  // namespace wp::test
