"""The sea cave's cut-out skeletons: the magic-eye tower, the laser's beam flare, and the prism with
its light overlay, its big beam and its reflection sheet."""
from scenelib import Skeleton, keys

ROCK, ROCK_DARK, ROCK_LIGHT = "#5B5F86", "#3E4166", "#7C80AE"
MOSS = "#3F8F7A"
EYE_WHITE, IRIS, PUPIL = "#F4F1FF", "#B23BD6", "#1E1030"
GLOW = "#E58CFF"
LASER, LASER_CORE = "#FF5C8A", "#FFF1F5"
PRISM, PRISM_LIGHT, PRISM_DARK = "#9FE8FF", "#E2FAFF", "#5CB8D8"


def magic_tower():
    """A floating rock with one great eye: it blinks while it waits, opens wide and glows when it
    attacks ("fashekaishi"), stares a pulsing ray down-left at the boat ("fashechixu") and closes
    again ("fashejieshu")."""
    s = Skeleton()
    s.bone("body")
    s.bone("lid", "body", y=0.25)
    s.bone("ray", "body", x=-0.3, y=-0.4, rotation=130)
    # The ray is drawn first, behind the rock: a long, soft cone that points at the boat's side.
    s.part("ray_halo", "ray", "box", (1.6, 13), "#E58CFF00", y=6.5)
    s.part("ray", "ray", "box", (0.5, 13), "#FFFFFF00", y=6.5)
    s.part("aura", "body", "circle", (4.2, 4.2), "#E58CFF00")
    s.poly("rock", "body", [(-1.7, -0.4), (-1.2, 1.3), (0.2, 1.8), (1.5, 1.1), (1.8, -0.5), (0.6, -1.9), (-0.8, -1.6)], ROCK)
    s.poly("rock_shade", "body", [(0.2, -1.9), (1.8, -0.5), (1.5, 1.1), (1.0, 0.2)], ROCK_DARK)
    s.poly("rock_lit", "body", [(-1.5, 0.2), (-1.1, 1.2), (0.1, 1.6), (-0.6, 0.7)], ROCK_LIGHT)
    s.poly("spike_l", "body", [(-1.3, 1.0), (-1.9, 2.4), (-0.8, 1.4)], ROCK_DARK)
    s.poly("spike_r", "body", [(0.9, 1.3), (1.6, 2.6), (1.4, 1.0)], ROCK_DARK)
    s.part("moss", "body", "circle", (1.2, 0.35), MOSS, x=-0.2, y=1.65)
    s.part("drip", "body", "capsule", (0.18, 0.8), ROCK_DARK, x=0.3, y=-2.1)
    s.part("socket", "body", "circle", (1.8, 1.5), "#2A2450", y=0.2)
    s.part("eye", "body", "circle", (1.5, 1.2), EYE_WHITE, y=0.2)
    s.part("iris", "body", "circle", (0.8, 0.8), IRIS, x=-0.15, y=0.1)
    s.part("pupil", "body", "circle", (0.36, 0.5), PUPIL, x=-0.2, y=0.1)
    s.part("shine", "body", "circle", (0.2, 0.2), "#FFFFFF", x=0.05, y=0.4)
    # The lid covers the eye when scaled to full height and opens upward as it shrinks.
    s.part("eyelid", "lid", "roundedBox", (1.75, 1.45), "#4B4F7A", y=-0.05, radius=0.6)
    s.part("lashes", "lid", "box", (1.7, 0.12), "#2A2450", y=-0.72)

    s.anim("idle", bones={
        "lid": {"scale": keys("scale", (0, 1, 0.55), (1.4, 1, 0.55), (1.5, 1, 1.0), (1.6, 1, 0.55), (3.0, 1, 0.55))},
        "body": {"translate": keys("translate", (0, 0, 0), (1.5, 0, 0.12), (3.0, 0, 0))},
    }, slots={"ray": {"color": keys("color", (0, "#FFFFFF00"))}, "ray_halo": {"color": keys("color", (0, "#E58CFF00"))},
              "aura": {"color": keys("color", (0, "#E58CFF00"))}})
    s.anim("fashekaishi", bones={
        "lid": {"scale": keys("scale", (0, 1, 0.55), (0.15, 1, 1.0), (0.5, 1, 0.05))},
        "body": {"scale": keys("scale", (0, 1, 1), (0.3, 1.1, 1.1), (0.5, 1.05, 1.05))},
    }, slots={"aura": {"color": keys("color", (0, "#E58CFF00"), (0.5, "#E58CFF88"))},
              "iris": {"color": keys("color", (0, IRIS), (0.5, "#FF4FD8"))}})
    s.anim("fashechixu", bones={
        "lid": {"scale": keys("scale", (0, 1, 0.05))},
        "body": {"scale": keys("scale", (0, 1.05, 1.05), (0.2, 1.08, 1.08), (0.4, 1.05, 1.05))},
        "ray": {"scale": keys("scale", (0, 1, 1), (0.2, 1.25, 1), (0.4, 1, 1))},
    }, slots={"ray": {"color": keys("color", (0, "#FFFFFFDD"), (0.2, "#FFE6FFFF"), (0.4, "#FFFFFFDD"))},
              "ray_halo": {"color": keys("color", (0, "#E58CFF66"), (0.2, "#E58CFF99"), (0.4, "#E58CFF66"))},
              "aura": {"color": keys("color", (0, "#E58CFF88"), (0.2, "#E58CFFAA"), (0.4, "#E58CFF88"))},
              "iris": {"color": keys("color", (0, "#FF4FD8"))}})
    s.anim("fashejieshu", bones={
        "lid": {"scale": keys("scale", (0, 1, 0.05), (0.4, 1, 1.0), (0.6, 1, 0.55))},
        "body": {"scale": keys("scale", (0, 1.05, 1.05), (0.6, 1, 1))},
    }, slots={"ray": {"color": keys("color", (0, "#FFFFFFDD"), (0.2, "#FFFFFF00"))},
              "ray_halo": {"color": keys("color", (0, "#E58CFF66"), (0.2, "#E58CFF00"))},
              "aura": {"color": keys("color", (0, "#E58CFF88"), (0.6, "#E58CFF00"))},
              "iris": {"color": keys("color", (0, "#FF4FD8"), (0.6, IRIS))}})
    return s.doc()


