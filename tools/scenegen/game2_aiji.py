"""The Egypt world scene "game2_aiji": a desert river with pillars, statues and gods, played with
the boat's rotating iron cannon. Run from the repository root:

    python3 tools/scenegen/game2_aiji.py

The frame, triggers, marks, hints and finale come from scenelib's builders; this script holds the
Egypt scenery, its pieces and their layout. Layout (world units): the boat floats at y 7.19 on water
whose surface is y 6.5, the camera holds y 8.2 and stands 14 in front of the play plane. Each stage's mark is where its trigger
brakes the boat; its targets lie 6 to 15 right of the mark and 6.5 to 15 high, inside the cannon's
aim box. Marks are at least 35 apart so that one stage fills the screen at a time.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenelib import *  # noqa: E402,F401,F403
import aiji_art  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")
SCENE = os.path.join(ROOT, "assets", "Scenes", "game2_aiji.json")

WORLD_LEFT, WORLD_RIGHT = -40, 390

# Stage marks (where the boat is braked) and the finale's mark.
MARK = {1: 30, 2: 72, 4: 114, 5: 156, 6: 198, 8: 266, 10: 308}
GHOST_TRIGGER = 224
WIND_TRIGGER = 250
CHEST_MARK = 338

SAND, SAND_DARK, SAND_LIGHT = "#E6BE74", "#C99A50", "#F2D59A"
STONE, STONE_DARK, STONE_LIGHT = "#E0BF7F", "#B38E52", "#F0D9A6"
GOLD, LAPIS, RED = "#E8B430", "#1F4E8C", "#C8442C"


# ---------------------------------------------------------------- scenery

def sky():
    kids = [
        sprite("Haze", (175, 11, 90), "box", (900, 14), "#F7E4B8", O_SKY),
        sprite("SunHalo", (120, 30, 95), "circle", (20, 20), "#FFF1C4", O_SKY + 1),
        sprite("Sun", (120, 30, 95), "circle", (13, 13), "#FFD970", O_SKY + 2),
    ]
    # Pyramids on the far horizon, each with a lit and a shaded face.
    for i, x in enumerate(range(-20, 420, 55)):
        w = 26 + (i * 7) % 12
        h = w * 0.62
        z = 60 + (i * 13) % 20
        base = 1.5
        kids.append(poly(f"Pyramid{i}", (x, base, z), [(-w / 2, 0), (0, h), (0, 0)], "#E5B76A", O_FAR))
        kids.append(poly(f"PyramidShade{i}", (x, base, z), [(0, 0), (0, h), (w / 2, 0)], "#C9944D", O_FAR))
    # Rolling dunes between the pyramids and the river.
    for i, x in enumerate(range(-30, 420, 30)):
        kids.append(sprite(f"Dune{i}", (x + (i % 3) * 4, 4.5, 22), "circle", (38, 9 + (i % 2) * 2),
                           "#EDC47E" if i % 2 else "#E3B46C", O_MID))
    return obj("Desert", comps=None, children=kids)


def palm(name, x, z, h):
    kids = [sprite("Trunk", (0, h / 2, 0), "roundedBox", (0.35, h), "#8B5A2B", O_BANK + 2, radius=0.15)]
    for i, ang in enumerate((-60, -25, 10, 40, 75)):
        r = math.radians(ang)
        kids.append(obj(f"Frond{i}", (math.sin(r) * 1.0, h + math.cos(r) * 0.35, 0),
                        [comp("SpriteRenderer", sprite=shape("capsule", (2.4, 0.45), "#3E8E41" if i % 2 else "#2F7A35"),
                              sortingOrder=O_BANK + 3)], rot=ang * 0.6 - 10 * (1 if ang > 0 else -1)))
    kids.append(sprite("Dates", (0.1, h - 0.2, 0), "circle", (0.5, 0.35), "#B8641E", O_BANK + 4))
    return obj(name, (x, 6.4, z), children=kids)


def column(name, x, y0, h, z, order, w=1.0, broken=False):
    """A temple column on the bank: base, fluted shaft, lotus capital."""
    kids = [sprite("Base", (0, 0.2, 0), "box", (w * 1.3, 0.4), STONE_DARK, order)]
    kids.append(sprite("Shaft", (0, 0.4 + h / 2, 0), "box", (w, h), STONE, order))
    for k in (-0.25, 0.25):
        kids.append(sprite(f"Flute{k}", (k * w, 0.4 + h / 2, 0), "box", (0.07, h * 0.96), STONE_DARK, order + 1))
    kids.append(sprite("Band", (0, 0.4 + h * 0.8, 0), "box", (w * 1.02, 0.25), RED, order + 1))
    if not broken:
        kids.append(poly("Capital", (0, 0.4 + h, 0), [(-w * 0.5, 0), (w * 0.5, 0), (w * 0.85, 0.7), (-w * 0.85, 0.7)],
                         "#5DA86A", order + 1))
        kids.append(sprite("Abacus", (0, 0.4 + h + 0.85, 0), "box", (w * 1.8, 0.3), STONE_DARK, order + 1))
    return obj(name, (x, y0, z), children=kids)


def obelisk(name, x, z):
    return obj(name, (x, 6.3, z), children=[
        poly("Needle", (0, 0, 0), [(-0.5, 0), (0.5, 0), (0.35, 6), (-0.35, 6)], STONE_LIGHT, O_BANK + 1),
        poly("Tip", (0, 6, 0), [(-0.35, 0), (0.35, 0), (0, 0.7)], GOLD, O_BANK + 1),
        sprite("Glyph1", (0, 2.5, 0), "circle", (0.3, 0.3), STONE_DARK, O_BANK + 2),
        sprite("Glyph2", (0, 3.4, 0), "box", (0.35, 0.12), STONE_DARK, O_BANK + 2),
        sprite("Glyph3", (0, 4.2, 0), "polygon", (0.3, 0.3), STONE_DARK, O_BANK + 2,
               points=[[-0.15, -0.15], [0.15, -0.15], [0, 0.15]]),
    ])


def bank():
    """The far bank behind the river: sand, palms, ruined temple columns, obelisks."""
    kids = [sprite("Sand", (175, 5.6, 4), "box", (WORLD_RIGHT - WORLD_LEFT + 60, 2.2), SAND, O_BANK),
            sprite("SandLip", (175, 6.65, 4), "box", (WORLD_RIGHT - WORLD_LEFT + 60, 0.18), SAND_LIGHT, O_BANK + 1)]
    for i, x in enumerate(range(-30, 400, 17)):
        kids.append(palm(f"Palm{i}", x + (i % 4) * 2.5, 3.5 + (i % 3), 3.6 + (i % 3) * 0.7))
    for i, x in enumerate(range(-10, 400, 41)):
        kids.append(column(f"Ruin{i}", x + 8, 6.2, 4.5 + (i % 3), 7, O_BANK + 1, broken=(i % 3 == 1)))
        kids.append(column(f"RuinB{i}", x + 11, 6.2, 5.5 - (i % 2), 7, O_BANK + 1))
    for i, x in enumerate(range(20, 400, 67)):
        kids.append(obelisk(f"Obelisk{i}", x, 9))
    return obj("Bank", children=kids)


# ---------------------------------------------------------------- pieces

def statue_sprites(kind, prefix):
    """Sprites of the small breakable statues, each with an id for the breakable's list."""
    parts = []
    if kind == "cat":  # a seated cat on a plinth
        parts = [("Plinth", (0, -0.55), "box", (1.2, 0.35), STONE_DARK),
                 ("Body", (0, 0.05), "roundedBox", (0.8, 1.0), "#3A3634"),
                 ("Head", (0.05, 0.75), "circle", (0.6, 0.55), "#3A3634"),
                 ("EarL", (-0.15, 1.05), "polygon", (0.2, 0.3), "#3A3634"),
                 ("EarR", (0.25, 1.05), "polygon", (0.2, 0.3), "#3A3634"),
                 ("Collar", (0.02, 0.42), "box", (0.6, 0.1), GOLD),
                 ("Eye", (0.18, 0.8), "circle", (0.12, 0.1), GOLD)]
    elif kind == "ibis":  # a golden ibis
        parts = [("Plinth", (0, -0.55), "box", (1.2, 0.35), STONE_DARK),
                 ("Body", (0, 0.1), "circle", (0.9, 0.7), GOLD),
                 ("Neck", (0.35, 0.55), "capsule", (0.18, 0.6), GOLD),
                 ("Head", (0.45, 0.9), "circle", (0.3, 0.28), "#F4D46A"),
                 ("Beak", (0.75, 0.78), "capsule", (0.5, 0.08), "#3A3634"),
                 ("Legs", (0, -0.3), "box", (0.08, 0.4), "#3A3634")]
    elif kind == "falcon":  # a dark iron falcon
        parts = [("Plinth", (0, -0.55), "box", (1.2, 0.35), "#555A60"),
                 ("Body", (0, 0.1), "roundedBox", (0.7, 1.0), "#5E6670"),
                 ("Wing", (-0.15, 0.1), "roundedBox", (0.45, 0.8), "#474E57"),
                 ("Head", (0.05, 0.78), "circle", (0.5, 0.5), "#5E6670"),
                 ("Beak", (0.33, 0.72), "polygon", (0.25, 0.2), GOLD),
                 ("Eye", (0.15, 0.83), "circle", (0.1, 0.1), GOLD)]
    elif kind == "seal":  # a carved seal stone with a scarab
        parts = [("Stone", (0, 0), "roundedBox", (1.3, 0.9), STONE_LIGHT),
                 ("Scarab", (0, 0), "circle", (0.6, 0.5), "#2E7D6B"),
                 ("Line", (0, 0), "box", (0.04, 0.5), "#1E5A4C")]
    elif kind == "rope":  # the rope that holds the hanging statue
        parts = [("Rope", (0, 0.1), "box", (0.14, 3.6), "#9C7A4A"),
                 ("Knot", (0, -1.65), "circle", (0.3, 0.3), "#7D5E35")]
    elif kind == "face":  # the face of a god statue
        parts = [("Face", (0, 0), "circle", (0.01, 0.01), "#00000000")]
    out, ids = [], []
    for name, (x, y), k, size, color in parts:
        i_ = uid(f"{prefix}{name}")
        ids.append(ref(i_))
        extra = {}
        if k == "polygon":
            extra["points"] = [[-size[0] / 2, -size[1] / 2], [size[0] / 2, -size[1] / 2], [0, size[1] / 2]]
        out.append(obj(name, (x, y, 0), [comp("SpriteRenderer", id=i_, sprite=shape(k, size, color, **extra),
                                                sortingOrder=O_PIECE + 6)]))
    return out, ids


