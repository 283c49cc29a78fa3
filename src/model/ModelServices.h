#pragma once
// The outside world as the model sees it: the store, the resources, the deck generator, the word
// sounds and the analytics. The app fills it at start-up; tests fill it with doubles.

namespace wp {

class KeyValueStore;
class ResourceLoader;
class RandomSource;
class WordSounds;
class AnalyticsLog;

struct ModelServices {
    KeyValueStore* store = nullptr;
    ResourceLoader* resources = nullptr;
    RandomSource* random = nullptr;  // the one generator of the deck order, used by nothing else
    WordSounds* sounds = nullptr;    // optional: no sound when absent
    AnalyticsLog* analytics = nullptr;  // optional: no event when absent

    // The process-wide services.
    static ModelServices& Current();

    // The store, resources and generator the model cannot work without. Reaching one that was
    // never set is a wiring fault of the app: it is logged by name and the process stops.
    KeyValueStore& Store() const;
    ResourceLoader& Resources() const;
    RandomSource& Random() const;
};

}  // namespace wp
