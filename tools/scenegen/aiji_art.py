"""Egypt's cut-out skeletons: the gods, the ghost ship, the wind, the fireball and the boat's extra
sail poses. Each god has a glow slot that "faguang" lights red and lets fade."""
from scenelib import Skeleton, keys

GOLD = "#E8B430"
GOLD_DARK = "#B8861E"
STONE = "#E2C284"
STONE_DARK = "#B99556"
BLUE = "#2E6FA8"
LAPIS = "#1F4E8C"
BLACK = "#2A2320"
RED_GLOW = "#FF3B2F"


def glow_anims(s, slot, glow="#FF3B2FCC"):
    # The red glow rises and fades in a second; idle leaves it dark.
    s.anim("faguang", slots={slot: {"color": keys("color", (0, "#FF3B2F00"), (0.3, glow), (1.0, "#FF3B2F00"))}},
           bones={"body": {"scale": keys("scale", (0, 1, 1), (0.3, 1.04, 1.04), (1.0, 1, 1))}})
    s.anim("idle", bones={"body": {"translate": keys("translate", (0, 0, 0), (1, 0, 0.04), (2, 0, 0))}})


def sun_god():
    """Seated falcon-headed god with the sun disc on his head."""
    s = Skeleton()
    s.bone("body")
    s.bone("head", "body", y=2.2)
    s.part("glow", "body", "circle", (4.2, 5.2), "#FF3B2F00", y=1.6)
    s.part("throne", "body", "roundedBox", (2.0, 1.4), STONE_DARK, y=-0.3, radius=0.15)
    s.part("throne_trim", "body", "box", (2.0, 0.18), GOLD, y=0.35)
    s.part("legs", "body", "roundedBox", (1.3, 0.5), "#F3EEDC", x=0.25, y=0.55, radius=0.2)
    s.part("feet", "body", "roundedBox", (0.5, 1.0), "#C98B4E", x=0.75, y=0.1, radius=0.2)
    s.poly("torso", "body", [(-0.45, 0.6), (0.45, 0.6), (0.4, 1.9), (-0.4, 1.9)], "#C98B4E")
    s.part("collar", "body", "roundedBox", (1.1, 0.3), LAPIS, y=1.85, radius=0.12)
    s.part("collar_gold", "body", "box", (1.0, 0.08), GOLD, y=1.78)
    s.part("arm", "body", "capsule", (0.3, 1.0), "#C98B4E", x=0.45, y=1.25, rotation=-35)
    s.part("staff", "body", "box", (0.1, 2.6), GOLD_DARK, x=0.9, y=1.2)
    s.part("ankh", "body", "circle", (0.35, 0.45), GOLD, x=0.9, y=2.6)
    s.part("disc_rays", "head", "circle", (2.0, 2.0), "#FFD45A", y=1.25)
    s.part("disc", "head", "circle", (1.5, 1.5), "#FF8A1E", y=1.25)
    s.part("disc_shine", "head", "circle", (0.5, 0.5), "#FFE9A8", x=-0.3, y=1.5)
    s.part("cobra", "head", "capsule", (0.2, 0.5), "#3E8E41", y=0.55)
    s.part("wig", "head", "roundedBox", (0.85, 0.9), LAPIS, x=-0.1, y=0.1, radius=0.2)
    s.part("head", "head", "circle", (0.8, 0.8), "#3B5B7A", x=0.08, y=0.15)
    s.poly("beak", "head", [(0.3, 0.25), (0.78, 0.05), (0.3, -0.05)], "#F0C040")
    s.part("eye", "head", "circle", (0.16, 0.16), "#FFFFFF", x=0.25, y=0.25)
    s.part("pupil", "head", "circle", (0.08, 0.08), BLACK, x=0.28, y=0.25)
    glow_anims(s, "glow")
    return s.doc()


