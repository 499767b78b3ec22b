"""The rainforest world scene "game4_redaiyulin": a jungle river under old stone bridges and tree
houses where crow statues keep watch, played with the boat's fireball cannon. Run from the
repository root:

    python3 tools/scenegen/game4_redaiyulin.py

Layout (world units; levels.md): the boat floats at y 7.19 on water whose surface is y 6.5, the
camera holds y 8.2 and stands 14 in front of the play plane. Each stage's mark is where its trigger
brakes the boat; its vines and pieces lie 7 to 16 right of the mark and 10 to 16 high, inside the
fireball cannon's aim box. Everything a stage frees hangs or stands above the boat's lane (the
bridges and walkways are drawn, not solid), so whatever falls drops into the river and sinks to the
bed below the keel: the way stays clear whatever the player breaks first.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenelib import (BODY, COLLIDER_TAG, FOLLOW, FRAMING, FREEZE, O_BANK, O_FAR, O_MID, O_PIECE,  # noqa: E402
                      O_SKY, SHIP_Y, WATER_TOP, call, camera, catcher, comp, finale_refs, finger_hint,
                      hold_framing, manager, mark, mounted_tool, obj, once_trigger, poly, ref, river_bed, shape, sprite,
                      stage_framing, stage_refs,
                      stage_trigger, tag_changes, water, world_scene, write_json)
from scenelib import chest as chest_instance  # noqa: E402
from scenelib import ship as boat_instance  # noqa: E402
import redaiyulin_art as art  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")
SCENE = os.path.join(ROOT, "assets", "Scenes", "game4_redaiyulin.json")

WORLD_LEFT, WORLD_RIGHT = -40, 372

# Stage marks (where the boat is braked), the wide framing's trigger before stage 8, the chest's mark.
MARK = {1: 30, 2: 72, 3: 114, 4: 156, 5: 198, 6: 240, 8: 286}
WIDE_TRIGGER = 264
CHEST_MARK = 322

FREEZE_ALL = FREEZE["All"]
KINEMATIC, STATIC = BODY["Kinematic"], BODY["Static"]

LEAF, LEAF_DARK, LEAF_LIGHT = "#3E8E41", "#2B6B34", "#66B04A"
BARK, BARK_DARK, BARK_LIGHT = "#7A4E2D", "#5A3820", "#9A6A3E"
WOOD, WOOD_DARK, WOOD_LIGHT = "#B07A45", "#8A5A30", "#CF9B61"
STONE, STONE_DARK, STONE_LIGHT = "#8C958A", "#646D63", "#AEB7A8"
MOSS = "#5E8F3A"
VINE = "#3F6E22"


# ---------------------------------------------------------------- scenery

def hills():
    kids = [sprite("Mist", (165, 12, 90), "box", (900, 16), "#CFE8D6", O_SKY),
            sprite("SunHalo", (140, 26, 95), "circle", (18, 18), "#F4F7D8", O_SKY + 1),
            sprite("Sun", (140, 26, 95), "circle", (10, 10), "#FFF3B0", O_SKY + 2)]
    # Misty blue-green mountains, then rounded jungle hills in front of them.
    for i, x in enumerate(range(-40, 440, 48)):
        w, h = 50 + (i * 11) % 20, 16 + (i * 7) % 8
        kids.append(poly(f"Mountain{i}", (x, 2, 70 + (i * 5) % 10), [(-w / 2, 0), (-w * 0.1, h), (w * 0.15, h * 0.92), (w / 2, 0)],
                         "#9CC4B0" if i % 2 else "#8DB8A4", O_FAR))
    for i, x in enumerate(range(-40, 430, 26)):
        kids.append(sprite(f"Hill{i}", (x + (i % 3) * 5, 5.5, 36), "circle", (34, 11 + (i % 3) * 2),
                           "#4F8F5A" if i % 2 else "#5A9A62", O_MID))
    return obj("Hills", children=kids)


def jungle_tree(name, x, z, h, order, scale=1.0, canopy=LEAF):
    """A tall rainforest tree on the far bank: a straight trunk, buttress roots and round crowns."""
    s = scale
    kids = [sprite("Trunk", (0, h / 2, 0), "roundedBox", (0.9 * s, h), BARK_DARK, order, radius=0.3 * s),
            poly("RootL", (0, 0, 0), [(-1.4 * s, 0), (-0.3 * s, 0), (-0.3 * s, 1.6 * s)], BARK_DARK, order),
            poly("RootR", (0, 0, 0), [(1.3 * s, 0), (0.3 * s, 0), (0.3 * s, 1.3 * s)], BARK_DARK, order)]
    for i, (dx, dy, r) in enumerate(((-1.8, 0.2, 3.2), (1.9, 0.5, 3.0), (0.0, 1.5, 3.6), (-0.9, 2.6, 2.6), (1.0, 2.5, 2.4))):
        kids.append(sprite(f"Crown{i}", (dx * s, h + dy * s, 0), "circle", (r * s * 1.3, r * s), canopy if i % 2 else LEAF_DARK,
                           order + 1))
    return obj(name, (x, 6.2, z), children=kids)


def fern(name, x, y, z, order, size=1.0, color=LEAF):
    kids = []
    for i, ang in enumerate((-70, -40, -12, 15, 45, 72)):
        r = math.radians(ang)
        kids.append(obj(f"Frond{i}", (math.sin(r) * 0.7 * size, math.cos(r) * 0.5 * size, 0),
                        [comp("SpriteRenderer", sprite=shape("capsule", (1.8 * size, 0.32 * size), color if i % 2 else LEAF_DARK),
                              sortingOrder=order)], rot=90 - ang))
    return obj(name, (x, y, z), children=kids)


def bank():
    """The far bank: a dark mud edge, dense trees with hanging lianas, ferns and a few flowers."""
    width = WORLD_RIGHT - WORLD_LEFT + 60
    mid = (WORLD_LEFT + WORLD_RIGHT) / 2
    kids = [sprite("Mud", (mid, 5.7, 4), "box", (width, 2.0), "#5C4A2E", O_BANK),
            sprite("Grass", (mid, 6.75, 4), "box", (width, 0.3), "#4E8A2E", O_BANK + 1),
            sprite("Undergrowth", (mid, 8.2, 6), "box", (width, 3.0), "#2F6B34", O_BANK - 2)]
    for i, x in enumerate(range(-36, 400, 11)):
        kids.append(jungle_tree(f"Tree{i}", x + (i % 3) * 3, 8 + (i % 4), 7 + (i % 5) * 1.3, O_BANK - 1,
                                scale=0.9 + (i % 3) * 0.15, canopy=LEAF if i % 2 else "#347A3A"))
    for i, x in enumerate(range(-30, 400, 7)):
        kids.append(fern(f"Fern{i}", x + (i % 2) * 2, 6.9, 3.5, O_BANK + 2, size=0.9 + (i % 3) * 0.25,
                         color=LEAF_LIGHT if i % 3 == 0 else LEAF))
    for i, x in enumerate(range(-20, 400, 23)):
        kids.append(obj(f"Flower{i}", (x + 4, 7.3 + (i % 2) * 0.4, 3.4), children=[
            sprite("Petals", (0, 0, 0), "circle", (0.55, 0.55), "#E8475A" if i % 2 else "#F29F2E", O_BANK + 3),
            sprite("Heart", (0, 0, 0), "circle", (0.2, 0.2), "#FFE36A", O_BANK + 4)]))
    return obj("Bank", children=kids)


def canopy():
    """Leaves hanging in over the top of the screen along the whole river, in front of the sky."""
    kids = []
    for i, x in enumerate(range(-40, 400, 5)):
        y = 17.6 + (i % 3) * 0.5
        kids.append(sprite(f"Leaves{i}", (x + (i % 2) * 2, y, 2), "circle", (6.5, 2.8 + (i % 2)),
                           LEAF_DARK if i % 2 else "#24592C", O_BANK + 5))
        if i % 4 == 1:
            kids.append(sprite(f"Liana{i}", (x + 1.5, y - 2.2, 2.2), "capsule", (0.12, 3.6 + (i % 3)), "#4C6B2A", O_BANK + 4))
    # The crowns above, seen only from the wide framings of the last stage and the chest.
    for i, x in enumerate(range(-40, 400, 8)):
        kids.append(sprite(f"High{i}", (x + (i % 3) * 2, 21.5 + (i % 4) * 0.8, 3), "circle", (11, 5.5),
                           "#24592C" if i % 2 else "#2B6B34", O_BANK + 3))
    return obj("Canopy", children=kids)


# ---------------------------------------------------------------- pieces

def body(id, mass=5.0, body_type=0, constraints=FREEZE_ALL, gravity=1.0):
    return comp("Rigidbody2D", id=id, useAutoMass=False, mass=mass, bodyType=body_type, constraints=constraints,
                gravityScale=gravity, angularDrag=1)


def plank(name, pos, w, body_id, h=0.42, body_type=0, constraints=FREEZE_ALL, tag=None, id=None, mass=4.0, solid=True):
    """A wooden board held in place until its stage frees it; `solid` when something stands on it
    (a collider only then, so a freed board never catches another piece on its way down)."""
    kids = [sprite("Board", (0, 0, 0), "roundedBox", (w, h), WOOD, O_PIECE + 3, radius=0.08),
            sprite("Top", (0, h * 0.3, 0), "box", (w * 0.96, h * 0.18), WOOD_LIGHT, O_PIECE + 4)]
    for i in range(max(1, int(w / 0.7))):
        x = -w / 2 + 0.35 + i * 0.7
        if x < w / 2 - 0.2:
            kids.append(sprite(f"Seam{i}", (x + 0.33, -0.02, 0), "box", (0.05, h * 0.8), WOOD_DARK, O_PIECE + 4))
    kids.append(sprite("NailL", (-w / 2 + 0.15, 0, 0), "circle", (0.09, 0.09), "#3A3A3A", O_PIECE + 5))
    kids.append(sprite("NailR", (w / 2 - 0.15, 0, 0), "circle", (0.09, 0.09), "#3A3A3A", O_PIECE + 5))
    comps = [body(body_id, mass, body_type, constraints)] + ([comp("BoxCollider2D", size=[w, h])] if solid else [])
    return obj(name, pos, comps, children=kids, tag=tag, id=id or f"{body_id}Obj")


def stone_column(name, pos, w, h, body_id, body_type=0, constraints=FREEZE_ALL, id=None, tag=None, mass=8.0, solid=True):
    """A mossy carved stone column; its origin is its foot. Solid only when something stands on it."""
    kids = [sprite("Shaft", (0, h / 2, 0), "box", (w, h), STONE, O_PIECE + 3),
            sprite("Lit", (-w * 0.3, h / 2, 0), "box", (w * 0.22, h), STONE_LIGHT, O_PIECE + 4),
            sprite("Foot", (0, 0.12, 0), "box", (w * 1.25, 0.24), STONE_DARK, O_PIECE + 4),
            sprite("Head", (0, h - 0.12, 0), "box", (w * 1.25, 0.24), STONE_DARK, O_PIECE + 4)]
    for i in range(int(h / 0.9)):
        kids.append(sprite(f"Ring{i}", (0, 0.7 + i * 0.9, 0), "box", (w, 0.07), STONE_DARK, O_PIECE + 4))
    kids.append(sprite("Moss", (w * 0.25, h * 0.7, 0), "circle", (w * 0.55, 0.5), MOSS, O_PIECE + 5))
    kids.append(sprite("Moss2", (-w * 0.2, h * 0.25, 0), "circle", (w * 0.5, 0.35), "#6E9E44", O_PIECE + 5))
    comps = [body(body_id, mass, body_type, constraints)] + ([comp("BoxCollider2D", size=[w, h], offset=[0, h / 2])] if solid else [])
    return obj(name, pos, comps, children=kids, tag=tag, id=id or f"{body_id}Obj")


def post(name, pos, h, body_id, w=0.5, body_type=0, constraints=FREEZE_ALL, id=None, mass=4.0, solid=True):
    """A wooden post (a trimmed trunk); its origin is its foot. Solid only when something stands on it."""
    kids = [sprite("Log", (0, h / 2, 0), "roundedBox", (w, h), BARK, O_PIECE + 3, radius=0.15),
            sprite("Lit", (-w * 0.22, h / 2, 0), "box", (w * 0.18, h * 0.94), BARK_LIGHT, O_PIECE + 4),
            sprite("Top", (0, h, 0), "circle", (w, 0.26), WOOD_LIGHT, O_PIECE + 4)]
    for i in range(int(h / 1.2)):
        kids.append(sprite(f"Knot{i}", (w * 0.15 * (1 if i % 2 else -1), 0.8 + i * 1.2, 0), "circle", (0.14, 0.2), BARK_DARK,
                           O_PIECE + 4))
    comps = [body(body_id, mass, body_type, constraints)] + ([comp("BoxCollider2D", size=[w, h], offset=[0, h / 2])] if solid else [])
    return obj(name, pos, comps, children=kids, id=id or f"{body_id}Obj")


def brace(name, pos, length, angle, body_id, body_type=0, constraints=FREEZE_ALL, id=None, mass=5.0):
    """A diagonal wooden strut under a deck."""
    # No collider: a brace only falls, so it can never catch the boat or a falling piece.
    return obj(name, pos, [body(body_id, mass, body_type, constraints)], rot=[0, 0, angle], id=id, children=[
                   sprite("Strut", (0, 0, 0), "roundedBox", (length, 0.3), WOOD_DARK, O_PIECE + 2, radius=0.08),
                   sprite("PegA", (-length / 2 + 0.15, 0, 0), "circle", (0.12, 0.12), "#3A3A3A", O_PIECE + 3),
                   sprite("PegB", (length / 2 - 0.15, 0, 0), "circle", (0.12, 0.12), "#3A3A3A", O_PIECE + 3)])


def bough(name, x0, x1, y, id):
    """A thick branch over the river that the vines hang from (a static body for their hinges)."""
    w = x1 - x0
    kids = [sprite("Wood", (0, 0, 0), "capsule", (w, 0.7), BARK, O_PIECE + 1),
            sprite("Lit", (0, 0.18, 0), "capsule", (w * 0.95, 0.18), BARK_LIGHT, O_PIECE + 2)]
    for i in range(int(w / 2.2) + 1):
        kids.append(sprite(f"Leaves{i}", (-w / 2 + 1 + i * 2.2, 0.55 + (i % 2) * 0.2, -0.1), "circle", (2.6, 1.3),
                           LEAF if i % 2 else LEAF_DARK, O_PIECE + 2))
    return obj(name, ((x0 + x1) / 2, y, 0), [comp("Rigidbody2D", id=id, bodyType=STATIC)], children=kids)


def vine(prefix, x, top, bottom, anchor, event):
    """A hanging vine from `top` (just under the bough `anchor`) down to `bottom`: hinged segments
    tagged "TengWan" whose events break the vine there; the vine's own event (first break) is `event`."""
    n = max(2, int(round((top - bottom) / 0.6)))
    vine_id = f"{prefix}Vine"
    segs, chains = [], []
    for i in range(n):
        seg_id, seg_obj = f"{prefix}Seg{i + 1}", f"{prefix}SegObj{i + 1}"
        kids = []
        if i % 2 == 1:
            kids.append(sprite("Leaf", (0.26 * (1 if i % 4 == 1 else -1), 0, 0), "polygon", (0.36, 0.2), LEAF, O_PIECE + 9,
                                  points=[[-0.18, 0], [0, 0.1], [0.18, 0], [0, -0.1]]))
        segs.append(obj(f"Segment{i + 1}", (x, top - 0.3 - i * 0.6, 0), [
            comp("Rigidbody2D", id=seg_id, mass=0.2, gravityScale=1, drag=0.5, angularDrag=2),
            comp("CircleCollider2D", radius=0.25, isTrigger=True),
            comp("HingeJoint2D", connectedBody=ref(anchor if i == 0 else f"{prefix}Seg{i}"), anchor=[0, 0.3]),
            comp("TengWanItemScript", m_event=[call(vine_id, "BreakTengWan", arg=i + 1)]),
        ], tag="TengWan", id=seg_obj, children=kids))
        chains.append(ref(seg_obj))
    vine_obj = obj(f"{prefix}Vine", (0, 0, 0), [
        comp("TengWanScript", id=vine_id, material={"shader": "Sprites/Default", "colors": {"_Color": VINE}},
             RenderOrder=O_PIECE + 8, Chains=chains, m_event=event)])
    return [obj(f"{prefix}VineSegments", children=segs), vine_obj]