def laser_beam():
    """The flare at the laser's muzzle: it flickers while the beam is on ("idle") and shrinks away
    when it stops ("end")."""
    s = Skeleton()
    s.bone("flare")
    s.part("halo", "flare", "circle", (1.1, 1.1), "#FF5C8A00")
    s.part("star_a", "flare", "box", (1.3, 0.12), "#FFFFFF00", rotation=45)
    s.part("star_b", "flare", "box", (1.3, 0.12), "#FFFFFF00", rotation=-45)
    s.part("core", "flare", "circle", (0.45, 0.45), "#FFF1F500")
    s.anim("idle", bones={
        "flare": {"scale": keys("scale", (0, 1, 1), (0.08, 1.25, 1.25), (0.16, 0.9, 0.9), (0.24, 1, 1)),
                  "rotate": keys("rotate", (0, 0), (0.24, 30))},
    }, slots={"halo": {"color": keys("color", (0, "#FF5C8AAA"), (0.12, "#FF5C8A66"), (0.24, "#FF5C8AAA"))},
              "star_a": {"color": keys("color", (0, "#FFFFFFCC"))}, "star_b": {"color": keys("color", (0, "#FFFFFFCC"))},
              "core": {"color": keys("color", (0, "#FFF1F5FF"))}})
    s.anim("end", bones={"flare": {"scale": keys("scale", (0, 1, 1), (0.25, 0.1, 0.1))}},
           slots={"halo": {"color": keys("color", (0, "#FF5C8AAA"), (0.25, "#FF5C8A00"))},
                  "star_a": {"color": keys("color", (0, "#FFFFFFCC"), (0.2, "#FFFFFF00"))},
                  "star_b": {"color": keys("color", (0, "#FFFFFFCC"), (0.2, "#FFFFFF00"))},
                  "core": {"color": keys("color", (0, "#FFF1F5FF"), (0.25, "#FFF1F500"))}})
    return s.doc()


