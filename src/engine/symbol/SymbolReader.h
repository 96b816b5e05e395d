#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/symbol/Definition.h"
#include "engine/symbol/StyleSheet.h"
#include "engine/symbol/SymbolFile.h"

namespace engine {

class Fields;

/// Reads symbol files into definitions. Styles and drawings are remembered for later files.
class SymbolReader {
public:
    /// Throws AssetError, naming the file and the key.
    std::vector<std::pair<std::string, Definition>> read(const std::vector<SymbolFile>& files);

private:
    /// `timeline` is the clip whose frames and labels the node's `on` and `keys` speak of.
    Definition readNode(const nlohmann::json& source, const std::string& where,
                        const Definition* timeline);
    void readContent(Fields& fields, Definition& node, const Definition* timeline);
    void readChildren(const nlohmann::json& list, Definition& parent, const Definition& timeline);
    std::shared_ptr<const Drawing> drawing(const std::string& name);

    StyleSheet styles_;
    std::map<std::string, std::shared_ptr<const Drawing>> drawings_;
};

}  // namespace engine
