"""The coconut sea's cut-out skeletons: the gear door that rises, the drill that spins while its
door sinks, and the chain, gear and conveyor whose animations the water wheels scrub."""
from scenelib import Skeleton, gear_art, keys, spin

STONE, STONE_DARK, STONE_LIGHT = "#B9A27C", "#8C7655", "#D8C49E"
WOOD, WOOD_DARK, WOOD_LIGHT = "#A8703A", "#734A22", "#C98F55"
IRON, IRON_DARK, IRON_LIGHT = "#6F7C86", "#48535B", "#A5B2BB"
BRONZE, BRONZE_DARK, BRONZE_LIGHT = "#C28A3A", "#86581F", "#E5B566"
COCONUT, COCONUT_DARK = "#7A4F2A", "#553519"
LEAF = "#3FA34D"


# The gear door's gate: its bone "gate" at the gate's centre, the gate GATE_H high; "shangsheng"
# lifts it by GATE_RISE in GATE_SECONDS.
GATE_W, GATE_H = 2.2, 8.0
GATE_RISE = 6.5
GATE_SECONDS = 2.4
# The lintel's centre above the water line (the lintel's gears sit on it).
LINTEL_Y = 8.2


def gear_door():
    """A sluice gate between two stone towers under a lintel: a wooden gate with iron bands that
    "shangsheng" (rising) lifts into the lintel, the frame standing still. Skeleton origin: the
    water line between the towers; the gate's bone starts with its foot 2 under the water."""
    s = Skeleton()
    s.bone("frame")
    s.bone("gate", "frame", y=GATE_H / 2 - 2)
    s.bone("chain", "frame", y=LINTEL_Y - 0.6)
    # Behind the gate: the dark opening between the towers.
    s.part("opening", "frame", "box", (GATE_W + 0.2, 9.8), "#3A3226", y=2.9)
    # The gate: planks, iron bands, rivets and a painted coconut.
    for i in range(4):
        s.part(f"plank{i}", "gate", "box", (GATE_W / 4 - 0.04, GATE_H), WOOD if i % 2 else WOOD_LIGHT,
               x=-GATE_W * 3 / 8 + i * GATE_W / 4)
    for i, y in enumerate((-3.0, -1.0, 1.0, 3.0)):
        s.part(f"band{i}", "gate", "box", (GATE_W + 0.1, 0.3), IRON_DARK, y=y)
        for k, x in enumerate((-0.8, 0, 0.8)):
            s.part(f"rivet{i}_{k}", "gate", "circle", (0.14, 0.14), IRON_LIGHT, x=x, y=y)
    s.part("emblem", "gate", "circle", (0.9, 0.9), COCONUT, y=0.1)
    s.part("emblem_eye", "gate", "circle", (0.2, 0.2), COCONUT_DARK, x=-0.12, y=0.25)
    s.part("emblem_leaf", "gate", "capsule", (0.7, 0.18), LEAF, x=0.2, y=0.55, rotation=20)
    s.part("chain", "chain", "box", (0.14, 1.6), IRON_LIGHT, y=-0.4)
    # The towers and the lintel in front of the gate.
    for side, x in (("l", -GATE_W / 2 - 0.6), ("r", GATE_W / 2 + 0.6)):
        s.part(f"tower_{side}", "frame", "box", (1.2, 11.0), STONE, x=x, y=2.5)
        s.part(f"tower_{side}_shade", "frame", "box", (0.3, 11.0), STONE_DARK, x=x + 0.45, y=2.5)
        for k in range(5):
            s.part(f"tower_{side}_joint{k}", "frame", "box", (1.2, 0.08), STONE_DARK, x=x, y=-1 + k * 2.3)
    s.part("lintel", "frame", "roundedBox", (GATE_W + 3.2, 1.3), STONE_LIGHT, y=LINTEL_Y, radius=0.3)
    s.part("lintel_shade", "frame", "box", (GATE_W + 3.2, 0.25), STONE_DARK, y=LINTEL_Y - 0.55)
    s.anim("shangsheng", bones={"gate": {"translate": keys("translate", (0, 0, 0), (0.3, 0, 0.2), (GATE_SECONDS, 0, GATE_RISE))},
                                "chain": {"scale": keys("scale", (0, 1, 1), (GATE_SECONDS, 1, 0.1))}})
    s.anim("idle", bones={"gate": {"translate": keys("translate", (0, 0, 0))}})
    return s.doc()


