"""The seabed world scene "game5_haidishijie": reefs, kelp and sunken gears under a deep sea, played
with the boat's electromagnetic gun, which turns to a tap and pushes with its field while the finger
stays down. Run from the repository root:

    python3 tools/scenegen/game5_haidishijie.py

Layout (world units; levels.md): the boat floats at y 7.19 on water whose surface is y 6.5; the
camera holds y 8.2, 14 in front of the play plane, and slides 5 right at a stage, so it stands at
the mark + 8. The gun sits at about (mark + 1.2, 7.8); its taps convert at depth 10 and must lie at
least 3 right of it, and its field reaches 12 along the barrel. So every piece it pushes lies 7 to
12 from the gun, and the pieces that stand in the boat's way (wooden frames) stand on ledges under
the keel (top y 6.0) with their weight beyond the ledge, so that freed they topple into the sea
and sink. Towers, frames and the stone ball reach the stage's goal strip under the surface as they
sink; a child sensor tagged "AnNiu" on each is what the strip's trigger listens for.

The gears turn only while the gun points more than 30 degrees above the horizontal (its z above
300), so each gear stands up and to the right of the gun, where a finger on the gear's picture turns
the gun that way at the stage framing.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenelib import *  # noqa: E402,F401,F403
import haidi_art  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")
SCENE = os.path.join(ROOT, "assets", "Scenes", "game5_haidishijie.json")

WORLD_LEFT, WORLD_RIGHT = -40, 320
MARK = {1: 30, 2: 75, 5: 122, 6: 168, 7: 214, 8: 264}
NIGHT_SWITCH = MARK[5] + 30
DAY_SWITCH = MARK[7] + 30
LEDGE_TOP = 6.0  # under the boat's keel

GUN = "gunObj"
LEAVE = {n: f"leave{n}" for n in MARK}

ROCK, ROCK_DARK, ROCK_LIGHT = "#5C4B3B", "#3E3229", "#7A6650"
WOOD, WOOD_DARK, WOOD_LIGHT = "#9C6B3C", "#6E4725", "#C08A52"
KELP, KELP_DARK = "#2E8B57", "#1F6B43"
CORALS = ("#FF7F7F", "#FFB347", "#E86FB0", "#FFD166")

TOWER_SIZE = (1.3, 3.4)
# Heavier than the field can lift (its push ramps to 200): a tower tips over its edge once the push
# passes m g w / h (about 110) instead of being thrown, and a loose stone rolls off nearby.
TOWER_MASS = 30
STONE_MASS = 15

# ---------------------------------------------------------------- art

def kelp(name, x, h, z=6, order=O_MID):
    kids = []
    for i in range(3):
        kids.append(obj(f"Leaf{i}", (0.12 * (i - 1), h * (0.3 + 0.25 * i), 0),
                        [comp("SpriteRenderer", sprite=shape("capsule", (0.3, h * 0.45), KELP if i % 2 else KELP_DARK),
                              sortingOrder=order)], rot=(i - 1) * 12))
    kids.append(sprite("Stem", (0, h / 2, 0), "capsule", (0.18, h), KELP_DARK, order - 1))
    return obj(name, (x, -0.5, z), children=kids)


def coral(name, x, y, z, order=O_MID + 2, s=1.0):
    kids = []
    for i in range(4):
        kids.append(sprite(f"Blob{i}", ((i - 1.5) * 0.5 * s, (i % 2) * 0.3 * s, 0), "circle",
                           ((0.7 + 0.2 * (i % 2)) * s, (0.9 - 0.1 * i) * s), CORALS[(i + int(x)) % 4], order))
        kids.append(sprite(f"Arm{i}", ((i - 1.5) * 0.5 * s, 0.6 * s, 0), "capsule", (0.18 * s, 0.9 * s),
                           CORALS[(i + int(x) + 1) % 4], order - 1))
    return obj(name, (x, y, z), children=kids)


def backdrop():
    """The day and the night pictures (the switch fades one over the other) and the far sea: rock
    silhouettes, light from above, kelp forests and coral on the sand."""
    w = WORLD_RIGHT - WORLD_LEFT + 200
    mid = (WORLD_LEFT + WORLD_RIGHT) / 2
    pictures = [
        obj("WaterBgBlue", (mid, 10, 70), [comp("SpriteRenderer", id="bgBlue", sprite=shape("box", (w, 110), "#0C1E46"),
                                                   sortingLayerName="Background", sortingOrder=20)]),
        obj("WaterBgGreen", (mid, 10, 70), [comp("SpriteRenderer", id="bgGreen", sprite=shape("box", (w, 110), "#2A93A6"),
                                                    sortingLayerName="Background", sortingOrder=21)]),
    ]
    kids = []
    # Far reef ridges: dark shapes against either picture.
    for i, x in enumerate(range(WORLD_LEFT - 20, WORLD_RIGHT + 40, 46)):
        h = 9 + (i * 5) % 7
        kids.append(poly(f"Ridge{i}", (x, -1, 40), [(-30, 0), (-12, h * 0.7), (-4, h), (10, h * 0.8), (30, 0)],
                         "#17485A", O_FAR))
    for i, x in enumerate(range(WORLD_LEFT, WORLD_RIGHT + 20, 23)):
        kids.append(poly(f"Ray{i}", (x, 16, 20), [(-0.6, 8), (0.6, 8), (2.4, -10), (-2.4, -10)], "#BFE9FF18", O_FAR + 2))
    for i, x in enumerate(range(WORLD_LEFT, WORLD_RIGHT, 7)):
        kids.append(kelp(f"Kelp{i}", x + (i % 3) * 1.7, 6 + (i * 3) % 5, z=10 + (i % 3), order=O_MID - (i % 3)))
    for i, x in enumerate(range(WORLD_LEFT + 5, WORLD_RIGHT, 19)):
        kids.append(coral(f"Coral{i}", x + (i % 4), 0.2, 8, s=0.8 + (i % 3) * 0.2))
    return pictures + [obj("FarSea", children=kids)]


def sunken_wreck(name, x, z=12):
    """A sunken galleon on the sand far behind the stages."""
    return obj(name, (x, 0.5, z), children=[
        poly("Hull", (0, 0, 0), [(-5, 2.5), (5, 2.5), (3.8, 0), (-4, 0)], "#4A3A2C", O_MID + 1),
        sprite("Deck", (0, 2.6, 0), "box", (10.4, 0.3), "#5C4836", O_MID + 2),
        sprite("Mast", (0.5, 6, 0), "box", (0.3, 7), "#4A3A2C", O_MID + 1, ),
        obj("Broken", (-2.5, 4.5, 0), [comp("SpriteRenderer", sprite=shape("box", (0.25, 4), "#4A3A2C"),
                                              sortingOrder=O_MID + 1)], rot=-35),
        sprite("Window1", (-2, 1.3, 0), "circle", (0.5, 0.5), "#1E1610", O_MID + 3),
        sprite("Window2", (0, 1.3, 0), "circle", (0.5, 0.5), "#1E1610", O_MID + 3),
        sprite("Window3", (2, 1.3, 0), "circle", (0.5, 0.5), "#1E1610", O_MID + 3),
    ])


def shark(name, x, y, z=6, flip=False):
    """A shark gliding in the background (ShaYuScript blinks it while it is on screen)."""
    i_ = uid("sharkAnim")
    # The glide moves the shark about its holder's place (the tween sets the local position).
    return obj(name, (x, y, z), children=[obj("ShaYu", (0, 0, 0), [
        comp("SkeletonAnimation", id=i_, skeletonDataAsset="HaiDi/ShaYu", AnimationName="idle", loop=True,
             sortingOrder=O_MID + 4),
        comp("ShaYuScript", skeletonAnimation=ref(i_)),
        comp("TweenPosition", **{"from": [0, 0, 0], "to": [-3 if flip else 3, 0.4, 0]}, style=TWEEN_STYLE["PingPong"],
             duration=6, method=TWEEN_METHOD["EaseInOut"], worldSpace=False),
    ], scale=[-0.9 if flip else 0.9, 0.9, 1])])


def bubbles(name, x, y, rate=0.7):
    return obj(name, (x, y, 0.5), [comp("CreatePaoPao", SpeedTime=rate, spread=[0.6, 0, 0])])


def rock(name, pos, size, order=O_PIECE, color=ROCK):
    return sprite(name, pos, "roundedBox", size, color, order, radius=min(size) * 0.3)


def ledge(name, pos, size, art=True):
    """A solid rock ledge (its top at pos.y + size.y / 2), with a reef mound under it down to the sand."""
    x, y = pos[0], pos[1]
    kids = [rock("Top", (0, 0, 0), (size[0] + 0.3, size[1] + 0.1), O_PIECE + 1)]
    if art:
        kids.append(poly("Mound", (0, 0, 0.3), [(-size[0] / 2 - 0.8, -y - 0.5), (size[0] / 2 + 0.8, -y - 0.5),
                                                 (size[0] / 2, 0), (-size[0] / 2, 0)], ROCK_DARK, O_PIECE))
        kids.append(coral("Coral", 0.2, -1.2, 0.2, order=O_PIECE + 2, s=0.6))
    return obj(name, (x, y, 0), [comp("BoxCollider2D", size=list(size), sharedMaterial={"friction": 1})], children=kids)


def sensor():
    """What a goal strip listens for: a small solid collider tagged "AnNiu" inside a sinking piece."""
    return obj("Sensor", (0, 0, 0), [comp("BoxCollider2D", size=[0.4, 0.4])], tag="AnNiu")


def wooden_frame(name, pos, body_id, size=(1.6, 3.6), with_sensor=False):
    """A wooden frame held static until its stage ends; tagged "TuoBan" so the sea splashes it."""
    w, h = size
    kids = [
        sprite("PostL", (-w / 2 + 0.15, 0, 0), "box", (0.3, h), WOOD, O_PIECE + 4),
        sprite("PostR", (w / 2 - 0.15, 0, 0), "box", (0.3, h), WOOD, O_PIECE + 4),
    ]
    for i, y in enumerate((-h / 2 + 0.2, 0, h / 2 - 0.2)):
        kids.append(sprite(f"Beam{i}", (0, y, 0), "box", (w, 0.25), WOOD_LIGHT, O_PIECE + 5))
    ang = math.degrees(math.atan2(h / 2, w))
    for i, sgn in enumerate((1, -1)):
        kids.append(obj(f"Brace{i}", (0, sgn * h / 4, 0), [comp("SpriteRenderer", sprite=shape("box", (math.hypot(w, h / 2), 0.16), WOOD_DARK),
                                                                 sortingOrder=O_PIECE + 3)], rot=ang * sgn))
    kids.append(sprite("Rope", (w / 2 - 0.15, h / 4, 0), "box", (0.36, 0.12), "#D9C89A", O_PIECE + 6))
    if with_sensor:
        kids.append(sensor())
    return obj(name, pos, [
        comp("Rigidbody2D", id=body_id, bodyType=BODY["Static"], useAutoMass=False, mass=6),
        comp("BoxCollider2D", size=[w, h], sharedMaterial={"friction": 0.8}),
    ], tag="TuoBan", children=kids)


def tower(name, pos, prefix, wait, tag="Enemy"):
    """A defence tower on a dynamic body that the gun's field tips past its 3 degrees."""
    skel, ring = f"{prefix}Skel", f"{prefix}Ring"
    return obj(name, pos, [
        comp("Rigidbody2D", useAutoMass=False, mass=TOWER_MASS, angularDrag=0.5),
        comp("BoxCollider2D", size=list(TOWER_SIZE), sharedMaterial={"friction": 1}),
        comp("FangYuTaScript", id=f"{prefix}Tower", waitTime=wait, dianCiPaoShipScript=ref(SHIP), dianCiPaoScript=ref(GUN),
             skeletonAnimation_FangYuTa=ref(skel), particleSystem_quan=ref(ring), CheckDeath=3),
    ], id=f"{prefix}TowerObj", tag=tag, children=[
        obj("Skin", (0, 0, 0), [comp("SkeletonAnimation", id=skel, skeletonDataAsset="Animations/FangYuTa",
                                     AnimationName="idle", loop=True, sortingOrder=O_PIECE + 8)]),
        obj("Ring", (0, 1.0, -0.1), [comp("ParticleSystem", id=ring, duration=1, looping=True, playOnAwake=True,
                                          startLifetime=1.6, startSpeed=[0, 0], startSize=[1.0, 1.0],
                                          startColor=["#7DF9FF", "#B8FFFF"], simulationSpace=PARTICLE_SPACE["World"],
                                          maxParticles=8, rateOverTime=0, shape=PARTICLE_SHAPE["Circle"], shapeRadius=0.01,
                                          colorOverLifetime={"colors": [[0, "#FFFFFF"], [1, "#FFFFFF"]],
                                                             "alphas": [[0, 0.9], [1, 0]]},
                                          sizeOverLifetime=[[0, 0.4], [1, 4.0]], sortingOrder=O_FRONT + 5)]),
        obj("Sensor", (0, 1.2, 0), [comp("BoxCollider2D", size=[0.4, 0.4])], tag="AnNiu"),
    ])


