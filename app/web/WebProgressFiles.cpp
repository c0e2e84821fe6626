#include "app/web/WebProgressFiles.h"

#include <emscripten.h>

#include <cstdio>
#include <functional>
#include <string>

#include "catalogue/ProgressBackup.h"
#include "platform/DateTime.h"

namespace lumora {

namespace {

std::function<void(const std::string&, const std::string&)>& Waiting() {
    static std::function<void(const std::string&, const std::string&)> done;
    return done;
}

EM_JS(void, DownloadText, (const char* name, const char* text), {
    const blob = new Blob([UTF8ToString(text)], {type : 'text/plain'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

// The picked file goes whole into the page's file system (a file larger than a backup is not
// even read); the game is told by name, never handed the bytes through the stack.
EM_JS(void, PickText, (const char* into, int maxBytes), {
    const path = UTF8ToString(into);
    const tell = (error) => Module.ccall('lumora_progress_picked', null, ['string'], [error]);
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.txt,text/plain';
    input.style.display = 'none';
    input.addEventListener('change', () => {
        const file = input.files && input.files[0];
        input.remove();
        if (!file) return;
        if (file.size > maxBytes) return tell('it is larger than ' + maxBytes + ' bytes');
        file.arrayBuffer().then((bytes) => {
            try {
                FS.writeFile(path, new Uint8Array(bytes));
                tell("");
            } catch (e) {
                tell('it could not be copied into the page');
            }
        }, () => tell('the browser could not read it'));
    });
    document.body.appendChild(input);
    input.click();
});

}  // namespace

ProgressBackupPopUp::Files WebProgressFiles::Make() {
    ProgressBackupPopUp::Files files;
    files.keep = [](const std::string& text) {
        const std::string name = "lumora-progress-" + DateTime::Now().DateText() + ".txt";
        DownloadText(name.c_str(), text.c_str());
        return "Progress downloaded as " + name + ". Keep it safe; Import progress reads it back.";
    };
    files.pick = [](std::function<void(const std::string&, const std::string&)> done) {
        Waiting() = std::move(done);
        PickText(kPickedFile, static_cast<int>(ProgressBackup::kMaxFileBytes));
    };
    return files;
}

}  // namespace lumora

// The page's answer to PickText.
extern "C" EMSCRIPTEN_KEEPALIVE void lumora_progress_picked(const char* error) {
    using namespace lumora;
    auto done = std::move(Waiting());
    Waiting() = nullptr;
    if (!done) return;
    std::string text;
    std::string why = error && *error ? error : ProgressBackup::ReadFile(WebProgressFiles::kPickedFile, text);
    std::remove(WebProgressFiles::kPickedFile);
    done(text, why);
}
