"""The rainforest's cut-out skeletons: the crow statue and the bird it spits, the stone shell, the
cannibal flower, the background parrot, the hanging spider and the boat's fireball.

Everything a statue sends flies left, at the boat: the crow faces left."""
from scenelib import Skeleton, keys

STONE = "#8C958A"
STONE_DARK = "#646D63"
STONE_LIGHT = "#AEB7A8"
MOSS = "#5E8F3A"
MOSS_LIGHT = "#7FB04A"
CROW = "#3B3F52"
CROW_DARK = "#262938"
BEAK = "#F2B233"
BEAK_DARK = "#C98A1E"
EYE_GLOW = "#FF5A2A"
BLACK = "#1E1E24"


def hidden(s, slot):
    """A slot drawn only where an animation keys its colour in."""
    for sl in s.slots:
        if sl["name"] == slot:
            sl["color"] = "#FFFFFF00"


def crow_statue():
    """A mossy stone pillar with a carved crow on top. "idle" breathes and glows its eyes; "attack"
    rears back, then thrusts its head forward with the beak wide open at 0.2 s (the spit) and
    settles again."""
    s = Skeleton()
    s.bone("body")
    s.bone("chest", "body", y=2.1)
    s.bone("head", "chest", x=-0.15, y=0.75)
    s.bone("beak_top", "head", x=-0.45, y=0.02)
    s.bone("beak_low", "head", x=-0.42, y=-0.12)
    s.bone("wing_back", "chest", x=0.35, y=0.15)
    s.bone("wing_front", "chest", x=0.15, y=0.05)
    # The pillar: plinth, carved shaft, moss.
    s.part("plinth", "body", "roundedBox", (1.7, 0.45), STONE_DARK, y=0.22, radius=0.1)
    s.part("shaft", "body", "box", (1.2, 1.6), STONE, y=1.2)
    s.part("shaft_lit", "body", "box", (0.3, 1.6), STONE_LIGHT, x=-0.42, y=1.2)
    s.part("carve1", "body", "box", (0.8, 0.1), STONE_DARK, y=0.75)
    s.part("carve2", "body", "box", (0.8, 0.1), STONE_DARK, y=1.55)
    s.part("rune", "body", "circle", (0.36, 0.36), STONE_DARK, y=1.15)
    s.part("rune_eye", "body", "circle", (0.14, 0.14), EYE_GLOW, y=1.15)
    s.part("cap", "body", "roundedBox", (1.5, 0.3), STONE_DARK, y=2.05, radius=0.08)
    s.part("moss1", "body", "circle", (0.7, 0.3), MOSS, x=0.35, y=2.2)
    s.part("moss2", "body", "circle", (0.5, 0.25), MOSS_LIGHT, x=-0.5, y=0.45)
    s.part("moss3", "body", "circle", (0.35, 0.5), MOSS, x=0.55, y=1.0)
    # The crow, folded on the cap.
    s.poly("wing_back", "wing_back", [(-0.3, 0.35), (0.55, 0.1), (0.7, -0.45), (-0.2, -0.3)], CROW_DARK)
    s.poly("tail", "chest", [(0.45, 0.0), (1.05, -0.25), (0.95, 0.1), (0.5, 0.3)], CROW_DARK)
    s.part("chest", "chest", "circle", (1.15, 1.0), CROW, y=0.25)
    s.part("belly", "chest", "circle", (0.6, 0.55), "#4E5468", x=-0.2, y=0.15)
    s.poly("wing_front", "wing_front", [(-0.35, 0.3), (0.55, 0.2), (0.6, -0.4), (-0.25, -0.25)], "#30344A")
    s.part("feet", "chest", "box", (0.5, 0.12), BEAK_DARK, y=-0.22)
    s.part("head", "head", "circle", (0.8, 0.75), CROW)
    s.poly("crest", "head", [(0.0, 0.3), (0.25, 0.62), (0.3, 0.28)], CROW_DARK)
    s.part("eye_glow", "head", "circle", (0.4, 0.4), EYE_GLOW, x=-0.15, y=0.1)
    s.part("eye", "head", "circle", (0.2, 0.2), "#FFE9B0", x=-0.15, y=0.1)
    s.part("pupil", "head", "circle", (0.09, 0.09), BLACK, x=-0.19, y=0.1)
    s.part("brow", "head", "box", (0.32, 0.08), CROW_DARK, x=-0.14, y=0.24, rotation=-18)
    s.poly("beak_top", "beak_top", [(0.1, 0.12), (-0.45, -0.02), (0.1, -0.08)], BEAK)
    s.poly("beak_low", "beak_low", [(0.1, 0.04), (-0.32, -0.02), (0.1, -0.1)], BEAK_DARK)
    s.part("mouth", "beak_low", "circle", (0.14, 0.1), "#7A1E1E", x=0.0, y=0.02)

    hidden(s, "eye_glow")
    glow_dim, glow_on = "#FFFFFF33", "#FFFFFFCC"
    s.anim("idle", bones={
        "chest": {"scale": keys("scale", (0, 1, 1), (1.0, 1.03, 1.04), (2.0, 1, 1))},
        "head": {"rotate": keys("rotate", (0, 0), (0.6, 4), (1.3, -2), (2.0, 0))},
    }, slots={
        "eye_glow": {"color": keys("color", (0, glow_dim), (1.0, "#FFFFFF88"), (2.0, glow_dim))},
        "rune_eye": {"color": keys("color", (0, "#FFFFFFFF"), (1.0, "#FFFFFF80"), (2.0, "#FFFFFFFF"))},
    })
    s.anim("attack", bones={
        "chest": {"rotate": keys("rotate", (0, 0), (0.1, -6), (0.2, 10), (0.5, 4), (0.8, 0)),
                  "scale": keys("scale", (0, 1, 1), (0.1, 0.95, 1.08), (0.2, 1.1, 0.95), (0.8, 1, 1))},
        "head": {"rotate": keys("rotate", (0, 0), (0.1, -18), (0.2, 12), (0.5, 6), (0.8, 0)),
                 "translate": keys("translate", (0, 0, 0), (0.1, 0.12, 0.05), (0.2, -0.22, -0.04), (0.8, 0, 0))},
        "beak_top": {"rotate": keys("rotate", (0, 0), (0.15, -8), (0.2, -22), (0.45, -18), (0.8, 0))},
        "beak_low": {"rotate": keys("rotate", (0, 0), (0.15, 10), (0.2, 34), (0.45, 28), (0.8, 0))},
        "wing_front": {"rotate": keys("rotate", (0, 0), (0.2, 38), (0.5, 30), (0.8, 0))},
        "wing_back": {"rotate": keys("rotate", (0, 0), (0.2, 28), (0.5, 22), (0.8, 0))},
    }, slots={
        "eye_glow": {"color": keys("color", (0, glow_dim), (0.15, glow_on), (0.6, glow_on), (0.8, glow_dim))},
    })
    return s.doc()


