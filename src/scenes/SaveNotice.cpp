#include "scenes/SaveNotice.h"

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

namespace {
// text() returns a reference, so its case without a label needs a string that outlives the call.
const std::string kNone;
}

SaveNotice* SaveNotice::Create() {
    SceneObject* root = SceneManager::PersistentScene()->CreateRoot(kObjectName);
    root->StretchToParent();
    auto* notice = root->AddComponent<SaveNotice>();
    notice->banner = Widgets::PinToSafeTop(
        Widgets::Node(root, "Banner", {0, Theme::kCanvasHeight / 2 - 80}, {Theme::kCanvasWidth - 60, 100}));
    Widgets::AddImage(notice->banner, "pill", Theme::Cocoa.WithAlpha(0.92f))->raycastTarget = false;
    notice->label = Widgets::TextNode(notice->banner, "Text", "", Theme::kSmallFont, Theme::Cream, {0, 0},
                                      {Theme::kCanvasWidth - 120, 90});
    notice->label->raycastTarget = false;
    notice->label->wrap = true;
    notice->banner->SetActive(false);
    return notice;
}

std::string SaveNotice::TextFor(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull:
            return "Progress cannot be saved: the disk is full";
        case SaveProblem::Locked:
            return "Progress cannot be saved: another program is using the save file";
        case SaveProblem::ReadOnly:
            return "Progress cannot be saved: the save folder is read-only";
        case SaveProblem::Failed:
            return "Progress cannot be saved: the disk refused to write";
        case SaveProblem::None:
            break;
    }
    return "";
}

void SaveNotice::Update() {
    SettingsStore& store = SettingsStore::Get();
    store.Tick(Engine::clock().preciseTime());
    if (store.recreations() != recreationsSeen_) {
        recreationsSeen_ = store.recreations();
        noteUntil_ = Engine::time() + kRecreatedNoteSeconds;
    }
    std::string words = TextFor(store.problem());
    if (words.empty() && Engine::time() < noteUntil_) words = store.recreationNote();
    if (label && label->text != words) label->text = words;
    if (banner && banner->activeSelf() != !words.empty()) banner->SetActive(!words.empty());
}

bool SaveNotice::shown() const { return banner && banner->activeSelf(); }

const std::string& SaveNotice::text() const { return label ? label->text : kNone; }

}  // namespace lumora
