/*
 * Places the children of a grid, giving the last line a start offset of its own. The pass for axis
 * 0 is left to the base class; the pass for axis 1 sets both coordinates of each child.
 */
#include "UI/CenterAlignedGridLayoutGroup.h"

#include <algorithm>

namespace Kavo::UI {

void CenterAlignedGridLayoutGroup::SetCellsAlongAxis(int axis) {
    if (axis == 0) {
        engine::GridLayoutGroup::SetCellsAlongAxis(0);
        return;
    }
    const auto& children = RectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) {
        return;
    }
    int cellCountX = 1;
    int cellCountY = 1;
    CellCounts(cellCountX, cellCountY);
    const bool horizontal = GetStartAxis() == StartAxis::Horizontal;
    // At least 1, which also protects the divisions below. Rounding up counts a partial line: 7
    // children at 3 per line give (7 + 2) / 3 = 3 lines.
    const int perLine = std::max(1, horizontal ? cellCountX : cellCountY);
    const int lines = (n + perLine - 1) / perLine;
    int actualX = 1;
    int actualY = 1;
    // The block is measured by the cells in use, so 2 children in a row with room for 5 are
    // aligned as a block 2 wide.
    if (horizontal) {
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, std::max(1, lines));
    } else {
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, std::max(1, lines));
    }
    const engine::Vector2 cell = CellSize();
    const engine::Vector2 gap = Spacing();
    auto block = [](int count, float size, float spacing) {
        // There is one gap fewer than cells: 3 cells of 100 with spacing 10 take 320.
        return static_cast<float>(count) * size + static_cast<float>(count - 1) * spacing;
    };
    const engine::Vector2 normal{GetStartOffset(0, block(actualX, cell.x, gap.x)),
                                 GetStartOffset(1, block(actualY, cell.y, gap.y))};
    // Of 7 children at 3 per line, 1 is left for the last line. With 6 the remainder is 0, meaning
    // a full line of 3, whose offset equals the normal one.
    const int last = n % perLine == 0 ? perLine : n % perLine;
    const engine::Vector2 lastLine =
        horizontal ? engine::Vector2{GetStartOffset(0, block(last, cell.x, gap.x)), normal.y}
                   : engine::Vector2{normal.x, GetStartOffset(1, block(last, cell.y, gap.y))};
    const int cornerX = static_cast<int>(StartCorner()) % 2;
    const int cornerY = static_cast<int>(StartCorner()) / 2;
    for (int i = 0; i < n; ++i) {
        const engine::Vector2 offset = i >= n - last ? lastLine : normal;
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        // Mirrors the columns for a corner with an odd number: of 3 columns, 0 becomes 2.
        if (cornerX == 1) {
            column = actualX - 1 - column;
        }
        if (cornerY == 1) {
            row = actualY - 1 - row;
        }
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          offset.x + (cell.x + gap.x) * static_cast<float>(column), cell.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                          offset.y + (cell.y + gap.y) * static_cast<float>(row), cell.y);
    }
}

} // namespace Kavo::UI