def crow_bird():
    """The bird a crow statue spits: a round dark crow with a big beak, facing left. "feixing" flaps;
    "jizhong" (hit) spins it, flattens it and lets it fade within 1.1 s, dizzy stars around it."""
    s = Skeleton()
    s.bone("body")
    s.bone("wing_up", "body", x=0.05, y=0.12)
    s.bone("wing_down", "body", x=0.1, y=0.05)
    s.bone("stars", "body", y=0.45)
    s.poly("wing_far", "wing_up", [(0.0, 0.0), (0.45, 0.35), (0.5, 0.0)], CROW_DARK)
    s.poly("tail", "body", [(0.25, 0.0), (0.6, 0.15), (0.6, -0.12)], CROW_DARK)
    s.part("body", "body", "circle", (0.62, 0.52), CROW)
    s.part("belly", "body", "circle", (0.32, 0.28), "#566079", x=-0.08, y=-0.1)
    s.part("eye", "body", "circle", (0.16, 0.16), "#FFFFFF", x=-0.14, y=0.09)
    s.part("pupil", "body", "circle", (0.07, 0.08), BLACK, x=-0.17, y=0.09)
    s.part("brow", "body", "box", (0.16, 0.05), CROW_DARK, x=-0.13, y=0.18, rotation=-20)
    s.poly("beak", "body", [(-0.26, 0.06), (-0.52, -0.02), (-0.26, -0.08)], BEAK)
    s.poly("wing_near", "wing_down", [(-0.05, 0.0), (0.35, 0.32), (0.45, -0.02)], "#4A5068")
    for i, (x, y) in enumerate(((-0.3, 0.0), (0.0, 0.12), (0.3, 0.0))):
        s.part(f"star{i}", "stars", "polygon", (0.18, 0.18), "#FFE04A", x=x, y=y,
               points=[[0, 0.09], [0.025, 0.025], [0.09, 0], [0.025, -0.025], [0, -0.09], [-0.025, -0.025],
                       [-0.09, 0], [-0.025, 0.025]])
    s.anim("feixing", bones={
        "wing_up": {"rotate": keys("rotate", (0, 35), (0.15, -30), (0.3, 35))},
        "wing_down": {"rotate": keys("rotate", (0, 30), (0.15, -40), (0.3, 30))},
        "body": {"translate": keys("translate", (0, 0, 0), (0.15, 0, 0.05), (0.3, 0, 0))},
    })
    for i in range(3):
        hidden(s, f"star{i}")
    star_on = "#FFFFFFFF"
    body_slots = ("wing_far", "tail", "body", "belly", "eye", "pupil", "brow", "beak", "wing_near")
    slots = {n: {"color": keys("color", (0, "#FFFFFFFF"), (0.7, "#FFFFFFFF"), (1.1, "#FFFFFF00"))} for n in body_slots}
    for i in range(3):
        slots[f"star{i}"] = {"color": keys("color", (0, "#FFFFFF00"), (0.1, star_on), (0.8, star_on), (1.1, "#FFFFFF00"))}
    s.anim("jizhong", bones={
        "body": {"rotate": keys("rotate", (0, 0), (0.3, 200), (0.6, 340), (1.1, 360)),
                 "scale": keys("scale", (0, 1, 1), (0.08, 1.3, 0.7), (0.2, 0.9, 1.1), (1.1, 0.6, 0.6)),
                 "translate": keys("translate", (0, 0, 0), (0.3, 0.2, 0.3), (1.1, 0.4, -0.8))},
        "wing_up": {"rotate": keys("rotate", (0, 60), (1.1, 60))},
        "wing_down": {"rotate": keys("rotate", (0, -60), (1.1, -60))},
        "stars": {"rotate": keys("rotate", (0, 0), (0.55, -180), (1.1, -360))},
    }, slots=slots)
    return s.doc()


