#include "platform/services/Services.h"

namespace lumora {

Services& Services::Get() {
    static Services services;
    return services;
}

}  // namespace lumora