def breakable_statue(name, pos, kind, event, box=(1.2, 1.6), id=None, shard_colors=(STONE, STONE_DARK)):
    """A statue that shatters when a shell passes through it (a trigger), raising `event`."""
    kids, sprites = statue_sprites(kind, name)
    pieces, bodies = shards(name, list(shard_colors), 4)
    w, h = box
    return obj(name, pos, [
        comp("PolygonCollider2D", isTrigger=True,
             points=[[-w / 2, -h / 2 + 0.1], [w / 2, -h / 2 + 0.1], [w / 2, h / 2], [-w / 2, h / 2]]),
        comp("AiJiBreakObj", id=id, BreakRigidbody2Ds=bodies, spriteRenderers=sprites, m_event=event, tagStr=TARGET_TAG),
    ], children=kids + pieces)


def pillar_art(h, w, order, color=STONE, shade=STONE_DARK, band=RED):
    kids = [sprite("Shaft", (0, 0, 0), "box", (w, h), color, order, id=uid("shaftSprite"))]
    for k in (-0.28, 0.0, 0.28):
        kids.append(sprite(f"Flute{k}", (k * w, 0, 0), "box", (0.06, h * 0.95), shade, order + 1, id=uid("fluteSprite")))
    kids.append(sprite("BandTop", (0, h / 2 - 0.5, 0), "box", (w * 1.02, 0.22), band, order + 1, id=uid("bandSprite")))
    kids.append(sprite("Top", (0, h / 2 + 0.12, 0), "box", (w * 1.35, 0.28), shade, order + 1, id=uid("topSprite")))
    return kids