def stone_shell():
    """A round mossy stone; "baozha" cracks it into five pieces that fly apart with a dust puff."""
    s = Skeleton()
    s.bone("body")
    s.bone("puff", "body")
    s.part("dust", "puff", "circle", (0.6, 0.6), "#D8CBB0")
    s.part("stone", "body", "circle", (0.7, 0.66), STONE)
    s.part("stone_lit", "body", "circle", (0.3, 0.26), STONE_LIGHT, x=-0.12, y=0.13)
    s.part("stone_moss", "body", "circle", (0.34, 0.16), MOSS, x=0.1, y=0.24)
    s.part("crack", "body", "box", (0.04, 0.3), STONE_DARK, x=0.05, y=-0.05, rotation=20)
    pieces = [(-0.2, 0.15), (0.2, 0.18), (0.25, -0.15), (-0.22, -0.18), (0.0, 0.0)]
    bones = {"puff": {"scale": keys("scale", (0, 0.5, 0.5), (0.6, 3.0, 2.4))}}
    slots = {"dust": {"color": keys("color", (0, "#FFFFFFCC"), (0.6, "#FFFFFF00"))}}
    for i, (x, y) in enumerate(pieces):
        b = s.bone(f"p{i}", "body", x=x, y=y)
        s.part(f"piece{i}", b, "polygon", (0.28, 0.26), STONE if i % 2 else STONE_DARK,
               points=[[-0.14, -0.1], [0.12, -0.13], [0.14, 0.08], [-0.05, 0.13]])
        bones[b] = {"translate": keys("translate", (0, 0, 0), (0.6, x * 5, y * 4 - 0.6)),
                    "rotate": keys("rotate", (0, 0), (0.6, 120 * (1 if i % 2 else -1)))}
        slots[f"piece{i}"] = {"color": keys("color", (0, "#FFFFFF00"), (0.06, "#FFFFFFFF"), (0.4, "#FFFFFFFF"),
                                            (0.6, "#FFFFFF00"))}
        hidden(s, f"piece{i}")
    hidden(s, "dust")
    for n in ("stone", "stone_lit", "stone_moss", "crack"):
        slots[n] = {"attachment": keys("attachment", (0, n), (0.06, None))}
    s.anim("baozha", bones=bones, slots=slots)
    s.anim("idle", bones={"body": {"rotate": keys("rotate", (0, 0), (1, 0))}})
    return s.doc()


