#pragma once
#include <cstddef>
#include <string_view>

namespace lumora {

// The one strict UTF-8 reading every check of outside text shares: no overlong forms, no
// surrogates (U+D800 to U+DFFF), nothing past U+10FFFF, no stray continuation bytes.
class Utf8 {
public:
    // Length of the well-formed sequence starting at i (1 for ASCII), 0 when there is none.
    static std::size_t SequenceLength(std::string_view s, std::size_t i);
    // The code point of the sequence at i (its length from SequenceLength must be > 0).
    static char32_t CodePointAt(std::string_view s, std::size_t i, std::size_t length);
    static bool Valid(std::string_view s);
};

}  // namespace lumora
