#!/usr/bin/env python3
"""Plays the campaign with the bot and writes the balance report (run through tools/balance.sh).

Every map file under data/maps (or those --maps names) is played at normal, hard and very hard
with K seeds (the first ten maps with --first-ten-seeds, 3 by default), and once by the idle bot
(it only calls the waves). Each play is a headless run of the game in a data folder
of its own whose settings store opens that map and holds the Gcoin a player has earned on the way
there (BONUS_MAP, the bonus map, is played as from the end of the campaign), which the bot spends
on permanent upgrades and items before the level as a player would. The outcome lines the bot prints
become docs/balance.md (a table per difficulty, the idle plays, a summary and the campaign's goals)
and docs/balance.png (hearts left and stars per map). Two sets of goals are checked: the first ten
maps' and the whole campaign's, each when its maps were played.
"""
import argparse
import concurrent.futures
import glob
import json
import os
import resource
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time

DIFFICULTIES = [("normal", "Normal", ""), ("hard", "Hard", "_2"), ("veryHard", "Very hard", "_3")]
KINDS = [("minigun", "M"), ("slow", "S"), ("laser", "La"), ("rocket", "R"), ("burnFire", "B"), ("lightning", "Li")]
# A play that uses more CPU time than this is reported as stuck; the real-time bound only backs it
# up, since the machine's load stretches a play's real time however long its own work is.
PLAY_CPU_LIMIT = 1200
PLAY_TIMEOUT = 3 * PLAY_CPU_LIMIT

# What the campaign must show; each is checked below and reported as met or not. The win counts
# of hard and very hard are over the regular maps (the bonus map is not part of the campaign).
NORMAL_MIN_STARS = 3
HEARTS_OVER_NEIGHBOURS = 15
FIRST_TEN = range(1, 11)
# (title, the maps, hard wins, very hard wins, maps each kind is built on at normal)
GOAL_SETS = [("The first ten maps", FIRST_TEN, 7, 4, 3),
             ("The campaign", range(1, 50), 40, 25, 10)]
IDLE_CORES = 15  # what the wall time would be on this many idle cores is estimated from the plays' CPU time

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


def run_timed(command, folder):
    """Runs `command` with its output in files of `folder`: (status, stdout, stderr, CPU seconds,
    wall seconds), status None when it ran out of time. The CPU time is the play's own, whatever
    else runs; the wall time grows with what else runs."""
    began = time.monotonic()
    with open(os.path.join(folder, "out"), "w") as out, open(os.path.join(folder, "err"), "w") as err:
        proc = subprocess.Popen(command, stdout=out, stderr=err)
    resource.prlimit(proc.pid, resource.RLIMIT_CPU, (PLAY_CPU_LIMIT, PLAY_CPU_LIMIT + 10))
    late = threading.Event()

    def stop():
        late.set()
        proc.kill()

    timer = threading.Timer(PLAY_TIMEOUT, stop)
    timer.start()
    try:
        _, status, usage = os.wait4(proc.pid, 0)
    finally:
        timer.cancel()
    proc.returncode = os.waitstatus_to_exitcode(status)
    with open(os.path.join(folder, "out")) as out, open(os.path.join(folder, "err")) as err:
        texts = out.read(), err.read()
    return (None if late.is_set() else proc.returncode), *texts, usage.ru_utime + usage.ru_stime, time.monotonic() - began


def play(game, content, map_number, difficulty, key_suffix, seed, idle):
    with tempfile.TemporaryDirectory(prefix="tf-balance-") as folder:
        seed_progress(folder, map_number, key_suffix)
        command = [game, "--headless", "--mute", "--data-dir", folder, "--map", str(map_number),
                   "--difficulty", difficulty, "--seed", str(seed), "--autoplay"] + (["idle"] if idle else [])
        if content != "data":
            command[1:1] = ["--content", content]
        status, stdout, stderr, cpu, wall = run_timed(command, folder)
        head = {"map": map_number, "difficulty": difficulty, "seed": seed, "idle": idle, "cpu": cpu, "wall": wall}
        if status is None or status == -signal.SIGXCPU:
            return head | {"error": f"stuck: no outcome after {PLAY_TIMEOUT} s or {PLAY_CPU_LIMIT} CPU seconds"}
        lines = [line for line in stdout.splitlines() if line.startswith("{")]
        # A play the game held still (a lesson the bot cannot follow) ends "stalled" with status 1:
        # an outcome, not a failure of the run.
        stalled = status == 1 and lines and json.loads(lines[-1]).get("result") == "stalled"
        if (status != 0 and not stalled) or not lines:
            tail = (stderr.strip().splitlines() or ["no output"])[-1]
            return head | {"error": f"status {status}: {tail}"}
        return json.loads(lines[-1]) | head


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
                held = f" (held by {p['pausedBy']})" if p.get("pausedBy") else ""
                rows.append(f"| {m} | {p['result']}{held} | {p['hearts']} | {p['waves']} | {p['gameSeconds']:.0f} |")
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


