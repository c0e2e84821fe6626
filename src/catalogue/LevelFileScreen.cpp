#include "catalogue/LevelFileScreen.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Utf8.h"

namespace lumora {

namespace {

std::string At(std::size_t offset) { return " at offset " + std::to_string(offset); }

bool IsControl(unsigned long code) { return (code < 0x20 && code != '\t' && code != '\n' && code != '\r') || code == 0x7F; }

// A numeric character reference starting at '&' (i): "" when fine or not numeric at all.
std::string CheckReference(const std::string& s, std::size_t i) {
    // Named references such as &amp; and an '&' within the last two bytes are left for the parser
    // to judge.
    if (i + 2 >= s.size() || s[i + 1] != '#') return "";
    const bool hex = s[i + 2] == 'x' || s[i + 2] == 'X';
    std::size_t j = i + (hex ? 3 : 2);
    unsigned long code = 0;
    std::size_t digits = 0;
    // At most twelve digits are read. A longer reference, even one padded with zeros, stops at a
    // digit instead of ';' and is reported as malformed below.
    for (; j < s.size() && s[j] != ';' && digits < 12; ++j, ++digits) {
        const char c = s[j];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return "a malformed character reference" + At(i);
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(d);
    }
    if (digits == 0 || j >= s.size() || s[j] != ';') return "a malformed character reference" + At(i);
    if (code == 0) return "a reference to the NUL character" + At(i);
    // "&#x1F;" gives 1 * 16 + 15 = 31 and is refused here, while "&#10;" is a line feed and
    // passes.
    if (IsControl(code)) return "a reference to a control character" + At(i);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return "a reference to no character" + At(i);
    return "";
}

// Skips from i past the first occurrence of `end`; npos when it never comes.
std::size_t Past(const std::string& s, std::size_t i, const char* end) {
    const std::size_t at = s.find(end, i);
    return at == std::string::npos ? at : at + std::char_traits<char>::length(end);
}

// Works on the text so that nesting is limited before the parser builds a tree. Start tags add one
// and end tags take one away; "<a><b/></a>" goes 1, 1, 0, because a self-closing element leaves
// the count alone. Whether the tags match is not checked here.
std::string CheckDepth(const std::string& s) {
    int depth = 0;
    std::size_t i = 0;
    while ((i = s.find('<', i)) != std::string::npos) {
        if (s.compare(i, 4, "<!--") == 0) {
            // Comments, CDATA sections and processing instructions may contain '<' without opening
            // an element, so they are jumped over whole. Searching from behind the opener keeps
            // "<!-->" from closing itself with its own dashes.
            i = Past(s, i + 4, "-->");
        } else if (s.compare(i, 9, "<![CDATA[") == 0) {
            i = Past(s, i + 9, "]]>");
        } else if (s.compare(i, 2, "<?") == 0) {
            i = Past(s, i + 2, "?>");
        } else if (s.compare(i, 2, "<!") == 0 || s.compare(i, 2, "</") == 0) {
            if (s[i + 1] == '/') --depth;
            i = Past(s, i + 2, ">");
        } else {
            // An element start: find its end outside quoted attribute values.
            const std::size_t start = i;
            // Holds the quote character that is open, so the '>' in t="x>y" does not end the tag
            // and an apostrophe inside double quotes is ignored.
            char quote = 0;
            for (++i; i < s.size(); ++i) {
                if (quote) {
                    if (s[i] == quote) quote = 0;
                } else if (s[i] == '"' || s[i] == '\'') {
                    quote = s[i];
                } else if (s[i] == '>') {
                    break;
                }
            }
            if (i >= s.size()) return "";  // unterminated: the parser says so
            // i stands on '>', so the character before it tells a self-closing tag. The short
            // circuit matters: depth grows only when the tag is not self-closing.
            if (s[i - 1] != '/' && ++depth > LevelFileScreen::kMaxDepth)
                return "elements nested more than " + std::to_string(LevelFileScreen::kMaxDepth) + " deep" + At(start);
            ++i;
        }
        // A construct that never closes ends the scan without a complaint; the parser sees the
        // same text next.
        if (i == std::string::npos) return "";
    }
    return "";
}

// Visits every element without recursion, so depth costs no stack.
template <class Fn>
void EachElement(pugi::xml_node root, Fn fn) {
    std::vector<pugi::xml_node> todo{root};
    while (!todo.empty()) {
        // The last child pushed is visited first, so siblings come in reverse document order and a
        // callback must not rely on file order.
        pugi::xml_node node = todo.back();
        todo.pop_back();
        fn(node);
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) todo.push_back(child);
    }
}

// Counts the bytes that are not UTF-8 continuation bytes: "é" is C3 A9 and counts as one. This
// holds because CheckText has already established valid UTF-8.
std::size_t CharCount(const char* s) {
    std::size_t n = 0;
    for (; *s; ++s)
        if ((static_cast<unsigned char>(*s) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string LevelFileScreen::CheckText(const std::string& text) {
    if (text.size() > kMaxFileBytes) return "it is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsControl(c)) return "a control byte (" + std::to_string(c) + ")" + At(i);
        if (c == '&') {
            std::string bad = CheckReference(text, i);
            if (!bad.empty()) return bad;
        }
        const std::size_t n = Utf8::SequenceLength(text, i);
        if (n == 0) return "text that is not UTF-8" + At(i);
        i += n;
    }
    return CheckDepth(text);
}

std::string LevelFileScreen::CheckDocument(const pugi::xml_document& document) {
    std::string problem;
    EachElement(document.document_element(), [&problem](pugi::xml_node element) {
        // EachElement cannot be stopped early, so once a problem is recorded the remaining visits
        // do nothing and the first message is kept.
        if (!problem.empty()) return;
        for (pugi::xml_attribute a : element.attributes())
            if (CharCount(a.value()) > kMaxAttributeChars) {
                problem = std::string("the ") + a.name() + " of a <" + element.name() + "> is longer than " +
                          std::to_string(kMaxAttributeChars) + " characters";
                return;
            }
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) continue;
            std::size_t run = 0;
            for (const char* p = child.value(); *p; ++p) {
                const char c = *p;
                // Commas and white space restart the count: in "cat, horse" it runs 1, 2, 3, 0, 0
                // and then up to 5.
                run = c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t' ? 0 : run + 1;
                if (run > kMaxEntryChars) {
                    problem = std::string("an entry of <") + element.name() + "> is longer than " +
                              std::to_string(kMaxEntryChars) + " characters";
                    return;
                }
            }
        }
    });
    return problem;
}

}  // namespace lumora
