#pragma once

#include <filesystem>
#include <string>

#include "engine/image/Bitmap.h"

namespace engine {
class Renderer;
}

namespace sheets {

/// A grid of labelled pictures, written as NAME-1.png, NAME-2.png and so on as its pages fill.
class Sheet {
public:
    struct Grid {
        int cellWidth;
        int cellHeight;
        int columns;
        int rows;
    };

    Sheet(std::filesystem::path name, Grid grid) : name_(std::move(name)), grid_(grid) {}

    const Grid& grid() const { return grid_; }
    /// The picture is of the size of a cell.
    void add(engine::Renderer& renderer, const std::string& label, const engine::Bitmap& picture);
    /// Writes the page that is under way.
    void finish();

private:
    std::filesystem::path name_;
    Grid grid_;
    engine::Bitmap page_;
    int cells_ = 0;
    int pages_ = 0;
};

}  // namespace sheets
