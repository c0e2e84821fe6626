// One UTF-8 reading for every check of outside text: the printer escapes exactly what the level
// file's screen refuses, and the C1 controls besides.
#include <gtest/gtest.h>

#include <string>

#include "platform/PrintableText.h"
#include "platform/Utf8.h"

namespace lumora {
namespace {

TEST(Utf8Checks, ThePrinterAndTheCheckerAgreeOnEveryBadSequence) {
    struct Case {
        const char* what;
        std::string bytes;
        bool valid;           // well-formed UTF-8
        std::string printed;  // what a terminal is shown
    };
    const Case cases[] = {
        {"plain ASCII", "tea", true, "tea"},
        {"two bytes", "caf\xC3\xA9", true, "caf\xC3\xA9"},
        {"three bytes", "\xE2\x82\xAC", true, "\xE2\x82\xAC"},
        {"four bytes, the last code point", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
        {"overlong slash, two bytes", "\xC0\xAF", false, "\\xc0\\xaf"},
        {"overlong, lead C1", "\xC1\xBF", false, "\\xc1\\xbf"},
        {"overlong, three bytes", "\xE0\x80\xAF", false, "\\xe0\\x80\\xaf"},
        {"overlong, four bytes", "\xF0\x80\x80\xAF", false, "\\xf0\\x80\\x80\\xaf"},
        {"a high surrogate", "\xED\xA0\x80", false, "\\xed\\xa0\\x80"},
        {"a low surrogate", "\xED\xBF\xBF", false, "\\xed\\xbf\\xbf"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, "\\xf4\\x90\\x80\\x80"},
        {"lead byte F5", "\xF5\x80\x80\x80", false, "\\xf5\\x80\\x80\\x80"},
        {"lead byte FF", "\xFF", false, "\\xff"},
        {"a stray continuation byte", "a\x80" "b", false, "a\\x80b"},
        {"cut short", "\xE2\x82", false, "\\xe2\\x82"},
        {"cut short by ASCII", "\xE2(" "a", false, "\\xe2(a"},
        {"C1 CSI, well-formed but a terminal escape", "\xC2\x9B" "31m", true, "\\xc2\\x9b31m"},
        {"C1 NEL", "\xC2\x85", true, "\\xc2\\x85"},
        {"just past C1 prints", "\xC2\xA0", true, "\xC2\xA0"},
        {"ESC and BEL", "\x1b]0;x\x07", true, "\\x1b]0;x\\x07"},
        {"DEL", "\x7f", true, "\\x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8::Valid(c.bytes), c.valid);
        EXPECT_EQ(PrintableText::Of(c.bytes), c.printed);
        // Whatever the printer lets through as it is, the checker reads as well-formed.
        EXPECT_TRUE(Utf8::Valid(PrintableText::Of(c.bytes)));
    }
}

}  // namespace
}  // namespace lumora
