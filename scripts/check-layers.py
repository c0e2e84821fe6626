#!/usr/bin/env python3
"""Fails when an #include runs up the layer stack, an SDL header leaks out of the SDL backend, or a
game layer keeps class-wide data (static data members, hooks included) outside the game session.

Layers, lowest first; each may include only itself and the ones below it. The engine backends
sit beside each other on the engine core and never include one another, but for the browser
backend, which draws through the SDL one. Tests follow their folder's layer, with the reach
their executable links (see CMakeLists.txt).

The SDL backend shows no SDL in its public headers (src/platform/sdl/*.h): SDL headers and the
backend's own internal/ headers are for its sources and its tests (tests/sdl) only.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STACK = ["platform", "catalogue", "services", "level", "meta", "scenes", "autoplay", "app"]
BACKENDS = ("platform/sdl", "platform/headless", "platform/web")
# A backend made on top of another.
BUILT_ON = {"platform/web": "platform/sdl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")
# How far each folder of tests/ may reach. The engine's tests run on the headless backend; the
# game-layer tests play their layer through the real scene builders.
TEST_REACH = {"platform": "platform/headless", "sdl": "platform/sdl", "catalogue": "catalogue",
              "services": "scenes", "level": "scenes", "meta": "scenes", "scenes": "scenes",
              "autoplay": "autoplay", "app": "app", "scenarios": "app"}


def layer_of(rel):
    """The layer of a path relative to the repo, or None for files outside the stack."""
    parts = rel.split("/")
    if parts[0] == "app":
        return "app"
    if parts[0] == "src" and len(parts) > 2 and parts[1] in STACK:
        if parts[1] == "platform" and len(parts) > 3 and "platform/" + parts[2] in BACKENDS:
            return "platform/" + parts[2]
        return parts[1]
    if parts[0] == "tests" and len(parts) > 2:
        return TEST_REACH.get(parts[1])
    return None


def rank(layer):
    return STACK.index("platform" if layer in BACKENDS else layer)


def allowed(source, target):
    """Why source may not include target, or None when it may."""
    if target in BACKENDS:
        if source in BACKENDS and source != target and BUILT_ON.get(source) != target:
            return f"the {source} backend may not include the {target} backend"
        if source == "platform":
            return f"the engine core may not include its {target} backend"
        if target == "platform/sdl" and source not in ("platform/sdl", "platform/web", "app"):
            return "only the app picks the SDL backend"
    if rank(target) > rank(source):
        return f"{source} is below {target} and may not include it"
    return None


def resolve(rel, name):
    """The repo-relative file an include names, or None when it is outside the project."""
    here = os.path.dirname(rel)
    for base in (here, "src", ".", "tests"):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(ROOT, candidate)):
            return candidate
    return None


def sources():
    for top in ("src", "app", "tests"):
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for f in sorted(files):
                if f.endswith(SOURCE_ENDINGS):
                    yield os.path.relpath(os.path.join(folder, f), ROOT)


# The game's run state lives in one part of the engine context (GameSession), so a fresh context
# is a fresh game. A class-wide data member anywhere in the game layers would outlive it.
GAME_LAYERS = ("catalogue", "services", "level", "meta", "scenes", "autoplay")
STATIC_DATA = re.compile(r"^\s*(?:inline\s+)?static\s+(?:inline\s+)?(?!constexpr\b|const\b|_assert|void\b)(.*);\s*(?://.*)?$")


def without_templates(text):
    """The text with every <...> argument list taken out, nested ones too."""
    while True:
        stripped = re.sub(r"<[^<>]*>", "", text)
        if stripped == text:
            return text
        text = stripped


def class_wide_data():
    """file:line of every class-wide mutable data member declared in the game layers' headers."""
    found = []
    for layer in GAME_LAYERS:
        for folder, _, files in os.walk(os.path.join(ROOT, "src", layer)):
            for f in sorted(files):
                if not f.endswith((".h", ".hpp")):
                    continue
                path = os.path.join(folder, f)
                rel = os.path.relpath(path, ROOT)
                with open(path, encoding="utf-8", errors="replace") as lines:
                    for n, line in enumerate(lines, 1):
                        m = STATIC_DATA.match(line)
                        if not m:
                            continue
                        declaration = without_templates(m.group(1)).split("=")[0].split("{")[0]
                        if "(" in declaration:
                            continue  # a function
                        found.append(f"{rel}:{n}: class-wide data: {line.strip()}")
    return found


def main():
    includes = {}
    for rel in sources():
        with open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace") as f:
            includes[rel] = [(n, m.group(1), m.group(2)) for n, line in enumerate(f, 1)
                             if (m := INCLUDE.match(line))]

    # Shared test helpers (tests/support) take the highest layer they reach.
    memo = {}

    def reach(rel, seen=()):
        if rel in memo:
            return memo[rel]
        layer = layer_of(rel)
        if layer is None and rel.startswith("tests/") and rel not in seen:
            # A helper's header reaches as far as its own source does.
            body = os.path.splitext(rel)[0] + ".cpp"
            found = includes.get(rel, []) + (includes.get(body, []) if body != rel else [])
            for _, kind, name in found:
                target = resolve(rel, name) if kind == '"' else None
                sub = reach(target, seen + (rel,)) if target else None
                if sub and (layer is None or rank(sub) > rank(layer)):
                    layer = sub
        memo[rel] = layer
        return layer

    faults = []
    for rel, found in includes.items():
        source = layer_of(rel)
        backend_side = rel.startswith(("src/platform/sdl/", "tests/sdl/"))
        public_sdl = rel.startswith("src/platform/sdl/") and rel.count("/") == 3 and rel.endswith(".h")
        private_sdl = backend_side and not public_sdl
        for n, kind, name in found:
            if re.match(r"SDL2?[/_.]|SDL\.h$", name) and not private_sdl:
                faults.append(f"{rel}:{n}: includes <{name}>: SDL headers belong only in the SDL "
                              "backend's sources, internal headers and tests")
                continue
            if kind == '"' and name.startswith("platform/sdl/internal/") and not private_sdl:
                faults.append(f"{rel}:{n}: includes \"{name}\": the SDL backend's internal headers "
                              "belong only to its sources and its tests")
                continue
            if source is None or kind != '"':
                continue
            target_file = resolve(rel, name)
            target = reach(target_file) if target_file else None
            if target is None:
                continue
            why = allowed(source, target)
            if why and rel.startswith("tests/"):
                why = f"the tests in {os.path.dirname(rel)} reach only up to {source}: {why}"
            if why:
                faults.append(f"{rel}:{n}: includes \"{name}\": {why}")
    for fault in faults:
        print(fault)
    shared = class_wide_data()
    for fault in shared:
        print(fault)
    if shared:
        print(f"layer check: {len(shared)} class-wide data member(s) in the game layers; the run state "
              "belongs in GameSession (src/catalogue/GameSession.h), reached through an accessor")
    if faults:
        print(f"layer check: {len(faults)} include(s) break the layers "
              f"({' -> '.join(STACK)})")
    if faults or shared:
        return 1
    print("layer check: clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
