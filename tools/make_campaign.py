#!/usr/bin/env python3
"""Writes data/maps/map11.json .. map50.json: the campaign after the first ten maps, and the bonus map.

Each map is laid out from a few designer parameters (the table CAMPAIGN below): a shape family
with its road count, whether it has a sea lane, a tunnel or night, and a seed. The generator draws
the roads of the family from the seed, keeps them clear of the Play scene's interface and of each
other's bases, places build spots beside them (tools/make_content.py's rules) and writes the wave
table from the campaign's wave plan. A layout that breaks a rule is drawn again from the next seed,
so every map written passes `tallowfort --check-content`, which has the last word.

The JSON files are what the game loads; run from the repository root after editing the table:
    python3 tools/make_campaign.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_content as mc  # noqa: E402  (the shared rules for spots, curves and writing)

FIRST_MAP, LAST_MAP, BONUS_MAP = 11, 49, 50
LAND_KINDS = 16
KIND_HEALTH = [k[0] for k in mc.KINDS[:LAND_KINDS]]

# --- Where the interface stands over the field (play/hud_layout.*): boxes (x0, y0, x1, y1). A
# road's middle keeps ROAD_REACH from them once it is on the field; the game checks the same.
HUD_COVERS = [
    (-4.22, 1.87, -3.06, 2.33), (-2.98, 1.87, -1.82, 2.33), (-1.18, 1.85, 1.18, 2.35),
    (-0.62, 1.45, 0.62, 1.83), (1.62, 1.87, 2.78, 2.33), (1.76, 1.46, 2.64, 1.82),
    (2.94, 1.76, 3.54, 2.36), (3.6, 1.76, 4.2, 2.36), (-4.14, -2.33, 0.92, -1.63),
    (-4.25, -1.36, -3.87, -0.80), (2.72, -2.26, 3.32, -1.66), (3.43, -2.27, 4.17, -1.53),
    (3.67, 1.27, 4.13, 1.73),
]
ROAD_REACH = 0.25 + 0.16 + 0.02  # half the road, the copies' stray (epsilon), a margin
ENTRY_DEPTH, ENTRY_RUN = 0.8, 1.0
BASE_GAP = 0.9  # two bases apart, so each fort reads as its own
MIN_SPOTS = 9
GROUND_CLEARANCE = 0.6  # half a flatcar's width and half a road's or spot's, and a margin
MIN_ROAD_LENGTH = 5.3  # the near-base alarm's distance (4.68) and a margin


def board_theme(m):
    """The theme of the Menu board's page that holds map m: seven maps a page."""
    return ["Grass", "Grass", "Desert", "Desert", "Snow", "Snow", "Night"][(m - 1) // 7 % 7]


# --- The campaign. family: the shape drawn (see FAMILIES); roads: land roads; sea, subway,
# night: extras. Sea lanes come on about one map in five and are never road 0.
CAMPAIGN = {
    11: dict(title="Green Switchback", family="snake", roads=1),
    12: dict(title="Twin Meadows", family="converge", roads=2),
    13: dict(title="Reed Harbour", family="converge", roads=1, sea="south"),
    14: dict(title="Orchard Fork", family="fork", roads=2),
    15: dict(title="Sand Crossing", family="cross", roads=2),
    16: dict(title="Dune Tunnel", family="snake", roads=2, subway=True),
    17: dict(title="Canyon Gate", family="valley", roads=2),
    18: dict(title="Oasis Quay", family="converge", roads=2, sea="north"),
    19: dict(title="Mirage Road", family="reverse", roads=2),
    20: dict(title="Desert Night", family="converge", roads=3, night=True),
    21: dict(title="Scorpion Fork", family="fork", roads=3),
    22: dict(title="Dust Pincer", family="pincer", roads=2),
    23: dict(title="Salt Flats Port", family="reverse", roads=2, sea="south"),
    24: dict(title="Red Mesa", family="converge", roads=3),
    25: dict(title="Sunken Pass", family="valley", roads=3),
    26: dict(title="Caravan Loop", family="snake", roads=2),
    27: dict(title="Buried Rail", family="reverse", roads=3, subway=True),
    28: dict(title="Four Winds", family="converge", roads=4),
    29: dict(title="Frost Harbour", family="pincer", roads=2, sea="north"),
    30: dict(title="Glacier Cross", family="cross", roads=3),
    31: dict(title="Pine Valley", family="valley", roads=2),
    32: dict(title="Snowdrift Pincer", family="pincer", roads=3),
    33: dict(title="Polar Night", family="snake", roads=2, night=True),
    34: dict(title="Iceberg Bay", family="converge", roads=3, sea="south"),
    35: dict(title="Avalanche Fork", family="fork", roads=3),
    36: dict(title="White Mirror", family="reverse", roads=2),
    37: dict(title="Ice Cave", family="cross", roads=3, subway=True),
    38: dict(title="Blizzard Gates", family="converge", roads=4),
    39: dict(title="Fjord Landing", family="snake", roads=2, sea="north"),
    40: dict(title="Frozen Pincer", family="pincer", roads=4),
    41: dict(title="Northern Lights", family="fork", roads=3, night=True),
    42: dict(title="Summit Road", family="snake", roads=3),
    43: dict(title="Moonlit Crossing", family="cross", roads=3),
    44: dict(title="Dark Harbour", family="converge", roads=3, sea="south"),
    45: dict(title="Shadow Valley", family="valley", roads=3, night=True),
    46: dict(title="Midnight Tunnel", family="reverse", roads=3, subway=True),
    47: dict(title="Eclipse Pincer", family="pincer", roads=4, night=True),
    48: dict(title="Black Tide", family="pincer", roads=3, sea="north"),
    49: dict(title="Last Night", family="converge", roads=4, night=True),
}
# The bonus map: a fairground whose build spots ride on moving ground. Flatcars shuttle along the
# rails above and below the roads (the moving-ground road set); a few spots stand still for a
# start.
BONUS = dict(title="Bonus Fair", family="fair", roads=3, fixedSpots=6)
BONUS_RAILS = [[(-3.4, 1.12), (-1.2, 1.16), (1.1, 1.13), (3.3, 1.08)],
               [(-2.9, -1.1), (-1.1, -1.14), (1.2, -1.12), (3.1, -1.06)]]
FLATCAR = {"size": [1.3, 0.62], "speedRotate": 2, "buildSpots": [[-0.32, 0], [0.32, 0]]}
BONUS_LANDS = [
    dict(FLATCAR, position=[-3.4, 1.12], isMove=True, roadIndex=0, speedMove=0.7),
    dict(FLATCAR, position=[3.1, -1.06], isMove=True, roadIndex=1, speedMove=0.8),
]


# --- Shapes. Each returns land roads as lists of control points, entry first, base last.

def jitter(rng, a, b):
    return round(rng.uniform(a, b), 2)


def left_entry(rng, lo=-0.95, hi=1.0):
    return (-5.0, jitter(rng, lo, hi))


def right_entry(rng, lo=-0.95, hi=1.0):
    return (5.0, jitter(rng, lo, hi))


def top_entry(x):
    # Straight down through the plates' row: past them within the run the check allows.
    return [(x, 2.4), (x + 0.01, 1.6), (x + 0.02, 0.95)]


def bottom_entry(x):
    # The only gap in the bottom row is between the buy bar and the fast-forward button.
    return [(x, -2.4), (x - 0.03, -1.6), (x - 0.06, -0.95)]


def middle(rng, xs, lo=-0.95, hi=0.95):
    return [(x + jitter(rng, -0.25, 0.25), jitter(rng, lo, hi)) for x in xs]


def snake(rng, n):
    base = (3.55, jitter(rng, -0.6, 0.6))
    roads = []
    for r in range(n):
        amp = rng.uniform(0.55, 0.95) * (1 if r % 2 == 0 else -1)
        start = left_entry(rng, -0.9 + 1.0 * r / max(n, 1), -0.2 + 0.9 * r / max(n, 1))
        xs = [-3.1, -1.6, -0.1, 1.4, 2.6]
        pts = [start] + [(x + jitter(rng, -0.2, 0.2), round(amp * (1 if i % 2 else -1) + jitter(rng, -0.15, 0.15), 2))
                         for i, x in enumerate(xs)] + [base]
        roads.append(pts)
    return roads


ENTRY_SLOTS = ["left_high", "left_low", "top_left", "bottom", "top_right", "left_mid"]


def entry_points(rng, slot):
    if slot == "left_high":
        return [left_entry(rng, 0.55, 1.0)]
    if slot == "left_low":
        return [left_entry(rng, -0.95, -0.5)]
    if slot == "left_mid":
        return [left_entry(rng, -0.2, 0.3)]
    if slot == "top_left":
        return top_entry(jitter(rng, -1.55, -1.45))
    if slot == "top_right":
        return top_entry(jitter(rng, 1.16, 1.22))
    return bottom_entry(jitter(rng, 1.75, 1.95))


def converge(rng, n):
    base = (3.55, jitter(rng, -0.5, 0.5))
    slots = rng.sample(ENTRY_SLOTS, n)
    roads = []
    for slot in slots:
        head = entry_points(rng, slot)
        last = head[-1]
        count = 3 if last[0] < -3 else 2
        xs = [last[0] + (base[0] - last[0]) * (k + 1) / (count + 1) for k in range(count)]
        roads.append(head + middle(rng, xs) + [base])
    return roads


def fork(rng, n):
    """One entry that splits into n branches, which meet again at the base."""
    base = (3.55, jitter(rng, -0.4, 0.4))
    start = left_entry(rng, -0.5, 0.5)
    split = (-2.9, round(start[1] + jitter(rng, -0.15, 0.15), 2))
    lanes = [-0.95, 0.95] if n == 2 else [-0.95, 0.02, 0.95]
    roads = []
    for lane in lanes[:n]:
        pts = [start, split, (-1.5, round(lane * 0.9, 2)), (0.4, round(lane + jitter(rng, -0.05, 0.05), 2)),
               (2.2, round(lane * 0.6, 2)), base]
        roads.append(pts)
    if n > len(lanes):
        roads.append(entry_points(rng, "bottom") + middle(rng, [2.5]) + [base])
    return roads


def cross(rng, n):
    """Roads from opposite sides that cross on the field, each to its own base."""
    bases = [(3.6, 0.75), (3.6, -0.75), (-3.3, 0.55)]
    roads = [
        [left_entry(rng, 0.6, 0.95), (-2.4, 0.7), (-0.6, 0.1), (1.3, -0.6), (2.6, -0.8), bases[1]],
        [left_entry(rng, -0.95, -0.6), (-2.4, -0.75), (-0.5, -0.05), (1.4, 0.6), (2.6, 0.8), bases[0]],
    ]
    if n > 2:
        roads.append(top_entry(1.2) + [(0.9, 0.2), (-1.2, -0.3), (-2.4, 0.2), bases[2]])
    return [[(round(x + (jitter(rng, -0.2, 0.2) if 0 < i < len(r) - 1 and abs(y) < 1.2 else 0), 2), y)
             for i, (x, y) in enumerate(r)] for r in roads]


def valley(rng, n):
    """Roads from the top down to a base by the bottom gap."""
    base = (1.85, -1.55)
    heads = [top_entry(-1.5), [left_entry(rng, 0.4, 0.9)], top_entry(1.2)]
    roads = []
    for head in heads[:n]:
        last = head[-1]
        xs = [last[0] + (base[0] - last[0]) * k / 3 for k in (1, 2)]
        mids = [(x + jitter(rng, -0.2, 0.2), jitter(rng, -0.85, 0.7)) for x in xs]
        roads.append(head + mids + [(base[0] - 0.35, -1.05), base])
    return roads


def reverse(rng, n):
    """Entries on the right, the base on the left."""
    base = (-3.35, jitter(rng, 0.0, 0.6))
    slots = [[right_entry(rng, 0.45, 0.95)], [right_entry(rng, -0.95, -0.45)], top_entry(1.2)]
    roads = []
    for head in slots[:n]:
        last = head[-1]
        xs = [last[0] + (base[0] - last[0]) * k / 4 for k in (1, 2, 3)]
        roads.append(head + middle(rng, xs) + [base])
    return roads


def pincer(rng, n):
    """Entries on both sides, the base in the middle of the field."""
    base = (jitter(rng, -0.3, 0.3), jitter(rng, -0.3, 0.2))
    heads = [[left_entry(rng, 0.3, 0.95)], [right_entry(rng, -0.95, -0.3)], [left_entry(rng, -0.95, -0.4)],
             [right_entry(rng, 0.4, 0.95)]]
    roads = []
    for head in heads[:n]:
        last = head[0]
        side = -1 if last[0] < 0 else 1
        mids = [(side * 3.0, jitter(rng, -0.9, 0.9)), (side * 1.6, jitter(rng, -0.9, 0.9))]
        roads.append(head + mids + [base])
    return roads


def fair(rng, n):
    """Roads from both sides to a base in the middle, kept to the middle band so that the rails
    above and below stay free, and round the turntables at either end."""
    base = (0.0, jitter(rng, -0.1, 0.1))
    heads = [(-5.0, jitter(rng, 0.3, 0.4)), (5.0, jitter(rng, -0.4, -0.3)), (-5.0, jitter(rng, -0.4, -0.3))]
    roads = []
    for head in heads[:n]:
        side = -1 if head[0] < 0 else 1
        turn = 1 if head[1] > 0 else -1
        roads.append([head, (side * 3.6, round(head[1] * 1.05, 2)), (side * 2.8, -0.42 * turn),
                      (side * 2.0, 0.4 * turn), (side * 1.1, -0.3 * turn), base])
    return roads


FAMILIES = {"fair": fair, "snake": snake, "converge": converge, "fork": fork, "cross": cross, "valley": valley,
            "reverse": reverse, "pincer": pincer}

# Sea lanes along the south or north shore: the water's outline and the lane the boats take,
# with its harbour in view.
SEAS = {
    "south": ([(-5.3, -2.6), (5.3, -2.6), (5.3, -0.86), (-5.3, -0.9)],
              [(-5.0, -1.14), (-1.8, -1.12), (1.2, -1.1), (3.6, -1.05)]),
    "north": ([(-5.3, 2.6), (5.3, 2.6), (5.3, 0.66), (-5.3, 0.7)],
              [(-5.0, 0.98), (-2.2, 0.96), (0.4, 0.94), (3.5, 0.86)]),
}


def away_from_sea(points, shore):
    """The land's share of the field when the sea takes a band of it: on-field points squeezed
    towards the other side."""
    shift = 0.22 if shore == "south" else -0.22
    return [(x, round(y * 0.72 + shift, 2)) if abs(y) < 1.3 else (x, y) for x, y in points]


# --- Checks the generator makes before writing (the game's content check repeats them).

def on_screen(p, margin):
    return abs(p[0]) < mc.VIEW_W - margin and abs(p[1]) < mc.VIEW_H - margin


def under_hud_box(c, half):
    return any(x0 - half < c[0] < x1 + half and y0 - half < c[1] < y1 + half for x0, y0, x1, y1 in HUD_COVERS)


def under_hud(road_points):
    curve = mc.catmull_rom(road_points)
    entered, run = False, 0.0
    for i, p in enumerate(curve):
        if i and on_screen(p, 0):
            run += math.dist(p, curve[i - 1])
        entered = entered or on_screen(p, ENTRY_DEPTH + ROAD_REACH) or run > ENTRY_RUN
        if entered and under_hud_box(p, ROAD_REACH):
            return True
    return False


def shape_ok(points):
    if any(abs(x) > 5.12 or abs(y) > 2.4 for x, y in points):
        return False
    curve = mc.catmull_rom(points)
    if sum(math.dist(a, b) for a, b in zip(curve, curve[1:])) < MIN_ROAD_LENGTH:
        return False
    if any(a[0] == b[0] or a[1] == b[1] for a, b in zip(points, points[1:])):
        return False
    return abs(points[-1][0]) <= mc.VIEW_W - 0.3 and abs(points[-1][1]) <= mc.VIEW_H - 0.3


def in_water(points, water):
    return water is not None and any(mc.inside(p, water) for p in mc.catmull_rom(points))


def way_points(way, step=0.2):
    """Points along a polyline, `step` apart."""
    out = []
    for a, b in zip(way, way[1:]):
        n = max(1, math.ceil(math.dist(a, b) / step))
        out += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n + 1)]
    return out


