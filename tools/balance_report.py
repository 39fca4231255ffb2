#!/usr/bin/env python3
"""Plays the campaign with the bot and writes the balance report (run through tools/balance.sh).

Every map file under data/maps is played at normal, hard and very hard with K seeds, and once by
the idle bot (it only calls the waves). Each play is a headless run of the game in a data folder
of its own whose settings store opens that map and holds the Gcoin a player has earned on the way
there (BONUS_MAP, the bonus map, is played as from the end of the campaign), which the bot spends
on permanent upgrades and items before the level as a player would. The outcome lines the bot prints
become docs/balance.md (a table per difficulty, the idle plays, a summary and the campaign's goals)
and docs/balance.png (hearts left and stars per map).
"""
import argparse
import concurrent.futures
import glob
import json
import os
import resource
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

DIFFICULTIES = [("normal", "Normal", ""), ("hard", "Hard", "_2"), ("veryHard", "Very hard", "_3")]
KINDS = [("minigun", "M"), ("slow", "S"), ("laser", "La"), ("rocket", "R"), ("burnFire", "B"), ("lightning", "Li")]
PLAY_TIMEOUT = 600  # seconds of real time; a play that takes longer is reported as stuck

# What the campaign must show; each is checked below and reported as met or not. The win counts
# of hard and very hard are over the regular maps (the bonus map is not part of the campaign).
NORMAL_MIN_STARS = 3
HARD_MIN_WINS = 40
VERY_HARD_MIN_WINS = 25
MIN_MAPS_PER_KIND = 10
HEARTS_OVER_NEIGHBOURS = 15

BONUS_MAP = 50
FIVE_STAR_GCOIN = 40 + 50 + 60 + 100 + 150  # an ordinary normal win with five stars; x2 hard, x3 very hard


def gcoin_on_the_way(map_number, key_suffix):
    """The Gcoin of a player who has won every map before this one with five stars at this
    difficulty and at each easier one (hard trails normal, very hard trails hard)."""
    level = {"": 1, "_2": 2, "_3": 3}[key_suffix]
    before = min(map_number, BONUS_MAP) - 1
    return before * FIVE_STAR_GCOIN * sum(range(1, level + 1))


def seed_progress(folder, map_number, key_suffix):
    """A settings store in which `map_number` is the highest open map of one difficulty (the last
    regular map for the bonus map), holding the Gcoin earned on the way."""
    db = sqlite3.connect(os.path.join(folder, "settings.db"))
    try:
        db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID")
        db.execute("INSERT INTO settings VALUES (?, 'int', ?)", ("MapMax" + key_suffix, min(map_number, BONUS_MAP - 1)))
        db.execute("INSERT INTO settings VALUES ('Coin', 'int', ?)", (gcoin_on_the_way(map_number, key_suffix),))
        db.commit()
    finally:
        db.close()


def play(game, content, map_number, difficulty, key_suffix, seed, idle):
    with tempfile.TemporaryDirectory(prefix="tf-balance-") as folder:
        seed_progress(folder, map_number, key_suffix)
        command = [game, "--headless", "--mute", "--data-dir", folder, "--map", str(map_number),
                   "--difficulty", difficulty, "--seed", str(seed), "--autoplay"] + (["idle"] if idle else [])
        if content:
            command += ["--content", content]
        try:
            done = subprocess.run(command, capture_output=True, text=True, timeout=PLAY_TIMEOUT)
        except subprocess.TimeoutExpired:
            return {"map": map_number, "difficulty": difficulty, "seed": seed, "idle": idle,
                    "error": f"no outcome after {PLAY_TIMEOUT} s"}
        lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
        if done.returncode != 0 or not lines:
            tail = (done.stderr.strip().splitlines() or ["no output"])[-1]
            return {"map": map_number, "difficulty": difficulty, "seed": seed, "idle": idle,
                    "error": f"status {done.returncode}: {tail}"}
        outcome = json.loads(lines[-1])
        outcome.update({"seed": seed, "idle": idle})
        return outcome


