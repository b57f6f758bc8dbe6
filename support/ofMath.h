#pragma once

// The smallest power of two at least n; 1 for n <= 1. Above 2^30 no int power of
// two is large enough: the result stops at 2^30.
int ofRoundUpToPow2(int n);

// min below min, else max above max, else value (tested in that order).
float ofClampToRange(float value, float min, float max);
// Where value lies between min and max, as 0..1.
float ofNormalizeToUnit(float value, float min, float max);
// Linear map from one range to another, optionally kept inside the output range.
// An empty input range logs a warning and gives outputMin.
float ofMap(float value, float inputMin, float inputMax, float outputMin, float outputMax,
            bool clamp);
float ofDistance(float x1, float y1, float x2, float y2);
float ofDistanceSquared(float x1, float y1, float x2, float y2);
int ofSignOf(float value);                            // 1, -1, or 0 for zero and not-a-number
bool ofIsBetween(float value, float min, float max);  // both ends included
float ofToDegrees(float radians);
float ofToRadians(float degrees);
float ofMixLinear(float a, float b, float t);
