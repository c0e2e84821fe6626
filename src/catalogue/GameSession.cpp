#include "catalogue/GameSession.h"

#include "platform/EngineContext.h"

namespace lumora {

GameSession& GameSession::Current() {
    return EngineContext::Current().Get<GameSession>(EngineContext::Part::Game);
}

}  // namespace lumora