def mean(values):
    return statistics.fmean(values) if values else 0.0


def spread(values, digits=0):
    """'12' when every seed agrees, else 'mean (low-high)'."""
    if not values:
        return "-"
    fmt = f"{{:.{digits}f}}"
    lo, hi = min(values), max(values)
    if lo == hi:
        return fmt.format(lo)
    return f"{fmt.format(mean(values))} ({fmt.format(lo)}-{fmt.format(hi)})"


def hearts_left(p):
    return p.get("hearts", 0) if not p.get("error") else 0


def hearts_lost(p):
    return p.get("heartsStart", 30) - hearts_left(p)


def won(p):
    return p.get("result") == "win"


def by_map(plays, difficulty, idle=False):
    maps = {}
    for p in plays:
        if p["difficulty"] == difficulty and p["idle"] == idle:
            maps.setdefault(p["map"], []).append(p)
    return dict(sorted(maps.items()))


def map_won(plays_of_map):
    """A map counts as won at a difficulty when most of its seeds win it."""
    return sum(won(p) for p in plays_of_map) * 2 > len(plays_of_map)


def difficulty_table(maps):
    head = ("| map | won | stars | hearts left | start money | money earned | money left | built "
            "(" + " ".join(short for _, short in KINDS) + ") | hellfires | game s |")
    rows = [head, "|" + "---|" * 10]
    for m, plays in maps.items():
        good = [p for p in plays if not p.get("error")]
        errors = [p["error"] for p in plays if p.get("error")]
        built = " ".join(f"{mean([p['firecrackersBuilt'].get(key, 0) for p in good]):.3g}" for key, _ in KINDS) if good else "-"
        rows.append("| {} | {}/{} | {} | {} | {} | {} | {} | {} | {} | {} |".format(
            m, sum(won(p) for p in plays), len(plays),
            spread([p["stars"] for p in good]), spread([hearts_left(p) for p in plays]),
            spread([p["startMoney"] for p in good]), spread([p["moneyTotal"] for p in good]),
            spread([p["moneyLeft"] for p in good]), built,
            spread([p["hellfires"] for p in good], 1), spread([p["gameSeconds"] for p in good])
            + ("; " + "; ".join(errors) if errors else "")))
    return rows


def idle_table(maps):
    rows = ["| map | result | hearts left | waves | game s |", "|---|---|---|---|---|"]
    for m, plays in maps.items():
        for p in plays:
            if p.get("error"):
                rows.append(f"| {m} | {p['error']} | - | - | - |")
            else:
                rows.append(f"| {m} | {p['result']} | {p['hearts']} | {p['waves']} | {p['gameSeconds']:.0f} |")
    return rows


def costly_maps(maps):
    """Maps that cost more than HEARTS_OVER_NEIGHBOURS hearts more than each of their neighbours."""
    cost = {m: mean([hearts_lost(p) for p in plays]) for m, plays in maps.items()}
    out = []
    for m in cost:
        neighbours = [cost[n] for n in (m - 1, m + 1) if n in cost]
        if neighbours and all(cost[m] > n + HEARTS_OVER_NEIGHBOURS for n in neighbours):
            out.append(f"map {m} ({cost[m]:.1f} hearts against {', '.join(f'{n:.1f}' for n in neighbours)})")
    return out


def regular(maps):
    return {m: ps for m, ps in maps.items() if m != BONUS_MAP}


