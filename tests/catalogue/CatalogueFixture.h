#pragma once
#include <sqlite3.h>

#include <functional>
#include <string>

// Small level files built in code, so each test shows exactly the content it depends on.
namespace catalogue_fixture {

inline std::string Level(const std::string& bonus, const std::string& letters, const std::string& words,
                         const std::string& additionalWords = "", const std::string& solvedWords = "",
                         const std::string& additionalLetters = "") {
    std::string xml = "<level bonus=\"" + bonus + "\"><letters>" + letters + "</letters><words>" + words +
                      "</words><additional_words>" + additionalWords + "</additional_words><solved_words>" +
                      solvedWords + "</solved_words>";
    if (!additionalLetters.empty()) xml += "<additional_letters>" + additionalLetters + "</additional_letters>";
    return xml + "</level>";
}

// A pack x world x level grid of levels; `level` writes each one (default: three target words).
inline std::string Catalogue(int packs, int worlds, int levels,
                             const std::function<std::string(int, int, int)>& level = nullptr) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>\n";
    for (int p = 0; p < packs; ++p) {
        xml += "  <category name=\"Pack " + std::to_string(p) + "\">\n";
        for (int w = 0; w < worlds; ++w) {
            xml += "    <world title=\"World " + std::to_string(w) + "\" maxletters=\"4\">\n";
            for (int l = 0; l < levels; ++l)
                xml += "      " + (level ? level(p, w, l) : Level("no", "e,a,t,s", "eat,tea,sat")) + "\n";
            xml += "    </world>\n";
        }
        xml += "  </category>\n";
    }
    return xml + "</xml>\n";
}

// Reads one column of a key's row straight from the database file, past the store's memory
// (proves a flush); `read` takes the value from the row and says whether it was there.
template <class Read>
inline bool StoredColumn(const std::string& path, const std::string& key, const char* column, Read read) {
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = std::string("SELECT ") + column + " FROM settings WHERE key = ?1";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            found = sqlite3_step(st) == SQLITE_ROW && read(st);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return found;
}

inline bool StoredInt(const std::string& path, const std::string& key, int& value) {
    return StoredColumn(path, key, "int_value", [&value](sqlite3_stmt* st) {
        value = sqlite3_column_int(st, 0);
        return true;
    });
}

inline bool StoredString(const std::string& path, const std::string& key, std::string& value) {
    return StoredColumn(path, key, "text_value", [&value](sqlite3_stmt* st) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        if (text) value = reinterpret_cast<const char*>(text);
        return text != nullptr;
    });
}

}  // namespace catalogue_fixture
