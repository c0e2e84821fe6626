#include "app/web/WebProbe.h"

#include <emscripten.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "level/GameplayManager.h"
#include "services/Share.h"
#include "services/Toast.h"
#include "level/TargetWord.h"
#include "meta/LevelSelectManager.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"
#include "services/Menu.h"
#include "services/MenuManager.h"

namespace lumora {

namespace {

// Pointer steps of a probed swipe, canvas units: a player's finger speed at 60 frames a second.
constexpr float kSwipeStep = 30;

// Accepts null, so callers can pass a manager's fields or a failed lookup unchecked.
bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Bool(bool b) { return b ? "true" : "false"; }

// Canvas units to canvas pixels from the top left, as the page's pointer events count them.
Vec2 PagePoint(Vec2 canvas) {
    const Vec2 screen = Camera::CanvasToScreen(canvas);
    // Screen y grows upwards and page y downwards: on a screen 800 high, y 700 becomes 100.
    return {screen.x, static_cast<float>(Camera::screenHeight()) - screen.y};
}

std::string Point(Vec2 canvas) {
    const Vec2 p = PagePoint(canvas);
    std::ostringstream out;
    out << '[' << p.x << ',' << p.y << ']';
    return out.str();
}

std::string Name(const Menu* menu) { return menu && menu->gameObject ? menu->gameObject->name : ""; }

MenuManager* Menus() {
    if (GameplayManager* gm = GameplayManager::gameplayManager()) return gm->menuManager;
    if (LevelSelectManager* map = LevelSelectManager::levelSelectManager()) return map->menuManager;
    return nullptr;
}

bool CurtainShown() {
    if (GameplayManager* gm = GameplayManager::gameplayManager())
        return Shown(gm->clicksBlocker) || Shown(gm->loadingHolder);
    if (LevelSelectManager* map = LevelSelectManager::levelSelectManager())
        return Shown(map->clicksBlocker) || Shown(map->loadingHolder);
    return false;
}

// The level's toast (what sharing said), while it shows.
std::string ToastLine() {
    GameplayManager* gm = GameplayManager::gameplayManager();
    const Share* share = gm && gm->levelFinishedPopup ? gm->levelFinishedPopup->GetComponent<Share>() : nullptr;
    return share && share->toast && share->toast->IsShowing() ? share->toast->line() : "";
}

std::string State() {
    MenuManager* menus = Menus();
    GameplayManager* gm = GameplayManager::gameplayManager();
    std::ostringstream out;
    out << "{\"scene\":" << Quoted(SceneManager::ActiveSceneName())
        << ",\"menu\":" << Quoted(menus ? Name(menus->currentMenu) : "")
        << ",\"popup\":" << Quoted(menus && menus->popupOpened ? Name(menus->currentPopUpMenu) : "")
        << ",\"curtain\":" << Bool(CurtainShown()) << ",\"stars\":" << GlobalVariables::stars()
        << ",\"coins\":" << GlobalVariables::coins() << ",\"level\":[" << LevelsParser::selectedPack() << ','
        << LevelsParser::selectedWorld() << ',' << LevelsParser::selectedLevel() << ']'
        << ",\"finished\":" << Bool(gm && Shown(gm->levelFinishedPopup)) << ",\"toast\":" << Quoted(ToastLine())
        << '}';
    return out.str();
}

// Walks down from a named object, one step per slash, and gives null as soon as a step finds
// nothing.
SceneObject* Resolve(const std::string& path) {
    std::istringstream steps(path);
    std::string step;
    if (!std::getline(steps, step, '/')) return nullptr;
    SceneObject* at = SceneManager::FindByName(step);
    while (at && std::getline(steps, step, '/')) {
        // At most six digits count as an index, so stoi cannot overflow; a longer number is looked
        // up as a child's name.
        const bool index = !step.empty() && step.size() < 7 && step.find_first_not_of("0123456789") == std::string::npos;
        if (index) {
            const int i = std::stoi(step);
            at = i < at->childCount() ? at->GetChild(i) : nullptr;
        } else {
            at = at->Find(step);
        }
    }
    return at;
}

// The search starts at the object itself, so an object counts as below itself.
bool IsBelow(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::string Object(const std::string& path) {
    SceneObject* o = Resolve(path);
    if (!o) return "{\"found\":false}";
    Vec2 c[4];
    o->CanvasCorners(c);
    // The box around all four corners also covers an object that is rotated.
    Vec2 low = c[0], high = c[0];
    for (const Vec2& p : c) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Vec2 centre = (low + high) / 2;
    // A press may land on a child, such as a label on a button, so "hit" accepts a first hit
    // anywhere below the object. A hidden object is not tested and reports false.
    const std::vector<SceneObject*> hits = Shown(o) ? UISystem::HitTest(centre) : std::vector<SceneObject*>{};
    // The y flip makes the highest canvas y the top edge, so pairing low x with high y keeps the
    // size positive.
    const Vec2 topLeft = PagePoint({low.x, high.y}), bottomRight = PagePoint({high.x, low.y});
    std::ostringstream out;
    out << "{\"found\":true,\"shown\":" << Bool(Shown(o))
        << ",\"hit\":" << Bool(!hits.empty() && IsBelow(hits.front(), o)) << ",\"centre\":" << Point(centre)
        << ",\"size\":[" << bottomRight.x - topLeft.x << ',' << bottomRight.y - topLeft.y << "]}";
    return out.str();
}

// A canvas rectangle as page pixels: [left, top, width, height].
std::string Box(const Rect& canvas) {
    const Vec2 topLeft = PagePoint({canvas.x, canvas.y + canvas.h}), bottomRight = PagePoint({canvas.x + canvas.w, canvas.y});
    std::ostringstream out;
    out << '[' << topLeft.x << ',' << topLeft.y << ',' << bottomRight.x - topLeft.x << ',' << bottomRight.y - topLeft.y
        << ']';
    return out.str();
}

Rect Bounds(const SceneObject& o) {
    Vec2 c[4];
    o.CanvasCorners(c);
    return Rect::Around(c);
}

std::string PathOf(const SceneObject* o) {
    std::string path = o->name;
    for (const SceneObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

std::string Layout() {
    const SafeAreaInsets in = Camera::safeAreaInsets();
    std::ostringstream out;
    out << "{\"canvas\":[" << Camera::screenWidth() << ',' << Camera::screenHeight() << "],\"insets\":[" << in.top
        << ',' << in.right << ',' << in.bottom << ',' << in.left << "],\"safe\":" << Box(Camera::SafeArea())
        << ",\"buttons\":[";
    std::vector<Button*> buttons;
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        if (scene)
            for (auto& root : scene->roots()) root->GetComponentsInChildren<Button>(buttons, false);
    bool first = true;
    for (Button* b : buttons) {
        SceneObject* o = b->gameObject;
        if (!o || !o->activeInHierarchy()) continue;
        // A list's rows scroll out of sight by design: its view is what must stay in reach.
        SceneObject* shown = o;
        for (SceneObject* p = o->parent(); p; p = p->parent())
            if (p->GetComponent<ScrollRect>()) shown = p;
        out << (first ? "" : ",") << "{\"path\":" << Quoted(PathOf(o)) << ",\"box\":" << Box(Bounds(*shown)) << '}';
        first = false;
    }
    out << "]}";
    return out.str();
}

std::string Words() {
    std::string out = "[";
    if (GameplayManager* gm = GameplayManager::gameplayManager())
        for (TargetWord* row : gm->grid.Rows())
            if (row && !row->word.empty() && !row->wordSolved) out += (out.size() > 1 ? "," : "") + Quoted(row->word);
    return out + "]";
}

std::string Swipe(const std::string& word) {
    std::string out = "[";
    if (GameplayManager* gm = GameplayManager::gameplayManager())
        for (const Vec2& p : AutoPlayer::SwipePath(*gm, word, kSwipeStep)) out += (out.size() > 1 ? "," : "") + Point(p);
    return out + "]";
}

}  // namespace

std::string WebProbe::Answer(const std::string& query) {
    const size_t space = query.find(' ');
    const std::string verb = query.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : query.substr(space + 1);
    if (verb == "state") return State();
    if (verb == "object") return Object(argument);
    if (verb == "layout") return Layout();
    if (verb == "words") return Words();
    if (verb == "swipe") return Swipe(argument);
    return "{\"error\":" + Quoted("unknown question: " + query) + "}";
}

}  // namespace lumora

// The page calls this through Module.ccall (lumora.probe in lumora.html).
extern "C" EMSCRIPTEN_KEEPALIVE const char* lumora_probe(const char* query) {
    // Static, so the returned pointer outlives the call. It holds only until the next query
    // replaces the text, so the caller must copy it before asking again.
    static std::string answer;
    answer = lumora::WebProbe::Answer(query ? query : "");
    return answer.c_str();
}
