#include "campaignState.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofShapes.h"
#include "testApp.h"

// Both sides' unit counters: one per 10 supplies, along the fronts and in reserve.

namespace {

constexpr int suppliesPerCounter = 10;
constexpr int opaqueAlpha = 255;
constexpr int translucentAlpha = 50;

// Which line of a front the counters stand at: the new one, or last season's.
using frontLineOf = frontLine front::*;

// The Soviets stand east of each front and in the east, the Axis west.
struct sideLayout {
    unitArray& units;
    bool soviet;
    void (unit::*draw)() const;

    int outward() const { return soviet ? 1 : -1; }
};

// Places a side's counters from the first entry of its array on, and draws each one;
// counters past the end of the array are not placed.
class counterPlacer {
  public:
    explicit counterPlacer(const sideLayout& side) : side_(side) {}

    void place(int x, int y) {
        if (placed_ >= static_cast<int>(side_.units.size())) {
            return;
        }
        unit& counter = side_.units[placed_++];
        counter.x = x;
        counter.y = y;
        (counter.*side_.draw)();
    }

    int placed() const { return placed_; }

  private:
    const sideLayout& side_;
    int placed_ = 0;
};

// A block of counters two columns wide: counter m in column 1 + m % 2, row 1 + m / 2.
void placeTwoColumns(counterPlacer& placer, int count, int x, int y, int columnStep) {
    for (int m = 0; m < count; ++m) {
        placer.place(x + columnStep * (1 + m % 2), y + 20 * (1 + m / 2));
    }
}

void placeColumn(counterPlacer& placer, int count, int x) {
    for (int j = 0; j < count; ++j) {
        placer.place(x, 200 + 20 * j);
    }
}

// The reserve column keeps its distance from the centre front once that has moved far.
int reserveColumnX(bool soviet, const frontLine& centre) {
    const int centreTargetX = centerFront.targetLine[0].x;
    if (soviet) {
        return centreTargetX < 500 ? centre[0].x + 280 : 880;
    }
    return centreTargetX > 300 ? centre[0].x - 280 : 2;
}

// The three front groups at the given line, then the reserve column; returns the
// number of reserve counters, the pool less the front counters drawn.
int placeAtFronts(const sideLayout& side, const sideCounterCounts& counts, frontLineOf lineOf) {
    counterPlacer placer(side);
    const int step = 25 * side.outward();
    const linePoint centre = (centerFront.*lineOf)[0];
    const linePoint north = (northFront.*lineOf)[0];
    const linePoint south = (southFront.*lineOf)[0];
    placeTwoColumns(placer, counts.center, centre.x, centre.y, step);
    placeTwoColumns(placer, counts.north, north.x, north.y, step);
    placeTwoColumns(placer, counts.south, south.x, south.y - 100, step);
    const int reserve = counts.pool - placer.placed();
    placeColumn(placer, reserve, reserveColumnX(side.soviet, centerFront.*lineOf));
    return reserve;
}

// The side the player does not command shows its whole pool in one block, away from the fronts.
void placeWholePool(const sideLayout& side, int pool) {
    counterPlacer placer(side);
    const frontLine& centre = centerFront.targetLine;
    if (side.soviet) {
        const int left = centre[0].x < 500 ? centre[0].x + 280 : 670;
        placeTwoColumns(placer, pool, left, 200, 25);
    } else {
        placeColumn(placer, pool, reserveColumnX(false, centre));
    }
}

void drawCurrentSide(const sideLayout& side, sideCounterCounts& counts, bool isPlayer) {
    if (counts.pool < 1) {
        return;
    }
    if (isPlayer) {
        counts.pool = placeAtFronts(side, counts, &front::targetLine);
    } else {
        placeWholePool(side, counts.pool);
    }
}

void drawPreviousSide(const sideLayout& side, const sideCounterCounts& counts) {
    if (counts.pool >= 1) {
        placeAtFronts(side, counts, &front::previousLine);
    }
}

sideCounterCounts countsOf(const plan& chosen, const highCommand& command) {
    return {chosen.center / suppliesPerCounter, chosen.north / suppliesPerCounter,
            chosen.south / suppliesPerCounter, command.supplies / suppliesPerCounter};
}

// The box's outline, back at its first corner; infantry adds both diagonals.
void drawCounterSymbol(const unit& counter) {
    const bool infantry = counter.type == "Infantry";
    if (!infantry && counter.type != "Armour") {
        return;
    }
    const int x = counter.x;
    const int y = counter.y;
    const int w = counter.width;
    ofStartShape();
    ofAddVertex(x, y);
    ofAddVertex(x + w, y);
    ofAddVertex(x + w, y + w / 2);
    ofAddVertex(x, y + w / 2);
    ofAddVertex(x, y);
    if (infantry) {
        ofAddVertex(x + w, y + w / 2);
        ofAddVertex(x + w, y);
        ofAddVertex(x, y + w / 2);
    }
    ofFinishShape(false);
    if (!infantry) {
        ofRenderEllipse(x + w / 2, y + w / 4, w / 1.25, w / 3.3333);
    }
}

void drawCounter(const unit& counter, int alpha) {
    if (counter.isAxis) {
        ofSetDrawColor(77, 93, 83, alpha);
    } else {
        ofSetDrawColor(255, 5, 5, alpha);
    }
    ofSetStrokeWidth(1);
    ofEnableFill();
    ofRenderRect(counter.x, counter.y, counter.width, counter.width / 2);
    ofDisableFill();
    ofSetDrawColor(0, 0, 0);
    drawCounterSymbol(counter);
    ofSetDrawColor(255, 255, 255);
}

}  // namespace

void unit::drawTranslucent() const {
    drawCounter(*this, translucentAlpha);
}

void unit::drawOpaque() const {
    drawCounter(*this, opaqueAlpha);
}

void testApp::drawUnits() {
    counterCounts.soviet = countsOf(sovietPlan, stavka);
    counterCounts.axis = countsOf(axisPlan, okh);
    if (relayoutUnits) {
        drawCurrentSide({sovietUnits, true, &unit::drawOpaque}, counterCounts.soviet,
                        stavka.isPlayer);
        drawCurrentSide({axisUnits, false, &unit::drawOpaque}, counterCounts.axis, okh.isPlayer);
    } else if (turnNumber > 1) {
        drawPreviousSide({sovietUnits, true, &unit::drawTranslucent}, previousCounterCounts.soviet);
        drawPreviousSide({axisUnits, false, &unit::drawTranslucent}, previousCounterCounts.axis);
    }
}
