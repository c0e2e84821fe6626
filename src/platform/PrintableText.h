#pragma once
#include <string>

namespace lumora {

// Text from outside (an argument, a stored name) made safe to print on a terminal: control
// bytes, DEL and bytes that are not UTF-8 are shown as \xNN, so nothing in it can move the
// cursor, retitle the window or hide the rest of the line.
class PrintableText {
public:
    static std::string Of(const std::string& text);
};

}  // namespace lumora
