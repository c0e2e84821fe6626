#include "level/FinishSummary.h"

#include "catalogue/LevelProgress.h"
#include "catalogue/LevelsParser.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

void SetText(SceneObject* popup, const char* path, const std::string& line) {
    SceneObject* o = popup ? popup->Find(path) : nullptr;
    if (Text* text = o ? o->GetComponent<Text>() : nullptr) text->text = line;
    if (o) o->SetActive(!line.empty());
}

std::string Count(long long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string FinishSummary::Earned(long long coins, int stars) {
    std::string line;
    if (coins > 0) line = "+" + Count(coins, "coin", "coins");
    if (stars > 0) line += (line.empty() ? "+" : "  \xC2\xB7  +") + Count(stars, "star", "stars");
    return line;
}

std::string FinishSummary::Where(const LevelsParser& parser, int pack, int world, int level) {
    return parser.WorldAttribute(pack, world, "title") + " \xC2\xB7 Level " + std::to_string(level + 1) + " of " +
           std::to_string(parser.LevelCount(pack, world));
}

void FinishSummary::ShowLevel(SceneObject* popup, const LevelsParser& parser, int pack, int world, int level,
                              long long coins, int stars) {
    SetText(popup, kEarned, Earned(coins, stars));
    SetText(popup, kWhere, Where(parser, pack, world, level));
    const int solved = LevelProgress(parser).SolvedInWorld(pack, world);
    const int total = parser.LevelCount(pack, world);
    SceneObject* bar = popup ? popup->Find(kBar) : nullptr;
    if (bar) bar->SetActive(total > 0);
    SceneObject* fill = popup ? popup->Find(kBarFill) : nullptr;
    if (Image* image = fill ? fill->GetComponent<Image>() : nullptr)
        image->fillAmount = total > 0 ? static_cast<float>(solved) / static_cast<float>(total) : 0.f;
    SetText(popup, kSolved, std::to_string(solved) + "/" + std::to_string(total) + " solved");
}

void FinishSummary::ShowSource(SceneObject* popup, const std::string& title, long long coins) {
    SetText(popup, kEarned, Earned(coins, 0));
    SetText(popup, kWhere, title);
    if (SceneObject* bar = popup ? popup->Find(kBar) : nullptr) bar->SetActive(false);
}

}  // namespace lumora