def sprite_ids(kids):
    return [ref(c["components"][0]["id"]) for c in kids if c.get("components") and c["components"][0].get("id")]


def breakable_pillar(name, pos, h, w, event, id=None, body_id=None, rigid=True, strength=BREAK_STRENGTH["Nomal"], tag=None,
                     color=STONE, shade=STONE_DARK):
    """A column that a shell breaks (solid, a body held by its constraints), raising `event`."""
    art = pillar_art(h, w, O_PIECE + 3, color, shade)
    pieces, bodies = shards(name, [color, shade], 4, (w, h * 0.5), mass=4)
    comps = [comp("Rigidbody2D", id=body_id or uid(f"{name}Body"), useAutoMass=False, mass=30,
                  bodyType=BODY["Dynamic"] if rigid else BODY["Kinematic"], constraints=FREEZE["All"]),
             comp("PolygonCollider2D", points=[[-w / 2, -h / 2], [w / 2, -h / 2], [w / 2, h / 2 + 0.26], [-w / 2, h / 2 + 0.26]]),
             comp("AiJiBreakZhuZi", id=id, BreakRigidbody2Ds=bodies, spriteRenderers=sprite_ids(art), m_event=event,
                  tagStr=TARGET_TAG, mType=strength)]
    return obj(name, pos, comps, children=art + pieces, tag=tag)


def plain_pillar(name, pos, h, w, body, color=STONE, shade=STONE_DARK, band=RED, constraints=FREEZE["All"],
                 body_type=BODY["Dynamic"], tag=None):
    art = pillar_art(h, w, O_PIECE + 3, color, shade, band)
    return obj(name, pos, [
        comp("Rigidbody2D", id=body, useAutoMass=False, mass=30, bodyType=body_type, constraints=constraints),
        comp("BoxCollider2D", size=[w, h + 0.26]),
    ], children=art, tag=tag)


def god(name, skeleton, pos, scale, body_id, anim_id, extra_comps=(), extra_kids=(), box=(1.6, 3.0), face_event=None,
        face_colors=(STONE, STONE_DARK)):
    """A god statue standing free on its pedestal: a body with a box, its skeleton, and its sound.
    With `face_event`, a shell through the god's face (a trigger around its upper body) raises it."""
    w, h = box
    if face_event:
        # Reaching well above the god's body, so a falling shell passes through it before it hits.
        extra_kids = list(extra_kids) + [breakable_statue("Face", (0, h * 0.75 - 0.4, 0), "face", face_event,
                                                          box=(w + 0.6, h * 0.7), shard_colors=face_colors)]
    return obj(name, pos, [
        comp("Rigidbody2D", id=body_id, useAutoMass=False, mass=12, angularDrag=2),
        comp("BoxCollider2D", size=[w, h], offset=[0, h / 2 - 0.4]),
    ] + list(extra_comps), children=[
        obj("Art", (0, 0, 0), [comp("SkeletonAnimation", id=anim_id, skeletonDataAsset=f"Animations/{skeleton}",
                                    AnimationName="idle", loop=True, sortingOrder=O_PIECE + 5)], scale=scale),
    ] + list(extra_kids))


def glow_particles(name, pos, id, color=("#FF5A3C", "#FFB347")):
    return obj(name, pos, [comp("ParticleSystem", id=id, duration=1, looping=True, playOnAwake=True,
                                startLifetime=[0.8, 1.4], startSpeed=[0.3, 0.8], startSize=[0.12, 0.25],
                                startColor=list(color), gravityModifier=-0.05, simulationSpace=PARTICLE_SPACE["World"], maxParticles=40,
                                rateOverTime=14, shape=PARTICLE_SHAPE["Circle"], shapeRadius=0.9, sortingOrder=O_PIECE + 9,
                                colorOverLifetime={"colors": [[0, "#FFFFFF"], [1, "#FFFFFF"]],
                                                   "alphas": [[0, 0], [0.3, 0.9], [1, 0]]})])


def rock_island(name, pos, w, h):
    return obj(name, pos, children=[
        poly("Rock", (0, 0, 0.5), [(-w / 2, 0), (w / 2, 0), (w * 0.35, h), (-w * 0.4, h * 0.9)], "#A98452", O_PIECE),
        poly("RockLit", (0, 0, 0.5), [(-w * 0.4, h * 0.9), (w * 0.35, h), (w * 0.1, h * 0.55), (-w * 0.3, h * 0.5)],
             "#C7A06A", O_PIECE + 1),
    ])


# ---------------------------------------------------------------- the stages

def stage1():
    m = MARK[1]
    kids = [
        stage_trigger("Trigger", -6, "mark1", stage_framing("mark1"),
                      [call("leave1", "StartLeave")]),
        mark("Mark", 0, "mark1"),
        rock_island("Island", (9.6, 1.0, 0), 4, 5.0),
        # The pillar stands on the rock's left half only, under the boat's keel: freed, it topples
        # into the river and leaves the way clear.
        obj("Ledge", (9.25, 5.75, 0), [comp("BoxCollider2D", size=[0.5, 0.5])]),
        plain_pillar("ShiZhu", (10, 8.75, 0), 5.5, 1.0, "l1Pillar"),
        breakable_statue("Statue", (10, 12.45, 0), "cat", [call("leave1", "OnFire1")], box=(1.3, 1.8)),
        finger_hint("FingerClick", (8.2, 11.2, 0), "l1Finger", target="l1StatueObj"),
    ]
    # The pillar (not the ledge under it) is what the shell must meet.
    kids[4]["id"] = "l1PillarObj"
    kids[5]["id"] = "l1StatueObj"
    return obj("AiJiLeave1", (m, 0, 0), [comp("AiJiLeave1", id="leave1", **stage_refs("zhuanTiePaoScript"), TagChanges=[ref("l1PillarObj")],
                                              rigidbody2D_ShiZhu=ref("l1Pillar"), FingerClick=ref("l1Finger"))],
               children=kids)