def crow_statue(name, pos, prefix, boat, scale=0.9, wait=4.0, id=None, tag=None):
    """A crow statue standing free (a dynamic body on the piece below it), its three bird start
    points at its beak and the three paths its birds fly, each crossing the boat at the mark."""
    sx, sy = pos[0] - 0.85 * scale, pos[1] + 2.6 * scale
    bx, by = boat[0] - sx, boat[1] - sy
    # Each dives through the hull, then (had it missed) flies off up the river behind the boat.
    routes = [
        [(0, 0), (-3, 1.2), (bx * 0.7, by * 0.45 + 1.2), (bx, by), (bx - 2, by - 0.1), (bx - 9, by + 8)],
        [(0, 0), (-1.5, 2.2), (bx * 0.55, 1.6), (bx + 0.4, by), (bx - 1.6, by - 0.1), (bx - 8, by + 5)],
        [(0, 0), (-3.5, -0.6), (bx * 0.65, by * 0.7), (bx - 0.4, by), (bx - 2.4, by), (bx - 10, by + 10)],
    ]
    starts = []
    for k, pts in enumerate(routes, 1):
        wps = [obj(f"P{i}", (px, py, 0)) for i, (px, py) in enumerate(pts)]
        path = obj(f"Path{k}", (0, 0, 0), [comp("MyPathMove", id=f"{prefix}Path{k}", pathType=1, duration=2.6 + 0.3 * k,
                                                   loopTime=1, paths=[ref(f"{prefix}Path{k}/P{i}") for i in range(len(pts))])],
                   children=wps)
        for i, w in enumerate(wps):
            w["id"] = f"{prefix}Path{k}/P{i}"
        starts.append(obj(f"{name}Start{k}", (sx, sy, -0.2), id=f"{prefix}Start{k}", children=[path]))
    statue = obj(name, pos, [
        body(f"{prefix}Body", 5.0, 0, 0),
        # Only its plinth is solid (it stands on the piece below it): fireballs aimed past the statue
        # at the vines behind it fly over.
        comp("BoxCollider2D", size=[1.4 * scale, 0.5 * scale], offset=[0, 0.25 * scale]),
        comp("FangYuShiZhuScript", id=f"{prefix}Statue", skeletonAnimation_ShiZhu=ref(f"{prefix}Anim"), waitTime=wait,
             myPathMove1=ref(f"{prefix}Path1"), myPathMove2=ref(f"{prefix}Path2"), myPathMove3=ref(f"{prefix}Path3"),
             startPos1=ref(f"{prefix}Start1"), startPos2=ref(f"{prefix}Start2"), startPos3=ref(f"{prefix}Start3")),
    ], id=id, tag=tag, children=[
        obj("Art", (0, 0, 0), [comp("SkeletonAnimation", id=f"{prefix}Anim", skeletonDataAsset="Animations/ReDaiYuLin_ShiZhu",
                                    AnimationName="idle", loop=True, sortingOrder=O_PIECE + 6)], scale=scale),
    ])
    return statue, starts


