"""The water city's cut-out skeletons: the hostile iron cannon that lobs octopus shells at the boat,
and the octopus shell itself. The cannon faces left (toward the boat); "fashe" kicks the barrel back
with a flash at the muzzle, "idle" lets the fuse glow."""
from scenelib import Skeleton, keys

IRON, IRON_DARK, IRON_LIGHT = "#4A525C", "#2E343B", "#6E7884"
WOOD, WOOD_DARK = "#8A5A32", "#5E3A1E"
BRASS = "#C99A3A"
OCTO, OCTO_DARK, OCTO_LIGHT = "#B04A9C", "#7E2F70", "#E08AD0"

# Where the muzzle lies in the cannon's own frame (the scene puts GunPos there).
MUZZLE = (-1.05, 0.62)


def tie_pao():
    """An iron cannon on a wooden sled with an octopus-head crest, the barrel raised to the left."""
    s = Skeleton()
    s.bone("carriage")
    s.bone("barrel", "carriage", x=0.05, y=0.45, rotation=-28)
    s.bone("flash", "barrel", x=-1.15)
    # The sled and its wheels.
    s.part("sled", "carriage", "roundedBox", (1.5, 0.38), WOOD, y=0.05, radius=0.1)
    s.part("sled_band", "carriage", "box", (1.5, 0.08), WOOD_DARK, y=0.16)
    for i, x in enumerate((-0.45, 0.45)):
        s.part(f"wheel{i}", "carriage", "circle", (0.5, 0.5), WOOD_DARK, x=x, y=-0.1)
        s.part(f"hub{i}", "carriage", "circle", (0.18, 0.18), BRASS, x=x, y=-0.1)
    s.poly("cheek", "carriage", [(-0.35, 0.2), (0.5, 0.2), (0.4, 0.75), (-0.15, 0.65)], WOOD_DARK)
    # The barrel: breech at the right, the mouth at the left.
    s.part("breech", "barrel", "circle", (0.62, 0.62), IRON_DARK, x=0.42)
    s.part("tube", "barrel", "roundedBox", (1.35, 0.5), IRON, x=-0.3, radius=0.18)
    s.part("tube_shine", "barrel", "box", (1.1, 0.08), IRON_LIGHT, x=-0.3, y=0.13)
    for i, x in enumerate((-0.75, 0.1)):
        s.part(f"ring{i}", "barrel", "box", (0.1, 0.58), BRASS, x=x)
    s.part("mouth", "barrel", "roundedBox", (0.2, 0.64), IRON_DARK, x=-0.98, radius=0.06)
    s.part("bore", "barrel", "circle", (0.16, 0.36), "#15181C", x=-1.06)
    s.part("fuse", "barrel", "circle", (0.14, 0.14), "#FF8A2A00", x=0.55, y=0.28)
    # An octopus crest riveted on the breech: the cannon's mark.
    s.part("crest", "barrel", "circle", (0.34, 0.3), OCTO, x=0.3, y=0.05)
    s.part("crest_eye", "barrel", "circle", (0.08, 0.08), "#FFFFFF", x=0.24, y=0.08)
    s.part("flash", "flash", "circle", (0.7, 0.7), "#FFD86000")
    s.part("flash_core", "flash", "circle", (0.35, 0.35), "#FFFFFF00")
    s.anim("idle", bones={"barrel": {"rotate": keys("rotate", (0, 0), (1.0, 1.5), (2.0, 0))}},
           slots={"fuse": {"color": keys("color", (0, "#FF8A2A00"), (1.0, "#FF8A2ACC"), (2.0, "#FF8A2A00"))}})
    # 0.55 s in, the shell leaves: the barrel kicks back and the mouth flashes.
    s.anim("fashe", bones={
        "barrel": {"translate": keys("translate", (0, 0, 0), (0.45, -0.05, 0.02), (0.6, 0.28, -0.08), (1.2, 0, 0)),
                   "rotate": keys("rotate", (0, 0), (0.45, 3), (0.6, -4), (1.2, 0))},
        "carriage": {"scale": keys("scale", (0, 1, 1), (0.45, 0.96, 1.05), (0.6, 1.05, 0.95), (0.9, 1, 1))},
        "flash": {"scale": keys("scale", (0, 0.4, 0.4), (0.55, 0.6, 0.6), (0.7, 1.5, 1.5), (0.9, 0.5, 0.5))},
    }, slots={
        "flash": {"color": keys("color", (0, "#FFD86000"), (0.55, "#FFD86000"), (0.62, "#FFD860EE"), (0.9, "#FFD86000"))},
        "flash_core": {"color": keys("color", (0, "#FFFFFF00"), (0.55, "#FFFFFF00"), (0.6, "#FFFFFFFF"), (0.8, "#FFFFFF00"))},
        "fuse": {"color": keys("color", (0, "#FF8A2AFF"), (0.5, "#FFE060FF"), (0.6, "#FF8A2A00"))},
    })
    return s.doc()


def zhangyu_shell():
    """A small purple octopus curled into a ball, its tentacles waving as it flies."""
    s = Skeleton()
    s.bone("body")
    s.part("shadow", "body", "circle", (0.5, 0.5), OCTO_DARK, y=-0.02)
    for i in range(5):
        b = s.bone(f"arm{i}", "body", y=-0.08, rotation=-60 + i * 30 + 180)
        s.part(f"tentacle{i}", b, "capsule", (0.1, 0.34), OCTO_DARK if i % 2 else OCTO, y=0.16)
        s.part(f"sucker{i}", b, "circle", (0.06, 0.06), OCTO_LIGHT, y=0.26)
    s.part("head", "body", "circle", (0.42, 0.4), OCTO, y=0.06)
    s.part("spot0", "body", "circle", (0.1, 0.08), OCTO_LIGHT, x=-0.1, y=0.16)
    s.part("spot1", "body", "circle", (0.06, 0.05), OCTO_LIGHT, x=0.11, y=0.2)
    for side, x in (("l", -0.08), ("r", 0.08)):
        s.part(f"eye_{side}", "body", "circle", (0.12, 0.13), "#FFFFFF", x=x, y=0.02)
        s.part(f"pupil_{side}", "body", "circle", (0.06, 0.07), "#1E1420", x=x - 0.02, y=0.01)
    wave = {}
    for i in range(5):
        a = 14 if i % 2 else -14
        wave[f"arm{i}"] = {"rotate": keys("rotate", (0, 0), (0.15, a), (0.3, 0), (0.45, -a), (0.6, 0))}
    # A tumble in thirds: angles are blended the short way round.
    wave["body"] = {"rotate": keys("rotate", (0, 0), (0.2, -120), (0.4, -240), (0.6, -360))}
    s.anim("chixu", bones=wave)
    return s.doc()
