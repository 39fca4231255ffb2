/*
 * Keeps an arrow on the view's border for each newly reported entry point. SetDirectionEnemy
 * filters out repeats, takes the next pooled indicator and gives it a target; from then on that
 * indicator's Update places it while OffThisIE counts down to parking it. The indicators share one
 * marker object, which each Update reads and then moves. The list of known points is static, so it
 * outlives a level and has to be cleared in Awake.
 */
#include "roads/entry_indicators.h"

#include <algorithm>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "roads/angles.h"

namespace tf {

void EntryIndicators::Awake() {
    ClaimInstance(instance, this);
    lisPosAppearEnemy.clear();  // those of an earlier level mean nothing here
    std::erase_if(lisDirectionEnemy, [](const Handle<EntryIndicator>& h) { return !h; });
    if (lisDirectionEnemy.empty())
        log::Error(gameObject()->name() + ": no entry indicators to show where enemies come from");
}

bool EntryIndicators::IsLisAppearContainsPos(Vec3 pos) const {
    return std::any_of(lisPosAppearEnemy.begin(), lisPosAppearEnemy.end(),
                       [&](Vec3 p) { return Distance2D(p, pos) < kSamePoint; });
}

void EntryIndicators::ResetLisPosAppearEnemy() {
    lisPosAppearEnemy.clear();
}

// The point is remembered before the pool is checked, so with an empty pool it still counts as
// shown until ResetLisPosAppearEnemy.
void EntryIndicators::SetDirectionEnemy(Vec3 p) {
    if (IsLisAppearContainsPos(p)) return;
    std::ostringstream line;
    line << "PosAppear: (" << p.x << ", " << p.y << ", " << p.z << ")";
    log::Info(line.str());
    lisPosAppearEnemy.push_back(p);
    TF_TRACE("indicator", {"entry", static_cast<int>(lisPosAppearEnemy.size())}, {"x", p.x}, {"y", p.y});
    std::erase_if(lisDirectionEnemy, [](const Handle<EntryIndicator>& h) { return !h; });
    if (lisDirectionEnemy.empty()) return;
    // Dropping dead handles can shrink the pool below the saved index: 3 with two indicators left
    // becomes 0.
    if (indexObjDirec < 0 || indexObjDirec >= static_cast<int>(lisDirectionEnemy.size())) indexObjDirec = 0;
    EntryIndicator& shown = *lisDirectionEnemy[static_cast<size_t>(indexObjDirec)];
    shown.gameObject()->SetActive(true);
    shown.SetPosTarget(p, timeOffDirectionEnemy);
    indexObjDirec = (indexObjDirec + 1) % static_cast<int>(lisDirectionEnemy.size());
}

void EntryIndicator::Awake() {
    if (!directionEnemyControlScript && gameObject()->parent())
        directionEnemyControlScript = gameObject()->parent()->GetComponent<EntryIndicators>();
}

void EntryIndicator::SetPosTarget(Vec3 target, float seconds) {
    posTarget = target;
    // An earlier countdown left running would park the indicator while its new target is still due
    // to show.
    off_.Stop();
    off_ = StartCoroutine(OffThisIE(seconds));
}

Task EntryIndicator::OffThisIE(float seconds) {
    co_await WaitSeconds(seconds);
    // With pNull as target, Update returns early and leaves the parked position alone.
    posTarget = pNull;
    GameObject& self = *gameObject();
    self.SetPosition({kParked.x, kParked.y, self.position().z});
    self.SetActive(false);
}

void EntryIndicator::Update() {
    EntryIndicators* control = directionEnemyControlScript.Get();
    const Camera* cam = control ? control->cameZoomMove.Get() : nullptr;
    GameObject* marker = control ? control->posBoudaryDirection.Get() : nullptr;
    // The negated test also turns away a NaN, and it guards the divisions by orthorDefault below.
    if (!cam || !marker || posTarget == pNull || !(control->orthorDefault > 0)) return;
    const Vec3 camPos = cam->gameObject()->position();
    const Vec2 c = camPos.xy();
    const float s = cam->orthographicSize;
    const Vec2 corner{c.x - s * cam->aspect(), c.y - s};
    // Where the line from the centre through the marker meets the view's left edge; a marker
    // on that line's vertical (or on the centre) gives no line, and the view's corner serves.
    const Vec2 q = PointOnLine(LineAxis::X, corner.x, c, marker->position().xy()).value_or(corner);
    orthographicSizeOld = s;
    if (!(marker->position() == posWCameraOld))
        disToSetPosWithCamera = control->disWithP1 * s / control->orthorDefault;
    // Both ends have the camera's z, so the inset is measured purely in the view plane.
    const Vec3 inset = MoveTowards(Vec3(q, camPos.z), camPos, disToSetPosWithCamera);
    marker->SetPosition(inset);
    posWCameraOld = inset;
    frame = FrameAround(c, inset.xy());

    GameObject& self = *gameObject();
    const std::optional<Vec2> at = FrameCrossing(frame, c, posTarget.xy());
    if (!at) return;
    self.SetPosition({at->x, at->y, self.position().z});
    // The angle is taken from the indicator's own position, so it must be placed on the frame
    // first.
    self.SetRotation(AngleFromObjToPos(self, posTarget));
    // World size grows with the view, which keeps the size on screen constant: 4.8 against a
    // reference of 2.4 doubles the scale.
    const float scale = s / control->orthorDefault;
    self.SetLocalScale({scale, scale, 1});
}

}  // namespace tf