def goal_strip(name, x0, x1, event, y0=1.0, y1=5.6):
    """The trigger under the surface that a sinking piece's sensor reaches: raises `event` once."""
    return once_trigger(name, (x0 + x1) / 2, event, tag="AnNiu", y=(y0 + y1) / 2, size=(x1 - x0, y1 - y0))


def stone(name, pos, body_id, r=0.55, mass=STONE_MASS, frozen=False, tag=None):
    fields = dict(useAutoMass=False, mass=mass, angularDrag=0.3)
    if frozen:
        fields["constraints"] = FREEZE["All"]
    return obj(name, pos, [
        comp("Rigidbody2D", id=body_id, **fields),
        comp("CircleCollider2D", radius=r, sharedMaterial={"friction": 0.6}),
    ], tag=tag, children=[
        sprite("Ball", (0, 0, 0), "circle", (2 * r, 2 * r), "#8C8C96", O_PIECE + 6),
        sprite("Shade", (0.12 * r, -0.15 * r, 0), "circle", (1.5 * r, 1.3 * r), "#6E6E78", O_PIECE + 6),
        sprite("Shine", (-0.35 * r, 0.35 * r, 0), "circle", (0.5 * r, 0.4 * r), "#C8C8D2", O_PIECE + 7),
        sprite("Moss", (0.1 * r, 0.75 * r, 0), "circle", (0.9 * r, 0.35 * r), "#4E9A5E", O_PIECE + 7),
    ])


