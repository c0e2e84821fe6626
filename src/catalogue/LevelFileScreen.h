#pragma once
#include <cstddef>
#include <string>

#include <pugixml.hpp>

namespace lumora {

// The checks a level file passes before the game trusts a byte of it, each in one linear pass
// with bounded memory, so a hostile file is refused with a reason instead of crashing or
// stalling the game: text that is not UTF-8, control bytes, references to NUL or other control
// characters, nesting beyond the catalogue's shape, and names or list entries longer than any
// screen can show.
class LevelFileScreen {
public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    static constexpr int kMaxDepth = 16;
    static constexpr std::size_t kMaxAttributeChars = 200;
    static constexpr std::size_t kMaxEntryChars = 64;

    // "" when the raw text may be parsed, else what is wrong and where.
    static std::string CheckText(const std::string& text);
    // "" when the parsed document's attribute values and list entries are within bounds.
    static std::string CheckDocument(const pugi::xml_document& document);
};

}  // namespace lumora