def river_god():
    """Blue river god with a papyrus crown, holding a water jar."""
    s = Skeleton()
    s.bone("body")
    s.part("glow", "body", "circle", (3.0, 4.0), "#FF3B2F00", y=1.5)
    s.part("base", "body", "roundedBox", (1.8, 0.5), STONE_DARK, y=-0.2, radius=0.1)
    s.poly("kilt", "body", [(-0.55, 0.0), (0.55, 0.0), (0.4, 0.9), (-0.4, 0.9)], "#F3EEDC")
    s.part("belt", "body", "box", (0.85, 0.12), GOLD, y=0.9)
    s.poly("torso", "body", [(-0.5, 0.9), (0.5, 0.9), (0.55, 1.9), (-0.55, 1.9)], "#3D8FC8")
    s.part("belly", "body", "circle", (0.8, 0.7), "#4DA3DA", y=1.2)
    s.part("arm", "body", "capsule", (0.28, 0.9), "#3D8FC8", x=0.55, y=1.5, rotation=40)
    s.part("jar", "body", "roundedBox", (0.6, 0.75), "#7FC8E8", x=0.85, y=1.9, radius=0.25)
    s.part("jar_neck", "body", "box", (0.28, 0.2), "#5AAED6", x=0.85, y=2.32)
    s.part("water", "body", "capsule", (0.18, 1.0), "#A8E4FF", x=1.05, y=1.7, rotation=-20)
    s.part("head", "body", "circle", (0.75, 0.8), "#3D8FC8", y=2.3)
    s.part("wig", "body", "roundedBox", (0.9, 0.55), LAPIS, x=-0.1, y=2.45, radius=0.2)
    s.part("eye", "body", "circle", (0.15, 0.15), "#FFFFFF", x=0.2, y=2.35)
    s.part("pupil", "body", "circle", (0.07, 0.07), BLACK, x=0.22, y=2.35)
    for i, dx in enumerate((-0.3, 0.0, 0.3)):
        s.part(f"papyrus{i}", "body", "polygon", (0.35, 0.6), "#5DBB63", x=dx, y=2.95,
               points=[[-0.17, -0.3], [0.17, -0.3], [0.0, 0.3]])
    glow_anims(s, "glow")
    return s.doc()


def dog_god():
    """Black jackal-headed god, one hand raised to hold his fireball."""
    s = Skeleton()
    s.bone("body")
    s.part("glow", "body", "circle", (3.4, 4.6), "#FF3B2F00", y=1.8)
    s.part("base", "body", "roundedBox", (1.8, 0.5), STONE_DARK, y=-0.2, radius=0.1)
    s.part("legs", "body", "box", (0.7, 1.0), BLACK, y=0.45)
    s.poly("kilt", "body", [(-0.55, 0.7), (0.55, 0.7), (0.45, 1.25), (-0.45, 1.25)], GOLD)
    s.part("kilt_line", "body", "box", (0.1, 0.55), GOLD_DARK, y=0.98)
    s.poly("torso", "body", [(-0.5, 1.25), (0.5, 1.25), (0.6, 2.3), (-0.6, 2.3)], BLACK)
    s.part("collar", "body", "roundedBox", (1.2, 0.32), GOLD, y=2.25, radius=0.12)
    s.part("collar_blue", "body", "box", (1.1, 0.08), LAPIS, y=2.22)
    s.part("arm", "body", "capsule", (0.28, 1.1), BLACK, x=-0.7, y=2.5, rotation=-15)
    s.part("bracelet", "body", "box", (0.32, 0.12), GOLD, x=-0.76, y=2.8)
    s.part("head", "body", "circle", (0.8, 0.75), BLACK, y=2.75)
    s.poly("snout", "body", [(0.1, 2.85), (0.95, 2.6), (0.1, 2.5)], BLACK)
    s.poly("ear1", "body", [(-0.3, 2.9), (-0.1, 3.6), (0.05, 2.95)], BLACK)
    s.poly("ear2", "body", [(0.0, 2.9), (0.2, 3.55), (0.3, 2.95)], "#3A302C")
    s.part("eye", "body", "circle", (0.16, 0.12), GOLD, x=0.18, y=2.85)
    glow_anims(s, "glow")
    return s.doc()