def drill():
    """A drill head pointing down: a steel cone whose spiral flutes run down it while it turns
    ("xuanzhuan", one loop of 0.4 s), under a bronze motor housing."""
    s = Skeleton()
    s.bone("motor")
    s.bone("bit", "motor", y=-0.6)
    s.part("housing", "motor", "roundedBox", (1.0, 0.8), BRONZE, y=0.1, radius=0.15)
    s.part("housing_band", "motor", "box", (1.0, 0.14), BRONZE_DARK, y=-0.15)
    s.part("housing_bolt", "motor", "circle", (0.2, 0.2), BRONZE_LIGHT, y=0.2)
    s.poly("cone", "bit", [(-0.42, 0), (0.42, 0), (0, -1.7)], IRON)
    s.poly("cone_shade", "bit", [(0.05, 0), (0.42, 0), (0, -1.7)], IRON_DARK)
    # Three flutes a spacing apart each run down one spacing a loop, narrowing with the cone, so the
    # loop is seamless: each ends where the next one started.
    period, spacing, top = 0.4, 0.45, -0.2
    bones = {}
    for i in range(3):
        b = s.bone(f"flute{i}", "bit")
        s.part(f"flute{i}", b, "box", (0.7, 0.09), IRON_LIGHT, rotation=-18)
        y0, y1 = top - i * spacing, top - (i + 1) * spacing
        w0, w1 = round(1 + y0 / 1.7, 3), round(1 + y1 / 1.7, 3)
        bones[b] = {"translate": keys("translate", (0, 0, round(y0, 3)), (period, 0, round(y1, 3))),
                    "scale": keys("scale", (0, w0, 1), (period, w1, 1))}
    bones["motor"] = {"translate": keys("translate", (0, 0, 0), (0.1, 0.03, 0), (0.2, 0, 0), (0.3, -0.03, 0), (0.4, 0, 0))}
    s.anim("xuanzhuan", bones=bones)
    return s.doc()


def chain():
    """A chain over two sprockets on a beam: "daozhuan" (turning back) runs the sprockets backwards
    and the links along with them, 2 s for the whole run."""
    s = Skeleton()
    s.bone("beam")
    s.bone("left", "beam", x=-2)
    s.bone("right", "beam", x=2)
    s.bone("top", "beam", y=0.55)
    s.bone("bottom", "beam", y=-0.55)
    s.part("beam", "beam", "roundedBox", (4.8, 0.5), WOOD_DARK, radius=0.15)
    s.part("loop", "beam", "roundedBox", (4.9, 1.25), IRON_DARK, radius=0.6)
    s.part("loop_inner", "beam", "roundedBox", (4.5, 0.85), WOOD, radius=0.4)
    for side in ("left", "right"):
        gear_art(s, side, 0.55, 8, BRONZE, BRONZE_DARK, BRONZE_LIGHT, spokes=2)
    for row in ("top", "bottom"):
        for i in range(9):
            s.part(f"{row}_link{i}", row, "roundedBox", (0.42, 0.2), IRON_LIGHT if i % 2 else IRON, x=-2 + i * 0.5, radius=0.08)
    s.anim("daozhuan", bones={
        "left": {"rotate": spin(360, 2)}, "right": {"rotate": spin(360, 2)},
        "top": {"translate": keys("translate", (0, 0, 0), (2, 0.5, 0))},
        "bottom": {"translate": keys("translate", (0, 0, 0), (2, -0.5, 0))},
    })
    return s.doc()


def gear_pair():
    """A big bronze gear meshing with a small iron one: "zhengchuan" (turning forward) turns the big
    one once round and the small one twice the other way, over 2 s."""
    s = Skeleton()
    s.bone("big")
    s.bone("small", "root", x=1.75, y=-0.9)
    s.part("plate", "root", "roundedBox", (0.7, 0.7), IRON_DARK, radius=0.15)
    gear_art(s, "small", 0.7, 8, IRON, IRON_DARK, IRON_LIGHT, spokes=2)
    gear_art(s, "big", 1.3, 14, BRONZE, BRONZE_DARK, BRONZE_LIGHT)
    s.anim("zhengchuan", bones={"big": {"rotate": spin(-360, 2)}, "small": {"rotate": spin(720, 2)}})
    return s.doc()


def conveyor():
    """A conveyor belt on rollers carrying coconuts: "daozhuan" (turning back) rolls the rollers
    and carries the coconuts 3 along the belt, over 3 s."""
    s = Skeleton()
    s.bone("frame")
    s.bone("load", "frame", y=0.55)
    s.part("leg_l", "frame", "box", (0.2, 1.6), WOOD_DARK, x=-1.8, y=-0.8)
    s.part("leg_r", "frame", "box", (0.2, 1.6), WOOD_DARK, x=1.8, y=-0.8)
    s.part("belt", "frame", "roundedBox", (4.6, 0.7), "#3B3B3B", radius=0.35)
    s.part("belt_top", "frame", "box", (4.0, 0.1), "#5A5A5A", y=0.3)
    rollers = []
    for i in range(5):
        b = s.bone(f"roller{i}", "frame", x=-2 + i)
        rollers.append(b)
        s.part(f"roller{i}", b, "circle", (0.5, 0.5), IRON)
        s.part(f"roller{i}_spoke", b, "box", (0.46, 0.08), IRON_DARK)
    for i in range(3):
        x = -1.8 + i * 1.2
        s.part(f"coconut{i}", "load", "circle", (0.6, 0.55), COCONUT, x=x, y=0.2)
        s.part(f"coconut{i}_eye", "load", "circle", (0.12, 0.12), COCONUT_DARK, x=x - 0.1, y=0.3)
    bones = {b: {"rotate": spin(-720, 3)} for b in rollers}
    bones["load"] = {"translate": keys("translate", (0, 0, 0), (3, 1.2, 0))}
    s.anim("daozhuan", bones=bones)
    return s.doc()
