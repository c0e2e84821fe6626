/*
 * Looks up the service table in the current engine context on each call.
 */
#include "platform/services/Services.h"

#include "platform/EngineContext.h"

namespace lumora {

Services& Services::Get() { return EngineContext::Current().Get<Services>(EngineContext::Part::Services); }

}  // namespace lumora
