#!/usr/bin/env python3
"""Writes data/enemies.json and data/maps/map01.json .. map10.json from the layouts below.

The JSON files are what the game loads and what `tallowfort --check-content` checks; this script
only saves typing. Build spots are placed beside the roads automatically, clear of every road,
of each other and of the screen edge. Run from the repository root: python3 tools/make_content.py
"""
import json
import math
import os

# Base figures of the 18 kinds: (health, speed, burn time, picture width, height in pixels).
KINDS = [
    (60, 6, 15, 64, 64), (345, 6, 15, 84, 80), (678, 6, 30, 60, 92), (1000, 6, 28, 68, 108),
    (1886, 6, 22, 80, 100), (888, 8, 48, 124, 92), (4000, 6, 45, 72, 128), (8000, 6, 26, 80, 120),
    (12000, 6, 19, 96, 88), (20000, 6, 22, 92, 128), (30000, 6, 28, 108, 132), (45000, 6, 56, 88, 116),
    (68000, 6, 68, 100, 124), (100000, 6, 30, 100, 128), (150000, 6, 50, 104, 140), (200000, 6, 30, 120, 140),
    (900, 6, 0, 60, 104), (6000, 6, 0, 88, 144),
]
AIR_KIND = 6
BOATS = (17, 18)

VIEW_W, VIEW_H = 4.27, 2.4
SPOT = 0.5
CLEARANCE = 0.72  # from a road's middle; the game's rule is 0.5, the rest allows for the spline


def enemies():
    kinds = []
    for i, (heart, speed, burn, w, h) in enumerate(KINDS):
        kind = i + 1
        shadow = [-0.135, 0.18] if kind == AIR_KIND else [-0.0225, 0.03]
        kinds.append({
            "name": f"Enemy{kind}", "look": f"enemy.{kind}", "heart": heart, "speedMove": speed,
            "speedRotation": 8, "getMoney": max(5, round(0.75 * math.sqrt(heart))), "timeBurn": burn,
            "radius": round((w + h) / 2 / 200 * 0.4, 3), "timeWaitBoat": 0, "isBoat": kind in BOATS,
            "posShadow": shadow,
        })
    return {"healthBarLook": "enemy.healthbar.fill", "shadowLook": "enemy.shadow",
            "healthBarOffset": [-0.22, 0.32], "kinds": kinds}


def catmull_rom(points, samples=20):
    ext = [(2 * points[0][0] - points[1][0], 2 * points[0][1] - points[1][1])] + points + \
          [(2 * points[-1][0] - points[-2][0], 2 * points[-1][1] - points[-2][1])]
    out = []
    for s in range(len(ext) - 3):
        p0, p1, p2, p3 = ext[s:s + 4]
        for k in range(samples + 1):
            t = k / samples
            out.append(tuple(0.5 * ((2 * p1[a]) + (-p0[a] + p2[a]) * t + (2 * p0[a] - 5 * p1[a] + 4 * p2[a] - p3[a]) * t * t
                                    + (-p0[a] + 3 * p1[a] - 3 * p2[a] + p3[a]) * t ** 3) for a in (0, 1)))
    return out


