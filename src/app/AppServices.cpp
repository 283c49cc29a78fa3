/*
 * Builds the run's services in the order they depend on each other, lends them to the model as
 * plain pointers, and starts the outside services last. The unique_ptr members keep ownership
 * throughout, so what ModelServices holds is valid only while this object lives. After
 * construction the only repeated work is Update, which passes the frame on to the audio device.
 */
#include "app/AppServices.h"

#include "audio/SfxPlayers.h"
#include "audio/SfxSounds.h"
#include "core/Log.h"
#include "menus/SettingsScreen.h"
#include "model/ModelServices.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/base/MemoryKeyValueStore.h"
#include "platform/base/Pcg32Random.h"
#include "platform/base/SqliteKeyValueStore.h"
#include "services/FirebaseManager.h"
#include "services/GameServicesCore.h"
#include "services/InitializeGameServices.h"
#include "services/ProductSettings.h"

namespace wp {

namespace {

// Both kinds of store come back behind the same interface, so callers need not know whether the
// settings will outlast the run.
std::unique_ptr<KeyValueStore> OpenStore(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) {
        Log::Error("No data folder: settings and deck positions are kept for this run only");
        return std::make_unique<MemoryKeyValueStore>();
    }
    return std::make_unique<SqliteKeyValueStore>(dataDir / SqliteKeyValueStore::FILE_NAME);
}

}  // namespace

AppServices::AppServices(const std::filesystem::path& dataDir,
                         const std::filesystem::path& resourcesDir, const std::string& language)
    : _language(language),
      _store(OpenStore(dataDir)),
      _resources(std::make_unique<FileResourceLoader>(
          std::vector<std::filesystem::path>{resourcesDir / language, resourcesDir})),
      _random(std::make_unique<Pcg32Random>()),
      _audio(std::make_unique<AudioDevice>()) {
    // The effects are loaded through the audio device, so the device must exist first; being
    // declared after it, they are also destroyed before it.
    _sounds = std::make_unique<SfxSounds>(SfxPlayers::Load(*_audio, (resourcesDir / "sounds").string()));
    // The settings screen owns the switch and loads it from the store when it is first created.
    _sounds->SetSoundSwitch(&SettingsScreen::sSoundsAreOn);

    // Without a data folder the override path stays empty; joining it anyway would name a
    // settings.json in the working directory.
    const std::filesystem::path overrideFile =
        dataDir.empty() ? std::filesystem::path{} : dataDir / "settings.json";
    _settings = std::make_unique<ProductSettings>(
        ProductSettings::Load(resourcesDir / "settings.json", overrideFile));
    _servicesCore = std::make_unique<GameServicesCore>(*_settings, dataDir);
    _firebase = std::make_unique<FirebaseManager>(*_servicesCore);
    _gameServices = std::make_unique<InitializeGameServices>(*_servicesCore);

    ModelServices& model = ModelServices::Current();
    model.store = _store.get();
    model.resources = _resources.get();
    model.random = _random.get();
    model.sounds = _sounds.get();
    model.analytics = _firebase.get();

    // ModelServices is complete by now, so code run by these calls finds every pointer set above.
    _firebase->Start();
    _gameServices->Start();
}

AppServices::~AppServices() {
    // Members are destroyed after this body, so clearing here keeps the model from holding
    // pointers to services already gone.
    ModelServices::Current() = ModelServices{};
}

void AppServices::Update() { _audio->Update(); }

}  // namespace wp
