#include "scenes/ProgressBackupPopUp.h"

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/ProgressBackup.h"
#include "meta/DailyPuzzle.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SettingsPopUp.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace lumora {

namespace {
using W = Widgets;
ProgressBackupPopUp* g_instance = nullptr;

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}
}  // namespace

void ProgressBackupPopUp::Install(Files files) {
    if (g_instance) {  // once a run: the rows are there already
        g_instance->files = std::move(files);
        return;
    }
    SceneObject* root = SceneManager::PersistentScene()->CreateRoot(kObjectName);
    root->StretchToParent();
    auto* popUp = root->AddComponent<ProgressBackupPopUp>();
    popUp->files = std::move(files);
    W::AddImage(root, "dim", Theme::Dim);  // takes the taps meant for the scene under it
    popUp->panel = W::Node(root, "Panel", {0, 0}, {900, 900});
    W::AddImage(popUp->panel, "panel", Theme::Flour);
    popUp->title = W::TextNode(popUp->panel, "Title", "", Theme::kHeadingFont * 0.7f, Theme::Cocoa, {0, 340}, {820, 120});
    popUp->body = W::TextNode(popUp->panel, "Body", "", Theme::kSmallFont, Theme::Cocoa, {0, 40}, {800, 460});
    popUp->body->wrap = true;
    popUp->importButton = W::FlatTextButton(popUp->panel, "BtnImport", {-210, -340}, {360, 120}, "Import", Theme::Wood,
                                            [] { if (g_instance) g_instance->Confirm(); });
    popUp->cancelButton = W::FlatTextButton(popUp->panel, "BtnCancel", {210, -340}, {360, 120}, "Cancel", Theme::Wood,
                                            [] { if (g_instance) g_instance->Cancel(); });
    root->SetActive(false);
    g_instance = popUp;

    SettingsPopUp::AddRow({.name = "RowExport", .label = "Export progress", .button = "Export", .status = nullptr,
                           .onPress = [] {
                               if (!g_instance) return;
                               g_instance->Show("Export progress", g_instance->Export(), false);
                           }});
    SettingsPopUp::AddRow({.name = "RowImport", .label = "Import progress", .button = "Import", .status = nullptr,
                           .onPress = [] {
                               if (!g_instance || !g_instance->files.pick) return;
                               g_instance->files.pick([](const std::string& text, const std::string& error) {
                                   if (g_instance) g_instance->Offer(text, error);
                               });
                           }});
}

ProgressBackupPopUp* ProgressBackupPopUp::instance() { return g_instance; }

ProgressBackupPopUp::~ProgressBackupPopUp() {
    if (g_instance == this) g_instance = nullptr;
}

std::string ProgressBackupPopUp::Export() {
    SettingsStore& store = SettingsStore::Get();
    store.Save();
    if (!files.keep) return "Export is not available here.";
    return files.keep(ProgressBackup::Export(store));
}

void ProgressBackupPopUp::Offer(const std::string& text, const std::string& readError) {
    pending_.clear();
    if (!readError.empty()) {
        Show("Cannot import", "The file could not be read: " + readError + ".\nNothing was changed.", false);
        return;
    }
    ProgressBackup::Settings incoming;
    if (std::string why = ProgressBackup::Parse(text, incoming); !why.empty()) {
        Show("Cannot import", "This file is refused: " + why + ".\nNothing was changed.", false);
        return;
    }
    const ProgressBackup::Summary now = ProgressBackup::Summarise(ProgressBackup::Read(SettingsStore::Get()));
    const ProgressBackup::Summary in = ProgressBackup::Summarise(incoming);
    std::vector<std::string> lines = ProgressBackup::Changes(now, in);
    if (lines.empty()) lines.push_back("Stars, position, coins and streak stay as they are.");
    if (ProgressBackup::MovesBack(now, in)) lines.push_back("This moves your progress BACK: what you have beyond the file is lost.");
    pending_ = text;
    Show("Import progress?", Join(lines), true);
}

void ProgressBackupPopUp::Confirm() {
    ProgressBackup::Settings incoming;
    if (pending_.empty() || !ProgressBackup::Parse(pending_, incoming).empty()) return Cancel();
    pending_.clear();
    SettingsStore& store = SettingsStore::Get();
    if (!ProgressBackup::Apply(store, incoming)) {
        Show("Cannot import", "The progress could not be saved (" + store.problemDetail() + ").", false);
        return;
    }
    // The run's copies of the progress come from the store again, then the menu is built anew.
    GlobalVariables::LoadCounters();
    if (LevelsParser* parser = LevelsParser::levelParser()) parser->ReadLastUnlockedLevel();
    if (DailyPuzzle* daily = DailyPuzzle::instance()) daily->calendar().Load();
    Show("Progress imported", "Your progress is the file's now.", false);
    if (SceneManager::IsRegistered("MainScene")) SceneManager::LoadScene("MainScene");
}

void ProgressBackupPopUp::Cancel() {
    pending_.clear();
    gameObject->SetActive(false);
}

bool ProgressBackupPopUp::shown() const { return gameObject->activeSelf(); }

void ProgressBackupPopUp::Show(const std::string& heading, const std::string& text, bool asks) {
    title->text = heading;
    body->text = text;
    importButton->SetActive(asks);
    if (auto* caption = cancelButton->Find("Text"))
        if (auto* t = caption->GetComponent<Text>()) t->text = asks ? "Cancel" : "OK";
    gameObject->SetActive(true);
    gameObject->SetAsLastSibling();
}

}  // namespace lumora
