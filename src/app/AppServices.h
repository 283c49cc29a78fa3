#pragma once
// The services that live for the whole run of the game: the store, the resources of the
// chosen language, the deck generator, the audio device with the sound effects, and the
// analytics and remote configuration. Creating it fills the model's ModelServices.

#include <filesystem>
#include <memory>
#include <string>

namespace wp {

class AudioDevice;
class FileResourceLoader;
class FirebaseManager;
class GameServicesCore;
class InitializeGameServices;
class KeyValueStore;
class Pcg32Random;
class ProductSettings;
class SfxSounds;

class AppServices {
public:
    // Opens the store in `dataDir` (in memory when empty), the language pack `language` under
    // `resourcesDir`, the audio device and the effects, and starts the outside services.
    AppServices(const std::filesystem::path& dataDir, const std::filesystem::path& resourcesDir,
                const std::string& language);
    // Empties ModelServices, then stops the services in the reverse order.
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Work of the frame that is not a component's: captured sound moves into its clips.
    void Update();

    KeyValueStore& Store() const { return *_store; }
    FileResourceLoader& Resources() const { return *_resources; }
    AudioDevice& Audio() const { return *_audio; }
    SfxSounds& Sounds() const { return *_sounds; }
    const ProductSettings& Settings() const { return *_settings; }
    const std::string& Language() const { return _language; }

private:
    std::string _language;
    std::unique_ptr<KeyValueStore> _store;
    std::unique_ptr<FileResourceLoader> _resources;
    std::unique_ptr<Pcg32Random> _random;
    std::unique_ptr<AudioDevice> _audio;
    std::unique_ptr<SfxSounds> _sounds;
    std::unique_ptr<ProductSettings> _settings;
    std::unique_ptr<GameServicesCore> _servicesCore;
    std::unique_ptr<FirebaseManager> _firebase;
    std::unique_ptr<InitializeGameServices> _gameServices;
};

}  // namespace wp