def stage2():
    m = MARK[2]
    fire_pos = [obj(f"FirePos{i}", (math.cos(a) * 2.2, 2.8 + math.sin(a) * 2.2, 0), id=f"sunFire{i}")
                for i, a in enumerate((math.radians(150), math.radians(110), math.radians(70)))]
    sun = obj("TaiYangShen", (0, 5.2, 0), [
        comp("BoxCollider2D", size=[2.2, 3.6], offset=[0, 1.6]),
        comp("TaiYangShenScript", id="sunGod", FirePos=[ref(f"sunFire{i}") for i in range(3)],
             skeletonAnimiaton_new=ref("sunAnim"), particleSystem1=ref("sunSpark1"), particleSystem2=ref("sunSpark2")),
    ], id="sunGodObj", children=[
        obj("Art", (0, 0, 0), [comp("SkeletonAnimation", id="sunAnim", skeletonDataAsset="Animations/AiJi_TaiYangShen",
                                    AnimationName="idle", loop=True, sortingOrder=O_PIECE + 5)], scale=0.9),
        glow_particles("Spark1", (0, 3.3, 0), "sunSpark1", ("#FFB020", "#FF6A00")),
        glow_particles("Spark2", (0, 1.2, 0), "sunSpark2", ("#FFD060", "#FF8A00")),
        breakable_statue("Face", (0, 2.8, 0), "face", [call("leave2", "OnFire1")], box=(2.6, 2.6),
                         shard_colors=("#FF8A1E", GOLD)),
    ] + fire_pos)
    sun["components"][1]["particleSystem1"] = ref("sunSpark1")
    pillar = plain_pillar("ShiZhu", (11, 5.0, 0), 8.0, 1.4, "l2Pillar")
    pillar["id"] = "l2PillarObj"
    pillar["children"].append(sun)
    hanging = obj("DiaoXiao", (0, 0, 0), [
        comp("Rigidbody2D", id="l2Hanging", useAutoMass=False, mass=10, gravityScale=0, constraints=FREEZE["Rotation"]),
        comp("BoxCollider2D", size=[1.3, 1.1]),
        comp("TweenPosition", id="l2Swing", **{"from": [-0.35, 0, 0], "to": [0.35, 0, 0]}, style=TWEEN_STYLE["PingPong"], duration=1.6,
             method=TWEEN_METHOD["EaseInOut"], worldSpace=False),
    ], id="l2HangingObj", children=[
        sprite("Scarab", (0, 0, 0), "roundedBox", (1.3, 1.1), "#2E7D6B", O_PIECE + 4, radius=0.45),
        sprite("Shell", (0, 0.1, 0), "box", (0.05, 0.9), "#1E5A4C", O_PIECE + 5),
        sprite("Head", (0.72, 0.05, 0), "circle", (0.45, 0.4), "#2E7D6B", O_PIECE + 4),
        sprite("Sun", (0, 0.75, 0), "circle", (0.45, 0.45), "#FF8A1E", O_PIECE + 5),
    ])
    # The hanging statue's tween moves it relative to where it hangs; its frame stays put.
    swing_frame = obj("Swing", (7.5, 11.3, 0), children=[hanging])
    kids = [
        stage_trigger("Trigger", -6, "mark2", stage_framing("mark2"),
                      [call("leave2", "StartLeave"), call("sunGod", "Fire")]),
        mark("Mark", 0, "mark2"),
        sprite("Beam", (9.2, 15.6, 0.5), "box", (6.0, 0.5), STONE_DARK, O_PIECE),
        sprite("BeamPost", (6.4, 11.0, 0.6), "box", (0.6, 9.6), STONE_DARK, O_PIECE),
        breakable_statue("Rope", (7.5, 13.6, 0), "rope", [call("leave2", "OnFire2")], box=(0.9, 2.2),
                         shard_colors=("#9C7A4A", "#7D5E35")),
        swing_frame,
        pillar,
        obj("Ledge", (10.55, 0.75, 0), [comp("BoxCollider2D", size=[0.5, 0.5])]),
        breakable_statue("Seal", (11, 7.6, 0), "seal", [call("leave2", "OnFire1")], box=(1.4, 1.0)),
    ]
    return obj("AiJiLeave2", (m, 0, 0), [comp("AiJiLeave2", id="leave2", **stage_refs("zhuanTiePaoScript"),
                                              TagChanges=[ref("l2PillarObj"), ref("l2HangingObj"), ref("sunGodObj")],
                                              taiYangShenScript=ref("sunGod"), rigidbody2D_DiaoXiao=ref("l2Hanging"),
                                              rigidbody2D_ShiZhu=ref("l2Pillar"), tweenPosition=ref("l2Swing"))],
               children=kids)