def stage_frame(n, start_event=None):
    """The trigger and the mark of stage n, relative to its stage object."""
    return [
        stage_trigger("Trigger", -6, f"mark{n}", start_event or stage_framing(f"mark{n}"),
                      [call(LEAVE[n], "StartLeave")]),
        mark("Mark", 0, f"mark{n}"),
    ]


def refs():
    return stage_refs("dianCiPaoScript", tool=GUN)


# ---------------------------------------------------------------- the stages

def stage1():
    """A stone ball on a wooden scaffold in the sea: push it off."""
    kids = stage_frame(1) + [
        ledge("Ledge", (8.6, LEDGE_TOP - 0.25), (1.0, 0.5)),
        wooden_frame("MuJia", (9.2, LEDGE_TOP + 1.8, 0), "l1MuJia"),
        stone("ShiQiu", (9.2, LEDGE_TOP + 3.6 + 0.56, 0), "l1Ball", mass=20, tag="AnNiu"),
        goal_strip("Goal", 9.5, 34, [call(LEAVE[1], "EndLeave")]),
        finger_hint("FingerClick", (9.5, LEDGE_TOP + 3.0, 0), "l1Finger"),
        bubbles("Bubbles", 11, 1.0),
    ]
    return obj("HaiDiShiJieLeave1", (MARK[1], 0, 0), [
        comp("HaiDiShiJieLeave1", id=LEAVE[1], **refs(), MuJia=ref("l1MuJia"), FingerClick=ref("l1Finger"))],
        children=kids)


