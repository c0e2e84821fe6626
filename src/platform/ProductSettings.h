#pragma once
#include <map>
#include <string>

namespace lumora {

// Values that identify the product to outside services (ids, links, names), read at start from
// the shipped file content/product.cfg: one "key = value" per line; a line starting with '#' is a comment.
class ProductSettings {
public:
    // Loads a file; false (with a logged reason) when it cannot be read. Later loads add to and
    // override earlier values.
    static bool Load(const std::string& path);
    static void LoadFromText(const std::string& text);
    // The value of a key, or the fallback when the file did not set it.
    static std::string Get(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static void Set(const std::string& key, const std::string& value);  // tests and options
    static void Clear();
};

}  // namespace lumora