def boulder(name, pos, r, body_id, mass=2.0):
    """A round stone with the stone-shell burst (it bursts on the boat, sounds on planks and columns)."""
    return obj(name, pos, [
        body(body_id, mass, 0, FREEZE_ALL),
        comp("CircleCollider2D", id=f"{body_id}Circle", radius=r),
        comp("ShiZhuPaoDanScript", skeletonAnimation=ref(f"{body_id}Anim"), circleCollider2=ref(f"{body_id}Circle"),
             m_rigidbody2D=ref(body_id)),
        comp("ShiTouScript"),
    ], id=f"{body_id}Obj", children=[
        obj("Art", (0, 0, 0), [comp("SkeletonAnimation", id=f"{body_id}Anim", skeletonDataAsset="Animations/ReDaiYuLin_ShiTou",
                                    AnimationName="idle", loop=True, sortingOrder=O_PIECE + 5)], scale=r / 0.33),
    ])


def splash(name, x0, x1, event):
    """A one-shot trigger under the surface across a drop zone: the first retagged piece that falls
    in raises `event` once."""
    return obj(name, ((x0 + x1) / 2, WATER_TOP - 1.4, 0), [
        comp("BoxCollider2D", size=[x1 - x0, 1.2], isTrigger=True),
        comp("TriggerDoSomeThing", m_Tag=COLLIDER_TAG["DiaoXiang"], colliderType=0, m_event=event),
    ])