def ghost_ship():
    """A tattered green ghost ship; appears, sails, fades."""
    s = Skeleton()
    s.bone("body")
    s.bone("sail", "body", y=1.0)
    hull = "#6FE3B0"
    s.part("aura", "body", "roundedBox", (5.2, 3.6), "#A8FFD855", y=1.1, radius=1.5)
    s.poly("hull", "body", [(-2.2, 0.45), (2.3, 0.45), (1.7, -0.45), (-1.8, -0.45)], hull)
    s.part("rail", "body", "box", (4.4, 0.12), "#3FB088", y=0.48)
    for i, x in enumerate((-1.1, -0.2, 0.7)):
        s.part(f"hole{i}", "body", "circle", (0.3, 0.3), "#2C7A5E", x=x, y=0.0)
    s.part("mast", "body", "box", (0.12, 2.8), "#3FB088", y=1.8)
    s.poly("sail", "sail", [(-0.9, -0.2), (0.9, -0.1), (0.7, 1.5), (0.2, 1.3), (-0.2, 1.6), (-0.8, 1.4)], "#D8FFF0")
    s.part("skull", "sail", "circle", (0.45, 0.4), "#2C7A5E", y=0.75)
    s.part("flag", "body", "polygon", (0.6, 0.3), "#2C7A5E", x=-0.3, y=3.2,
           points=[[0.3, 0.15], [-0.3, 0.0], [0.3, -0.15]])
    clear, seen = "#FFFFFF00", "#FFFFFFD0"
    all_slots = [sl["name"] for sl in s.slots]
    s.anim("chuxian", slots={n: {"color": keys("color", (0, clear), (0.5, seen))} for n in all_slots},
           bones={"body": {"translate": keys("translate", (0, 0, -1.2), (0.5, 0, 0))}})
    s.anim("xingshi", slots={n: {"color": keys("color", (0, seen))} for n in all_slots},
           bones={"body": {"rotate": keys("rotate", (0, -2), (0.4, 2), (0.8, -2))},
                  "sail": {"scale": keys("scale", (0, 1, 1), (0.4, 1.08, 1), (0.8, 1, 1))}})
    s.anim("xiaoshi", slots={n: {"color": keys("color", (0, seen), (1.5, clear))} for n in all_slots},
           bones={"body": {"translate": keys("translate", (0, 0, 0), (1.5, 0, -1.0))}})
    return s.doc()


def wind():
    """Gusts blowing from the right: streaks that run left and fade."""
    s = Skeleton()
    tracks = []
    for i, (y, w) in enumerate(((0.0, 3.0), (1.2, 2.2), (2.4, 3.4), (-1.2, 2.6), (3.4, 1.8))):
        b = s.bone(f"s{i}", y=y)
        s.part(f"streak{i}", b, "capsule", (w, 0.14), "#FFFFFFCC", rotation=0)
        tracks.append((b, f"streak{i}", i * 0.17))
    bones, slots = {}, {}
    for b, sl, off in tracks:
        bones[b] = {"translate": keys("translate", (0, 4 - off * 6, 0), (0.9, -4 - off * 6, 0))}
        slots[sl] = {"color": keys("color", (0, "#FFFFFF00"), (0.2, "#FFFFFFCC"), (0.7, "#FFFFFFAA"), (0.9, "#FFFFFF00"))}
    s.anim("animation", bones=bones, slots=slots)
    return s.doc()


def fireball():
    """A god's fireball: grows in, flickers, stretches in flight, vanishes."""
    s = Skeleton()
    s.bone("body")
    s.part("halo", "body", "circle", (0.8, 0.8), "#FF7A1A88")
    s.part("ball", "body", "circle", (0.5, 0.5), "#FF4E0A")
    s.part("core", "body", "circle", (0.25, 0.25), "#FFE680")
    s.anim("start", bones={"body": {"scale": keys("scale", (0, 0.1, 0.1), (0.4, 1.2, 1.2), (0.6, 1, 1))}})
    s.anim("idle", bones={"body": {"scale": keys("scale", (0, 1, 1), (0.25, 1.12, 1.12), (0.5, 1, 1))}})
    s.anim("fashe", bones={"body": {"scale": keys("scale", (0, 1.3, 0.85), (0.15, 1.2, 0.9), (0.3, 1.3, 0.85))}})
    s.anim("none", slots={n: {"attachment": keys("attachment", (0, None))} for n in ("halo", "ball", "core")})
    return s.doc()


def sail_poses(existing):
    """The Egypt boat's sail poses for the wind stage, added to its sail skeleton: billowing in the
    storm, furled, and unfurling. Every pose already shows at time 0 (the boat may hold its parts'
    time still)."""
    a = existing["animations"]
    a["chuanfan_zhankai_idle2_dafeng"] = {"bones": {
        "sail": {"scale": keys("scale", (0, 1.3, 1.05), (0.2, 1.4, 1.0), (0.4, 1.3, 1.05))},
        "pennant": {"rotate": keys("rotate", (0, 30), (0.1, 20), (0.2, 30), (0.3, 22), (0.4, 30))}}}
    a["chuanfan_shou_idle"] = {"bones": {
        "sail": {"scale": keys("scale", (0, 0.35, 0.25), (0.9, 0.35, 0.25)),
                 "translate": keys("translate", (0, 0, 0.85), (0.9, 0, 0.85))},
        "pennant": {"rotate": keys("rotate", (0, 20), (0.45, 26), (0.9, 20))}}}
    a["chuanfan1_zhankai"] = {"bones": {
        "sail": {"scale": keys("scale", (0, 0.35, 0.25), (0.5, 1, 1)),
                 "translate": keys("translate", (0, 0, 0.85), (0.5, 0, 0))}}}
    return existing