def prism():
    """The prism's body: a three-sided crystal on a stone socket that glows while a beam fills it
    ("faguang"), fades when the beam leaves ("xiaoshi") and rests clear ("idle")."""
    s = Skeleton()
    s.bone("body")
    s.part("glow", "body", "circle", (3.4, 3.4), "#9FE8FF00", y=0.3)
    s.part("socket", "body", "roundedBox", (2.2, 0.6), "#4B3F63", y=-1.0, radius=0.2)
    s.part("socket_lip", "body", "box", (2.0, 0.12), "#8A7BB0", y=-0.72)
    s.poly("crystal", "body", [(-0.9, -0.7), (0.9, -0.7), (0, 0.95)], PRISM)
    s.poly("facet", "body", [(0, 0.95), (0.9, -0.7), (0.15, -0.7)], PRISM_DARK)
    s.poly("edge", "body", [(-0.55, -0.45), (-0.35, -0.45), (0, 0.55)], PRISM_LIGHT)
    s.part("core", "body", "circle", (0.5, 0.5), "#FFFFFF00", y=-0.15)
    s.anim("idle", slots={"glow": {"color": keys("color", (0, "#9FE8FF00"))}, "core": {"color": keys("color", (0, "#FFFFFF00"))},
                          "crystal": {"color": keys("color", (0, PRISM))}})
    s.anim("faguang", bones={"body": {"scale": keys("scale", (0, 1, 1), (0.3, 1.06, 1.06), (0.6, 1, 1))}},
           slots={"glow": {"color": keys("color", (0, "#9FE8FF66"), (0.3, "#C8F4FFAA"), (0.6, "#9FE8FF66"))},
                  "core": {"color": keys("color", (0, "#FFFFFFAA"), (0.3, "#FFFFFFFF"), (0.6, "#FFFFFFAA"))},
                  "crystal": {"color": keys("color", (0, "#C8F4FF"), (0.3, "#FFFFFF"), (0.6, "#C8F4FF"))}})
    s.anim("xiaoshi", slots={"glow": {"color": keys("color", (0, "#9FE8FF66"), (0.2, "#9FE8FF00"))},
                             "core": {"color": keys("color", (0, "#FFFFFFAA"), (0.2, "#FFFFFF00"))},
                             "crystal": {"color": keys("color", (0, "#C8F4FF"), (0.2, PRISM))}})
    return s.doc()


def prism_light():
    """Rays that turn around the prism while it is lit ("chixu"); hidden at rest."""
    s = Skeleton()
    s.bone("rays")
    for i in range(6):
        s.part(f"ray{i}", "rays", "box", (0.22, 2.6), "#FFFFFF00", rotation=i * 30, y=0)
    s.anim("idle", slots={f"ray{i}": {"color": keys("color", (0, "#FFFFFF00"))} for i in range(6)})
    s.anim("chixu", bones={"rays": {"rotate": keys("rotate", (0, 0), (1.5, -60)),
                                    "scale": keys("scale", (0, 1, 1), (0.75, 1.2, 1.2), (1.5, 1, 1))}},
           slots={f"ray{i}": {"color": keys("color", (0, "#E2FAFF99"))} for i in range(6)})
    s.anim("xiaoshi", slots={f"ray{i}": {"color": keys("color", (0, "#E2FAFF99"), (0.3, "#E2FAFF00"))} for i in range(6)})
    return s.doc()


def prism_big_beam(length):
    """The big beam the full prism throws back at the boat ("animation"): a white bar of rainbow
    light `length` long, pointing left, that flashes up and fades."""
    s = Skeleton()
    s.bone("beam")
    bands = [("red", "#FF6B6B"), ("yellow", "#FFE066"), ("green", "#7CF29A"), ("blue", "#6BC8FF")]
    for i, (name, colour) in enumerate(bands):
        s.part(name, "beam", "box", (length, 0.22), colour + "00", x=-length / 2, y=(i - 1.5) * 0.22)
    s.part("core", "beam", "box", (length, 0.3), "#FFFFFF00", x=-length / 2)
    flash = {name: {"color": keys("color", (0, colour + "00"), (0.15, colour + "EE"), (0.9, colour + "CC"), (1.4, colour + "00"))}
             for name, colour in bands}
    flash["core"] = {"color": keys("color", (0, "#FFFFFF00"), (0.15, "#FFFFFFFF"), (0.9, "#FFFFFFDD"), (1.4, "#FFFFFF00"))}
    s.anim("animation", bones={"beam": {"scale": keys("scale", (0, 1, 0.2), (0.15, 1, 1.4), (0.9, 1, 1), (1.4, 1, 0.1))}},
           slots=flash)
    return s.doc()


def prism_reflection():
    """The reflection sheet that shimmers over the boat while it dissolves (its alpha is set by the
    prism through the material tint)."""
    s = Skeleton()
    s.bone("sheet")
    s.part("sheet", "sheet", "roundedBox", (5.5, 4.2), "#CFF6FF80", radius=1.2)
    for i in range(4):
        s.part(f"streak{i}", "sheet", "box", (0.25, 4.0), "#FFFFFFB0", x=-2 + i * 1.3, rotation=20)
    s.anim("animation", bones={"sheet": {"translate": keys("translate", (0, 0, 0), (1, 0, 0.3), (2, 0, 0))}})
    return s.doc()
