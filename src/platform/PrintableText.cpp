#include "platform/PrintableText.h"

#include <cstdio>

#include "platform/Utf8.h"

namespace lumora {

namespace {

// Length of a well-formed UTF-8 sequence at i that prints as itself, 0 when there is none. The C1
// controls (U+0080 to U+009F) act on terminals as their 7-bit escapes do.
size_t PrintableLength(const std::string& s, size_t i) {
    const size_t n = Utf8::SequenceLength(s, i);
    if (n == 0) return 0;
    const char32_t code = Utf8::CodePointAt(s, i, n);
    return code >= 0x80 && code <= 0x9F ? 0 : n;
}

}  // namespace

std::string PrintableText::Of(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (const size_t n = c >= 0x80 ? PrintableLength(text, i) : 0; n > 0) {
            out.append(text, i, n);
            i += n;
            continue;
        }
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", c);
        out += buf;
        ++i;
    }
    return out;
}

}  // namespace lumora
