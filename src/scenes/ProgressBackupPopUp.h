#pragma once
#include <functional>
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

class SceneObject;
class Text;

// Export progress and Import progress, as rows of the settings pop-up, and the question an import
// asks: what it would change (stars, position, coins, streak; a step back said plainly), with
// Import and Cancel. A refused file says why and changes nothing. Kept on the run's persistent
// objects, so it stays over the scene it was asked from; after an import the game goes back to the
// main menu with the new progress loaded.
class ProgressBackupPopUp : public Behaviour {
public:
    static constexpr const char* kObjectName = "PopUpImportProgress";

    // Where this platform keeps and finds a backup file.
    struct Files {
        // Keeps the text where the player can take it; the line that says where, or why not.
        std::function<std::string(const std::string& text)> keep;
        // Asks for a backup; calls back (later, or at once) with its text or why it could not be read.
        std::function<void(std::function<void(const std::string& text, const std::string& error)>)> pick;
    };
    // Adds the two rows to every settings pop-up built from now on, and creates the pop-up.
    static void Install(Files files);
    static ProgressBackupPopUp* instance();

    // Export progress: the line the player is shown.
    std::string Export();
    // The text of a chosen file: shows the question, or why it is refused.
    void Offer(const std::string& text, const std::string& readError = "");
    void Confirm();
    void Cancel();
    bool shown() const;

    SceneObject* panel = nullptr;
    Text* title = nullptr;
    Text* body = nullptr;
    SceneObject* importButton = nullptr;
    SceneObject* cancelButton = nullptr;
    Files files;

    ~ProgressBackupPopUp() override;

private:
    void Show(const std::string& heading, const std::string& text, bool asks);
    std::string pending_;  // the offered file's text, while the question is open
};

}  // namespace lumora
