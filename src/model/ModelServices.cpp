#include "model/ModelServices.h"

namespace wp {

ModelServices& ModelServices::Current() {
    static ModelServices services;
    return services;
}

}  // namespace wp