def tower_stage(n, tower_pos, ledge_obj, stones, frames, wait, goal, extra=(), component=None, fields=None):
    prefix = f"l{n}"
    kids = stage_frame(n) + [ledge_obj, tower("FangYuTa", tower_pos, prefix, wait)] + stones + frames + [
        goal_strip("Goal", goal[0], goal[1], [call(LEAVE[n], "EndLeave")])] + list(extra)
    comp_fields = dict(refs(), fangYuTaScript=ref(f"{prefix}Tower"))
    comp_fields.update(fields or {})
    name = component or f"HaiDiShiJieLeave{n}"
    return obj(name, (MARK[n], 0, 0), [comp(name, id=LEAVE[n], **comp_fields)], children=kids)


def stage2():
    """A tower on a reef ledge ahead: push it over into the sea."""
    stones = [stone(f"Stone{i}", (12.6 + i * 0.8, 11.55, 0), f"l2Stone{i}", r=0.35, frozen=True) for i in range(2)]
    shelf = ledge("Shelf", (13, 10.9), (2.4, 0.6), art=False)
    shelf["children"].append(poly("Spire", (0, -0.3, 2.5), [(-0.9, -11.2), (0.9, -11.2), (0.5, 0), (-0.5, 0)],
                                  ROCK_DARK, O_BANK))
    frames = [wooden_frame(f"MuJia{i}", (x + 0.6, LEDGE_TOP + 1.8, 0), f"l2MuJia{i}") for i, x in enumerate((18, 20.5))]
    frame_ledges = [ledge(f"FrameLedge{i}", (x, LEDGE_TOP - 0.25), (1.0, 0.5)) for i, x in enumerate((18, 20.5))]
    return tower_stage(2, (9, LEDGE_TOP + TOWER_SIZE[1] / 2, 0), ledge("Ledge", (8.8, LEDGE_TOP - 0.25), (2.2, 0.5)),
                       stones + [shelf] + frame_ledges, frames, 6, (9.6, 17),
                       extra=[bubbles("Bubbles", 8, 1.0)],
                       fields=dict(MuJias=[ref(f"l2MuJia{i}") for i in range(2)],
                                   rigidbody2Ds=[ref(f"l2Stone{i}") for i in range(2)]))


