// The play field every map is laid out in, and the sizes of what stands on it (world units).
#pragma once

namespace tf {

// The world a map may use, centred on the origin.
inline constexpr float kFieldHalfWidth = 5.12f;
inline constexpr float kFieldHalfHeight = 2.4f;
// The part the camera shows before any zoom or pan.
inline constexpr float kViewHalfWidth = 4.27f;
inline constexpr float kViewHalfHeight = 2.4f;
// A road enters within this distance of the view's edge (or beyond it).
inline constexpr float kEntryMargin = 0.3f;
// Across a road, its border included, and the side of a square build spot.
inline constexpr float kRoadWidth = 0.5f;
inline constexpr float kBuildSpotSize = 0.5f;

// The build spots' layer and the names of the map objects that other subsystems look up.
inline constexpr int kBuildSpotLayer = 10;
inline constexpr const char* kBuildSpotLayerName = "LandPutFireCracker";
inline constexpr const char* kBuildSpotMarkerName = "LandPutFireCracker";
inline constexpr const char* kSubwayName = "Subway";

}  // namespace tf
