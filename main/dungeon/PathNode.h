#pragma once

// One node of the path search's tree: a cell reached from the tapped cell, how many steps it
// lies from there along the tree, and how far it is from the hero in a straight line.
struct PathNode {
    int x = 0;  // column 0..10
    int y = 0;  // row 0..10
    int c = 0;  // depth from the root
    double dist = 0;
    bool dead = false;  // grown once and gave nothing new
};
