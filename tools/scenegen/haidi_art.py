"""The seabed's cut-out skeletons: the electromagnetic gun and its pulse, the two big gears (the
stage gear that turns while the gun pushes it, the last stage's gear that winds the treasure gate
open) and the shark that blinks."""
from scenelib import Skeleton, gear_art, keys, spin

STEEL = "#3F6C7E"
STEEL_DARK = "#27475A"
CYAN = "#7DF9FF"
GOLD = "#F2C14E"
BRONZE = "#B07A3A"
BRONZE_DARK = "#7E5425"
BRONZE_LIGHT = "#D9A55C"


def gun():
    """The electromagnetic gun, pointing along its +y: a turret dome, a barrel wound with three
    copper coils and a dish at its mouth. "idle" (firing) lights the coils and sends rings from the
    dish; "stop" rests it dark."""
    s = Skeleton()
    s.bone("turret")
    s.bone("barrel", "turret", y=0.1)
    s.bone("dish", "barrel", y=0.85)
    s.bone("ring1", "dish", y=0.1)
    s.bone("ring2", "dish", y=0.1)
    s.part("mount", "turret", "roundedBox", (0.8, 0.3), STEEL_DARK, y=-0.12, radius=0.1)
    s.part("dome", "turret", "circle", (0.7, 0.62), STEEL, y=0.05)
    s.part("dome_shine", "turret", "circle", (0.22, 0.16), "#9CC9D6", x=-0.14, y=0.18)
    s.part("barrel", "barrel", "roundedBox", (0.34, 0.95), "#6FB7C9", y=0.42, radius=0.12)
    s.part("barrel_shade", "barrel", "box", (0.08, 0.8), "#4E93A6", x=0.1, y=0.42)
    for i, y in enumerate((0.2, 0.42, 0.64)):
        s.part(f"coil{i}", "barrel", "roundedBox", (0.46, 0.1), GOLD, y=y, radius=0.04)
    s.poly("dish", "dish", [(-0.5, 0.2), (0.5, 0.2), (0.2, -0.15), (-0.2, -0.15)], "#9EE7F5")
    s.part("dish_rim", "dish", "box", (1.0, 0.06), "#E8FBFF", y=0.2)
    s.part("glow", "dish", "circle", (0.9, 0.9), "#7DF9FF00", y=0.25)
    s.part("ring1", "ring1", "circle", (0.9, 0.35), "#7DF9FF00")
    s.part("ring2", "ring2", "circle", (0.9, 0.35), "#7DF9FF00")
    coil_on = keys("color", (0, "#FFFFFF"), (0.2, "#7DF9FF"), (0.4, "#FFFFFF"))
    s.anim("idle", slots={
        "glow": {"color": keys("color", (0, "#7DF9FF40"), (0.2, "#7DF9FFB0"), (0.4, "#7DF9FF40"))},
        "ring1": {"color": keys("color", (0, "#B8FFFFE0"), (0.4, "#7DF9FF00"))},
        "ring2": {"color": keys("color", (0, "#7DF9FF00"), (0.2, "#B8FFFFE0"), (0.4, "#7DF9FF30"))},
        **{f"coil{i}": {"color": coil_on} for i in range(3)},
    }, bones={
        "ring1": {"translate": keys("translate", (0, 0, 0), (0.4, 0, 0.9)),
                  "scale": keys("scale", (0, 0.6, 0.6), (0.4, 1.8, 1.8))},
        "ring2": {"translate": keys("translate", (0, 0, 0.45), (0.2, 0, 0), (0.4, 0, 0.45)),
                  "scale": keys("scale", (0, 1.2, 1.2), (0.2, 0.6, 0.6), (0.4, 1.2, 1.2))},
        "barrel": {"scale": keys("scale", (0, 1, 1), (0.1, 1.04, 0.98), (0.2, 1, 1), (0.3, 1.04, 0.98), (0.4, 1, 1))},
    })
    s.anim("stop", slots={
        "glow": {"color": keys("color", (0, "#7DF9FF00"))},
        "ring1": {"color": keys("color", (0, "#7DF9FF00"))},
        "ring2": {"color": keys("color", (0, "#7DF9FF00"))},
        **{f"coil{i}": {"color": keys("color", (0, "#FFFFFF"))} for i in range(3)},
    }, bones={"barrel": {"scale": keys("scale", (0, 1, 1))}})
    return s.doc()


def pulse():
    """A pulse of the gun flying along its -x: a bright wave front with a halo. "feixing_dabianxiao"
    (flying, from big to small) shrinks and fades it over its flight; "idle" rests it."""
    s = Skeleton()
    s.bone("wave")
    s.part("halo", "wave", "circle", (0.5, 1.3), "#3FD8FF60")
    s.part("front", "wave", "capsule", (0.18, 1.0), "#B8FFFF")
    s.part("core", "wave", "circle", (0.12, 0.4), "#FFFFFF")
    s.anim("feixing_dabianxiao", bones={"wave": {"scale": keys("scale", (0, 1.5, 1.5), (1.5, 0.5, 0.5))}},
           slots={"halo": {"color": keys("color", (0, "#FFFFFFFF"), (1.5, "#FFFFFF20"))},
                  "front": {"color": keys("color", (0, "#FFFFFFFF"), (1.5, "#FFFFFF40"))}})
    s.anim("idle", bones={"wave": {"scale": keys("scale", (0, 1, 1))}})
    return s.doc()


