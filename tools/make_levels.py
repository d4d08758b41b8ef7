#!/usr/bin/env python3
"""Writes the game's level file data/muros.fil and its description
docs/levels.md from the walls listed below, after checking that every level
is fair: walls only in the inner area, the worm's start and the exit gate
kept clear with room to turn, every free cell reachable and no one-cell-wide
dead end in which the worm could not turn.

Each wall is a filled rectangle (left, top, right, bottom) in play-field
cells; the file holds it as three entries: its top-left corner, its
top-right corner and its bottom-right corner.

Usage: tools/make_levels.py    (run from anywhere)
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEVEL_FILE = ROOT / "data/muros.fil"
LEVEL_DOC = ROOT / "docs/levels.md"

COLUMNS, ROWS = 65, 47          # the play field, border ring included
INNER = (1, 1, 63, 45)          # cells the worm can be in
PLACEMENT = (3, 3, 60, 42)      # cells food and the shot bonus are put on
START_AND_GATE = (29, 18, 35, 31)  # worm start, exit gate and room to turn
RUNWAY = (30, 8, 34, 17)        # straight way up from the start
MAX_RECTANGLES = 13             # 40 entries per level, three per wall
GATE_BLOCKS = [(32, 20)] + [(c, r) for c in (31, 33) for r in range(20, 25)]
EXIT_CELL = (32, 21)
WORM_START = [(32, r) for r in range(24, 30)]


def mirrored(walls):
    """The walls and their mirror image across the field's middle column."""
    return walls + [(64 - right, top, 64 - left, bottom) for left, top, right, bottom in walls]


LEVELS = [
    ("Four stones",
     "A gentle start: four small stones, one in each quarter of the field, "
     "leave the whole field open for learning the keys and the worm's speed.",
     mirrored([(12, 10, 14, 12), (12, 34, 14, 36)])),
    ("Open frame",
     "Four bars frame the middle of the field, open at the corners. The "
     "food often lies behind a bar, so the worm has to go round it.",
     [(16, 6, 48, 6), (16, 40, 48, 40), (8, 14, 8, 32), (56, 14, 56, 32)]),
    ("Crossroads",
     "A cross stands in each quarter and two short bars reach in from the "
     "sides. Many corners, but every gap is wide enough to turn in.",
     mirrored([(10, 11, 20, 11), (15, 6, 15, 16), (10, 35, 20, 35), (15, 30, 15, 40),
               (1, 23, 7, 23)])),
    ("Corners",
     "Angles in the corners, bars along the top and bottom and a T on each "
     "side: a small maze with many short ways and few long runs.",
     [(20, 4, 44, 4), (20, 40, 44, 40)]
     + mirrored([(4, 8, 14, 8), (14, 8, 14, 15), (4, 36, 14, 36), (14, 29, 14, 36),
                 (4, 23, 20, 23)])),
    ("Pillars",
     "Four long double pillars split the field into upright lanes that join "
     "only at the top and the bottom: plan the way to the food before "
     "turning into a lane.",
     mirrored([(11, 8, 12, 38), (21, 8, 22, 38)])),
    ("Lanes",
     "Long bars above and below the middle and shorter ones at the sides "
     "make lanes across the field; two posts in the side lanes narrow them "
     "further.",
     [(6, 7, 58, 7), (6, 39, 58, 39)]
     + mirrored([(6, 14, 24, 14), (6, 32, 24, 32), (14, 18, 14, 28)])),
    ("Two rooms",
     "Two large rooms, each with one wide door towards the middle. Food in a "
     "room means going in, turning inside and coming out through the same "
     "door, past the mines laid on the way in.",
     mirrored([(6, 10, 22, 10), (6, 36, 22, 36), (6, 10, 6, 36), (22, 10, 22, 20),
               (22, 26, 22, 36)])),
    ("Four cups",
     "Four cups turn around the middle like the blades of a wheel, each open "
     "to a different side. Food inside a cup has one way in and out.",
     [(6, 5, 24, 5), (6, 5, 6, 17), (6, 17, 24, 17),       # top left, open to the right
      (40, 5, 58, 5), (40, 5, 40, 17), (58, 5, 58, 17),     # top right, open below
      (40, 29, 58, 29), (58, 29, 58, 41), (40, 41, 58, 41),  # bottom right, open to the left
      (6, 29, 6, 41), (6, 41, 24, 41), (24, 29, 24, 41)]),  # bottom left, open above
    ("Comb",
     "Teeth hang from the top edge and rise from the bottom edge, so the way "
     "from one side of the field to the other winds up and down like a "
     "snake.",
     mirrored([(8, 1, 9, 30), (16, 16, 17, 45), (24, 1, 25, 30)])),
    ("Gauntlet",
     "The last level: on each side teeth from the top and the bottom edge, "
     "a long pillar and short bars across the outer lanes; the middle is "
     "closed below and roofed above. Few open spaces, long ways round, and "
     "every mine counts.",
     [(20, 6, 44, 6)]
     + mirrored([(6, 1, 7, 18), (6, 28, 7, 45), (14, 10, 15, 36), (22, 14, 23, 45),
                 (1, 23, 5, 23), (8, 23, 10, 23)])),
]


