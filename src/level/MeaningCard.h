#pragma once
#include <string>

#include "catalogue/WordMeanings.h"
#include "platform/Behaviour.h"

namespace lumora {

class Text;

// The small card that tells what a found word means: its part of speech and one or two short
// definitions, from the shipped meaning index. It lies over the board (and over the jar
// pop-up) on its own, outside the one-pop-up rule of the menu, and a tap on "Close" or the back
// key puts it away. Looking a word up is an index search of microseconds, so it never stalls
// a frame; the index is opened once per run.
class MeaningCard : public Behaviour {
public:
    // Opens the run's meaning index from the content folder; false (with the reason) when it
    // cannot be read, and every card then says the word has no entry.
    static bool OpenMeanings(const std::string& contentDir, std::string& error);
    static const WordMeanings& Meanings();

    // The card's three texts, as the builder made them.
    Text* word = nullptr;
    Text* partOfSpeech = nullptr;
    Text* definitions = nullptr;

    // What the card says for a word: the part of speech line (with the base form when the word is
    // an inflection of it) and the definitions, numbered; a word without an entry says so.
    struct Lines {
        std::string title, partOfSpeech, definitions;
    };
    static Lines Describe(const std::string& word);

    void Show(const std::string& word);
    void Hide();
    bool shown() const;
};

}  // namespace lumora