def stage4():
    m = MARK[4]
    river = god("HeShen", "AiJi_HeShen", (10.5, 8.72, 0), 0.9, "heShenBody", "heShenAnim", [
        comp("ShenAudioScript", id="heShenAudio"),
        comp("HeShenScript", id="heShen", shenAudioScript=ref("heShenAudio"), skeletonAnimiaton_left=ref("heShenAnim"),
             aiJiLeave4=ref("leave4")),
    ], [glow_particles("LiZi1", (0, 1.4, 0), "l4LiZi1"), glow_particles("LiZi2", (0.8, 2.0, 0), "l4LiZi2")], box=(1.8, 2.9),
        face_event=[call("l4Zhi1Break", "Break")], face_colors=("#3D8FC8", "#5DBB63"))
    river["id"] = "heShenObj"
    slab = obj("Slab", (10.5, 8.1, 0), [comp("Rigidbody2D", id="l4Slab", useAutoMass=False, mass=10, constraints=FREEZE["All"]),
                                       comp("BoxCollider2D", size=[3.6, 0.4])],
               id="l4SlabObj", children=[sprite("Stone", (0, 0, 0), "box", (3.6, 0.4), STONE_DARK, O_PIECE + 4)])
    kids = [
        stage_trigger("Trigger", -6, "mark4", stage_framing("mark4"),
                      [call("leave4", "StartLeave")]),
        mark("Mark", 0, "mark4"),
        breakable_pillar("ZhiCheng1", (9, 4.8, 0), 6.0, 1.1, [call("leave4", "OnFire1")], id="l4Zhi1Break", body_id="l4Zhi1"),
        plain_pillar("ZhiCheng2", (12, 4.8, 0), 6.0, 1.1, "l4Zhi2"),
        slab,
        river,
    ]
    kids[2]["id"] = "l4Zhi1Obj"
    kids[3]["id"] = "l4Zhi2Obj"
    return obj("AiJiLeave4", (m, 0, 0), [comp("AiJiLeave4", id="leave4", **stage_refs("zhuanTiePaoScript"),
                                              TagChanges=[ref("l4Zhi1Obj"), ref("l4Zhi2Obj"), ref("heShenObj"), ref("l4SlabObj")],
                                              ZhiCheng1=ref("l4Slab"), ZhiCheng2=ref("l4Zhi2"), heShenScript=ref("heShen"),
                                              LiZi1=ref("l4LiZi1"), LiZi2=ref("l4LiZi2"))], children=kids)


def bridge(name, x0, x1, deck_y):
    """A stone bridge over the river: a solid deck above the boat's hull, legs and arch as art."""
    w = x1 - x0
    kids = [sprite("Deck", (0, 0, 0), "box", (w, 0.6), STONE_DARK, O_PIECE + 2),
            sprite("DeckTop", (0, 0.25, 0), "box", (w + 0.4, 0.2), STONE, O_PIECE + 3)]
    for i, lx in enumerate((-w / 2 + 0.5, w / 2 - 0.5)):
        kids.append(sprite(f"Leg{i}", (lx, -deck_y / 2 - 0.2, 0.6), "box", (1.0, deck_y), STONE, O_PIECE - 1))
    return obj(name, ((x0 + x1) / 2, deck_y, 0), [comp("BoxCollider2D", size=[w, 0.6])], children=kids)


def stage5():
    m = MARK[5]
    deck = 8.4
    base = deck + 0.3
    yellow = plain_pillar("HuangZhuZi", (9, base + 2.0, 0), 4.0, 1.0, "l5Yellow", color="#F0C74A", shade="#C9A030",
                          band=LAPIS, constraints=FREEZE["None"], body_type=BODY["Static"])
    iron = plain_pillar("TieZhuZi", (14, base + 2.0, 0), 4.0, 1.0, "l5Iron", color="#7A828C", shade="#5A616A",
                        band=GOLD, constraints=FREEZE["None"], body_type=BODY["Static"])
    yellow["id"], iron["id"] = "l5YellowObj", "l5IronObj"
    top = base + 4.0 + 0.26 + 0.8
    kids = [
        stage_trigger("Trigger", -6, "mark5", stage_framing("mark5"),
                      [call("leave5", "StartLeave")]),
        mark("Mark", 0, "mark5"),
        # The pillars stand on a bridge the boat passes under: the one left standing is no wall.
        bridge("Bridge", 6.5, 16.5, deck),
        yellow, iron,
        breakable_statue("Ibis", (9, top, 0), "ibis", [call("leave5", "OnFire2")], box=(1.4, 1.6),
                         shard_colors=(GOLD, "#F4D46A")),
        breakable_statue("Falcon", (14, top, 0), "falcon", [call("leave5", "OnFire1")], box=(1.4, 1.6),
                         shard_colors=("#5E6670", "#474E57")),
    ]
    return obj("AiJiLeave5", (m, 0, 0), [comp("AiJiLeave5", id="leave5", **stage_refs("zhuanTiePaoScript"),
                                              TagChanges=[ref("l5YellowObj"), ref("l5IronObj")],
                                              HuangZhuZi=ref("l5Yellow"), TieZhuZi=ref("l5Iron"))], children=kids)


