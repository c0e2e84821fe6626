#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace lumora {

class Text;

// The words in the bonus jar, kept in the settings store beside the jar's count, and the jar
// pop-up's line about the next reward. (The pop-up's word rows, each opening its meaning card,
// are the board's: GameplayManager::FillJarWords.)
class JarWordList : public Behaviour {
public:
    Text* countText = nullptr;  // the line about the next reward

    // The words of the jar now, oldest first.
    static std::vector<std::string> InJar();
    // A word went into the jar (call after the count was raised).
    static void Remember(const std::string& word);
    // The jar was claimed and emptied.
    static void Forget();

    // The count toward the reward (`claimed`: the jar just paid), and a word about the list.
    // Where the board's extra words fill no jar (`fillsHere` false) the line says so instead
    // of counting toward a reward this board cannot bring.
    void Show(bool anyWords, int collected, int required, int coins, bool claimed, bool fillsHere = true);
};

}  // namespace lumora
