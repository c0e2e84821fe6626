#include "platform/render/IconRegistry.h"

#include <map>

namespace lumora {

namespace {

std::map<std::string, IconRegistry::Painter>& Painters() {
    static std::map<std::string, IconRegistry::Painter> painters;
    return painters;
}

}  // namespace

void IconRegistry::Register(const std::string& name, Painter painter) { Painters()[name] = painter; }

IconRegistry::Painter IconRegistry::Find(const std::string& name) {
    auto it = Painters().find(name);
    return it == Painters().end() ? nullptr : it->second;
}

void IconRegistry::Clear() { Painters().clear(); }

}  // namespace lumora
