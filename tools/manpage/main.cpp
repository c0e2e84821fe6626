// Writes the game's manual page: a template whose options line is replaced by the program's own
// option table, the one --help prints, so that the page and --help never disagree.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/desktop/CommandLine.h"

namespace {

const std::string kMarker = ".\\\" {options}";

// Plain text for roff: backslashes and minus signs escaped, no line taken for a request.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

std::string OptionsSection() {
    std::string out;
    for (const lumora::CommandLine::Option& o : lumora::CommandLine::Table()) {
        out += ".TP\n\\fB" + Roff(o.name) + "\\fR";
        if (!o.valueName.empty()) {
            const std::string value = "\\fI" + Roff(o.valueName) + "\\fR";
            out += o.optionalValue ? " [" + value + "]" : " " + value;
        }
        out += "\n" + Roff(o.help) + "\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEMPLATE OUTPUT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "manpage: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream page;
    bool filled = false;
    for (std::string line; std::getline(in, line);) {
        if (line == kMarker) {
            page << OptionsSection();
            filled = true;
        } else {
            page << line << "\n";
        }
    }
    if (!filled) {
        std::fprintf(stderr, "manpage: %s has no line \"%s\"\n", argv[1], kMarker.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    out << page.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "manpage: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