def cannibal_flower():
    """A flytrap on a curled stem, facing left over the water: two red jaws with white teeth hinged at
    the back of its head. "idle" sways with the jaws ajar; "yao" lunges and snaps them shut twice
    within 0.6 s."""
    s = Skeleton()
    s.bone("stem")
    s.bone("neck", "stem", y=1.3)
    s.bone("head", "neck", x=-0.25, y=1.0)
    s.bone("jaw_top", "head", x=0.25, y=0.05)
    s.bone("jaw_low", "head", x=0.25, y=-0.05)
    s.part("leaf_l", "stem", "capsule", (1.2, 0.38), "#3E8E41", x=-0.55, y=0.3, rotation=25)
    s.part("leaf_r", "stem", "capsule", (1.1, 0.34), "#2F7A35", x=0.55, y=0.35, rotation=-30)
    s.part("stem", "stem", "capsule", (0.24, 1.6), "#4F9A3A", y=0.65, rotation=-8)
    s.part("neck", "neck", "capsule", (0.22, 1.2), "#4F9A3A", x=-0.12, y=0.5, rotation=18)
    s.part("throat", "head", "circle", (0.9, 0.55), "#6E1420", x=-0.35)
    lip = [(0.0, 0.0), (-0.25, 0.32), (-0.65, 0.45), (-1.05, 0.3), (-1.25, 0.0)]
    s.poly("jaw_low", "jaw_low", [(x, -y) for x, y in lip], "#C62F3A")
    s.poly("teeth_low", "jaw_low", [(-1.15, -0.02), (-1.05, 0.14), (-0.95, -0.02), (-0.8, 0.14), (-0.68, -0.02),
                                    (-0.52, 0.14), (-0.4, -0.02), (-0.25, 0.12), (-0.15, -0.02)], "#FFF6E0")
    s.poly("jaw_top", "jaw_top", lip, "#E0414C")
    s.poly("teeth_top", "jaw_top", [(-1.15, 0.02), (-1.05, -0.14), (-0.95, 0.02), (-0.8, -0.14), (-0.68, 0.02),
                                    (-0.52, -0.14), (-0.4, 0.02), (-0.25, -0.12), (-0.15, 0.02)], "#FFF6E0")
    for i, (x, y) in enumerate(((-0.9, 0.22), (-0.6, 0.3), (-0.3, 0.22))):
        s.part(f"spot{i}", "jaw_top", "circle", (0.13, 0.1), "#FFD0D4", x=x, y=y)
    s.part("eye", "jaw_top", "circle", (0.22, 0.22), "#FFFFFF", x=-0.45, y=0.5)
    s.part("pupil", "jaw_top", "circle", (0.1, 0.11), BLACK, x=-0.5, y=0.5)
    s.anim("idle", bones={
        "neck": {"rotate": keys("rotate", (0, -4), (1.0, 5), (2.0, -4))},
        "head": {"rotate": keys("rotate", (0, 3), (1.0, -4), (2.0, 3))},
        "jaw_top": {"rotate": keys("rotate", (0, -12), (1.0, -18), (2.0, -12))},
        "jaw_low": {"rotate": keys("rotate", (0, 12), (1.0, 16), (2.0, 12))},
    })
    s.anim("yao", bones={
        "neck": {"rotate": keys("rotate", (0, 0), (0.12, 18), (0.3, -10), (0.6, 0))},
        "head": {"translate": keys("translate", (0, 0, 0), (0.12, 0.15, 0.05), (0.3, -0.45, -0.1), (0.6, 0, 0)),
                 "scale": keys("scale", (0, 1, 1), (0.3, 1.12, 1.12), (0.6, 1, 1))},
        "jaw_top": {"rotate": keys("rotate", (0, -12), (0.12, -38), (0.22, 0), (0.34, -30), (0.44, 0), (0.6, -12))},
        "jaw_low": {"rotate": keys("rotate", (0, 12), (0.12, 34), (0.22, 0), (0.34, 26), (0.44, 0), (0.6, 12))},
    })
    return s.doc()