def stage6():
    m = MARK[6]
    anubis_sprites = [
        ("Plinth", (0, -0.35), "box", (3.0, 0.5), "#2A2320"),
        ("PlinthGold", (0, -0.12), "box", (3.0, 0.1), GOLD),
        ("Body", (-0.3, 0.35), "roundedBox", (2.2, 0.9), "#2A2320"),
        ("Leg", (0.9, 0.0), "capsule", (1.0, 0.3), "#2A2320"),
        ("Neck", (0.75, 0.9), "capsule", (0.45, 1.0), "#2A2320"),
        ("Head", (0.95, 1.45), "circle", (0.6, 0.55), "#2A2320"),
        ("Snout", (1.35, 1.35), "capsule", (0.6, 0.25), "#2A2320"),
        ("Ear", (0.85, 1.9), "polygon", (0.3, 0.55), "#2A2320"),
        ("Collar", (0.75, 0.75), "box", (0.55, 0.12), GOLD),
        ("Eye", (1.05, 1.5), "circle", (0.12, 0.08), GOLD),
        ("Tail", (-1.45, 0.1), "capsule", (0.8, 0.18), "#2A2320"),
    ]
    art = []
    for name, (x, y), k, size, color in anubis_sprites:
        extra = {"points": [[-size[0] / 2, -size[1] / 2], [size[0] / 2, -size[1] / 2], [0, size[1] / 2]]} if k == "polygon" else {}
        art.append(obj(name, (x, y, 0), [comp("SpriteRenderer", sprite=shape(k, size, color, **extra),
                                                sortingOrder=O_PIECE + 5)]))
    face = breakable_statue("Face", (0.95, 2.3, 0), "face", [call("leave6", "OnFireDiaoXiang")], box=(1.0, 1.0),
                            shard_colors=("#2A2320", GOLD))
    # Lying along the column's top with its body over the right: the column's left face stays open.
    anubis = obj("ANuBiSi", (11.9, 10.4, 0), [
        comp("Rigidbody2D", id="l6AnubisBody", useAutoMass=False, mass=12, bodyType=BODY["Kinematic"], angularDrag=2,
             constraints=FREEZE["Rotation"]),
        comp("PolygonCollider2D", id="l6AnubisShape", isTrigger=True,
             points=[[-1.5, -0.6], [1.5, -0.6], [1.5, 0.8], [1.2, 2.0], [-1.5, 0.8]]),
        comp("ANuBiSiScript", aiJiBreakZhuZi=ref("l6Column"), aiJiLeave6=ref("leave6")),
    ], id="l6AnubisObj", children=art + [face])
    column_ = breakable_pillar("DiShiZhu", (11, 4.75, 0), 9.5, 1.2, [call("leave6", "OnFireDiShiZhu")],
                               id="l6Column", body_id="l6ColumnBody")
    column_["id"] = "l6ColumnObj"
    barrier = obj("DiBuPengZhuang", (4.8, 5.2, 0), [
        comp("BoxCollider2D", size=[1.4, 4.0]),
    ], id="l6Barrier", children=[
        poly("Rocks", (0, 0, 0.3), [(-0.9, -2), (0.9, -2), (0.6, 2.1), (0.0, 2.4), (-0.7, 1.9)], "#8E6E44", O_PIECE + 2),
        sprite("Moss", (0.1, 1.9, 0.2), "circle", (0.9, 0.4), "#6E8B3D", O_PIECE + 3),
    ])
    kids = [
        stage_trigger("Trigger", -6, "mark6", stage_framing("mark6"),
                      [call("leave6", "StartLeave")]),
        mark("Mark", 0, "mark6"),
        barrier, column_, anubis,
    ]
    return obj("AiJiLeave6", (m, 0, 0), [comp("AiJiLeave6", id="leave6", **stage_refs("zhuanTiePaoScript"),
                                              TagChanges=[ref("l6ColumnObj"), ref("l6AnubisObj")],
                                              DiBuPengZhuang=ref("l6Barrier"), TriggerColliders=[ref("l6AnubisShape")],
                                              rigidbody2Ds=[ref("l6AnubisBody")])], children=kids)


def stage7():
    x = GHOST_TRIGGER
    ghost = obj("YouLingShip", (12, SHIP_Y + 0.2, 0), [
        comp("Rigidbody2D", id="ghostBody", useAutoMass=False, mass=20, gravityScale=0,
             constraints=FREEZE["PositionY"] | FREEZE["Rotation"], drag=0.2),
        comp("BoxCollider2D", size=[4.2, 1.0], offset=[0, 0.1]),
    ], active=False, children=[
        obj("Art", (0, -0.3, 0), [comp("SkeletonAnimation", id="ghostAnim", skeletonDataAsset="Animations/AiJi_YouLingShip",
                                       AnimationName="chuxian", loop=False, sortingOrder=O_PIECE + 12)], id="ghostArt",
            scale=[-1, 1, 1]),
    ])
    kids = [once_trigger("Trigger", 0, [call("leave7", "StartLeave")]), ghost]
    return obj("AiJiLeave7", (x, 0, 0), [comp("AiJiLeave7", id="leave7", **stage_refs("zhuanTiePaoScript"), skeletonAnimation=ref("ghostAnim"),
                                              YouLingShip=ref("ghostBody"))], children=kids)