def within(maps, numbers):
    return {m: ps for m, ps in maps.items() if m in numbers}


def goals(plays, numbers, hard_need, very_need, kind_need):
    """The goals over the maps `numbers`: (text, met, how it stands) each."""
    normal = within(by_map(plays, "normal"), numbers)
    hard = within(by_map(plays, "hard"), numbers)
    very = within(by_map(plays, "veryHard"), numbers)
    idle = within(by_map(plays, "normal", idle=True), numbers)
    checks = []

    short = [f"map {m}" for m, ps in normal.items()
             if not all(won(p) and p["stars"] >= NORMAL_MIN_STARS for p in ps)]
    checks.append((f"Normal: every map won with at least {NORMAL_MIN_STARS} stars by every seed",
                   not short, "all met" if not short else "not by " + ", ".join(short)))
    every_heart = all(hearts_lost(p) == 0 for ps in normal.values() for p in ps)
    losing = [m for m, ps in normal.items() if any(hearts_lost(p) > 0 for p in ps)]
    checks.append(("Normal: some hearts are lost somewhere (not every heart kept on every map)",
                   not every_heart, "every heart kept everywhere" if every_heart else
                   f"on {len(losing)} map(s): " + ", ".join(map(str, losing))))
    for name, maps, need in (("Hard", hard, hard_need), ("Very hard", very, very_need)):
        wins = sum(map_won(ps) for ps in maps.values())
        checks.append((f"{name}: at least {need} of the {len(maps)} maps won", wins >= need,
                       f"{wins} of {len(maps)} won"))
    idle_wins = [f"map {m}" for m, ps in idle.items() if any(won(p) for p in ps)]
    checks.append(("Idle bot loses every map", not idle_wins,
                   "all lost" if not idle_wins else "won " + ", ".join(idle_wins)))
    counts = []
    for key, _ in KINDS:
        on = sum(any(p.get("firecrackersBuilt", {}).get(key, 0) > 0 for p in ps) for ps in normal.values())
        counts.append((key, on))
    rare = [f"{key} on {on}" for key, on in counts if on < kind_need]
    checks.append((f"Normal: every firecracker kind built on at least {kind_need} maps", not rare,
                   ", ".join(f"{key} {on}" for key, on in counts)))
    spikes = costly_maps(normal)
    checks.append((f"Normal: no map costs more than {HEARTS_OVER_NEIGHBOURS} hearts more than both neighbours",
                   not spikes, "none" if not spikes else "; ".join(spikes)))
    return checks


def goal_sections(plays, maps, seeds_of):
    """One table of goals for each set whose maps were all played."""
    lines = []
    for title, numbers, hard_need, very_need, kind_need in GOAL_SETS:
        if not set(numbers) <= set(maps):
            continue
        seeds = sorted({seeds_of(m) for m in numbers})
        lines += [f"## Goals: {title.lower()} (maps {numbers[0]}-{numbers[-1]}, "
                  f"{' or '.join(map(str, seeds))} seed(s) each)", "",
                  "| goal | met | how it stands |", "|---|---|---|"]
        for text, ok, detail in goals(plays, numbers, hard_need, very_need, kind_need):
            lines.append(f"| {text} | {'yes' if ok else 'NO'} | {detail} |")
        lines.append("")
    return lines


def wall_on_idle_cores(jobs, cores):
    """The wall time plays taking `jobs` seconds each would take on `cores` idle cores, handed out
    in the report's order to whichever core is free first."""
    free = [0.0] * cores
    for cpu in jobs:
        free.sort()
        free[0] += cpu
    return max(free)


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