def parrot():
    """A red macaw for the background flocks: it flies right ("feixing" flaps)."""
    s = Skeleton()
    s.bone("body")
    s.bone("wing", "body", x=-0.05, y=0.1)
    s.poly("tail", "body", [(-0.3, 0.0), (-1.1, -0.2), (-1.05, -0.05), (-0.3, 0.12)], "#2F6FD6")
    s.poly("wing_far", "wing", [(0.0, 0.0), (-0.2, 0.7), (0.25, 0.05)], "#2F6FD6")
    s.part("body", "body", "capsule", (0.75, 0.34), "#E0352B")
    s.part("head", "body", "circle", (0.34, 0.32), "#E0352B", x=0.4, y=0.08)
    s.part("face", "body", "circle", (0.16, 0.16), "#FFFFFF", x=0.47, y=0.1)
    s.part("eye", "body", "circle", (0.06, 0.06), BLACK, x=0.48, y=0.11)
    s.poly("beak", "body", [(0.55, 0.12), (0.72, 0.02), (0.55, -0.06)], "#F3E9D2")
    s.poly("wing", "wing", [(0.05, 0.0), (-0.35, 0.75), (0.05, 0.75), (0.3, 0.05)], "#F6C12C")
    s.anim("feixing", bones={"wing": {"rotate": keys("rotate", (0, 20), (0.2, -150), (0.4, 20))},
                             "body": {"translate": keys("translate", (0, 0, 0), (0.2, 0, 0.06), (0.4, 0, 0))}})
    return s.doc()


def spider():
    """A big hairy spider hanging from its thread; "idle" wiggles its legs, "diaoluo" curls them."""
    s = Skeleton()
    s.bone("body")
    s.bone("legs_l", "body", x=-0.3)
    s.bone("legs_r", "body", x=0.3)
    for side, bone, sgn in (("l", "legs_l", -1), ("r", "legs_r", 1)):
        for i, ang in enumerate((35, 10, -15, -40)):
            s.part(f"leg_{side}{i}", bone, "capsule", (0.9, 0.1), "#3A2A22", x=sgn * 0.35, y=0.05 - i * 0.12,
                   rotation=sgn * ang)
    s.part("abdomen", "body", "circle", (0.9, 0.95), "#4A342A", y=0.35)
    s.part("mark", "body", "circle", (0.32, 0.32), "#E8892A", y=0.42)
    s.part("head", "body", "circle", (0.6, 0.5), "#5A4034", y=-0.25)
    for i, x in enumerate((-0.12, 0.12)):
        s.part(f"eye{i}", "body", "circle", (0.16, 0.16), "#FFFFFF", x=x, y=-0.22)
        s.part(f"pupil{i}", "body", "circle", (0.07, 0.07), BLACK, x=x, y=-0.25)
    s.part("fang", "body", "box", (0.22, 0.06), "#F3E9D2", y=-0.45)
    s.anim("idle", bones={"legs_l": {"rotate": keys("rotate", (0, 0), (0.4, 8), (0.8, 0))},
                          "legs_r": {"rotate": keys("rotate", (0, 0), (0.4, -8), (0.8, 0))},
                          "body": {"rotate": keys("rotate", (0, -3), (0.8, 3), (1.6, -3))}})
    return s.doc()
