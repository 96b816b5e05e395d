/*
 * Collects the string literals of source files in one pass over the characters, without a real
 * parser. `scan` keeps a stack of the calls that are open and copies it into each literal, which
 * is what `isPassedTo` later looks at.
 */
#include "content/Literals.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/core/Assets.h"

namespace content {
namespace {

namespace fs = std::filesystem;

bool isNamePart(char c) {
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // UTF-8 text can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

/// Where the literal that opens at `open` closes.
std::size_t closingQuote(std::string_view code, std::size_t open) {
    std::size_t at = open + 1;
    while (at < code.size() && code[at] != code[open]) at += code[at] == '\\' ? 2U : 1U;
    return at;
}

void scan(const fs::path& file, std::vector<Literal>& found) {
    const std::string code = engine::readAsset(file);
    std::vector<std::string> calls;
    std::string name;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '/' && code[at + 1] == '/') {
            at = std::min(code.find('\n', at), code.size());
        } else if (c == '"') {
            // `open` takes the old position while `at` jumps to the closing quote. Escapes stay in
            // the text as written.
            const std::size_t open = std::exchange(at, closingQuote(code, at));
            found.push_back({code.substr(open + 1, at - open - 1), file.filename(), calls});
        } else if (c == '\'' && name.size() <= 1 && !std::isdigit(name.c_str()[0])) {
            // The condition tells a character from a digit separator: in 12'000 the name so far is
            // 12, so the quote is passed over.
            at = closingQuote(code, at);
        } else if (c == '(') {
            // In "if (" the space has cleared the name, so an empty one is pushed, and the closing
            // bracket still pops its own.
            calls.push_back(name);
        } else if (c == ')' && !calls.empty()) {
            calls.pop_back();
        }
        if (isNamePart(c)) {
            name += c;
        } else if (c != '\'') {
            name.clear();
        }
    }
}

}  // namespace

bool Literal::isPassedTo(std::string_view function) const {
    // Only the innermost call counts: in f(g("x")) the text is passed to g.
    return !calls.empty() && calls.back().ends_with(function);
}

bool Literal::isWhole() const {
    return !text.ends_with('_') && text.find('{') == std::string::npos;
}

std::vector<Literal> literalsIn(std::string_view folder) {
    std::vector<Literal> found;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(BURROWHEN_SOURCE) / folder)) {
        const auto type = entry.path().extension();
        if (type == ".cpp" || type == ".h" || type == ".json") scan(entry.path(), found);
    }
    return found;
}

}  // namespace content
