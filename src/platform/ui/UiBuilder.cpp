#include "platform/ui/UiBuilder.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lumora {

SceneObject* UiBuilder::Node(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    SceneObject* o = parent->AddChild(name);
    o->anchoredPosition = pos;
    o->sizeDelta = size;
    return o;
}

SceneObject* UiBuilder::PinToSafeTop(SceneObject* o) {
    o->anchorMin.y = o->anchorMax.y = 1;
    o->anchoredPosition.y -= Camera::kCanvasHeight / 2;
    o->anchorToSafeArea = true;
    return o;
}

SceneObject* UiBuilder::PinToSafeBottom(SceneObject* o) {
    o->anchorMin.y = o->anchorMax.y = 0;
    o->anchoredPosition.y += Camera::kCanvasHeight / 2;
    o->anchorToSafeArea = true;
    return o;
}

SceneObject* UiBuilder::Fill(SceneObject* parent, const std::string& name) {
    SceneObject* o = parent->AddChild(name);
    o->StretchToParent();
    return o;
}

Image* UiBuilder::AddImage(SceneObject* o, const Sprite* sprite, Color color) {
    Image* img = o->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

// Only the text, size and colour are set; every other field keeps the default its component starts
// with.
Text* UiBuilder::AddText(SceneObject* o, const std::string& text, float fontSize, Color color) {
    Text* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

}  // namespace lumora
