#include "scenes/FriendPuzzlesPanel.h"

#include <algorithm>

#include "catalogue/PuzzleCode.h"
#include "meta/FriendPuzzle.h"
#include "platform/Engine.h"
#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/KeyPad.h"
#include "scenes/LevelScene.h"
#include "scenes/PopUpPanel.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/MenuManager.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {

void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
}

Text* ButtonLabel(SceneObject* button) {
    SceneObject* label = button ? button->Find("Face/Label") : nullptr;
    return label ? label->GetComponent<Text>() : nullptr;
}

}  // namespace

FriendPuzzlesPanel* FriendPuzzlesPanel::Build(SceneObject& popUps, MenuManager* menus) {
    PopUpPanel::PanelSpec spec;
    spec.name = kName;
    spec.title = "Friend puzzles";
    spec.icon = "heart";
    spec.size = {980, 1640};
    spec.buttons = {{"BtnClose", "Close", Widgets::ButtonStyle::Wood, nullptr},
                    {"BtnAction", "Make", Widgets::ButtonStyle::Basil, nullptr}};
    PopUpPanel::Parts parts = PopUpPanel::Build(popUps, spec);
    auto* panel = parts.root->AddComponent<FriendPuzzlesPanel>();
    panel->menus = menus;
    panel->title = parts.title;
    parts.message->gameObject->SetActive(false);
    SceneObject* content = parts.contentHolder;
    const float width = content->sizeDelta.x, top = content->sizeDelta.y / 2, bottom = -top;

    // The list: the two ways in, then the puzzles played here.
    SceneObject* list = Widgets::Fill(content, "ListPage");
    panel->listPage = list;
    Widgets::FlatTextButton(list, "BtnMake", {-width / 4 + 5, top - 90}, {width / 2 - 50, 120}, "Make a puzzle",
                            Theme::Basil, [panel] {
                                Click();
                                panel->ShowPage(Page::Make);
                            }, 44);
    Widgets::FlatTextButton(list, "BtnEnterCode", {width / 4 - 5, top - 90}, {width / 2 - 50, 120}, "Enter a code",
                            Theme::Apricot, [panel] {
                                Click();
                                panel->ShowPage(Page::Code);
                            }, 44);
    Widgets::TextNode(list, "Played", "Played here", Theme::kBodyFont, Theme::Cocoa, {0, top - 220}, {width - 60, 70});
    panel->emptyNote = Widgets::TextNode(list, "Empty", "None yet. Make one and pass its code on, or enter a friend's.",
                                         Theme::kSmallFont, Theme::Wood, {0, top - 330}, {width - 100, 120});
    panel->emptyNote->wrap = true;
    for (int i = 0; i < kRows; ++i) {
        SceneObject* row = Widgets::FlatTextButton(list, "Row" + std::to_string(i), {0, top - 320 - i * 135},
                                                   {width - 60, 115}, "", Theme::Wood, [panel, i] {
                                                       Click();
                                                       if (i >= static_cast<int>(panel->rowCodes.size())) return;
                                                       std::string error;
                                                       if (!StartFriendPuzzle(panel->rowCodes[i], &error))
                                                           panel->Say(error);
                                                   }, 40);
        panel->rows.push_back(row);
    }

    // Typing a word or a code.
    SceneObject* page = Widgets::Fill(content, "EntryPage");
    panel->entryPage = page;
    SceneObject* field = Widgets::Node(page, "Field", {0, top - 80}, {width - 80, 120});
    Widgets::AddImage(field, Theme::Rounded(30), Theme::Cream);
    panel->entry = Widgets::TextNode(field, "Entry", "", 64, Theme::Cocoa, {0, 0}, {width - 120, 100});
    panel->message = Widgets::TextNode(page, "Message", "", Theme::kSmallFont, Theme::TomatoDark, {0, top - 210},
                                       {width - 80, 110});
    panel->message->wrap = true;
    panel->shape = Widgets::Node(page, "Shape", {0, top - 430}, {width - 80, 300});
    panel->codeText = Widgets::TextNode(page, "Code", "", Theme::kBodyFont, Theme::Cocoa, {-110, top - 640},
                                        {width - 320, 90});
    panel->copyButton = Widgets::FlatTextButton(page, "BtnCopyCode", {width / 2 - 140, top - 640}, {220, 90}, "Copy",
                                                Theme::Basil, [panel] {
                                                    Click();
                                                    panel->CopyCode();
                                                }, 40);
    auto key = [panel](char c) {
        Click();
        panel->Key(c);
    };
    const float padY = bottom + 4 * KeyPad::kRowStep / 2 + 10;
    panel->wordPad = KeyPad::Build(page, "WordPad", {0, bottom + 3 * KeyPad::kRowStep / 2 + 10}, width - 20, "", key);
    panel->codePad = KeyPad::Build(page, "CodePad", {0, padY}, width - 20, "123456789-", key);

    SceneObject* root = parts.root;
    root->Find("AnimationHolder/Body/ButtonsHolder/BtnClose")->GetComponent<Button>()->AddListener([panel, menus, root] {
        Click();
        if (panel->page() != Page::List)
            panel->ShowPage(Page::List);
        else
            menus->ClosePopUpMenu(root);
    });
    panel->actionButton = root->Find("AnimationHolder/Body/ButtonsHolder/BtnAction");
    panel->actionLabel = ButtonLabel(panel->actionButton);
    panel->actionButton->GetComponent<Button>()->AddListener([panel] {
        Click();
        if (panel->page() == Page::Make && panel->madeCode().empty())
            panel->MakeTyped();
        else
            panel->PlayTyped();
    });
    panel->ShowPage(Page::List);
    return panel;
}