def inside(point, outline):
    x, y = point
    hit = False
    for (x1, y1), (x2, y2) in zip(outline, outline[1:] + outline[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def clear_of_hud(c):
    """A spot stays clear of the Play scene's interface: below the status plates (lower still in
    the middle, under the enemy counter, and under the shop and information buttons), above the buy bar and the
    corner buttons, and off the item bar's handle at the left edge. The content check, which reads the game's own layout, has
    the last word."""
    half = SPOT / 2 + 0.05
    if c[1] + half > (1.45 if abs(c[0]) < 0.62 + half else 1.76):
        return False
    if c[0] - half < -3.87 and abs(c[1] + 1.08) < 0.28 + half:
        return False
    if abs(c[0] - 2.2) < 0.44 + half and c[1] + half > 1.46:  # the shop button under the Gcoin counter
        return False
    if c[0] + half > 3.67 and c[1] + half > 1.27:  # the information button under the settings button
        return False
    return c[1] - half > (-1.53 if c[0] + half > 2.72 else -1.63 if c[0] - half < 0.92 else -VIEW_H)


def spots_beside(roads, wanted, water=(), offset=0.78, step=0.9):
    curves = [catmull_rom(r["points"]) for r in roads]
    spots = []
    for ci, curve in enumerate(curves):
        walked, side = 0.0, 1
        for a, b in zip(curve, curve[1:]):
            walked += math.dist(a, b)
            if walked < step:
                continue
            walked = 0.0
            dx, dy = b[0] - a[0], b[1] - a[1]
            n = math.hypot(dx, dy) or 1
            for s in (side, -side):
                c = (round(b[0] - dy / n * offset * s, 2), round(b[1] + dx / n * offset * s, 2))
                if abs(c[0]) > VIEW_W - SPOT / 2 - 0.05 or not clear_of_hud(c):
                    continue
                if any(inside(c, outline) for outline in water):
                    continue
                if any(math.dist(c, q) < CLEARANCE for cv in curves for q in cv):
                    continue
                if any(abs(c[0] - o[0]) < SPOT + 0.1 and abs(c[1] - o[1]) < SPOT + 0.1 for o in spots):
                    continue
                spots.append(c)
                side = -side
                break
    # Spread the choice over the whole map rather than the first road.
    if len(spots) > wanted:
        stride = len(spots) / wanted
        spots = [spots[int(i * stride)] for i in range(wanted)]
    return [list(s) for s in spots]


def road(points, sea=False):
    r = {"points": [list(p) for p in points]}
    if sea:
        r["isSea"] = True
    return r


# Kinds each map brings in; a map's waves use every kind brought in so far.
NEW_KINDS = [[1, 2], [3], [4, 5], [6], [7, 8], [9], [10, 11], [12], [13, 14], [15, 16]]

LAYOUTS = [
    # The first map teaches: a little more money lets a newcomer keep every heart.
    {"title": "First Road", "theme": "Grass", "extraMoney": 30, "roads": [
        road([(-5.0, 1.32), (-2.6, 1.05), (-0.9, -0.45), (1.3, -0.62), (3.4, 0.36)])]},
    {"title": "Hill Bend", "theme": "Grass", "roads": [
        road([(-2.9, 2.4), (-2.3, 0.4), (0.3, 0.95), (1.1, -1.1), (3.3, -0.7)])]},
    {"title": "Dry Fork", "theme": "Desert", "roads": [
        road([(-5.0, -1.1), (-2.4, -0.95), (0.2, -0.15), (3.3, 0.22)]),
        road([(-1.5, 2.4), (-1.4, 1.2), (-0.4, 0.85), (1.2, 0.75), (3.3, 0.25)])]},
    {"title": "Harbour", "theme": "Grass", "water": [[(-5.3, -2.6), (5.3, -2.6), (5.3, -0.75), (1.0, -0.6), (-5.3, -0.85)]],
     "roads": [
        road([(-5.0, 1.45), (-2.5, 0.95), (0.3, 0.35), (3.4, 0.55)]),
        road([(-5.0, -1.2), (-1.6, -1.15), (1.4, -1.1), (3.6, -1.0)], sea=True)]},
    {"title": "Snow Tunnel", "theme": "Snow", "subways": [{"center": [-0.5, 0.22], "size": [1.1, 0.8]}],
     "roads": [
        road([(-5.0, 0.55), (-2.7, 0.35), (-0.5, 0.21), (1.4, -0.75), (3.5, -0.25)]),
        road([(1.3, 2.4), (1.25, 1.2), (0.9, 0.6), (1.7, 0.3), (2.6, 0.25), (3.5, -0.2)])]},
    {"title": "Night Watch", "theme": "Night", "night": {"isStartNight": True, "speedColor": 0.008},
     "roads": [
        road([(-5.0, 1.55), (-2.2, 1.15), (-0.6, -0.25), (2.0, -0.45), (3.5, 0.35)]),
        road([(-5.0, -1.1), (-2.0, -1.08), (0.4, -1.05), (2.1, -0.5), (3.5, 0.3)])]},
    {"title": "Three Gates", "theme": "Desert", "spotStep": 0.6, "roads": [
        road([(-5.0, 0.05), (-2.5, 0.32), (0.2, -0.12), (3.3, 0.1)]),
        road([(-1.5, 2.4), (-1.42, 1.2), (-0.4, 0.9), (0.9, 0.85), (3.3, 0.18)]),
        road([(1.85, -2.4), (1.75, -1.25), (0.3, -1.0), (1.6, -0.55), (3.3, 0.02)])]},
    {"title": "Ice Coast", "theme": "Snow", "spotStep": 0.6, "water": [[(-5.3, 2.6), (5.3, 2.6), (5.3, 0.7), (0.5, 0.62), (-5.3, 1.05)]],
     "roads": [
        road([(-5.0, -1.1), (-2.4, -0.75), (0.1, -1.0), (1.9, -0.2), (3.5, -0.05)]),
        road([(-5.0, 1.4), (-2.3, 1.38), (-0.9, 0.98), (1.5, 0.92), (3.55, 0.86)], sea=True),
        road([(1.6, -2.4), (1.55, -1.3), (2.5, -1.18), (3.3, -1.05), (3.85, -0.8), (3.7, -0.4), (3.5, -0.1)])]},
    {"title": "Dark Underpass", "theme": "Night", "night": {"isStartNight": True, "speedColor": 0.006},
     "subways": [{"center": [0.35, -0.5], "size": [1.0, 0.8]}],
     "roads": [
        road([(-5.0, -0.35), (-2.6, -0.05), (-0.6, -0.62), (1.3, -0.4), (3.5, 0.25)]),
        road([(-1.5, 2.4), (-1.42, 1.2), (-0.3, 0.85), (1.7, 0.88), (3.5, 0.3)])]},
    # The sea lane runs above the buy bar, so the boats stay in sight; the north road comes in from
    # the top, which leaves room for a row of spots on each side of the middle road.
    {"title": "Last Stand", "theme": "Grass", "spotStep": 0.6, "water": [[(-5.3, -2.6), (5.3, -2.6), (5.3, -0.88), (-5.3, -0.92)]],
     "roads": [
        road([(-5.0, 1.55), (-3.4, 1.25), (-2.3, 0.55), (-0.8, 0.42), (1.2, 0.4), (3.5, 0.12)]),
        road([(-5.0, -1.15), (-1.8, -1.13), (1.2, -1.1), (3.6, -1.05)], sea=True),
        road([(-5.0, 0.38), (-2.1, 0.34), (0.5, 0.36), (2.4, 0.32), (3.5, 0.05)])]},
]


def waves(m):
    """Map m's wave table: more waves, more enemies and later kinds as the maps go on."""
    known = [k for group in NEW_KINDS[:m] for k in group]
    count = 6 + m  # waves
    table = []
    for w in range(count):
        progress = w / max(count - 1, 1)
        top = max(1, math.ceil(progress * len(known)))  # kinds unlocked in this wave
        kinds = known[max(0, top - 3):top]
        entries = []
        for i, k in enumerate(kinds):
            fresh = m > 1 and k in NEW_KINDS[m - 1]  # the first map has nothing old to lean on
            n = 4 + w + 2 * m - 3 * (len(kinds) - 1 - i)
            if fresh:
                n = max(2, n // 3)
            entries.append({"enemySort": k, "numberEnemy": max(2, n),
                            "timeAppearEnemy": round(max(0.7, 1.3 - 0.04 * m - 0.1 * i), 2)})
        table.append({"lisEnemySortInWave": entries})
    return table


def map_file(m, layout):
    data = {
        "title": layout["title"], "setMoney": 180 + 20 * m + layout.get("extraMoney", 0), "timeNextWave": 8,
        "isTurnAutomatic": True, "isMapBonus": False, "epsilon": 0.16,
        "roads": layout["roads"],
        "buildSpots": spots_beside(layout["roads"], 10 + min(m, 4), layout.get("water", ()),
                                   step=layout.get("spotStep", 0.9)),
    }
    if "subways" in layout:
        data["subways"] = layout["subways"]
    if "night" in layout:
        data["night"] = layout["night"]
    scenery = {"theme": layout["theme"], "seed": 101 * m, "decorationDensity": 1}
    if "water" in layout:
        scenery["water"] = [[list(p) for p in outline] for outline in layout["water"]]
    data["scenery"] = scenery
    data["parameterMap"] = waves(m)
    return data


# --- What the camera and the path followers need of each map (kept apart from the layouts above).

CAMERA_RECT = {"halfWidth": 6.0, "halfHeight": 3.3}  # the art fills it; the view never leaves it


def add_camera_fields(data, m):
    """The rectangle the camera keeps to: wide enough for the default view at 21:9, tall enough
    for it at 4:3, and for map 1's opening view (size 3.22) on a 16:9 screen."""
    data["cameraRect"] = dict(CAMERA_RECT)
    return data


# --- What follows the roads besides the enemies (kept apart from the layouts above): moving and
# turning ground, and scenery that crosses once along an enemy road.

LANDS = {
    # A flatcar shuttling over the dry ground left of the fork; what is built on it rides along.
    3: {"landRoads": [[(-4.4, 0.6), (-3.5, 1.3), (-2.7, 0.8)]],
        "lands": [{"position": [-4.4, 0.6], "size": [0.7, 0.5], "isMove": True, "roadIndex": 0,
                   "speedMove": 0.5, "speedRotate": 2, "buildSpots": [[0, 0]]}]},
    # A turntable that spins one way, its speed swelling and ebbing through a standstill.
    7: {"lands": [{"position": [-4.2, -1.6], "size": [0.8, 0.8], "speedRotate": 0.6, "directRotateDefault": 1,
                   "turn": {"rotateVelocityMin": -1.2, "rotateVelocityMax": 1.2, "timeWaitVelocity0": 1.5,
                            "timeWaitVelocityMax": 5}}]},
    # A swing bridge beside the road that swings open and shut.
    9: {"lands": [{"position": [-3.9, 1.45], "size": [1.0, 0.34],
                   "turn": {"speedRotate": 0.25, "angleMin": 10, "angleMax": 80, "timeWaitVelocity0": 2}}]},
}

PASSERS = {1: "Cart", 3: "Cart", 4: "Birds", 6: "Birds", 8: "Birds", 10: "Birds"}
PASSER_SPEED = {"Cart": (1, 4), "Birds": (3, 6)}  # road points a frame, heading easing


def add_follower_fields(data, m):
    """Map m's moving ground and passing scenery. Build spots the generator laid where a still land
    stands, or on a moving land's way, give way to the land's own."""
    lands = LANDS.get(m, {})
    if "landRoads" in lands:
        data["landRoads"] = [[list(p) for p in r] for r in lands["landRoads"]]
    if "lands" in lands:
        data["lands"] = lands["lands"]
        ways = [lands["landRoads"][land["roadIndex"]] if land.get("isMove") else [tuple(land["position"])]
                for land in lands["lands"]]
        clear = 0.85  # a land's half diagonal and a spot's
        data["buildSpots"] = [s for s in data["buildSpots"]
                              if all(math.dist(s, p) > clear for way in ways for p in way_points(way))]
    if m in PASSERS:
        kind = PASSERS[m]
        speed, turn = PASSER_SPEED[kind]
        data["passingScenery"] = [{"kind": kind, "speedMove": speed, "speedRotate": turn}]
    return data


def way_points(way, step=0.2):
    """Points along a polyline, `step` apart, for the distance test above."""
    if len(way) == 1:
        return way
    out = []
    for a, b in zip(way, way[1:]):
        n = max(1, math.ceil(math.dist(a, b) / step))
        out += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n + 1)]
    return out


def write(path, value):
    with open(path, "w") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


def main():
    os.makedirs("data/maps", exist_ok=True)
    write("data/enemies.json", enemies())
    for m, layout in enumerate(LAYOUTS, start=1):
        data = add_follower_fields(add_camera_fields(map_file(m, layout), m), m)
        write(f"data/maps/map{m:02d}.json", data)
        print(f"map{m:02d}: {len(data['roads'])} roads, {len(data['buildSpots'])} spots, "
              f"{len(data['parameterMap'])} waves")


if __name__ == "__main__":
    main()
