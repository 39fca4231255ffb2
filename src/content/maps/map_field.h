// The play field every map is laid out in, and the sizes of what stands on it (world units).
#pragma once

namespace tf {

// The world a map may use, centred on the origin.
inline constexpr float kFieldHalfWidth = 5.12f;
inline constexpr float kFieldHalfHeight = 2.4f;
// The part the camera shows before any zoom or pan.
inline constexpr float kViewHalfWidth = 4.27f;
inline constexpr float kViewHalfHeight = 2.4f;
// The rectangle a map's art fills and the camera never looks past, when its file names none.
// Every map's rectangle holds the default view at any aspect from 4:3 to 21:9: the view's width
// (2 x kViewHalfWidth) and, on a 4:3 screen, 3/4 of that as its height.
inline constexpr float kCameraRectHalfWidth = 6.0f;
inline constexpr float kCameraRectHalfHeight = 3.3f;
inline constexpr float kMinCameraRectHalfHeight = kViewHalfWidth * 3 / 4;
// How far the art reaches past the rectangle: the camera shake's jolts must find art there too.
inline constexpr float kArtMargin = 0.06f;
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
inline constexpr const char* kCameraRectName = "CameraRect";
inline constexpr const char* kSubwaysName = "Subways";  // the holder of a map's subways

}  // namespace tf
