#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace lumora {

class MenuManager;
class SceneObject;
class Text;

// The menu's "Friend puzzles" pop-up: "Make a puzzle" (type a word, see the grid's shape and
// the code to pass on), "Enter a code" (a friend's code opens their puzzle), and the puzzles
// played here with their result, each opening again on a tap. Typed keys work as well as the
// on-screen keys.
class FriendPuzzlesPanel : public Behaviour {
public:
    static constexpr const char* kName = "PopUpFriends";
    static constexpr int kRows = 6;  // played puzzles listed, latest first
    static constexpr std::size_t kLongestCode = 16;

    enum class Page { List, Make, Code };

    static FriendPuzzlesPanel* Build(SceneObject& popUps, MenuManager* menus);

    void Open();
    void ShowPage(Page page);
    Page page() const { return page_; }
    // One key of the pad or the keyboard ('\b' erases).
    void Key(char c);
    // "Make" on the make page: builds the puzzle of the typed word.
    void MakeTyped();
    // "Play": the made puzzle, or the typed code.
    void PlayTyped();
    void CopyCode();
    // A refused link's reason, said on "Enter a code" with the pop-up open.
    void ShowRefusedLink(const std::string& reason);
    void Update() override;

    const std::string& typed() const { return typed_; }
    const std::string& madeCode() const { return madeCode_; }

    MenuManager* menus = nullptr;
    SceneObject* listPage = nullptr;
    SceneObject* entryPage = nullptr;
    SceneObject* shape = nullptr;  // the made puzzle's grid, as empty cells
    SceneObject* copyButton = nullptr;
    SceneObject* actionButton = nullptr;
    SceneObject* codePad = nullptr;
    SceneObject* wordPad = nullptr;
    Text* title = nullptr;
    Text* entry = nullptr;
    Text* message = nullptr;
    Text* codeText = nullptr;
    Text* actionLabel = nullptr;
    Text* emptyNote = nullptr;
    std::vector<SceneObject*> rows;
    std::vector<std::string> rowCodes;

private:
    void RefreshList();
    void ShowEntry();
    void ShowShape(const std::vector<std::string>& targets);
    void Say(const std::string& line);

    Page page_ = Page::List;
    std::string typed_;
    std::string madeCode_;
};

}  // namespace lumora