def stage8():
    m = MARK[8]
    wind_god_art = [
        ("Base", (0, -0.2), "roundedBox", (1.8, 0.45), STONE_DARK),
        ("Robe", (0, 0.7), "polygon", (1.3, 1.5), "#F3EEDC"),
        ("Torso", (0, 1.45), "roundedBox", (1.0, 0.9), "#C98B4E"),
        ("ArmL", (-0.75, 1.9), "capsule", (0.3, 1.0), "#C98B4E"),
        ("ArmR", (0.75, 1.9), "capsule", (0.3, 1.0), "#C98B4E"),
        ("Head", (0, 2.2), "circle", (0.7, 0.7), "#C98B4E"),
        ("Cheeks", (-0.35, 2.1), "circle", (0.35, 0.35), "#E0A070"),
        ("Feather", (0, 2.9), "polygon", (0.3, 0.8), "#F3EEDC"),
    ]
    art = []
    for name, (x, y), k, size, color in wind_god_art:
        extra = {"points": [[-size[0] / 2, -size[1] / 2], [size[0] / 2, -size[1] / 2], [0, size[1] / 2]]} if k == "polygon" else {}
        art.append(obj(name, (x, y, 0), [comp("SpriteRenderer", sprite=shape(k, size, color, **extra),
                                                sortingOrder=O_PIECE + 5)]))
    face = breakable_statue("Face", (0, 2.6, 0), "face", [call("leave8", "OnFireDiaoXiang")], box=(1.4, 1.4),
                            shard_colors=("#C98B4E", "#F3EEDC"))
    wind_god = obj("FengShen", (10, 12.2, 0), [
        comp("Rigidbody2D", useAutoMass=False, mass=12, angularDrag=2),
        comp("BoxCollider2D", size=[1.7, 2.8], offset=[0, 1.0]),
        comp("FengShenScript", aiJiBreakZhuZi=ref("l8Column")),
        comp("ShenAudioScript", id="l8Audio", AudioClipName="radial_big1"),
    ], id="l8WindGodObj", children=art + [face, glow_particles("LiZi1", (-1.2, 2.1, 0), "l8LiZi1", ("#FFFFFF", "#CDEBFF")),
                                          glow_particles("LiZi2", (-1.8, 1.4, 0), "l8LiZi2", ("#FFFFFF", "#CDEBFF"))])
    column_ = breakable_pillar("DiShiZhu", (10, 10.1, 0), 2.8, 1.2, [call("leave8", "OnFireDiShiZhu")], id="l8Column")
    column_["id"] = "l8ColumnObj"
    sea_floor = obj("ShuiDiPengZhuang", (4.5, 5.2, 0), [comp("BoxCollider2D", size=[1.4, 4.0])], id="l8Barrier", children=[
        poly("Rocks", (0, 0, 0.3), [(-0.9, -2), (0.9, -2), (0.7, 2.0), (0.1, 2.3), (-0.8, 1.8)], "#8E6E44", O_PIECE + 2),
    ])
    water_line = obj("InWater", (10, 5.0, 0), [
        comp("BoxCollider2D", size=[8, 1.0], isTrigger=True),
        comp("TriggerDoSomeThing", m_Tag=COLLIDER_TAG["DiaoXiang"], colliderType=COLLIDER_KIND["Box"], m_event=[call("leave8", "OnDiaoXiangInWater")]),
    ])
    wind = obj("Feng", (4, 8.6, -0.5), id="l8WindObj", active=False, children=[
        obj("Streaks", (0, 0, 0), [comp("SkeletonAnimation", id="l8WindAnim", skeletonDataAsset="Animations/AiJi_Feng",
                                        AnimationName="animation", loop=True, sortingOrder=O_FRONT - 2)], scale=1.6),
    ])
    # The head wind: it holds the boat back against its drive while the sail is spread.
    effector = obj("AreaEffector", (-4, 7.5, 0), [
        comp("BoxCollider2D", size=[24, 4], isTrigger=True, usedByEffector=True),
        comp("AreaEffector2D", id="l8Effector", forceAngle=0, useGlobalAngle=True, forceMagnitude=-560, forceVariation=0),
    ], active=False)
    kids = [
        once_trigger("Trigger", WIND_TRIGGER - m, [call("leave8", "EnterWind"), call("framing", "SetOnLeave")]),
        mark("Mark", 0, "mark8"),
        effector, wind, sea_floor, bridge("Shelf", 8.6, 11.4, 8.4), column_, wind_god, water_line,
        finger_hint("FingerClick", (WIND_TRIGGER - m - 0.2, 10.3, 0), "l8Finger", target=SHIP, target_path="ShouFan"),
    ]
    return obj("AiJiLeave8", (m, 0, 0), [comp("AiJiLeave8", id="leave8", **stage_refs("zhuanTiePaoScript"), TagChanges=[ref("l8WindGodObj"), ref("l8ColumnObj")],
                                              shenAudioScript=ref("l8Audio"), ShuiDiPengZhuang=ref("l8Barrier"),
                                              Feng_obj=ref("l8WindObj"), AreaEffector=ref("l8Effector"),
                                              skeletonAnimation_feng=ref("l8WindAnim"), shuiHuaScripts=[ref("wake")],
                                              targetPos=ref("mark8"), FingerClick=ref("l8Finger"),
                                              LiZi1=ref("l8LiZi1"), LiZi2=ref("l8LiZi2"))], children=kids)


def stage10():
    m = MARK[10]
    river = god("HeShen2", "AiJi_HeShen", (8, 9.2, 0), 0.9, "heShen2Body", "heShen2Anim", [
        comp("ShenAudioScript", id="heShen2Audio"),
        comp("HeShenScript2", id="heShen2", shenAudioScript=ref("heShen2Audio"), skeletonAnimiaton_left=ref("heShen2Anim")),
    ], [glow_particles("LiZi1", (0, 1.4, 0), "l10LiZi1"), glow_particles("LiZi2", (0.8, 2.0, 0), "l10LiZi2")], box=(1.8, 2.9),
        face_event=[call("l10P1Break", "Break")], face_colors=("#3D8FC8", "#5DBB63"))
    river["id"] = "heShen2Obj"
    fire_pos = obj("FirePos", (-0.65, 3.0, 0), id="dogFirePos")
    dog = god("GouShen", "AiJi_GouShen", (15, 10.7, 0), 0.9, "gouShenBody", "gouShenAnim", [
        comp("GouShenScript", id="gouShen", skeletonAnimiaton_left=ref("gouShenAnim"), FirePos=ref("dogFirePos")),
    ], [fire_pos], box=(1.6, 3.3), face_event=[call("l10P2Break", "Break")], face_colors=("#2A2320", GOLD))
    dog["id"] = "gouShenObj"
    p1 = breakable_pillar("HeShenZhu", (8, 5.2, 0), 6.6, 1.3, [call("leave10", "OnFireHeShen")], id="l10P1Break", body_id="l10P1")
    p2 = breakable_pillar("GouShenZhu", (15, 5.95, 0), 8.1, 1.3, [call("leave10", "OnFireGouShen")], id="l10P2Break",
                          body_id="l10P2")
    p1["id"], p2["id"] = "l10P1Obj", "l10P2Obj"
    splash = splash_trigger("ShuiXiaPengZhuang", 12, 60, id="l10Splash")
    kids = [
        stage_trigger("Trigger", -6, "mark10", [call("leave10", "OnSetCmaera"), hold_framing("mark10")],
                      [call("leave10", "StartLeave")]),
        mark("Mark", 0, "mark10"),
        p1, p2, river, dog, splash,
    ]
    return obj("AiJiLeave10", (m, 0, 0), [comp("AiJiLeave10", id="leave10", followPlayer=ref("follow"), followPlayerHelp=ref(FRAMING),
                                               captainScript=ref(CAPTAIN), zhuanTiePaoScript=ref(TOOL),
                                               ship=ref("shipObj"),
                                               TagChanges=[ref("l10P1Obj"), ref("l10P2Obj"), ref("heShen2Obj"), ref("gouShenObj")],
                                               heShenScript=ref("heShen2"), gouShenScript=ref("gouShen"),
                                               ShuiXiaPengZhuang=ref("l10Splash"), aiJiLeave11=ref("finale"),
                                               LiZi1=ref("l10LiZi1"), LiZi2=ref("l10LiZi2"))], children=kids)


