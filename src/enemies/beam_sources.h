// What an enemy reads from the firecracker whose beam it touches. A beam's contact collider
// object ("Dan Slow" on a slowing shot, "Phun Lua1" on a flame) sits three levels below the
// firecracker's root object (collider object, beam, barrel, root); the firecracker behaviour on
// that root implements the matching interface:
//
//   class SlowFirecracker : public ComponentT<SlowFirecracker, BeamFirecracker>, public SlowBeamSource {
//       float DamageSlow() const override { return damageSlow; }
//   };
#pragma once

namespace tf {

class GameObject;

class SlowBeamSource {
  public:
    virtual ~SlowBeamSource() = default;
    // The speed the shot takes off (the firecracker's damageSlow).
    virtual float DamageSlow() const = 0;
};

class BurnBeamSource {
  public:
    virtual ~BurnBeamSource() = default;
    virtual int LevelIndex() const = 0;     // upgrade level, 0..4
    virtual bool IsHellFiring() const = 0;  // the hellfire shot is on
};

// The object three parents up from a beam's collider object; nullptr when the chain is shorter.
GameObject* BeamOwner(const GameObject& beamCollider);

}  // namespace tf