def stone_bridge(name, spans, y, z=0.6, piers=()):
    """A ruined stone bridge high over the river: deck stones over the given x spans and piers down
    into the water behind the play plane. Drawn only: the boat sails under it and what falls from
    it drops past."""
    kids = []
    for i, (x0, x1) in enumerate(spans):
        w = x1 - x0
        kids.append(sprite(f"Deck{i}", ((x0 + x1) / 2, y - 0.35, 0), "box", (w, 0.7), STONE, O_PIECE))
        kids.append(sprite(f"DeckTop{i}", ((x0 + x1) / 2, y - 0.05, 0), "box", (w, 0.14), STONE_LIGHT, O_PIECE + 1))
        for k in range(int(w / 1.1)):
            kids.append(sprite(f"Block{i}_{k}", (x0 + 0.55 + k * 1.1, y - 0.4, 0), "box", (0.06, 0.6), STONE_DARK, O_PIECE + 1))
        kids.append(sprite(f"Moss{i}", (x0 + w * 0.6, y + 0.05, 0), "circle", (min(w, 2.2), 0.3), MOSS, O_PIECE + 2))
        edge = x1 if i == 0 else x0
        kids.append(poly(f"Broken{i}", (edge, y - 0.35, 0),
                         [(0, 0.35), (0.35 * (1 if i == 0 else -1), 0.1), (0.1 * (1 if i == 0 else -1), -0.35), (0, -0.35)],
                         STONE_DARK, O_PIECE + 1))
    for i, px in enumerate(piers):
        kids.append(sprite(f"Pier{i}", (px, (y + 4) / 2, z + 1.0), "box", (1.6, y - 4), STONE_DARK, O_BANK + 6))
        kids.append(sprite(f"PierLit{i}", (px - 0.5, (y + 4) / 2, z + 0.9), "box", (0.3, y - 4), "#7B8577", O_BANK + 7))
        kids.append(poly(f"Arch{i}", (px, y - 0.7, z + 0.9), [(-2.6, 0), (2.6, 0), (0.8, -1.4), (-0.8, -1.4)], STONE_DARK,
                         O_BANK + 6))
    return obj(name, children=kids)


def walkway(name, spans, y):
    """A tree-house walkway of lashed logs between trunks: drawn only, like the bridges."""
    kids = []
    for i, (x0, x1) in enumerate(spans):
        w = x1 - x0
        kids.append(sprite(f"Floor{i}", ((x0 + x1) / 2, y - 0.25, 0), "roundedBox", (w, 0.5), WOOD_DARK, O_PIECE, radius=0.1))
        for k in range(int(w / 0.5)):
            kids.append(sprite(f"Log{i}_{k}", (x0 + 0.25 + k * 0.5, y - 0.22, 0), "circle", (0.46, 0.46), WOOD, O_PIECE + 1))
        kids.append(sprite(f"Rope{i}", ((x0 + x1) / 2, y + 0.7, 0), "box", (w, 0.07), "#C9A86A", O_PIECE + 1))
        for k in range(int(w / 1.5) + 1):
            kids.append(sprite(f"Stake{i}_{k}", (x0 + 0.2 + k * 1.5, y + 0.35, 0), "box", (0.12, 0.8), BARK, O_PIECE + 1))
    return obj(name, children=kids)


def trunk(name, x, y0, y1, z=1.2, w=1.6):
    """A great tree trunk standing in the river behind the play plane."""
    h = y1 - y0
    return obj(name, (x, y0, z), children=[
        sprite("Trunk", (0, h / 2, 0), "roundedBox", (w, h), BARK_DARK, O_BANK + 6, radius=0.4),
        sprite("Lit", (-w * 0.28, h / 2, -0.01), "box", (w * 0.16, h * 0.96), BARK, O_BANK + 7),
        poly("Root", (0, 0, -0.01), [(-w * 1.1, 0), (w * 1.1, 0), (w * 0.35, 1.6), (-w * 0.35, 1.6)], BARK_DARK, O_BANK + 6),
        sprite("Moss", (w * 0.2, h * 0.45, -0.02), "circle", (w * 0.6, 0.8), MOSS, O_BANK + 8),
    ])


def gate_vine(prefix, x, anchor, event):
    """The vine that ends a stage: a long vine hanging low over the river with a bunch of red
    jungle fruit tied to its end, which drops into the water with the burnt part."""
    parts = vine(prefix, x, 15.1, 9.9, anchor, event)
    last = parts[0]["children"][-1]
    last["children"] = last.get("children", []) + [
        sprite("Fruit1", (-0.15, -0.4, 0), "circle", (0.45, 0.45), "#D9412B", O_PIECE + 9),
        sprite("Fruit2", (0.2, -0.5, 0), "circle", (0.42, 0.42), "#E8653A", O_PIECE + 9),
        sprite("Fruit3", (0.0, -0.75, 0), "circle", (0.4, 0.4), "#C7302A", O_PIECE + 9),
        sprite("Stalk", (0.0, -0.15, 0), "box", (0.08, 0.35), "#4C6B2A", O_PIECE + 9),
    ]
    return parts