def goals(plays):
    normal = by_map(plays, "normal")
    hard = regular(by_map(plays, "hard"))
    very = regular(by_map(plays, "veryHard"))
    idle = by_map(plays, "normal", idle=True)
    checks = []

    short = [f"map {m}" for m, ps in normal.items()
             if not all(won(p) and p["stars"] >= NORMAL_MIN_STARS for p in ps)]
    checks.append((f"Normal: every map won with at least {NORMAL_MIN_STARS} stars by every seed",
                   not short, "all met" if not short else "not by " + ", ".join(short)))
    every_heart = all(hearts_lost(p) == 0 for ps in normal.values() for p in ps)
    checks.append(("Normal: some hearts are lost somewhere (not every heart kept on every map)",
                   not every_heart, "every heart kept everywhere" if every_heart else "yes"))
    for name, maps, need in (("Hard", hard, HARD_MIN_WINS), ("Very hard", very, VERY_HARD_MIN_WINS)):
        wins = sum(map_won(ps) for ps in maps.values())
        checks.append((f"{name}: at least {need} of the {len(maps)} regular maps won", wins >= need,
                       f"{wins} of {len(maps)} won"))
    idle_wins = [f"map {m}" for m, ps in idle.items() if any(won(p) for p in ps)]
    checks.append(("Idle bot loses every map", not idle_wins,
                   "all lost" if not idle_wins else "won " + ", ".join(idle_wins)))
    rare = []
    for key, _ in KINDS:
        on = sum(any(p.get("firecrackersBuilt", {}).get(key, 0) > 0 for p in ps) for ps in normal.values())
        if on < MIN_MAPS_PER_KIND:
            rare.append(f"{key} on {on}")
    checks.append((f"Normal: every firecracker kind built on at least {MIN_MAPS_PER_KIND} maps", not rare,
                   "all met" if not rare else ", ".join(rare)))
    spikes = costly_maps(regular(normal))
    checks.append((f"Normal: no map costs more than {HEARTS_OVER_NEIGHBOURS} hearts more than both neighbours",
                   not spikes, "none" if not spikes else "; ".join(spikes)))
    return checks


def summary(plays):
    rows = ["| difficulty | plays | wins | losses | maps won (most seeds) | mean stars of wins | kinds never built |",
            "|---|---|---|---|---|---|---|"]
    for difficulty, title, _ in DIFFICULTIES:
        ps = [p for p in plays if p["difficulty"] == difficulty and not p["idle"]]
        if not ps:
            continue
        maps = by_map(plays, difficulty)
        wins = [p for p in ps if won(p)]
        never = [key for key, _ in KINDS if not any(p.get("firecrackersBuilt", {}).get(key, 0) for p in ps)]
        rows.append(f"| {title} | {len(ps)} | {len(wins)} | {len(ps) - len(wins)} | "
                    f"{sum(map_won(v) for v in maps.values())} of {len(maps)} | "
                    f"{mean([p['stars'] for p in wins]):.2f} | {', '.join(never) or 'none'} |")
    return rows


