/*
 * Turns generated levels into XML text with pugixml and puts that text on disk. The catalogue and
 * the daily pool have different root elements but share the helpers that join lists, add elements
 * and print the document. Each is built whole in memory first, and the finished string then goes
 * through one write routine that replaces the target by a rename.
 */
#include "CatalogueWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace levelgen {

namespace {

// Puts a comma before an item once there is text, so {"eat", "tea"} becomes "eat,tea" and no items
// give "". Commas are not escaped, so an item must not contain one.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += ',';
        out += item;
    }
    return out;
}

// Takes one char as one letter, "eat" becoming "e,a,t", so letters have to be single-byte
// characters.
std::string JoinLetters(const std::string& letters) {
    std::string out;
    for (char c : letters) {
        if (!out.empty()) out += ',';
        out += c;
    }
    return out;
}

// An empty list is written as an empty element, which the game reads as one empty entry.
void List(pugi::xml_node level, const char* name, const std::string& text) {
    pugi::xml_node node = level.append_child(name);
    if (!text.empty()) node.text().set(text.c_str());
}

void Declare(pugi::xml_document& doc) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
}

std::string Text(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Write beside the target and rename, so a failed run never leaves half a file.
bool WriteWhole(const std::string& text, const std::string& path, std::string& error) {
    const std::string temp = path + ".tmp";
    {
        // The stream lives only in this block, so the file is closed before the rename. Binary
        // mode keeps the line ends as they were printed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temp;
            return false;
        }
        out << text;
        // Buffered output can fail as late as the flush, on a full disk for instance, so the state
        // is tested again after it.
        out.flush();
        if (!out) {
            error = "cannot write " + temp;
            std::remove(temp.c_str());
            return false;
        }
    }
    // The temporary file sits in the target's own directory, since a rename does not work across
    // file systems.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string CatalogueWriter::ToXml(const Catalogue& catalogue) {
    pugi::xml_document doc;
    Declare(doc);
    pugi::xml_node root = doc.append_child("xml");
    for (const GeneratedPack& pack : catalogue.packs) {
        pugi::xml_node category = root.append_child("category");
        category.append_attribute("name") = pack.name.c_str();
        for (const GeneratedWorld& world : pack.worlds) {
            pugi::xml_node w = category.append_child("world");
            w.append_attribute("title") = world.title.c_str();
            w.append_attribute("maxletters") = world.maxLetters;
            for (const GeneratedLevel& level : world.levels) {
                pugi::xml_node l = w.append_child("level");
                l.append_attribute("bonus") = level.bonus ? "yes" : "no";
                List(l, "letters", JoinLetters(level.letters));
                List(l, "words", Join(level.words));
                List(l, "additional_words", Join(level.additionalWords));
                List(l, "solved_words", Join(level.solvedWords));
                // Goes in without joining because it is one letter. The solved words above get
                // their element in normal levels too, where it is empty.
                if (level.bonus) List(l, "additional_letters", level.additionalLetters);
            }
        }
    }
    return Text(doc);
}

bool CatalogueWriter::WriteFile(const Catalogue& catalogue, const std::string& path, std::string& error) {
    return WriteWhole(ToXml(catalogue), path, error);
}

std::string CatalogueWriter::DailyToXml(const std::vector<GeneratedLevel>& pool, const std::string& first) {
    pugi::xml_document doc;
    Declare(doc);
    pugi::xml_node root = doc.append_child("daily");
    root.append_attribute("first") = first.c_str();
    // Puzzles carry neither the bonus flag nor solved words: the pool is made of normal levels,
    // which have none.
    for (const GeneratedLevel& level : pool) {
        pugi::xml_node p = root.append_child("puzzle");
        List(p, "letters", JoinLetters(level.letters));
        List(p, "words", Join(level.words));
        List(p, "additional_words", Join(level.additionalWords));
    }
    return Text(doc);
}

bool CatalogueWriter::WriteDailyFile(const std::vector<GeneratedLevel>& pool, const std::string& first,
                                     const std::string& path, std::string& error) {
    return WriteWhole(DailyToXml(pool, first), path, error);
}

}  // namespace levelgen