# ---------------------------------------------------------------- the stages

# Where a bird meets the boat's hull, in stage coordinates: the boat coasts a little past its mark
# before it stops and rides with its deck near y 7.
BOAT_AT = (1.0, 6.9)


def stage_fields(stage_id):
    return stage_refs("huoDanPaoScript")


def take_over(n):
    return [stage_trigger("Trigger", -6, f"mark{n}", stage_framing(f"mark{n}"), [call(f"leave{n}", "StartLeave")]),
            mark("Mark", 0, f"mark{n}")]


def stage1():
    """A crow statue on a stone column on the two planks of a broken stone bridge, the planks tied
    up by one vine; the bridge's two braces drop once the column has splashed down."""
    statue, starts = crow_statue("FangYuShiZhu", (10.3, 12.26), "l1Crow", BOAT_AT, id="l1CrowObj")
    kids = take_over(1) + [
        stone_bridge("Bridge", [(4.2, 8.0), (12.6, 18.0)], 10.46, piers=(5.5, 15.8)),
        bough("ShuZhi", 4.5, 16.0, 15.4, "l1Bough"),
        plank("MuBan1", (9.15, 10.25), 2.25, "l1MuBan1", solid=False),
        plank("MuBan2", (11.45, 10.25), 2.25, "l1MuBan2", solid=False),
        stone_column("ShiZhu", (10.3, 10.46), 1.0, 1.8, "l1ShiZhu"),
        statue,
        brace("ZhiJia1", (7.4, 9.55), 1.7, -40, "l1ZhiJia1"),
        brace("ZhiJia2", (13.2, 9.55), 1.7, 40, "l1ZhiJia2"),
        splash("InWater", 5, 17, [call("leave1", "Zhu1InWater")]),
        finger_hint("FingerClick", (8.4, 12.6), "l1Finger"),
    ] + starts + vine("l1", 8.4, 15.1, 10.5, "l1Bough", [call("leave1", "BreakTW1")])
    return obj("ReDaiYuLinLeave1", (MARK[1], 0, 0), [comp(
        "ReDaiYuLinLeave1", id="leave1", **stage_fields("leave1"), shizhu=ref("l1ShiZhu"), muban1=ref("l1MuBan1"),
        muban2=ref("l1MuBan2"), zhijia1=ref("l1ZhiJia1"), zhjjia2=ref("l1ZhiJia2"), fangYuShiZhuScript=ref("l1CrowStatue"),
        FingerClick=ref("l1Finger"), TagChanges=tag_changes("l1CrowObj", "l1ShiZhuObj"))], children=kids)


def stage2():
    """A crow statue on a tree-house board; a stone hangs above it by a vine. Burnt, the stone drops
    on the board, the board gives way, and the brace under it follows once the statue splashes."""
    statue, starts = crow_statue("FangYuShiZhu", (11.9, 10.46), "l2Crow", BOAT_AT, id="l2CrowObj")
    kids = take_over(2) + [
        trunk("TrunkL", 5.2, 4.0, 17.0), trunk("TrunkR", 15.4, 4.0, 17.0),
        walkway("Walk", [(4.4, 9.0), (13.8, 17.0)], 10.25),
        bough("ShuZhi", 5.0, 16.4, 15.4, "l2Bough"),
        plank("TuoBan", (11.4, 10.25), 4.6, "l2TuoBan"),
        brace("ZhiJia1", (13.3, 9.5), 1.8, 35, "l2ZhiJia1", body_type=STATIC, constraints=0),
        boulder("Stone", (9.9, 12.6), 0.62, "l2Stone"),
        statue,
        splash("InWater", 5, 18, [call("leave2", "Zhu1InWater")]),
    ] + starts + vine("l2", 9.9, 15.1, 13.2, "l2Bough", [call("leave2", "BreakTW2")])
    return obj("ReDaiYuLinLeave2", (MARK[2], 0, 0), [comp(
        "ReDaiYuLinLeave2", id="leave2", **stage_fields("leave2"), zhijia1=ref("l2ZhiJia1"), tuoban=ref("l2TuoBan"),
        stone=ref("l2Stone"), fangYuShiZhuScript=ref("l2CrowStatue"), TagChanges=tag_changes("l2CrowObj", "l2TuoBanObj", "l2StoneObj"))], children=kids)


def stage3():
    """Two crow statues on the two leaves of a trapdoor in a stone bridge, latched by a board that
    two vines hold; both vines burnt bring everything down. The long vine with the fruit ends the
    stage."""
    s1, st1 = crow_statue("FangYuShiZhu1", (9.0, 10.46), "l3Crow1", BOAT_AT, id="l3Crow1Obj")
    s2, st2 = crow_statue("FangYuShiZhu2", (13.0, 10.46), "l3Crow2", BOAT_AT, wait=6.0, id="l3Crow2Obj")
    # The leaves are only made dynamic (never released): kinematic and unconstrained until then.
    leaf1 = plank("ZhiJia1", (9.75, 10.25), 2.5, "l3ZhiJia1", body_type=KINEMATIC, constraints=0, tag=None)
    leaf2 = plank("ZhiJia2", (12.25, 10.25), 2.5, "l3ZhiJia2", body_type=KINEMATIC, constraints=0, tag=None)
    leaf1["components"].append(comp("HingeJoint2D", id="l3Hinge1", connectedBody=ref("l3Frame"), anchor=[-1.2, 0]))
    leaf2["components"].append(comp("HingeJoint2D", id="l3Hinge2", connectedBody=ref("l3Frame"), anchor=[1.2, 0]))
    kids = take_over(3) + [
        stone_bridge("Bridge", [(4.0, 8.5), (13.5, 18.4)], 10.46, piers=(5.4, 16.6)),
        obj("Frame", (11, 10.25, 0), [comp("Rigidbody2D", id="l3Frame", bodyType=STATIC)]),
        bough("ShuZhi", 4.0, 17.5, 15.4, "l3Bough"),
        leaf1, leaf2,
        plank("TuoBan2", (11.0, 10.68), 1.7, "l3TuoBan2", h=0.36, solid=False),
        s1, s2,
        splash("InWater", 5, 18, [call("leave3", "ZhuInWater")]),
    ] + st1 + st2 + vine("l3a", 10.4, 15.1, 10.9, "l3Bough", [call("leave3", "BreakTW1")]) \
        + vine("l3b", 11.6, 15.1, 10.9, "l3Bough", [call("leave3", "BreakTW2")]) \
        + gate_vine("l3c", 15.4, "l3Bough", [call("leave3", "BreakTW3")])
    return obj("ReDaiYuLinLeave3", (MARK[3], 0, 0), [comp(
        "ReDaiYuLinLeave3", id="leave3", **stage_fields("leave3"), hingeJoint2D1=ref("l3Hinge1"), hingeJoint2D2=ref("l3Hinge2"),
        BarekNumber=0, zhijia1=ref("l3ZhiJia1"), zhjjia2=ref("l3ZhiJia2"), tuoban2=ref("l3TuoBan2"),
        fangYuShiZhuScript1=ref("l3Crow1Statue"), fangYuShiZhuScript2=ref("l3Crow2Statue"),
        TagChanges=tag_changes("l3Crow1Obj", "l3Crow2Obj", "l3ZhiJia1Obj", "l3ZhiJia2Obj"))], children=kids)