def stage5():
    """A tower high on a rock shelf: push it up and off."""
    shelf = ledge("Shelf", (9.6, 10.7), (3.2, 0.6), art=False)
    shelf["children"].append(poly("Spire", (0, -0.3, 2.5), [(-1.0, -11.0), (1.0, -11.0), (0.6, 0), (-0.6, 0)],
                                  ROCK_DARK, O_BANK))
    # Beside the tower on the far side, below the push's line: the falling tower knocks them off.
    stones = [stone(f"Stone{i}", (10.55 + i * 0.55, 11.3, 0), f"l5Stone{i}", r=0.27, frozen=True) for i in range(2)]
    frames = [wooden_frame("MuJia0", (19.6, LEDGE_TOP + 1.8, 0), "l5MuJia0")]
    return tower_stage(5, (9.4, 11.0 + TOWER_SIZE[1] / 2, 0), shelf, stones + [ledge("FrameLedge", (19, LEDGE_TOP - 0.25), (1.0, 0.5))],
                       frames, 6, (9, 18.5),
                       extra=[bubbles("Bubbles", 14, 1.0), coral("Coral", 6, 0.2, 0.5, order=O_PIECE)],
                       fields=dict(MuJias=[ref("l5MuJia0")], rigidbody2Ds=[ref(f"l5Stone{i}") for i in range(2)]))


def stage6():
    """A tower in the shallows above an old anchor: tagged "hitobj" at the start, so its fall clangs
    on the anchor's hook."""
    anchor = obj("Anchor", (14.2, 3.6, 0), [comp("BoxCollider2D", size=[1.6, 0.5]), comp("JiaZiScript")], children=[
        sprite("Shank", (0, 1.0, 0), "box", (0.25, 2.2), "#5F6B73", O_PIECE + 3),
        sprite("Ring", (0, 2.2, 0), "circle", (0.55, 0.55), "#5F6B73", O_PIECE + 3),
        sprite("Arms", (0, 0, 0), "capsule", (1.8, 0.35), "#5F6B73", O_PIECE + 3),
        sprite("FlukeL", (-0.85, 0.25, 0), "polygon", (0.4, 0.5), "#5F6B73", O_PIECE + 3,
               points=[[-0.2, -0.25], [0.2, -0.25], [-0.1, 0.25]]),
        sprite("FlukeR", (0.85, 0.25, 0), "polygon", (0.4, 0.5), "#5F6B73", O_PIECE + 3,
               points=[[-0.2, -0.25], [0.2, -0.25], [0.1, 0.25]]),
    ])
    anchor_rock = ledge("AnchorRock", (14.2, 3.1), (2.2, 0.5))
    comp_fields = {"change_tag": ref("l6TowerObj")}
    return tower_stage(6, (11.5, LEDGE_TOP - 0.8 + TOWER_SIZE[1] / 2, 0),
                       ledge("Ledge", (11.3, LEDGE_TOP - 1.05), (2.2, 0.5)), [anchor_rock, anchor], [], 5, (12.2, 19),
                       extra=[bubbles("Bubbles", 16, 1.0), sunken_wreck("Wreck", 4, z=3)], fields=comp_fields)


def gear_skeleton(name, pos, id, asset, anim):
    return obj(name, pos, [comp("SkeletonAnimation", id=id, skeletonDataAsset=asset, AnimationName=anim, loop=False,
                                timeScale=0, sortingOrder=O_PIECE + 2)])


