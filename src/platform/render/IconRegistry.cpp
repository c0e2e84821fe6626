/*
 * Keeps the icon painters in a map held by the current EngineContext, so each call works on
 * whichever context is current.
 */
#include "platform/render/IconRegistry.h"

#include <map>

#include "platform/EngineContext.h"

namespace lumora {

namespace {

using PainterMap = std::map<std::string, IconRegistry::Painter>;

PainterMap& Painters() { return EngineContext::Current().Get<PainterMap>(EngineContext::Part::Icons); }

}  // namespace

void IconRegistry::Register(const std::string& name, Painter painter) { Painters()[name] = painter; }

IconRegistry::Painter IconRegistry::Find(const std::string& name) {
    // Uses find, not operator[], so asking for an unknown name adds no entry.
    auto it = Painters().find(name);
    return it == Painters().end() ? nullptr : it->second;
}

void IconRegistry::Clear() { Painters().clear(); }

}  // namespace lumora
