// Build step: turns words.tsv into the Word enumeration and the compiled-in rows, or fails the build
// with the file, line and fault of the first damaged line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "data/words_tsv.h"

namespace {

constexpr const char* banner = "// Generated from words.tsv by kirra-words-generator: edit the table, not this file.\n";

// Octal escapes for every byte outside printable ASCII, so the literal does not depend on the source charset.
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        }
    }
    return out + '"';
}

std::string idsHeader(const std::vector<kirra::WordsTableRow>& rows) {
    std::string out = banner;
    out += "#pragma once\n\n#include <cstddef>\n\nnamespace kirra {\n\n";
    out += "// The rows of the localisation table, in table order.\nenum class Word : unsigned short {\n";
    for (const auto& row : rows) out += "    " + row.identifier + ",\n";
    out += "};\n\ninline constexpr std::size_t wordCount = " + std::to_string(rows.size()) + ";\n\n";
    out += "}  // namespace kirra\n";
    return out;
}

std::string rowsSource(const std::vector<kirra::WordsTableRow>& rows) {
    std::string out = banner;
    out += "#include \"data/word_rows.h\"\n\nnamespace kirra {\n\nconst std::array<WordRow, wordCount> wordRows = {{\n";
    for (const auto& row : rows) {
        out += "    {" + literal(row.identifier) + ", {{";
        for (std::size_t i = 0; i < row.cells.size(); ++i) out += (i ? ", " : "") + literal(row.cells[i]);
        out += "}}},\n";
    }
    out += "}};\n\n}  // namespace kirra\n";
    return out;
}

bool writeFile(const std::string& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    file.close();
    if (!file) std::cerr << path << ": error: cannot write the generated file\n";
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: kirra-words-generator words.tsv word_ids.h word_rows.cpp\n";
        return 2;
    }
    const std::string tablePath = argv[1];
    std::ifstream file(tablePath, std::ios::binary);
    if (!file) {
        std::cerr << tablePath << ": error: cannot read the localisation table\n";
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    const kirra::WordsTableParse table = kirra::parseWordsTable(text.str());
    if (table.error) {
        std::cerr << tablePath << ':' << table.error->line << ": error: " << table.error->message << '\n';
        return 1;
    }
    return writeFile(argv[2], idsHeader(table.rows)) && writeFile(argv[3], rowsSource(table.rows)) ? 0 : 1;
}