def map_range(text):
    """'7' or '1-10': the map numbers it names."""
    try:
        first, _, last = text.partition("-")
        numbers = range(int(first), int(last or first) + 1)
    except ValueError:
        numbers = range(0)
    if not numbers or numbers[0] < 1:
        raise argparse.ArgumentTypeError(f"'{text}' is not a map number or a range such as 1-10")
    return numbers


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the tallowfort executable")
    parser.add_argument("--seeds", type=int, default=1, help="seeds per map and difficulty (default 1)")
    parser.add_argument("--first-ten-seeds", type=int, default=3,
                        help="seeds per difficulty on maps 1-10, at least --seeds (default 3)")
    parser.add_argument("--maps", type=map_range, help="only these maps, N or A-B (default: every map file)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="plays at once (default: every core)")
    parser.add_argument("--out", default="docs", help="folder of balance.md and balance.png (default docs)")
    parser.add_argument("--content", default="data", help="the designer data to play with (default data)")
    args = parser.parse_args()
    if args.seeds < 1 or args.jobs < 1 or args.first_ten_seeds < 1:
        parser.error("--seeds, --first-ten-seeds and --jobs take a number of at least 1")
    maps = sorted(int(os.path.basename(f)[3:5]) for f in glob.glob(os.path.join(args.content, "maps", "map[0-9][0-9].json")))
    if args.maps:
        missing = [m for m in args.maps if m not in maps]
        if missing:
            parser.error(f"--maps: no file {args.content}/maps/map{missing[0]:02d}.json")
        maps = list(args.maps)
    if not maps:
        sys.exit(f"balance: no map files under {args.content}/maps")

    def seeds_of(m):
        return max(args.seeds, args.first_ten_seeds) if m in FIRST_TEN else args.seeds

    jobs = [(m, d, suffix, s, False) for d, _, suffix in DIFFICULTIES for m in maps for s in range(1, seeds_of(m) + 1)]
    jobs += [(m, "normal", "", 1, True) for m in maps]
    # The longest plays (late maps) first, so the last ones do not run alone.
    jobs.sort(key=lambda j: (-j[0], j[4]))
    load = os.getloadavg()[0]
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        plays = list(pool.map(lambda j: play(args.game, args.content, *j), jobs))
    seconds = time.monotonic() - started
    load_after = os.getloadavg()[0]
    cpu = sum(p["cpu"] for p in plays)
    # A play waits on more than its CPU (start-up, the settings file): its CPU time alone gives the
    # least the plays could take, its wall time here (slowed by the machine's load) the most.
    idle_least = wall_on_idle_cores([p["cpu"] for p in plays], IDLE_CORES)
    idle_most = wall_on_idle_cores([p["wall"] for p in plays], IDLE_CORES)
    groups = [(ms, seeds_of(ms[0])) for ms in ([m for m in maps if m in FIRST_TEN],
                                               [m for m in maps if m not in FIRST_TEN]) if ms]
    seeds_text = " and ".join(f"{k} seed(s) on maps {ms[0]}-{ms[-1]}" for ms, k in groups)

    lines = ["# Balance report", "",
             "Generated by `tools/balance.sh`; do not edit by hand. The bot plays every map at every "
             "difficulty through the same taps and drags as a player; the idle bot only calls the waves.", "",
             f"{len(plays)} plays ({len(maps)} maps x {len(DIFFICULTIES)} difficulties, {seeds_text}, "
             f"plus the idle bot on every map, played by `{args.game}`) took {seconds:.1f} s of wall time on "
             f"{args.jobs} parallel jobs ({os.cpu_count()} cores), using {cpu:.0f} CPU seconds; the machine's load "
             f"was {load:.1f} when they began and {load_after:.1f} when they ended (other work on it slows the "
             f"plays down). On {IDLE_CORES} idle cores, {IDLE_CORES} plays at once, they would take between "
             f"{idle_least:.0f} s (each play taking its own CPU time) and {idle_most:.0f} s (each taking its wall "
             "time here).", "",
             "Each play starts with the Gcoin of a player who has won every earlier map with five stars at "
             "its difficulty and at each easier one (400 a map on normal, 1200 on hard, 2400 on very hard; the "
             "bonus map as after map 49); the bot spends it on permanent upgrades and items before the level.", "",
             "Columns: won = plays won of plays; figures are `mean (worst-best)` over the seeds when they differ; "
             "built = firecrackers placed per kind (" + ", ".join(f"{s} {k}" for k, s in KINDS) + "), sold ones "
             "included; money earned excludes the start money; a lost play keeps 0 hearts and 0 stars.", "",
             "![hearts left and stars per map](balance.png)", ""]
    lines += goal_sections(plays, maps, seeds_of)
    lines += ["## Summary", ""] + summary(plays)
    for difficulty, title, _ in DIFFICULTIES:
        lines += ["", f"## {title}", ""] + difficulty_table(by_map(plays, difficulty))
    lines += ["", "## Idle bot (normal)", ""] + idle_table(by_map(plays, "normal", idle=True)) + [""]
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "balance.md"), "w") as out:
        out.write("\n".join(lines))
    chart(plays, os.path.join(args.out, "balance.png"))
    errors = [p for p in plays if p.get("error")]
    print(f"balance: {len(plays)} plays in {seconds:.1f} s on {args.jobs} jobs ({cpu:.0f} CPU s; "
          f"{idle_least:.0f}-{idle_most:.0f} s on {IDLE_CORES} idle cores); wrote {args.out}/balance.md and "
          f"{args.out}/balance.png" + (f"; {len(errors)} play(s) failed" if errors else ""))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