def chart(plays, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(9, 7), sharex=True)
    colours = {"normal": "#3a8f3a", "hard": "#d08a1e", "veryHard": "#b8322a"}
    width = 0.26
    for i, (difficulty, title, _) in enumerate(DIFFICULTIES):
        maps = by_map(plays, difficulty)
        if not maps:
            continue
        xs = list(maps)
        hearts = [[hearts_left(p) for p in ps] for ps in maps.values()]
        stars = [[p.get("stars", 0) for p in ps] for ps in maps.values()]
        offset = (i - 1) * width
        for axis, values in ((top, hearts), (bottom, stars)):
            means = [mean(v) for v in values]
            errors = [[m - min(v) for m, v in zip(means, values)], [max(v) - m for m, v in zip(means, values)]]
            axis.bar([x + offset for x in xs], means, width, yerr=errors, capsize=2, label=title,
                     color=colours[difficulty])
    top.set_ylabel("hearts left (of 30)")
    top.set_ylim(0, 36)  # room above the bars for the legend
    top.set_yticks(range(0, 31, 5))
    top.legend(loc="upper center", ncols=3, frameon=False)
    top.set_title("The bot on every map: mean of the seeds, bars from the worst to the best seed")
    bottom.set_ylabel("stars")
    bottom.set_ylim(0, 5.3)
    bottom.set_yticks(range(0, 6))
    bottom.set_xlabel("map")
    maps = sorted({p["map"] for p in plays})
    bottom.set_xticks(maps)
    for axis in (top, bottom):
        axis.grid(axis="y", alpha=0.3)
    fig.tight_layout()
    fig.savefig(path, dpi=90)
    plt.close(fig)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the tallowfort executable")
    parser.add_argument("--seeds", type=int, default=1, help="seeds per map and difficulty (default 1)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="plays at once (default: every core)")
    parser.add_argument("--out", default="docs", help="folder of balance.md and balance.png (default docs)")
    parser.add_argument("--content", default="", help="play the maps of this content folder (default: the game's own)")
    args = parser.parse_args()
    if args.seeds < 1 or args.jobs < 1:
        parser.error("--seeds and --jobs take a number of at least 1")
    maps = sorted(int(os.path.basename(f)[3:5]) for f in glob.glob(os.path.join(args.content or "data", "maps", "map[0-9][0-9].json")))
    if not maps:
        sys.exit("balance: no map files under data/maps")

    jobs = [(m, d, suffix, s, False) for d, _, suffix in DIFFICULTIES for m in maps for s in range(1, args.seeds + 1)]
    jobs += [(m, "normal", "", 1, True) for m in maps]
    # The longest plays (late maps) first, so the last ones do not run alone.
    jobs.sort(key=lambda j: (-j[0], j[4]))
    load = os.getloadavg()[0]
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        plays = list(pool.map(lambda j: play(args.game, args.content, *j), jobs))
    seconds = time.monotonic() - started
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = used.ru_utime + used.ru_stime

    lines = ["# Balance report", "",
             "Generated by `tools/balance.sh`; do not edit by hand. The bot plays every map at every "
             "difficulty through the same taps and drags as a player; the idle bot only calls the waves.", "",
             f"{len(plays)} plays ({len(maps)} maps x {len(DIFFICULTIES)} difficulties x {args.seeds} seed(s), "
             f"plus the idle bot on every map, played by `{args.game}`) took {seconds:.1f} s on {args.jobs} parallel jobs "
             f"({os.cpu_count()} cores), using {cpu:.0f} CPU seconds; the machine's load was {load:.1f} "
             "when they began (other work on it slows the plays down).", "",
             "Each play starts with the Gcoin of a player who has won every earlier map with five stars at "
             "its difficulty and at each easier one (400 a map on normal, 1200 on hard, 2400 on very hard; the "
             "bonus map as after map 49); the bot spends it on permanent upgrades and items before the level.", "",
             "Columns: won = plays won of plays; figures are `mean (worst-best)` over the seeds when they differ; "
             "built = firecrackers placed per kind (" + ", ".join(f"{s} {k}" for k, s in KINDS) + "), sold ones "
             "included; money earned excludes the start money; a lost play keeps 0 hearts and 0 stars.", "",
             "![hearts left and stars per map](balance.png)", "", "## Goals", "",
             "| goal | met | how it stands |", "|---|---|---|"]
    for text, ok, detail in goals(plays):
        lines.append(f"| {text} | {'yes' if ok else 'NO'} | {detail} |")
    lines += ["", "## Summary", ""] + summary(plays)
    for difficulty, title, _ in DIFFICULTIES:
        lines += ["", f"## {title}", ""] + difficulty_table(by_map(plays, difficulty))
    lines += ["", "## Idle bot (normal)", ""] + idle_table(by_map(plays, "normal", idle=True)) + [""]
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "balance.md"), "w") as out:
        out.write("\n".join(lines))
    chart(plays, os.path.join(args.out, "balance.png"))
    errors = [p for p in plays if p.get("error")]
    print(f"balance: {len(plays)} plays in {seconds:.1f} s on {args.jobs} jobs; wrote {args.out}/balance.md and "
          f"{args.out}/balance.png" + (f"; {len(errors)} play(s) failed" if errors else ""))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