def wall_cells(walls):
    return {(c, r) for left, top, right, bottom in walls
            for c in range(left, right + 1) for r in range(top, bottom + 1)}


def inside(cell, area):
    left, top, right, bottom = area
    return left <= cell[0] <= right and top <= cell[1] <= bottom


def free_cells(walls):
    cells = wall_cells(walls)
    return {(c, r) for c in range(1, 64) for r in range(1, 46) if (c, r) not in cells}


def neighbours(cell):
    c, r = cell
    return [(c - 1, r), (c + 1, r), (c, r - 1), (c, r + 1)]


def reachable(free, start):
    seen, todo = {start}, [start]
    while todo:
        for n in neighbours(todo.pop()):
            if n in free and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


def problems(walls):
    found = []
    if len(walls) > MAX_RECTANGLES:
        found.append(f"{len(walls)} walls, at most {MAX_RECTANGLES} fit")
    for left, top, right, bottom in walls:
        if left > right or top > bottom:
            found.append(f"wall {(left, top, right, bottom)} is drawn as nothing")
    cells = wall_cells(walls)
    for cell in sorted(cells):
        if not inside(cell, INNER):
            found.append(f"wall cell {cell} outside the inner area")
        if inside(cell, START_AND_GATE) or inside(cell, RUNWAY):
            found.append(f"wall cell {cell} in the start and gate area")
    free = free_cells(walls)
    if len(reachable(free, WORM_START[0])) != len(free):
        found.append("some free cells cannot be reached")
    for cell in sorted(free):
        if sum(n in free for n in neighbours(cell)) < 2:
            found.append(f"dead end at {cell}")
    return found


def picture(walls):
    cells = wall_cells(walls)
    lines = []
    for r in range(ROWS):
        line = ""
        for c in range(COLUMNS):
            if (c, r) in cells:
                line += "#"
            elif c in (0, COLUMNS - 1) or r in (0, ROWS - 1):
                line += "+"
            elif (c, r) == EXIT_CELL:
                line += "x"
            elif (c, r) in GATE_BLOCKS:
                line += "o"
            elif (c, r) == WORM_START[0]:
                line += "W"
            elif (c, r) in WORM_START:
                line += "w"
            else:
                line += "."
        lines.append(line)
    return lines


def level_file_text():
    lines = []
    for number, (name, _, walls) in enumerate(LEVELS, 1):
        lines.append(f"{3 * len(walls)}  level {number}: {name}")
        for left, top, right, bottom in walls:
            lines += [f"{left} {top}", f"{right} {top}", f"{right} {bottom}"]
    return "".join(line + "\r\n" for line in lines)


DOC_HEAD = """# The levels

The walls of levels 1 to 10 come from `data/muros.fil`, written by
`tools/make_levels.py`; change the walls there and run it again. Each block of
the file is a count line and that many entry lines of a column and a row;
every three entries make one filled rectangle (its top-left corner, its
top-right corner and its bottom-right corner), so a level has at most 13
walls.

Every level keeps the worm's start, the exit gate and the way straight up
from the start clear (columns 29 to 35, rows 8 to 31, narrowing to columns 30
to 34 above row 18), every free cell can be reached, and no corridor is so
narrow that the worm could enter it without being able to turn.

In the pictures the field has 65 columns (0 to 64) and 47 rows (0 to 46):
`+` is the deadly border ring, `#` a wall, `W` the worm's head at its start
with its body `w` below, `o` the exit gate's blocks and `x` its exit cell
(both appear only once the gate opens), `.` a free cell. The screenshots,
made by `tools/render-levels.sh`, show each level at the start of a life.
"""


def level_doc_text():
    parts = [DOC_HEAD]
    for number, (name, description, walls) in enumerate(LEVELS, 1):
        free = free_cells(walls)
        room = sum(inside(cell, PLACEMENT) for cell in free)
        parts.append(f"\n## Level {number}: {name}\n\n{description} "
                     f"({len(walls)} walls, {room} cells free for food.)\n\n"
                     f"![Level {number} as the game shows it](levels/level-{number}.png)\n\n```\n"
                     + "\n".join(picture(walls)) + "\n```\n")
    return "".join(parts)


def main():
    failed = False
    for number, (name, _, walls) in enumerate(LEVELS, 1):
        for problem in problems(walls):
            print(f"level {number} ({name}): {problem}", file=sys.stderr)
            failed = True
    if failed:
        return 1
    LEVEL_FILE.write_bytes(level_file_text().encode("ascii"))
    LEVEL_DOC.write_text(level_doc_text(), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