def stage7():
    """The tower stands on a slab hanging from a chain, out of the gun's reach; the big gear up and to
    the right lets the chain run while the gun pushes it."""
    slab = obj("Dian", (15.5, 10.4, 0), [
        comp("Rigidbody2D", id="l7Dian", bodyType=BODY["Static"], useAutoMass=False, mass=8),
        comp("BoxCollider2D", size=[2.4, 0.4], sharedMaterial={"friction": 1}),
    ], children=[sprite("Slab", (0, 0, 0), "roundedBox", (2.4, 0.4), "#8A99A0", O_PIECE + 5, radius=0.1),
                 sprite("Rim", (0, -0.15, 0), "box", (2.4, 0.1), "#5F6B73", O_PIECE + 6)])
    rig = [
        sprite("Beam", (11.1, 15.7, 0.4), "box", (9.6, 0.35), "#5F6B73", O_PIECE),
        sprite("Pulley", (15.5, 15.7, 0.3), "circle", (0.7, 0.7), "#8A99A0", O_PIECE + 1),
        sprite("Chain", (15.5, 13.15, 0.3), "box", (0.12, 5.1), "#A7B4BA", O_PIECE + 1),
        gear_skeleton("ChiLun", (6.2, 14.0, 0), "l7Gear", "HaiDi/ChiLun", "yundong"),
    ]
    frames = [wooden_frame("MuJia0", (23.6, LEDGE_TOP + 1.8, 0), "l7MuJia0")]
    n, prefix = 7, "l7"
    kids = stage_frame(n) + [slab, tower("FangYuTa", (15.5, 10.6 + TOWER_SIZE[1] / 2, 0), prefix, 8)] + rig + frames + [
        ledge("FrameLedge", (23, LEDGE_TOP - 0.25), (1.0, 0.5)),
        # Deep: the slab has sunk under the keel with its tower before the strip ends the stage.
        goal_strip("Goal", 12.5, 20, [call(LEAVE[n], "EndLeave")], y0=0.5, y1=3.5),
        bubbles("Bubbles", 9, 1.0),
    ]
    return obj("HaiDiShiJieLeave7", (MARK[n], 0, 0), [comp("HaiDiShiJieLeave7", id=LEAVE[n], **refs(),
                                                          MuJias=[ref("l7MuJia0")], fangYuTaScript=ref("l7Tower"),
                                                          skeletonAnimiaton_ChiLun=ref("l7Gear"),
                                                          rigidbody2D_Dian=ref("l7Dian"))], children=kids)


def stage8():
    """The big gear winds up the gate of the treasure cave; the frames that braced it drop and the
    camera pulls back to the chest appearing in its light column."""
    cave = obj("Cave", (12, 0, 1.5), children=[
        poly("Rock", (0, 0, 0), [(-4.5, -0.5), (4.5, -0.5), (4.2, 9.5), (2.5, 12.5), (-2.5, 12.5), (-4.2, 9.5)],
             ROCK_DARK, O_PIECE - 2),
        poly("Mouth", (0, 0, -0.1), [(-2.3, 6.0), (2.3, 6.0), (2.3, 10.8), (0, 11.8), (-2.3, 10.8)], "#120C08", O_PIECE - 1),
    ])
    frames = [wooden_frame(f"MuJia{i}", (x + 0.6, LEDGE_TOP + 1.8, 0), f"l8MuJia{i}", with_sensor=True)
              for i, x in enumerate((8.6, 15.3))]
    kids = stage_frame(8) + [
        cave,
        gear_skeleton("ChiLun", (6.0, 14.2, 0), "l8Gear", "HaiDi/ChiLunDa", "yundong2"),
        *frames,
        ledge("FrameLedge0", (8.6, LEDGE_TOP - 0.25), (1.0, 0.5)),
        ledge("FrameLedge1", (15.3, LEDGE_TOP - 0.25), (1.0, 0.5)),
        # Just right of the left frame: it tips into this as it starts to fall, and the camera pulls
        # back while the chest rises in its column.
        once_trigger("WideFraming", 10.8, [call(LEAVE[8], "OnSetCmaera")], tag="AnNiu", y=6.5, size=(1.4, 4)),
        bubbles("Bubbles", 4, 1.0),
    ]
    return obj("HaiDiShiJieLeave8", (MARK[8], 0, 0), [comp(
        "HaiDiShiJieLeave8", id=LEAVE[8], dianCiPaoScript=ref(GUN), ship=ref(SHIP), captainScript=ref(CAPTAIN),
        MuJias=[ref(f"l8MuJia{i}") for i in range(2)], followPlayer=ref(FOLLOW), haiDiEndScript=ref("finale"),
        skeletonAnimiaton_ChiLun=ref("l8Gear"))], children=kids)


def finale_obj():
    """The chest appears in a light column in the cave's mouth, in front of the boat, in view at the
    stage framing and at the wide one."""
    chest_id = "chestObj"
    chest_inst = {"template": "Finale/BaoXiang", "id": chest_id, "name": "BaoXiang", "position": [12, 6.1, -0.2],
                  "scale": 0.9, "active": False,
                  "overrides": [{"path": "", "type": "BoxCollider2D", "fields": {"enabled": False}}]}
    column = {"template": "Finale/GuangZhu", "id": "lightColumn", "name": "GuangZhu", "position": [12, 6.0, -0.3]}
    return obj("HaiDiEnd", (MARK[8], 0, 0), [comp(
        "HaiDiEndScript", id="finale", skeletonAnimation_BaoXiang1=ref(chest_id), particleSystem1=ref(f"{chest_id}/Sparkle"),
        winSceneScript=ref(WIN), BaoXiangEnd=True, boxCollider2D=ref(chest_id),
        skeletonAnimation_BaoXiangChuXian=ref("lightColumn"))], children=[column, chest_inst])