def ground_ways(design):
    """Where the moving ground goes: spots and roads keep off."""
    return [way_points(r) for r in BONUS_RAILS] if design is BONUS else []


def layout(m, design, spots_wanted):
    """Draws the design's roads from seeds m*100, m*100+1, ... until one keeps every rule and has
    room for the spots wanted; when none has, the one with the most room."""
    sea = SEAS.get(design.get("sea"))
    water = sea[0] if sea else None
    best = None
    for attempt in range(120):
        rng = random.Random(m * 100 + attempt)
        lands = FAMILIES[design["family"]](rng, design["roads"])
        if sea:
            lands = [away_from_sea(r, design["sea"]) for r in lands]
        if not all(shape_ok(r) and not under_hud(r) and not in_water(r, water) for r in lands):
            continue
        ground = ground_ways(design)
        if any(math.dist(p, q) < GROUND_CLEARANCE for r in lands for p in mc.catmull_rom(r) for way in ground
               for q in way):
            continue
        bases = {r[-1] for r in lands}
        if any(0 < math.dist(a, b) < BASE_GAP for a in bases for b in bases):
            continue
        roads = [mc.road(r) for r in lands]
        if sea:
            roads.append(mc.road(sea[1], sea=True))
        spots = place_spots(roads, spots_wanted, water, ground)
        if len(spots) >= spots_wanted:
            return roads, spots, water
        if len(spots) >= MIN_SPOTS and (best is None or len(spots) > len(best[1])):
            best = roads, spots, water
    if best:
        return best
    raise SystemExit(f"map{m:02d}: no layout of family {design['family']} keeps the rules")