void FriendPuzzlesPanel::Open() {
    ShowPage(Page::List);
    if (menus) menus->ShowPopUpMenu(gameObject);
}

void FriendPuzzlesPanel::ShowPage(Page page) {
    page_ = page;
    typed_.clear();
    madeCode_.clear();
    listPage->SetActive(page == Page::List);
    entryPage->SetActive(page != Page::List);
    actionButton->SetActive(page != Page::List);
    if (SceneObject* close = gameObject->Find("AnimationHolder/Body/ButtonsHolder/BtnClose"))
        if (Text* label = ButtonLabel(close)) label->text = page == Page::List ? "Close" : "Back";
    if (title)
        title->text = page == Page::List ? "Friend puzzles" : page == Page::Make ? "Make a puzzle" : "Enter a code";
    wordPad->SetActive(page == Page::Make);
    codePad->SetActive(page == Page::Code);
    if (page == Page::List) {
        RefreshList();
        return;
    }
    Say(page == Page::Make ? "Type a word of 5 to 7 letters." : "Type the code a friend sent, such as LUM1-RTEPSRO-K.");
    if (message) message->color = Theme::Wood;
    ShowShape({});
    ShowEntry();
}

void FriendPuzzlesPanel::RefreshList() {
    std::vector<FriendPuzzle::Record> played;
    if (FriendPuzzle* friends = FriendPuzzle::instance()) played = friends->Played();
    rowCodes.clear();
    for (int i = 0; i < kRows; ++i) {
        SceneObject* row = rows[i];
        const bool shown = i < static_cast<int>(played.size());
        row->SetActive(shown);
        if (!shown) continue;
        const FriendPuzzle::Record& r = played[i];
        rowCodes.push_back(r.code);
        std::string line = r.code + "   " + std::to_string(r.targets.size()) + "/" + std::to_string(r.total) + " words";
        if (r.solved) line += ", solved";
        if (auto* text = row->Find("Text")->GetComponent<Text>()) text->text = line;
        if (auto* image = row->GetComponent<Image>()) image->color = r.solved ? Theme::BasilDark : Theme::Wood;
    }
    emptyNote->gameObject->SetActive(played.empty());
}

void FriendPuzzlesPanel::ShowEntry() {
    const std::size_t longest = page_ == Page::Make ? 7 : kLongestCode;
    std::string shown = typed_;
    if (shown.size() < longest && page_ == Page::Make) shown += std::string(std::max<std::size_t>(5, typed_.size() + 1) - typed_.size(), '_');
    entry->text = shown.empty() ? "_" : shown;
    actionButton->SetActive(page_ != Page::List && !typed_.empty());
    if (actionLabel) actionLabel->text = page_ == Page::Make && madeCode_.empty() ? "Make" : "Play";
    codeText->gameObject->SetActive(!madeCode_.empty());
    copyButton->SetActive(!madeCode_.empty());
    codeText->text = madeCode_;
}

