/*
 * Turns the camera's JSON file into a CameraDesign, starting from the struct's defaults and
 * replacing the values the file gives within fixed ranges.
 */
#include "camera/camera_design.h"

#include <nlohmann/json.hpp>

#include "content/content_json.h"
#include "platform/core/json_fields.h"

namespace tf {
namespace {

CameraDesign Parse(const nlohmann::json& root) {
    CameraDesign d;
    FieldReader fields(root, "");
    d.defaultViewSize = static_cast<float>(fields.Number("defaultViewSize", d.defaultViewSize, 0.5, 20));
    d.minZoomSize = static_cast<float>(fields.Number("minZoomSize", d.minZoomSize, 0.2, 20));
    d.startZoomDelay = static_cast<float>(fields.Number("startZoomDelay", d.startZoomDelay, 0, 30));
    d.probeFrames = IntField(fields, "probeFrames", d.probeFrames, 1, 6000);
    d.indicatorSeconds = static_cast<float>(fields.Number("indicatorSeconds", d.indicatorSeconds, 0.1, 600));
    d.indicators = IntField(fields, "indicators", d.indicators, 1, 32);
    // Comes after the last read, when every key of the design has been asked for. A new field has
    // to be read above this line, or its key would be refused.
    fields.RejectUnknownKeys();
    return d;
}

}  // namespace

std::string CameraDesignPath(const std::string& dataDir) {
    return dataDir + "/camera.json";
}

CameraDesign LoadCameraDesign(const std::string& path) {
    return LoadDesignFile<CameraDesign>(path, "the camera", Parse);
}

std::string CameraDesignProblem(const std::string& path) {
    // Uses the same Parse as the loader, so the check and the game accept the same files.
    return DesignFileProblem(path, Parse);
}

}  // namespace tf
