#include "catalogue/PuzzleResultText.h"

#include <algorithm>

namespace lumora {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string Squares(std::size_t n, const char* square) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += square;
    return out;
}

}  // namespace

std::string PuzzleResultText::Of(const Played& played) {
    std::vector<std::string> order;
    for (const std::string& w : played.found)
        if (Contains(played.targets, w) && !Contains(order, w)) order.push_back(w);
    const int found = static_cast<int>(order.size());
    for (const std::string& w : played.targets)
        if (!Contains(order, w)) order.push_back(w);

    std::string text = played.heading + "\n";
    text += std::to_string(found) + "/" + std::to_string(played.targets.size()) + " words, " +
            Count(played.hints, "hint", "hints");
    if (played.streak >= 0) text += ", streak " + std::to_string(played.streak);
    text += "\n";
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& w = order[i];
        const char* square = i >= static_cast<std::size_t>(found) ? kMissed : Contains(played.hinted, w) ? kHinted : kSwiped;
        text += Squares(w.size(), square) + "\n";
    }
    return text;
}

}  // namespace lumora