def switch_buoy(name, x, id, box_id, method, moon, active):
    """A floating lantern the boat sails through: the moon lantern brings the night, the sun lantern the day."""
    glow, face = ("#9FB8FF", "#E8EEFF") if moon else ("#FFE08A", "#FFC93C")
    kids = [
        sprite("Float", (0, -0.6, 0), "roundedBox", (1.2, 0.5), "#C8442C" if not moon else "#3A4E8C", O_PIECE + 4, radius=0.2),
        sprite("Pole", (0, 0.4, 0), "box", (0.12, 1.8), "#5F6B73", O_PIECE + 3),
        sprite("Halo", (0, 1.6, 0), "circle", (1.6, 1.6), glow + "55", O_PIECE + 4),
        sprite("Lamp", (0, 1.6, 0), "circle", (0.9, 0.9), face, O_PIECE + 5),
    ]
    if moon:
        kids.append(sprite("Bite", (0.25, 1.75, 0), "circle", (0.7, 0.7), "#3A4E8C", O_PIECE + 6))
    else:
        for i in range(8):
            a = 45 * i
            kids.append(obj(f"SunRay{i}", (math.cos(math.radians(a)) * 0.7, 1.6 + math.sin(math.radians(a)) * 0.7, 0),
                            [comp("SpriteRenderer", sprite=shape("box", (0.3, 0.08), face), sortingOrder=O_PIECE + 5)], rot=a))
    return obj(name, (x, 7.0, 0), [
        comp("BoxCollider2D", id=box_id, size=[1.2, 6], offset=[0, 1], isTrigger=True),
        comp("TriggerDoSomeThing", m_Tag=COLLIDER_TAG["Ship"], colliderType=COLLIDER_KIND["Box"],
             m_event=[call("dayNight", method)]),
    ], id=id, active=active, children=kids)


def day_night():
    return [
        switch_buoy("ChangeBlue", NIGHT_SWITCH, "changeBlue", "boxBlue", "ChangeBlue", True, True),
        switch_buoy("ChangeGreen", DAY_SWITCH, "changeGreen", "boxGreen", "ChangeGreen", False, False),
        obj("HaiDiChange", comps=[comp("HaiDiChangeScript", id="dayNight", changeBlue=ref("changeBlue"), box_blue=ref("boxBlue"),
                                       waterbg_blue=ref("bgBlue"), changeGreen=ref("changeGreen"), box_green=ref("boxGreen"),
                                       waterbg_green=ref("bgGreen"), colorBlue="#6C7FD8", colorGreen="#FFFFFF",
                                       water=ref("waterObj"))]),
    ]


def props():
    """Life between the stages: sharks gliding in the background, a wreck, bubbles over the reefs."""
    return [
        shark("ShaYu0", 20, 13.5), shark("ShaYu1", 60, 12.5, flip=True), shark("ShaYu2", 104, 14),
        shark("ShaYu3", 150, 12.8, flip=True), shark("ShaYu4", 196, 13.6), shark("ShaYu5", 240, 12.6, flip=True),
        sunken_wreck("Wreck0", 55), sunken_wreck("Wreck1", 190),
        bubbles("Bubbles0", 2, 0.5, rate=1.2), bubbles("Bubbles1", 52, 0.5, rate=1.2), bubbles("Bubbles2", 140, 0.5, rate=1.2),
        bubbles("Bubbles3", 232, 0.5, rate=1.2),
    ]


# ---------------------------------------------------------------- the scene

def scene():
    gun = mounted_tool("Prefabs/DianCiPao", "DianCiPao", "DianCiPaoScript", (1.2, 0.6, 0), id=GUN,
                       extra=[{"path": "", "type": "DianCiPaoScript", "fields": {"captainScript": ref(CAPTAIN)}}])
    boat = ship("Prefabs/Ship_DianCiPao", "DianCiPaoShipScript", [gun])
    wat = water(WORLD_LEFT, WORLD_RIGHT, surface=(0.35, 0.75, 0.9, 0.8), deep=(0.03, 0.22, 0.42, 0.95))
    wat["id"] = "waterObj"
    sand = obj("Sand", ((WORLD_LEFT + WORLD_RIGHT) / 2, -12, 0.5), [comp("SpriteRenderer", sprite=shape(
        "box", (WORLD_RIGHT - WORLD_LEFT + 80, 23), "#C9B07A"), sortingOrder=O_WATER - 1)], children=[
        sprite("Ripples", (0, 11.2, 0), "box", (WORLD_RIGHT - WORLD_LEFT + 80, 0.8), "#B09560", O_WATER - 1)])
    # A gentle ripple where a frame or a tower falls in: the falls are heavy, the boat is close by.
    splash = splash_trigger("LuoShui", (WORLD_LEFT + WORLD_RIGHT) / 2, WORLD_RIGHT - WORLD_LEFT, component="LuoShuiHelpScript",
                            hight=-1.5)
    waters = [wat, sand, river_bed(WORLD_LEFT, WORLD_RIGHT), catcher(WORLD_LEFT, WORLD_RIGHT), splash]
    stages = [stage1(), stage2(), stage5(), stage6(), stage7(), stage8()]
    return world_scene("Seabed: reefs, kelp and sunken gears under a deep sea, solved with the boat's electromagnetic gun. "
                       "Generated by tools/scenegen/game5_haidishijie.py; edit that script, not this file.",
                       camera(MARK[8] + 14, background="#0C1E46"), backdrop() + props() + day_night(),
                       manager("HaiDiShiJieManager"), waters, boat, stages, finale_obj())


