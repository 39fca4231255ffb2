// Distance fields over a map picture, in picture pixels (x right, y up, pixel (x, y) centred on
// (x + 0.5, y + 0.5)). A map is painted strip by strip: each field holds a few rows at a time,
// so that it stays in the cache, and is built by visiting only the pixels near a line or an
// outline rather than measuring every pixel to everything.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace tf::art {

// The line with the points dropped that lie within `tolerance` of the chord that replaces them
// (Douglas-Peucker), so that roads given as dense curve positions cost no more than their shape
// needs.
std::vector<Vec2> SimplifyLine(const std::vector<Vec2>& line, float tolerance);
// A closed outline with its corners cut `passes` times (Chaikin), each pass doubling the points.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, int passes);
// Distance from p to the nearest point of a polyline (of one point or more).
float DistanceToLine(Vec2 p, const std::vector<Vec2>& line);

// Water as geometry: lakes and seas (closed outlines) and channels round lines.
struct WaterShape {
    struct Channel {
        std::vector<Vec2> line;
        float radius;
    };
    std::vector<std::vector<Vec2>> outlines;  // closed: the last point repeats the first
    std::vector<Channel> channels;

    // Outlines of fewer than three points are left out.
    void AddOutline(const std::vector<Vec2>& outline);
    void AddChannel(const std::vector<Vec2>& line, float radius);
    bool empty() const { return outlines.empty() && channels.empty(); }
    // To the nearest shore; negative in the water.
    float SignedDistance(Vec2 p) const;
};

// Roads over a strip of rows: for every pixel within `margin` of a road's edge, the signed
// distance to the nearest road's edge (negative on the road), how far across it the pixel is (0
// on the centre line, 1 on the edge) and how far along it (pixels from its start).
class RoadField {
  public:
    struct Sample {
        float edge;
        float across;
        float along;
    };
    RoadField(int width, int rows, float margin);
    // Forgets every road and moves to the strip of rows from `first`.
    void Clear(int first);
    void Add(const std::vector<Vec2>& line, float halfWidth);
    // y within the strip. Pixels out of reach read an edge distance of `margin`.
    Sample At(int x, int y) const { return samples_[static_cast<size_t>(y - first_) * width_ + x]; }

  private:
    int width_, rows_, first_ = 0;
    float margin_;
    std::vector<Sample> samples_;
};

// Water over a strip of rows: the signed distance to the nearest shore, held to +-band.
class AreaField {
  public:
    AreaField(int width, int rows, float band);
    void Clear(int first);
    void Add(const WaterShape& water);
    float At(int x, int y) const { return distance_[static_cast<size_t>(y - first_) * width_ + x]; }

  private:
    void AddOutline(const std::vector<Vec2>& closed);
    int width_, rows_, first_ = 0;
    float band_;
    std::vector<float> distance_;
};

}  // namespace tf::art
