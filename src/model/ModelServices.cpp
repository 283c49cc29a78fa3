/*
 * Holds the process-wide service pointers and hands out the required ones as references after a
 * null check, so callers need none.
 */
#include "model/ModelServices.h"

#include "core/Log.h"

#include <cstdlib>
#include <string>

namespace wp {
namespace {

template <typename T>
T& Required(T* service, const char* name) {
    if (!service) {
        Log::Error(std::string("ModelServices: the ") + name +
                   " was never set; the app must set it before the game model runs");
        std::abort();
    }
    return *service;
}

}  // namespace

ModelServices& ModelServices::Current() {
    // Created on the first call; later calls return the same object, so pointers set once are seen
    // everywhere.
    static ModelServices services;
    return services;
}

KeyValueStore& ModelServices::Store() const { return Required(store, "store"); }
ResourceLoader& ModelServices::Resources() const { return Required(resources, "resource loader"); }
RandomSource& ModelServices::Random() const { return Required(random, "deck generator"); }

}  // namespace wp
