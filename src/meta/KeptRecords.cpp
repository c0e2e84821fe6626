#include "meta/KeptRecords.h"

namespace lumora {

std::vector<std::vector<std::string>> KeptRecords::Split(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        start = end + 1;
        std::vector<std::string> fields;
        std::size_t f = 0;
        for (std::size_t bar; (bar = item.find('|', f)) != std::string::npos; f = bar + 1)
            fields.push_back(item.substr(f, bar - f));
        fields.push_back(item.substr(f));
        records.push_back(std::move(fields));
    }
    return records;
}

std::string KeptRecords::JoinWords(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ",") + w;
    return out;
}

}  // namespace lumora
