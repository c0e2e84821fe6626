/*
 * Keeps one open flag behind two IsOpen overloads, on the animator when the object has one,
 * otherwise in a plain member.
 */
#include "services/Menu.h"

#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"

namespace lumora {

void Menu::Awake() {
    // Null when the object has no Animator; both IsOpen overloads then use openWithoutAnimator_.
    _animtor = gameObject->GetComponent<Animator>();
    gameObject->StretchToParent();
}

bool Menu::IsOpen() const {
    return _animtor ? _animtor->GetBool(kIsOpen) : openWithoutAnimator_;
}

void Menu::IsOpen(bool value) {
    if (_animtor)
        _animtor->SetBool(kIsOpen, value);
    else
        openWithoutAnimator_ = value;
}

void Menu::ResetObject() { gameObject->SetActive(false); }

void Menu::DisableObject(const std::string& gameObjectName) {
    SceneObject* o = SceneManager::FindByName(gameObjectName);
    if (o && o->activeSelf()) o->SetActive(false);
}

}  // namespace lumora
