#pragma once
#include <array>
#include <vector>

#include "assets/MapCell.h"
#include "core/FloorGrid.h"
#include "dungeon/GridCell.h"
#include "dungeon/PathNode.h"
#include "dungeon/Tile.h"
#include "platform/Container.h"
#include "platform/Events.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

class Hero;
class Tileset;

// The dungeon view of the running quest: the floor's three layers, the two cell highlights,
// the hero and an invisible touch catcher, scaled by the zoom and moved as a camera that keeps
// the hero in the middle of the logical stage. A press picks a cell and lights it; held for
// HOLD_TIME frames it shows what stands there in the status panel; a release searches a path
// from the hero to the cell, spread over frames, and hands the path found to the hero's walk,
// whose next step the view starts on each of its frames.
//
// The view lives across floors: the descent swaps its layers (removeOldStuff, then
// buildNextFloor, which rebuilds the search grid and adds the new ones). Passing effects that others add stay above
// its own seven children.
class FloorHolder : public pf::Container {
public:
    static constexpr int HOLD_TIME = 20;            // frames a press is held to become a look-up
    static constexpr double SEARCH_BUDGET_MS = 25;  // clock time one frame may spend searching
    static constexpr int GRID_SIZE = FLOOR_GRID_SIZE;
    static constexpr int CELL = assets::MAP_CELL;
    static constexpr int GROUND_OFFSET_Y = 26;  // row r lies at 35r + 26
    static constexpr double START_SCALE = 1.5;
    static constexpr double CATCHER_WIDTH = 550;
    static constexpr double CATCHER_HEIGHT = 400;
    static constexpr int FADE_FRAMES = 6;
    // Where the camera keeps the top-left corner of the hero's sprite on the logical stage:
    // the stage's middle less half a cell, unscaled.
    static constexpr double HERO_SCREEN_X = 275 - 17.5;
    static constexpr double HERO_SCREEN_Y = 200 - 17.5;

    using Cell = GridCell;
    using Path = GridPath;

    bool findingPath = false;  // a search runs
    int touchTime = 0;
    bool touching = false;       // an accepted press has not been released yet
    bool infoActivated = false;  // the press became a look-up
    Ptr<pf::Container> touchGrabber;
    Ptr<pf::Container> flashHolder;
    Ptr<pf::Shape> tileFlash;
    Ptr<pf::Container> flashHolderStairs;
    Ptr<pf::Shape> tileFlashStairs;
    Cell target;

    // The search: the grid [column][row], its goal (the hero's cell) and root (the tapped
    // cell), the nodes in the order they were made, the nearest live node of the last
    // selection, and the path last found.
    std::vector<std::vector<Tile>> tiles;
    Cell pnt1;
    Cell pnt2;
    std::vector<PathNode> list;
    double closest = 0;
    int closestTile = -1;  // index into list
    Path path;

    // Builds the view from the registry's current layers and hero.
    FloorHolder();
    ~FloorHolder() override;

    // One frame: the long press, then a slice of the search or the walk's next step.
    void update();
    // The camera: the hero's sprite corner at (HERO_SCREEN_X, HERO_SCREEN_Y) at any zoom.
    void updatePosition();
    // Take out and put back the seven children, the latter with the registry's current layers.
    void removeOldStuff();
    void addNewStuff();
    // Rebuilds the search grid for the current layout.
    void createTileArray();
    // Builds current_floor's three layers, the search grid and the map objects, once the old
    // floor has been taken off (removeOldStuff). Choosing the layout starts the area's music.
    void buildNextFloor();

    void touchDown(pf::PointerEvent& event);
    void touchUp(pf::PointerEvent& event);

    // Starts a search from the hero's cell to the tapped cell.
    void startPathSearch(Cell hero, Cell tapped);
    // One slice of the search: passes until the budget of the frame is spent or it ends.
    void continuePathSearch();
    // Ends the search, handing a found path (nullptr: none) to the hero's walk.
    void endPathSearch(const Path* found);
    // Reads a path back from the node of `cell` (a neighbour of the goal) to the root.
    static Path getPathFromList(const std::vector<PathNode>& nodes, Cell cell);

    const Tile& tileAt(Cell cell) const { return tiles[cell.x][cell.y]; }
    // Whether a path may step from a cell to its neighbour on the given side.
    bool sideOpen(Cell from, Cell to) const;

private:
    // One pass of the search; false when the search ended in it.
    bool searchPass();
    // The live node nearest the hero, or -1 when every node is dead.
    int selectClosest();
    double distanceToGoal(Cell cell) const;

    // The seven children, bottom to top; empty where the registry had no layer or hero.
    std::array<Ptr<pf::DisplayObject>, 7> ownChildren() const;
    void drawHighlight(const Ptr<pf::Container>& holder, const Ptr<pf::Shape>& shape);
    void showHighlight(const Ptr<pf::Container>& holder);
    void fadeHighlights();
    void lookAtTarget();
    bool pressAccepted() const;
    void listenForReleaseAnywhere();

    Ptr<Tileset> floor_;
    Ptr<Tileset> objects_;
    Ptr<Tileset> tops_;
    Ptr<Hero> hero_;
    WeakPtr<pf::Stage> releaseStage_;
    // Which cells have a node in `list`: the search's "is it listed" in one look-up.
    std::array<std::array<bool, GRID_SIZE>, GRID_SIZE> listed_{};
};
