/*
 * Places the active children of a node once, by writing pivot and position; call again after a
 * child is resized, shown or hidden. Row and Column measure the whole group before placing it,
 * while Grid also overwrites each child's size.
 */
#include "engine/ui/Layout.h"

namespace quillmere::layout {

void Row(Node& parent, float spacing, bool centred) {
    float total = 0;
    int n = 0;
    // The gap counts from the second child on: widths 100 and 50 with spacing 10 total 160, so a
    // centred row in a parent 400 wide starts at 120.
    for (auto& c : parent.children())
        if (c->activeSelf()) total += c->size.x + (n++ ? spacing : 0);
    float x = centred ? (parent.size.x - total) / 2 : 0;
    for (auto& c : parent.children()) {
        if (!c->activeSelf()) continue;
        c->pivot = {0, 0.5f};
        c->position = {x, parent.size.y / 2};
        x += c->size.x + spacing;
    }
}

void Column(Node& parent, float spacing, bool centred) {
    float total = 0;
    int n = 0;
    for (auto& c : parent.children())
        if (c->activeSelf()) total += c->size.y + (n++ ? spacing : 0);
    float y = centred ? (parent.size.y - total) / 2 : 0;
    for (auto& c : parent.children()) {
        if (!c->activeSelf()) continue;
        c->pivot = {0.5f, 0};
        c->position = {parent.size.x / 2, y};
        y += c->size.y + spacing;
    }
}

void Grid(Node& parent, int columns, Vec2 cell, Vec2 spacing) {
    if (columns < 1) columns = 1;
    int i = 0;
    for (auto& c : parent.children()) {
        if (!c->activeSelf()) continue;
        // Index 5 with 3 columns goes to column 2, row 1.
        int col = i % columns, row = i / columns;
        c->pivot = {0, 0};
        c->size = cell;
        c->position = {col * (cell.x + spacing.x), row * (cell.y + spacing.y)};
        ++i;
    }
}

}  // namespace quillmere::layout