def stage4():
    """A crow statue on a floor of three boards between two stone columns under a stone lintel. The
    vines of the outer boards drop the floor (and the statue); the short vine on the lintel brings
    the columns down. Any order of the three ends the stage once all have burnt."""
    statue, starts = crow_statue("FangYuShiZhu", (11.0, 10.46), "l4Crow", BOAT_AT, id="l4CrowObj")
    column1 = stone_column("ZhuZi1", (8.35, 10.46), 0.8, 3.2, "l4ZhuZi1", body_type=KINEMATIC, solid=False)
    column1["children"].append(sprite("Lintel", (2.65, 3.35, 0), "box", (6.4, 0.32), STONE_DARK, O_PIECE + 4))
    column1["children"].append(sprite("LintelMoss", (1.2, 3.5, 0), "circle", (1.6, 0.26), MOSS, O_PIECE + 5))
    kids = take_over(4) + [
        walkway("Walk", [(3.8, 8.1), (13.9, 18.0)], 10.25),
        trunk("TrunkL", 4.6, 4.0, 17.0), trunk("TrunkR", 16.6, 4.0, 17.0),
        bough("ShuZhi", 4.5, 17.0, 15.4, "l4Bough"),
        plank("TuoBan1", (9.0, 10.25), 1.7, "l4TuoBan1", body_type=KINEMATIC, solid=False),
        plank("TuoBan2", (10.75, 10.25), 1.7, "l4TuoBan2", body_type=KINEMATIC),
        plank("TuoBan3", (12.5, 10.25), 1.7, "l4TuoBan3", body_type=KINEMATIC, solid=False),
        column1,
        stone_column("ZhuZi2", (13.65, 10.46), 0.8, 3.2, "l4ZhuZi2", body_type=KINEMATIC, solid=False),
        statue,
        splash("InWater", 5, 18, [call("leave4", "ZhuInWater")]),
    ] + starts + vine("l4a", 9.2, 15.1, 10.5, "l4Bough", [call("leave4", "BreakTW1")]) \
        + vine("l4c", 11.6, 15.1, 13.3, "l4Bough", [call("leave4", "BreakTW3")]) \
        + vine("l4b", 13.2, 15.1, 10.5, "l4Bough", [call("leave4", "BreakTW2")])
    return obj("ReDaiYuLinLeave4", (MARK[4], 0, 0), [comp(
        "ReDaiYuLinLeave4", id="leave4", **stage_fields("leave4"), TuoBan1=ref("l4TuoBan1"), TuoBan2=ref("l4TuoBan2"),
        TuoBan3=ref("l4TuoBan3"), ZhuZi1=ref("l4ZhuZi1"), ZhuZi2=ref("l4ZhuZi2"), fangYuShiZhuScript=ref("l4CrowStatue"),
        TagChanges=tag_changes("l4CrowObj", "l4TuoBan2Obj"))], children=kids)


def stage5():
    """Two crow statues on a tree-house walkway: one on a board over a gap, the other on top of a
    post. One vine drops the board (its post follows), one frees the post; the fruit vine ends
    the stage a second after it burns."""
    s1, st1 = crow_statue("FangYuShiZhu1", (8.9, 10.46), "l5Crow1", BOAT_AT, id="l5Crow1Obj")
    s2, st2 = crow_statue("FangYuShiZhu2", (13.4, 12.71), "l5Crow2", BOAT_AT, wait=6.0, id="l5Crow2Obj")
    kids = take_over(5) + [
        walkway("Walk", [(3.8, 7.4), (15.0, 18.4)], 10.25),
        trunk("TrunkL", 4.6, 4.0, 17.0), trunk("TrunkR", 17.2, 4.0, 17.0),
        bough("ShuZhi", 4.5, 17.6, 15.4, "l5Bough"),
        plank("TuoBan1", (8.9, 10.25), 2.9, "l5TuoBan1", body_type=KINEMATIC, constraints=0),
        post("MuZhuang1", (7.55, 10.46), 2.6, "l5MuZhuang1", solid=False),
        plank("TuoBan2", (13.4, 10.25), 3.0, "l5TuoBan2", body_type=KINEMATIC, solid=False),
        post("MuZhuang2", (13.4, 10.46), 2.25, "l5MuZhuang2", w=0.9),
        s1, s2,
        splash("InWater1", 4, 11, [call("leave5", "ZhuInWater1")]),
        splash("InWater2", 11, 19, [call("leave5", "ZhuInWater2")]),
    ] + st1 + st2 + vine("l5a", 10.6, 15.1, 10.5, "l5Bough", [call("leave5", "BreakTW1")]) \
        + vine("l5b", 12.5, 15.1, 12.0, "l5Bough", [call("leave5", "BreakTW2")]) \
        + gate_vine("l5c", 16.4, "l5Bough", [call("leave5", "BreakTW3")])
    return obj("ReDaiYuLinLeave5", (MARK[5], 0, 0), [comp(
        "ReDaiYuLinLeave5", id="leave5", **stage_fields("leave5"), tuoban1=ref("l5TuoBan1"), tuoban2=ref("l5TuoBan2"),
        muzhuang1=ref("l5MuZhuang1"), muzhuang2=ref("l5MuZhuang2"), fangYuShiZhuScript1=ref("l5Crow1Statue"),
        fangYuShiZhuScript2=ref("l5Crow2Statue"), TagChanges=tag_changes("l5Crow1Obj", "l5Crow2Obj", "l5TuoBan1Obj", "l5MuZhuang2Obj"))], children=kids)


