#include "level/OfferedLetter.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace lumora {

void OfferedLetter::Awake() {
    if (SceneObject* image = gameObject->Find("LetterImage")) letterHolder = image->GetComponent<Image>();
}

}  // namespace lumora