def chest_finale():
    """The treasure chest on a sand island, opened by the finale after the last stage."""
    island = obj("Island", (12, 6.2, 0.4), children=[
        sprite("Sand", (0, 0, 0), "circle", (9, 2.6), SAND, O_PIECE),
        sprite("SandLit", (-0.8, 0.5, 0), "circle", (5, 1.0), SAND_LIGHT, O_PIECE + 1),
        palm("PalmA", -3.2, 0, 3.6),
    ])
    island["children"][2]["position"] = [-3.2, 0.6, 0]
    # The boat coasts on after its mark: the chest (at chest()'s default place) stands well beyond it.
    return finale("AiJiLeave11", CHEST_MARK, "AiJiLeave11", dict(finale_refs(), BaoXiangEnd=True), [island])


# ---------------------------------------------------------------- the scene

def scene():
    wake = obj("Wake", (-1.6, -0.25, 0), [
        comp("ParticleSystem", id="wakeParticles", duration=1, looping=True, playOnAwake=True, startLifetime=[0.5, 0.9],
             startSpeed=[0.4, 1.0], startSize=[0.12, 0.3], startColor=["#FFFFFFCC", "#D8F4FFAA"],
             simulationSpace=PARTICLE_SPACE["World"], maxParticles=60, rateOverTime=0, shape=PARTICLE_SHAPE["Circle"],
             shapeRadius=0.25, sortingOrder=29,
             colorOverLifetime={"colors": [[0, "#FFFFFF"], [1, "#FFFFFF"]], "alphas": [[0, 0.9], [1, 0]]}),
        comp("ShuiHuaScript", id="wake", m_particleSystem=ref("wakeParticles"), ShipRdby2D=ref(SHIP)),
    ])
    boat = ship("Prefabs/Ship_DaPao", "DaPaoShipScript", [
        mounted_tool("Prefabs/ZhuanTiePao", "ZhuanTiePao", "ZhuanTiePaoScript", (1.15, 0.42, 0)), wake])
    ground = obj("Ground", ((WORLD_LEFT + WORLD_RIGHT) / 2, -12, 0.5), [comp("SpriteRenderer", sprite=shape(
        "box", (WORLD_RIGHT - WORLD_LEFT + 80, 23), "#A8824E"), sortingOrder=27)], children=[
        sprite("Silt", (0, 11.2, 0), "box", (WORLD_RIGHT - WORLD_LEFT + 80, 0.8), "#8C6A3C", 27),
    ])
    waters = [
        water(WORLD_LEFT, WORLD_RIGHT), ground,
        # What sinks comes to rest on the river bed; shells pass it and fall into the catcher.
        river_bed(WORLD_LEFT, WORLD_RIGHT), catcher(WORLD_LEFT, WORLD_RIGHT),
        splash_trigger("ShuiXiaPengZhuang", (WORLD_LEFT + MARK[10] - 18) / 2, MARK[10] - 18 - WORLD_LEFT),
    ]
    # The sail and the chest are tapped through the camera's UICamera on world colliders.
    return world_scene("Egypt: a desert river of pillars, statues and gods, solved with the boat's rotating iron cannon. "
                       "Generated by tools/scenegen/game2_aiji.py; edit that script, not this file.",
                       camera(CHEST_MARK + 14), [sky(), bank()], manager("AiJiManager"), waters, boat,
                       [stage1(), stage2(), stage4(), stage5(), stage6(), stage7(), stage8(), stage10()], chest_finale())


def fireball_template(name, comment, scale):
    return {"comment": comment, "object": {
        "name": name,
        "components": [
            comp("Rigidbody2D", bodyType=BODY["Kinematic"]),
            comp("CircleCollider2D", id="fireCollider", radius=0.25 * scale, isTrigger=True),
            comp("TaiYangShenFire", m_skeletonAnimation=ref("fireAnim"), m_circleCollider2D=ref("fireCollider"), Power=7),
        ],
        "children": [
            obj("Ball", (0, 0, 0), [comp("SkeletonAnimation", id="fireAnim", skeletonDataAsset="Animations/AiJi_HuoQiu",
                                         AnimationName="idle", loop=True, sortingOrder=60)], scale=scale),
            obj("Flames", (0, 0, 0), [comp("ParticleSystem", duration=1, looping=True, playOnAwake=True, startLifetime=0.4,
                                           startSpeed=[0, 0.3], startSize=[0.12 * scale, 0.24 * scale],
                                           startColor=["#FF2A00", "#FFB800"], simulationSpace=PARTICLE_SPACE["World"],
                                           maxParticles=60,
                                           rateOverTime=40, shape=PARTICLE_SHAPE["Circle"], shapeRadius=0.05, sortingOrder=59,
                                           colorOverLifetime={"colors": [[0, "#FFFFFF"], [1, "#FFFFFF"]],
                                                              "alphas": [[0, 0.9], [1, 0]]},
                                           sizeOverLifetime=[[0, 1], [1, 0.2]])]),
        ]}}


def main():
    anims = os.path.join(RES, "Animations")
    write_json(os.path.join(anims, "AiJi_TaiYangShen.json"), aiji_art.sun_god())
    write_json(os.path.join(anims, "AiJi_HeShen.json"), aiji_art.river_god())
    write_json(os.path.join(anims, "AiJi_GouShen.json"), aiji_art.dog_god())
    write_json(os.path.join(anims, "AiJi_YouLingShip.json"), aiji_art.ghost_ship())
    write_json(os.path.join(anims, "AiJi_Feng.json"), aiji_art.wind())
    write_json(os.path.join(anims, "AiJi_HuoQiu.json"), aiji_art.fireball())
    sail = os.path.join(anims, "DaPao_ChuanFan.json")
    write_json(sail, aiji_art.sail_poses(json.load(open(sail, encoding="utf-8"))))
    write_json(os.path.join(RES, "fire.json"), fireball_template("fire", "A dog god's fireball: thrown at the boat.", 1.1))
    write_json(os.path.join(RES, "pandan_fire.json"),
               fireball_template("pandan_fire", "A fireball of the sun god's ring: summoned at a fire point, thrown at the boat.", 0.9))
    write_json(SCENE, scene())


if __name__ == "__main__":
    main()