def stage6():
    """Two crow statues on a tree-house floor of two boards round a post; one vine holds it all up.
    The fruit vine ends the stage."""
    s1, st1 = crow_statue("FangYuShiZhu1", (9.6, 10.46), "l6Crow1", BOAT_AT, id="l6Crow1Obj")
    s2, st2 = crow_statue("FangYuShiZhu2", (12.6, 10.46), "l6Crow2", BOAT_AT, wait=6.0, id="l6Crow2Obj")
    kids = take_over(6) + [
        walkway("Walk", [(3.8, 8.2), (13.8, 18.0)], 10.25),
        trunk("TrunkL", 4.8, 4.0, 17.0), trunk("TrunkR", 15.4, 4.0, 17.0),
        bough("ShuZhi", 4.5, 17.2, 15.4, "l6Bough"),
        plank("TuoBan1", (9.6, 10.25), 2.8, "l6TuoBan1"),
        plank("TuoBan2", (12.4, 10.25), 2.8, "l6TuoBan2"),
        post("MuZhuang1", (11.0, 10.46), 4.6, "l6MuZhuang1", w=0.55, solid=False),
        s1, s2,
        splash("InWater", 5, 18, [call("leave6", "ZhuInWater")]),
    ] + st1 + st2 + vine("l6a", 8.5, 15.1, 10.5, "l6Bough", [call("leave6", "BreakTW1")]) \
        + gate_vine("l6b", 15.3, "l6Bough", [call("leave6", "BreakTW2")])
    return obj("ReDaiYuLinLeave6", (MARK[6], 0, 0), [comp(
        "ReDaiYuLinLeave6", id="leave6", **stage_fields("leave6"), muzhuang1=ref("l6MuZhuang1"), tuoban1=ref("l6TuoBan1"),
        tuoban2=ref("l6TuoBan2"), fangYuShiZhuScript1=ref("l6Crow1Statue"), fangYuShiZhuScript2=ref("l6Crow2Statue"),
        TagChanges=tag_changes("l6Crow1Obj", "l6Crow2Obj", "l6TuoBan1Obj", "l6TuoBan2Obj"))], children=kids)


def spider(name, pos, body_id, thread_top):
    """The hanging spider, held up until its stage lets it drop; its thread is drawn to the bough."""
    length = thread_top - pos[1]
    # Nothing rests on it: no collider, it only drops.
    return obj(name, pos, [body(body_id, 2.0, 0, FREEZE_ALL)], id=f"{body_id}Obj", children=[
        sprite("Thread", (0, length / 2 + 0.6, 0), "box", (0.07, length), "#EDEDED", O_PIECE + 2),
        obj("Art", (0, 0, 0), [comp("SkeletonAnimation", skeletonDataAsset="Animations/ReDaiYuLin_ZhiZhu", AnimationName="idle",
                                    loop=True, sortingOrder=O_PIECE + 6)], scale=1.7),
    ])


def stage8():
    """The great temple arch: a crow statue and a heavy stone on two planks, a spider hanging beside
    them. One vine drops the planks (the stone smashes down, the spider lets go after); the fruit vine
    ends the world's last stage. Framed wide from a trigger before the mark."""
    # Seen from twice as far as the other stages: the pieces are larger.
    statue, starts = crow_statue("FangYuShiZhu", (12.6, 10.46), "l8Crow", BOAT_AT, scale=1.25, id="l8CrowObj")
    kids = [
        once_trigger("FramingTrigger", WIDE_TRIGGER - MARK[8], [call("leave8", "OnSetCmaera")]),
        stage_trigger("Trigger", -6, "mark8", [hold_framing("mark8")], [call("leave8", "StartLeave")]),
        mark("Mark", 0, "mark8"),
        stone_bridge("Arch", [(4.0, 9.6), (15.4, 22.0)], 10.46, piers=(5.0, 20.6)),
        bough("ShuZhi", 4.0, 21.0, 15.6, "l8Bough"),
        plank("MuBan1", (11.1, 10.25), 2.9, "l8MuBan1", body_type=KINEMATIC, constraints=0),
        plank("MuBan2", (13.95, 10.25), 2.9, "l8MuBan2", body_type=KINEMATIC, constraints=0),
        boulder("ShiTou", (14.8, 11.36), 0.9, "l8ShiTou", mass=1.0),
        spider("ZhiZhu", (16.7, 11.9), "l8ZhiZhu", 15.6),
        statue,
        splash("InWater", 5, 22, [call("leave8", "ZhuInWater")]),
    ] + starts + vine("l8a", 10.2, 15.3, 10.5, "l8Bough", [call("leave8", "BreakTW1")]) \
        + gate_vine("l8b", 19.0, "l8Bough", [call("leave8", "BreakTW2")])
    # The boulder sits on the planks: it falls with them rather than being held itself.
    kids[7]["components"][0]["constraints"] = 0
    return obj("ReDaiYuLinLeave8", (MARK[8], 0, 0), [comp(
        "ReDaiYuLinLeave8", id="leave8", **stage_fields("leave8"), fangYuShiZhuScript1=ref("l8CrowStatue"),
        muban1=ref("l8MuBan1"), muban2=ref("l8MuBan2"), zhizhu=ref("l8ZhiZhu"), shitou=ref("l8ShiTou"),
        followPlayer=ref(FOLLOW), reDaiYuLinLeave9=ref("finale"), TagChanges=tag_changes("l8CrowObj", "l8MuBan1Obj", "l8MuBan2Obj", "l8ShiTouObj"))], children=kids)


def finale():
    """The chest hangs from a vine over a mossy island and drops onto it when the boat arrives. The
    finale lets go of its body `MovePos` and holds it again once its local y is below 20: the body
    hangs under a frame 20 below the landing height."""
    drop = 7.3
    holder = obj("MovePos", (0, 26.5, 0), [comp("Rigidbody2D", id="chestBody", useAutoMass=False, mass=5,
                                                constraints=FREEZE_ALL)], children=[
        chest_instance((0, 0, 0), 1.3), sprite("Rope", (0, 3.8, 0.1), "box", (0.1, 4.6), "#4C6B2A", O_PIECE + 1)])
    island = obj("Island", (12, 6.2, 0.4), children=[
        sprite("Rock", (0, -0.2, 0), "circle", (10, 2.6), STONE_DARK, O_PIECE),
        sprite("Moss", (-0.4, 0.5, 0), "circle", (8, 1.2), MOSS, O_PIECE + 1),
        fern("FernA", -3.6, 0.9, 0, O_PIECE + 2, 1.1),
        fern("FernB", 3.8, 0.8, 0, O_PIECE + 2, 1.0, LEAF_LIGHT),
    ])
    target = obj("TargetPos", (0, SHIP_Y, 0), id="chestMark")
    return obj("ReDaiYuLinLeave9", (CHEST_MARK, 0, 0), [
        comp("ReDaiYuLinLeave9", id="finale", **finale_refs(), BaoXiangEnd=True, MovePos=ref("chestBody")),
    ], children=[target, island, bough("ShuZhi", 6, 18, 17.2, "chestBough"), obj("Drop", (12, drop - 20, 0), children=[holder])])