void FriendPuzzlesPanel::ShowShape(const std::vector<std::string>& targets) {
    for (int i = shape->childCount() - 1; i >= 0; --i) shape->GetChild(i)->Destroy();
    const int n = static_cast<int>(targets.size());
    if (n == 0) return;
    // As the board lays them out: one column under four words, else two; longest words on top.
    const bool two = n >= 4;
    const int perColumn = two ? (n + 1) / 2 : n;
    const float cell = std::min(44.f, (shape->sizeDelta.y - 10) / perColumn - 8), step = cell + 8;
    const float columnX[2] = {two ? -shape->sizeDelta.x / 4 : 0.f, shape->sizeDelta.x / 4};
    for (int i = n - 1, row = 0; i >= 0; --i, ++row) {
        const int column = two && row >= n - n / 2 ? 1 : 0;
        const int r = column == 1 ? row - (n - n / 2) : row;
        const int len = static_cast<int>(targets[i].size());
        const float y = (perColumn - 1) * step / 2 - r * step;
        for (int k = 0; k < len; ++k) {
            SceneObject* o = Widgets::Node(shape, "Cell" + std::to_string(i) + "_" + std::to_string(k),
                                           {columnX[column] + (k - (len - 1) / 2.f) * step, y}, {cell, cell});
            Widgets::AddImage(o, Theme::Rounded(8), Theme::CellEdge)->raycastTarget = false;
        }
    }
}

void FriendPuzzlesPanel::Say(const std::string& line) {
    if (message) {
        message->text = line;
        message->color = Theme::TomatoDark;
    }
}

void FriendPuzzlesPanel::Key(char c) {
    if (page_ == Page::List) return;
    if (c == '\b') {
        if (!typed_.empty()) typed_.pop_back();
    } else {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const bool letter = c >= 'A' && c <= 'Z';
        const bool codeChar = letter || (c >= '0' && c <= '9') || c == '-';
        if (page_ == Page::Make ? !letter : !codeChar) return;
        if (typed_.size() >= (page_ == Page::Make ? 7 : kLongestCode)) return;
        typed_.push_back(c);
    }
    if (!madeCode_.empty()) {  // a changed word is a new puzzle
        madeCode_.clear();
        ShowShape({});
    }
    ShowEntry();
}

void FriendPuzzlesPanel::MakeTyped() {
    FriendPuzzle* friends = FriendPuzzle::instance();
    if (!friends) return;
    const FriendPuzzleBuilder::Result made = friends->Make(typed_);
    if (!made.ok) {
        Say(made.reason + (made.suggestion.empty() ? "" : " Try " + made.suggestion + "."));
        ShowShape({});
        return;
    }
    madeCode_ = made.code;
    ShowShape(made.level.targets);
    Say(std::to_string(made.level.targets.size()) + " words to find. Pass the code on:");
    if (message) message->color = Theme::BasilDark;
    ShowEntry();
}

void FriendPuzzlesPanel::PlayTyped() {
    const std::string code = page_ == Page::Make ? madeCode_ : typed_;
    if (code.empty()) return;
    std::string error;
    if (!StartFriendPuzzle(code, &error)) Say(error);
}

void FriendPuzzlesPanel::CopyCode() {
    if (madeCode_.empty()) return;
    Backend* backend = Engine::backend();
    const bool copied = backend && backend->ShareText(madeCode_);
    Say(copied ? "Code copied: paste it to a friend." : "Nothing to copy to here: write the code down.");
    if (message && copied) message->color = Theme::BasilDark;
}

void FriendPuzzlesPanel::ShowRefusedLink(const std::string& reason) {
    Open();
    ShowPage(Page::Code);
    Say("That link's puzzle cannot be played: " + reason);
}

void FriendPuzzlesPanel::Update() {
    if (page_ == Page::List || !gameObject->activeInHierarchy()) return;
    for (char c : Input::inputString()) Key(c);
    if (Input::GetKeyDown(lumora::Key::Backspace)) Key('\b');
    if (Input::GetKeyDown(lumora::Key::Enter)) {
        if (page_ == Page::Make && madeCode_.empty())
            MakeTyped();
        else
            PlayTyped();
    }
}

}  // namespace lumora