def gun_template():
    return {"comment": "The seabed's electromagnetic gun: the gun skeleton (a turret dome, a coiled barrel and a dish; "
                       "\"idle\" while it fires, \"stop\" at rest) along its +y, the pulse spawn point (its -x along "
                       "the barrel) and the push field ahead of it (a kinematic trigger with an area effector along the "
                       "barrel). Scenes set the hub and the captain. Generated by tools/scenegen/game5_haidishijie.py.",
            "object": obj("DianCiPao", comps=[comp("DianCiPaoScript", GunPos=ref("gunPos"), areaEffector2D=ref("field"),
                                                   diancipaoAnim=ref("gunAnim"), skeletonAnimation=ref("gunAnim"))],
                          children=[
                              obj("Skin", (0, 0, 0), [comp("SkeletonAnimation", id="gunAnim", skeletonDataAsset="HaiDi/DianCiPao",
                                                           AnimationName="stop", loop=False, sortingOrder=26)]),
                              obj("GunPos", (0, 1.05, 0), id="gunPos", rot=-90),
                              obj("Field", (0, 7.05, 0), [
                                  comp("Rigidbody2D", bodyType=BODY["Kinematic"]),
                                  comp("BoxCollider2D", size=[1.8, 12], isTrigger=True, usedByEffector=True),
                                  comp("AreaEffector2D", id="field", forceAngle=90, forceMagnitude=0, forceVariation=0)]),
                          ])}


def pulse_template():
    return {"comment": "Electromagnetic pulse of the electromagnetic gun: a wave front flying along its -x that shrinks "
                       "and fades (\"feixing_dabianxiao\"), with crackles. Generated by tools/scenegen/game5_haidishijie.py.",
            "object": obj("diancidan", tag="PaoDan", comps=[
                comp("Rigidbody2D", bodyType=BODY["Kinematic"]),
                comp("CircleCollider2D", radius=0.25, isTrigger=True),
                comp("DianCiPao", speed=8, lifeTime=1.5, skeletonAnimation=ref("pulseAnim")),
            ], children=[
                obj("Wave", (0, 0, 0), [comp("SkeletonAnimation", id="pulseAnim", skeletonDataAsset="HaiDi/DianCiDan",
                                             AnimationName="idle", loop=False, sortingOrder=60)]),
                obj("Crackle", comps=[comp("ParticleSystem", duration=1, looping=True, playOnAwake=True, startLifetime=0.25,
                                           startSpeed=[0, 0.3], startSize=[0.05, 0.1], startColor=["#9EF0FF", "#FFFFFF"],
                                           simulationSpace=PARTICLE_SPACE["World"], maxParticles=60, rateOverTime=40,
                                           shape=PARTICLE_SHAPE["Circle"], shapeRadius=0.05,
                                           colorOverLifetime={"colors": [[0, "#FFFFFF"], [1, "#FFFFFF"]], "alphas": [[0, 0.9], [1, 0]]},
                                           sizeOverLifetime=[[0, 1], [1, 0.2]], sortingOrder=62)]),
            ])}


def main():
    art = os.path.join(RES, "HaiDi")
    write_json(os.path.join(art, "DianCiPao.json"), haidi_art.gun())
    write_json(os.path.join(art, "DianCiDan.json"), haidi_art.pulse())
    write_json(os.path.join(art, "ChiLun.json"), haidi_art.gear())
    write_json(os.path.join(art, "ChiLunDa.json"), haidi_art.big_gear())
    write_json(os.path.join(art, "ShaYu.json"), haidi_art.shark())
    write_json(os.path.join(RES, "Prefabs", "DianCiPao.json"), gun_template())
    write_json(os.path.join(RES, "diancidan.json"), pulse_template())
    write_json(SCENE, scene())


if __name__ == "__main__":
    main()
