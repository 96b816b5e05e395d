#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/symbol/Clip.h"

namespace engine {

class SymbolReader;
struct SymbolFile;

/// The app's symbols by name, and the classes that give them behaviour.
class Library {
public:
    Library();
    ~Library();

    /// Classes come before the files that name them.
    template <class T>
    void addClass(std::string name) {
        classes_[std::move(name)] = [] { return std::make_shared<T>(); };
    }

    // Each throws AssetError, naming the file and the key. A symbol may use the styles and
    // symbols that are loaded with it or before it.
    void loadFolder(const std::filesystem::path& folder);
    void loadFile(const std::filesystem::path& file);
    void loadBundle(const std::filesystem::path& zip);

    bool has(std::string_view symbol) const;
    std::vector<std::string> names() const;
    /// Null when there is no such symbol.
    const Definition* definition(std::string_view symbol) const;

    /// A new instance, set up and not yet on the stage; null when there is no such symbol.
    std::shared_ptr<DisplayObject> create(std::string_view symbol) const;

private:
    friend class Clip;
    void load(const std::vector<SymbolFile>& files);
    void verify(const Definition& node, int depth) const;
    /// The first phase of construction: the tree is made and linked, but nothing is set up.
    std::shared_ptr<DisplayObject> assemble(const Definition& node, Detail outer, int outerFrame,
                                            const std::string& className = {}) const;

    std::unique_ptr<SymbolReader> reader_;
    std::map<std::string, std::function<std::shared_ptr<Clip>()>, std::less<>> classes_;
    std::map<std::string, std::unique_ptr<const Definition>, std::less<>> symbols_;
};

Library& library();

/// A new instance of a symbol that must exist, and must be of class T.
template <class T = Clip>
std::shared_ptr<T> instantiate(std::string_view symbol) {
    auto instance = std::dynamic_pointer_cast<T>(library().create(symbol));
    if (!instance)
        throw std::logic_error("no symbol of the expected class: " + std::string(symbol));
    return instance;
}

}  // namespace engine
