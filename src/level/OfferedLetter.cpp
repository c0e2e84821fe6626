#include "level/OfferedLetter.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace lumora {

void OfferedLetter::Awake() {
    // A child that is not found leaves its pointer null, and ShowPicked then skips that image.
    if (SceneObject* image = gameObject->Find("LetterImage")) letterHolder = image->GetComponent<Image>();
    if (SceneObject* image = gameObject->Find("Disc")) disc = image->GetComponent<Image>();
}

void OfferedLetter::ShowPicked(bool picked) {
    picked_ = picked;
    const Look& look = picked ? pickedLook : idleLook;
    if (disc) {
        disc->color = look.disc;
        disc->gameObject->localScale = {look.scale, look.scale};
    }
    if (letterHolder) {
        letterHolder->color = look.glyph;
        letterHolder->gameObject->localScale = {look.scale, look.scale};
    }
    if (pickedMark && pickedMark->activeSelf() != picked) pickedMark->SetActive(picked);
}

}  // namespace lumora