# --- Build spots: candidates on a fine grid beside the roads (near enough to reach them, clear of
# their edge, of the interface and of the water), then chosen one by one, each time the one that
# covers the most road not yet covered, ties going to the one farthest from those chosen. So spots
# gather where roads meet, and the spread leaves a player more than one way to defend.

SPOT_REACH = 1.5  # what a spot defends: road points this close count as covered by it


def place_spots(roads, wanted, water, ground=()):
    curves = [mc.catmull_rom(r["points"]) for r in roads]
    points = [p for cv in curves for p in cv[::3] if on_screen(p, 0)]
    candidates = []
    for i in range(-41, 42):
        for j in range(-23, 24):
            c = (round(i * 0.1, 2), round(j * 0.1, 2))
            if not on_screen(c, mc.SPOT / 2 + 0.05) or under_hud_box(c, mc.SPOT / 2 + 0.05):
                continue
            if water and mc.inside(c, water):
                continue
            near = min(math.dist(c, q) for cv in curves for q in cv)
            if any(math.dist(c, q) < GROUND_CLEARANCE for way in ground for q in way):
                continue
            if mc.CLEARANCE <= near <= 1.3:
                candidates.append(c)
    reach = {c: {k for k, q in enumerate(points) if math.dist(c, q) < SPOT_REACH} for c in candidates}
    chosen, covered = [], set()
    while len(chosen) < wanted:
        free = [c for c in candidates
                if all(abs(c[0] - o[0]) >= mc.SPOT + 0.1 or abs(c[1] - o[1]) >= mc.SPOT + 0.1 for o in chosen)]
        if not free:
            break

        def value(c):
            apart = min((math.dist(c, o) for o in chosen), default=9.0)
            return (len(reach[c] - covered) // 4, apart)
        best = max(free, key=value)
        chosen.append(best)
        covered |= reach[best]
    return [list(c) for c in chosen]


# --- The wave plan. Every kind is known after map 10; each map climbs from the light kinds to its
# top kind over its waves, three kinds a wave, with map 10's counts times the map's crowd. The
# crowds are what pays for the defence: the light kinds' pay does not grow with the health the
# game gives them (half as much again on maps 12-23, doubled from 24, times the difficulty). So
# the top kind steps back where the game's scaling steps up (TOP_KIND), the crowds grow steadily,
# and the last maps end on a few of the kind above their top, met in small numbers as on map 10.

TOP_KIND = [(11, 13), (12, 12), (18, 13), (24, 12), (40, 13)]  # (from map, top kind)
BONUS_TOP = 13
CROWD_FIRST, CROWD_LAST = 0.8, 0.95
FINALE_FROM, FINALE_COUNT = 46, 4
KINDS_PER_WAVE = 3


def top_kind(m):
    if m == BONUS_MAP:
        return BONUS_TOP
    return [k for first, k in TOP_KIND if m >= first][-1]


def crowd(m):
    if m == BONUS_MAP:
        return CROWD_FIRST
    return CROWD_FIRST + (CROWD_LAST - CROWD_FIRST) * (m - FIRST_MAP) / (LAST_MAP - FIRST_MAP)


def wave_count(m):
    return 16 + min(4, (m - 10) // 8)


def waves(m):
    count = wave_count(m)
    top_of_map = top_kind(m)
    table = []
    for w in range(count):
        q = w / (count - 1)
        top = max(1, min(top_of_map, round(1 + q ** LADDER * (top_of_map - 1))))
        kinds = list(range(max(1, top - KINDS_PER_WAVE + 1), top + 1))
        step = w * 15 / (count - 1)  # map 10's counts, spread over this map's waves
        entries = []
        for i, k in enumerate(kinds):
            n = (24 + step - 3 * (len(kinds) - 1 - i)) * crowd(m)
            entries.append({"enemySort": k, "numberEnemy": max(2, round(n)),
                            "timeAppearEnemy": round(max(0.55, 0.9 - 0.006 * (m - 10) - 0.1 * i), 2)})
        if w == count - 1 and FINALE_FROM <= m <= LAST_MAP:
            entries.append({"enemySort": top_of_map + 1, "numberEnemy": FINALE_COUNT, "timeAppearEnemy": 1.2})
        table.append({"lisEnemySortInWave": entries})
    return table


# Start money is multiplied by the difficulty, and a product of 4000 or more is cut to two
# thirds: above this, very hard would start with less than hard's double.
START_MONEY_TOP = 1330
LADDER = 1.35  # how the waves climb to the top kind: above 1 the light kinds last longer


def start_money(m):
    """Enough to hold the first waves whatever the difficulty multiplies: the health of the light
    kinds grows with the game's scaling, their pay does not."""
    return min(START_MONEY_TOP, 400 + 45 * (m - 10))


def spots_for(m):
    if m == BONUS_MAP:
        return BONUS["fixedSpots"]
    return min(18, 11 + (m - 10) // 5)


def map_file(m, design):
    roads, spots, water = layout(m, design, spots_for(m))
    data = {
        "title": design["title"], "setMoney": start_money(m), "timeNextWave": 8,
        "isTurnAutomatic": True, "isMapBonus": m == BONUS_MAP, "epsilon": 0.16,
        "roads": roads, "buildSpots": spots,
    }
    if m == BONUS_MAP:
        data["landRoads"] = [[list(p) for p in rail] for rail in BONUS_RAILS]
        data["lands"] = BONUS_LANDS
    if design.get("subway"):
        data["subways"] = [subway_on(roads[0])]
    if design.get("night"):
        data["night"] = {"isStartNight": True, "speedColor": 0.006}
    scenery = {"theme": board_theme(m) if m != BONUS_MAP else "Grass", "seed": 101 * m, "decorationDensity": 1}
    if water:
        scenery["water"] = [[list(p) for p in water]]
    data["scenery"] = scenery
    data["parameterMap"] = waves(m)
    return mc.add_camera_fields(data, m)


def subway_on(road):
    """A tunnel over the middle of road 0, on the field."""
    curve = mc.catmull_rom(road["points"])
    on_field = [p for p in curve if on_screen(p, 0.9)]
    x, y = on_field[len(on_field) // 2]
    return {"center": [round(x, 2), round(y, 2)], "size": [1.0, 0.8]}


def main():
    os.makedirs("data/maps", exist_ok=True)
    for m in range(FIRST_MAP, BONUS_MAP + 1):
        design = BONUS if m == BONUS_MAP else CAMPAIGN[m]
        data = map_file(m, design)
        mc.write(f"data/maps/map{m:02d}.json", data)
        print(f"map{m:02d}: {design['family']}, {len(data['roads'])} roads, {len(data['buildSpots'])} spots, "
              f"{len(data['parameterMap'])} waves")


if __name__ == "__main__":
    main()