def gear():
    """The stage gear: a bronze gear with a smaller one meshing below it. "yundong" turns both
    (the big one twice round in 4 s of animation time; the stage plays it slowed to 0.2)."""
    s = Skeleton()
    s.bone("gear")
    s.bone("small", "root", x=1.55, y=-1.25)
    s.part("axle_plate", "root", "roundedBox", (0.8, 0.8), STEEL_DARK, radius=0.15)
    gear_art(s, "small", 0.7, 8, BRONZE_LIGHT, BRONZE_DARK, GOLD)
    gear_art(s, "gear", 1.5, 14, BRONZE, BRONZE_DARK, BRONZE_LIGHT)
    s.anim("yundong", bones={"gear": {"rotate": spin(-720, 4)}, "small": {"rotate": spin(1440, 4)}})
    return s.doc()


def big_gear():
    """The last stage's big gear, winding a chain that lifts the gate of the treasure cave.
    "yundong2" (3.1 s of animation time; the stage plays it at 0.4, so about 7.75 s) turns the gear
    and raises the gate by 5.5 to its end."""
    s = Skeleton()
    s.bone("gear")
    s.bone("pinion", "root", x=2.3, y=-1.9)
    s.bone("gate", "root", x=6.0, y=-5.6)
    s.bone("chain", "gate", y=2.6)
    s.part("axle_plate", "root", "roundedBox", (1.1, 1.1), STEEL_DARK, radius=0.2)
    # The gate: a portcullis of bronze bars with cross bands, its chain running up to the gear.
    s.part("chain", "chain", "box", (0.12, 4.2), "#8A99A0", y=2.1)
    for i in range(6):
        s.part(f"bar{i}", "gate", "roundedBox", (0.22, 5.2), BRONZE_DARK, x=-1.75 + i * 0.7, radius=0.08)
    for i, y in enumerate((-1.6, 0, 1.6)):
        s.part(f"band{i}", "gate", "box", (4.2, 0.26), BRONZE, y=y)
    for i in range(6):
        s.part(f"spike{i}", "gate", "polygon", (0.3, 0.4), BRONZE_LIGHT, x=-1.75 + i * 0.7, y=-2.75,
               points=[[-0.15, 0.2], [0.15, 0.2], [0, -0.2]])
    gear_art(s, "pinion", 1.0, 10, BRONZE_LIGHT, BRONZE_DARK, GOLD)
    gear_art(s, "gear", 2.3, 18, BRONZE, BRONZE_DARK, BRONZE_LIGHT, spokes=6)
    s.anim("yundong2", bones={
        "gear": {"rotate": spin(-540, 3.1)},
        "pinion": {"rotate": spin(1080, 3.1)},
        "gate": {"translate": keys("translate", (0, 0, 0), (3.1, 0, 5.5))},
        "chain": {"scale": keys("scale", (0, 1, 1), (3.1, 1, 0.05))},
    })
    s.anim("yundong", bones={"gear": {"rotate": keys("rotate", (0, 0))}})
    return s.doc()


def shark():
    """A friendly grey shark gliding on the spot. "idle" beats its tail; "idle2" blinks (1.33 s)."""
    s = Skeleton()
    s.bone("body")
    s.bone("tail", "body", x=-1.3)
    s.bone("fin", "body", x=0.1, y=0.45)
    s.part("tail", "tail", "polygon", (1.0, 1.2), "#6B8797", x=-0.35,
           points=[[0.45, 0.0], [-0.5, 0.6], [-0.3, 0.0], [-0.5, -0.6]])
    s.part("fin", "fin", "polygon", (0.8, 0.7), "#6B8797", points=[[-0.4, -0.3], [0.35, -0.3], [-0.2, 0.4]])
    s.part("body", "body", "capsule", (3.0, 1.0), "#7F9CAD")
    s.part("belly", "body", "capsule", (2.2, 0.45), "#E5EEF2", x=0.2, y=-0.22)
    s.part("side_fin", "body", "polygon", (0.6, 0.4), "#6B8797", x=0.1, y=-0.35,
           points=[[0.3, 0.2], [-0.3, 0.2], [-0.2, -0.2]])
    s.part("gill", "body", "box", (0.05, 0.35), "#5E7A8A", x=0.65)
    s.part("gill2", "body", "box", (0.05, 0.3), "#5E7A8A", x=0.78)
    s.part("eye", "body", "circle", (0.22, 0.22), "#FFFFFF", x=1.05, y=0.12)
    s.part("pupil", "body", "circle", (0.11, 0.11), "#1E2A30", x=1.08, y=0.12)
    s.part("lid", "body", "circle", (0.26, 0.26), "#7F9CAD00", x=1.05, y=0.12)
    s.part("smile", "body", "capsule", (0.45, 0.06), "#3B4C55", x=1.1, y=-0.18, rotation=-10)
    s.anim("idle", bones={
        "tail": {"rotate": keys("rotate", (0, 12), (0.6, -12), (1.2, 12))},
        "body": {"translate": keys("translate", (0, 0, 0), (0.6, 0, 0.12), (1.2, 0, 0))},
    })
    s.anim("idle2", slots={"lid": {"color": keys("color", (0, "#7F9CAD00"), (0.15, "#7F9CADFF"), (0.4, "#7F9CADFF"),
                                                   (0.55, "#7F9CAD00"), (1.33, "#7F9CAD00"))}},
           bones={"tail": {"rotate": keys("rotate", (0, 12), (0.66, -12), (1.33, 12))}})
    return s.doc()