# ---------------------------------------------------------------- props

def flower(name, x, id):
    """A cannibal flower on a branch over the river; it snaps at the boat sailing beneath."""
    return obj(name, (x, 0, 0), children=[
        obj("Branch", (0, 10.9, 0.2), [comp("BoxCollider2D", size=[3.0, 0.4])], children=[
            sprite("Wood", (0, 0, 0), "capsule", (3.4, 0.45), BARK, O_PIECE + 1),
            sprite("Leaves", (1.4, 0.3, 0), "circle", (1.6, 0.8), LEAF, O_PIECE + 2)]),
        obj("ShiRenHua", (0, 11.4, 0), [
            comp("Rigidbody2D", id=f"{id}Body", mass=2, constraints=5),
            comp("BoxCollider2D", size=[0.6, 0.6], offset=[0, 0.3]),
            comp("BoxCollider2D", size=[3.2, 5.0], offset=[-0.6, -2.6], isTrigger=True),
            comp("SkeletonAnimation", id=f"{id}Anim", skeletonDataAsset="Animations/ReDaiYuLin_ShiRenHua", AnimationName="idle",
                 loop=True, sortingOrder=O_PIECE + 6),
            comp("ShiRenHuaScript", skeletonAnimation=ref(f"{id}Anim"), m_rigidbody2D=ref(f"{id}Body"), activeTime=1),
        ]),
    ])


def flock(name, x, id):
    """Three parrots crossing the sky, launched when the boat passes."""
    birds = []
    for k in (1, 2, 3):
        birds.append(obj(f"Niao{k}", (x, 17, 0), [
            comp("SkeletonAnimation", skeletonDataAsset="Animations/ReDaiYuLin_YingWu", AnimationName="feixing", loop=True,
                 sortingOrder=O_PIECE + 7),
            comp("BeiJingNiaoItemScript", id=f"{id}Niao{k}")], active=False))
    return obj(name, (0, 0, 0), [comp("BeiJingNiaoScript", id=id, Niao1=ref(f"{id}Niao1"), Niao2=ref(f"{id}Niao2"),
                                      Niao3=ref(f"{id}Niao3"))],
               children=birds + [once_trigger("Trigger", x, [call(id, "LaunchFlock")])])


def props():
    # Between the stages, where the boat sails beneath them and no stage's pieces are on screen.
    kids = [flower("Flower1", MARK[1] + 27, "flower1"), flower("Flower2", MARK[3] + 27, "flower2"),
            flower("Flower3", MARK[5] + 27, "flower3")]
    kids += [flock("Flock1", 14, "flock1"), flock("Flock2", MARK[2] + 22, "flock2"), flock("Flock3", MARK[4] + 22, "flock3"),
             flock("Flock4", MARK[6] + 20, "flock4")]
    return obj("Props", children=kids)


# ---------------------------------------------------------------- the scene

def scene():
    tool = mounted_tool("Prefabs/HuoDanPao", "HuoDanPao", "HuoDanPaoScript", (-0.55, 1.15, 0))
    water_objs = [
        water(WORLD_LEFT, WORLD_RIGHT, surface=(0.36, 0.62, 0.5, 0.9), deep=(0.12, 0.3, 0.24, 1)),
        obj("Ground", ((WORLD_LEFT + WORLD_RIGHT) / 2, -12, 0.5), [comp("SpriteRenderer", sprite=shape(
            "box", (WORLD_RIGHT - WORLD_LEFT + 80, 23), "#4A3B24"), sortingOrder=27)], children=[
            sprite("Silt", (0, 11.2, 0), "box", (WORLD_RIGHT - WORLD_LEFT + 80, 0.8), "#3B2F1C", 27)]),
        # What sinks comes to rest on the bed, well under the keel; missed fireballs fall into the catcher.
        river_bed(WORLD_LEFT, WORLD_RIGHT),
        catcher(WORLD_LEFT, WORLD_RIGHT),
    ]
    return world_scene(
        "Rainforest: a jungle river under broken bridges and tree houses where crow statues keep watch, solved by "
        "burning vines with the boat's fireball cannon. Generated by tools/scenegen/game4_redaiyulin.py; edit that "
        "script, not this file.",
        camera(CHEST_MARK + 14, background="#BFE3D0"), [hills(), bank(), canopy(), props()], manager("ReDaiYuLinManager"),
        water_objs, boat_instance("Prefabs/Ship_PenHuo", "PenHuoShipScript", [tool]),
        [stage1(), stage2(), stage3(), stage4(), stage5(), stage6(), stage8()], finale())


def bird_template():
    return {"comment": "Bird spat by a crow statue: flies along a path and bursts on the boat.", "object": {
        "name": "feiniao",
        "components": [
            comp("Rigidbody2D", bodyType=KINEMATIC),
            comp("CircleCollider2D", id="birdCollider", radius=0.3, isTrigger=True),
            comp("FeiNiaoScript", skeletonAnimation=ref("birdAnim"), circleCollider2D=ref("birdCollider")),
        ],
        "children": [obj("Art", (0, 0, 0), [comp("SkeletonAnimation", id="birdAnim", skeletonDataAsset="Animations/ReDaiYuLin_FeiNiao",
                                                  AnimationName="feixing", loop=True, sortingOrder=60)], scale=1.3)]}}


def main():
    anims = os.path.join(RES, "Animations")
    write_json(os.path.join(anims, "ReDaiYuLin_ShiZhu.json"), art.crow_statue())
    write_json(os.path.join(anims, "ReDaiYuLin_FeiNiao.json"), art.crow_bird())
    write_json(os.path.join(anims, "ReDaiYuLin_ShiTou.json"), art.stone_shell())
    write_json(os.path.join(anims, "ReDaiYuLin_ShiRenHua.json"), art.cannibal_flower())
    write_json(os.path.join(anims, "ReDaiYuLin_YingWu.json"), art.parrot())
    write_json(os.path.join(anims, "ReDaiYuLin_ZhiZhu.json"), art.spider())
    write_json(os.path.join(RES, "feiniao.json"), bird_template())
    write_json(SCENE, scene())


if __name__ == "__main__":
    main()
