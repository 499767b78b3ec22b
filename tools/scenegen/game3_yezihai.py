"""The coconut sea world scene "game3_yezihai": palm islands on a turquoise lagoon, sluice gates and
drill gates across the channel, played with the water-ship boat's water gun. Run from the
repository root:

    python3 tools/scenegen/game3_yezihai.py

Layout (world units; levels.md): the boat floats at y 7.19 on water whose surface is y 6.5; the
camera holds y 8.2, 14 in front of the play plane, and frames a stage on its mark + 8. The gun's
nozzle stands about 2 right of the mark at y 8; a finger held down sprays an arc that lands where
the finger is, so every float lies 6.5 to 10.5 right of the mark on a shelf at y 10 to 12.5. The
spray washes it off to the right, it falls into the catch (a one-shot trigger listening for
"AnNiu" between the shelf and the water), the button beside the catch slides or turns and the gate
beyond it (13.5 to 17.5 right of the mark) opens. Drops are tagged "Water2D" and press nothing
themselves. Water wheels high above the catch turn the chain, gear and conveyor they scrub.

Stages in the scene's order 1, 2, 3, 4, 5, 7, 6; stage 6 hands the boat to the chest.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenelib import *  # noqa: E402,F401,F403
import yezihai_art  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")
SCENE = os.path.join(ROOT, "assets", "Scenes", "game3_yezihai.json")

WORLD_LEFT, WORLD_RIGHT = -40, 340
MARK = {1: 30, 2: 70, 3: 110, 4: 150, 5: 190, 7: 230, 6: 270}
CHEST_MARK = 302
ORDER = (1, 2, 3, 4, 5, 7, 6)
BLUE_SWITCH = MARK[3] + 28
GREEN_SWITCH = MARK[5] + 28

GUN = "gun"
SPAWNER = "spawner"
LEAVE = {n: f"leave{n}" for n in MARK}
FLOAT_Y = 10.66   # a float's centre resting on a shelf at y 10.2

SAND, SAND_DARK, SAND_WET = "#F2DDA4", "#D9BF7F", "#C9A765"
TRUNK, TRUNK_DARK = "#A57A48", "#7C5A32"
FROND, FROND_DARK, FROND_LIGHT = "#3FA34D", "#2C7F39", "#62C46A"
COCONUT, COCONUT_DARK = "#7A4F2A", "#553519"
WOOD, WOOD_DARK, WOOD_LIGHT = "#A8703A", "#734A22", "#C98F55"
IRON, IRON_DARK, IRON_LIGHT = "#6F7C86", "#48535B", "#A5B2BB"
ROCK, ROCK_DARK = "#9A8B78", "#6F6253"
RED, RED_DARK = "#E8463A", "#A82A22"


# ---------------------------------------------------------------- scenery

def palm(name, x, y, z, h, lean=8, order=O_MID, s=1.0):
    """A coconut palm: a curved ringed trunk, a crown of fronds and a cluster of coconuts."""
    kids = []
    seg = 6
    px, py = 0.0, 0.0
    for i in range(seg):
        a = math.radians(90 - lean * (i + 1) / seg * 1.4)
        dx, dy = math.cos(a) * h / seg, math.sin(a) * h / seg
        kids.append(obj(f"Trunk{i}", (px + dx / 2, py + dy / 2, 0), [comp("SpriteRenderer", sprite=shape(
            "roundedBox", (0.42 * s * (1 - i * 0.06), h / seg + 0.1), TRUNK if i % 2 else TRUNK_DARK, radius=0.12 * s),
            sortingOrder=order)], rot=round(-lean * (i + 1) / seg * 1.4, 2)))
        px, py = px + dx, py + dy
    for i, (ang, ln) in enumerate(((10, 2.6), (40, 2.4), (75, 2.0), (110, 2.0), (145, 2.4), (172, 2.6), (-20, 2.0))):
        r = math.radians(ang)
        cx, cy = px + math.cos(r) * ln * 0.45 * s, py + math.sin(r) * ln * 0.3 * s
        kids.append(obj(f"Frond{i}", (cx, cy, 0), [comp("SpriteRenderer", sprite=shape(
            "capsule", (ln * s, 0.5 * s), (FROND, FROND_DARK, FROND_LIGHT)[i % 3]), sortingOrder=order + 1)],
            rot=round(ang if ang <= 90 else ang - 180, 1) * (0.6 if abs(ang - 90) > 40 else 1)))
    for i, (dx, dy) in enumerate(((-0.2, -0.25), (0.2, -0.3), (0, -0.5))):
        kids.append(sprite(f"Coconut{i}", (px + dx * s, py + dy * s, 0), "circle", (0.42 * s, 0.4 * s), COCONUT, order + 2))
    return obj(name, (x, y, z), children=kids)


def island(name, x, z, w, h, palms=(), order=O_FAR, y=6.4):
    """A sandy island behind the water with its palms."""
    kids = [poly("Sand", (0, 0, 0), [(-w / 2, -1), (w / 2, -1), (w * 0.35, h * 0.8), (0, h), (-w * 0.3, h * 0.85)], SAND, order),
            poly("Shade", (0, 0, -0.01), [(-w / 2, -1), (w / 2, -1), (w * 0.42, 0.2), (-w * 0.45, 0.3)], SAND_DARK, order + 1)]
    for i, (px, ph, lean) in enumerate(palms):
        kids.append(palm(f"Palm{i}", px, h * 0.7, 0.1, ph, lean, order=order + 2, s=0.9))
    return obj(name, (x, y, z), children=kids)


def sky():
    """Sun, clouds and far islands over the lagoon; the far sea is the colour switch's picture."""
    w = WORLD_RIGHT - WORLD_LEFT + 200
    mid = (WORLD_LEFT + WORLD_RIGHT) / 2
    kids = [sprite("Sun", (70, 36, 60), "circle", (7, 7), "#FFE680", O_SKY + 2),
            sprite("SunGlow", (70, 36, 60.1), "circle", (11, 11), "#FFF4C060", O_SKY + 1)]
    for i, x in enumerate(range(WORLD_LEFT, WORLD_RIGHT + 60, 26)):
        y = 15.5 + (i * 7) % 5 * 0.6
        kids.append(obj(f"Cloud{i}", (x + (i % 3) * 4, y, 30), children=[
            sprite("A", (0, 0, 0), "roundedBox", (6 + i % 3, 1.6), "#FFFFFF", O_SKY + 3, radius=0.8),
            sprite("B", (1.2, 0.7, 0), "circle", (3.0, 2.0), "#FFFFFF", O_SKY + 3),
            sprite("C", (-1.4, 0.5, 0), "circle", (2.4, 1.6), "#F4FBFF", O_SKY + 3)]))
    for i, x in enumerate(range(WORLD_LEFT, WORLD_RIGHT + 40, 48)):
        kids.append(island(f"FarIsland{i}", x + (i % 2) * 9, 40, 16 + (i % 3) * 4, 3 + (i % 2),
                           palms=((-3, 4.5, 10), (2, 5, -8)) if i % 2 else ((0, 5, 12),), y=5.2))
    pictures = [
        obj("WaterBgBlue", (mid, -18, 70), [comp("SpriteRenderer", id="bgBlue", sprite=shape("box", (w, 52), "#1F5FA8"),
                                                  sortingLayerName="Background", sortingOrder=ShuiChuan.BACK)]),
        obj("WaterBgGreen", (mid, -18, 70), [comp("SpriteRenderer", id="bgGreen", sprite=shape("box", (w, 52), "#33C2B4"),
                                                   sortingLayerName="Background", sortingOrder=ShuiChuan.FRONT)]),
        obj("ShineBlue", (mid, 7.2, 69), [comp("SpriteRenderer", id="shineBlue", sprite=shape("box", (w, 1.4), "#6FA8E0"),
                                                sortingLayerName="Background", sortingOrder=ShuiChuan.OVERLAY_BACK)]),
        obj("ShineGreen", (mid, 7.2, 69), [comp("SpriteRenderer", id="shineGreen", sprite=shape("box", (w, 1.4), "#A6F0E2"),
                                                 sortingLayerName="Background", sortingOrder=ShuiChuan.OVERLAY_FRONT)]),
    ]
    return pictures + [obj("Sky", children=kids)]


class ShuiChuan:
    """The colour switch's sorting orders (the picture on top is the one shown)."""
    BACK, FRONT, OVERLAY_BACK, OVERLAY_FRONT = 45, 46, 55, 56


def banks():
    """Sandy banks with palms just behind the channel, between the stages' pieces."""
    kids = []
    for i, x in enumerate(range(WORLD_LEFT, WORLD_RIGHT + 20, 20)):
        kids.append(poly(f"Bank{i}", (x, 5.6, 12), [(-12, -1), (12, -1), (9, 1.6), (0, 2.2), (-9, 1.5)],
                         SAND if i % 2 else SAND_DARK, O_BANK - 4))
        kids.append(palm(f"Palm{i}", x + (i % 3) * 3 - 3, 7.0, 11.9, 6 + (i * 5) % 4, lean=(-12 if i % 2 else 14),
                         order=O_BANK - 2))
    return obj("Banks", children=kids)


# ---------------------------------------------------------------- the gun rig (as in watergun_test)

def gun_rig():
    """The water gun on the boat: mount, barrel turning with the launch, nozzle with the drop pool,
    and the aim marker the finger moves."""
    nozzle = obj("Nozzle", (0.82, 0, 0), [
        comp("SpriteRenderer", sprite=shape("roundedbox", (0.12, 0.14), "#85C1E9", radius=0.04), sortingOrder=25),
        comp("Water2D_Spawner", id=SPAWNER, WaterDropsObjects=[ref("drop")] + [None] * 59, LifeTime=3,
             DelayBetweenParticles=0.05, target=ref("marker"), OrilTs2={"path": "Ship/GunMount/Gun/Nozzle"}, dealDis=2,
             car=ref(SHIP))])
    gun = obj("Gun", (0, 0, 0), [comp("WaterControl", id=GUN, ParticleTarget=ref("marker"), spawner=ref(SPAWNER),
                                      fingerInputManager=ref(HUB), AngularSpeed=6)], children=[
        sprite("Barrel", (0.38, 0, 0), "roundedbox", (0.8, 0.2), "#F39C12", 24, radius=0.08),
        sprite("BarrelRing", (0.62, 0, 0), "box", (0.08, 0.26), "#A04000", 25),
        nozzle])
    return [
        sprite("GunBase", (1.15, 0.62, 0), "roundedbox", (0.55, 0.3), "#F4D03F", 24, radius=0.1),
        obj("GunMount", (1.15, 0.78, 0), [comp("SpriteRenderer", sprite=shape("circle", (0.36, 0.36), "#D4AC0D"), sortingOrder=25)],
            children=[gun]),
        obj("AimMarker", (16.5, -1.76, 0), [comp("SpriteRenderer", sprite=shape("circle", (0.5, 0.5), "#FFFFFF80"), sortingOrder=27)],
            id="marker", children=[sprite("AimDot", (0, 0, 0), "circle", (0.16, 0.16), "#FFFFFFCC", 28)]),
    ]


def drop_pattern():
    """The drop the pool copies: tagged "Water2D" on the drops' layer, drawn by the metaball view."""
    return obj("Drop", (0, -20, 0), [
        comp("Rigidbody2D", mass=0.08, gravityScale=1, collisionDetection=1),
        comp("CircleCollider2D", radius=0.5),
        comp("SpriteRenderer", sprite=shape("circle", (1, 1), "#FFFFFF"), sortingOrder=0),
        comp("MetaballParticleClass"),
    ], id="drop", tag="Water2D", layer=30)


def sea_drain():
    """Drops that reach the sea end there."""
    return obj("SeaDrain", ((WORLD_LEFT + WORLD_RIGHT) / 2, 4.1, 0), [
        comp("BoxCollider2D", size=[WORLD_RIGHT - WORLD_LEFT, 5.6], isTrigger=True),
        comp("LPParticleDestroyer", time=0)])


# ---------------------------------------------------------------- stage pieces

def stage_frame(n):
    """The trigger and the mark of stage n, relative to its stage object; the stage is framed on its mark."""
    return [stage_trigger("Trigger", -6, f"mark{n}", stage_framing(f"mark{n}"), [call(LEAVE[n], "StartLeave")]),
            mark("Mark", 0, f"mark{n}")]


def refs():
    return stage_refs("waterControl", tool=GUN)


def shelf(name, x, y, w=1.3, post=True, friction=0.4):
    """A plank on a post out of the water: what a float rests on until the spray washes it off."""
    kids = [sprite("Plank", (0, 0, 0), "roundedBox", (w + 0.1, 0.26), WOOD_LIGHT, O_PIECE + 3, radius=0.08),
            sprite("Edge", (0, -0.1, 0), "box", (w + 0.1, 0.06), WOOD_DARK, O_PIECE + 4)]
    if post:
        kids.append(sprite("Post", (0, (WATER_TOP - 1 - y) / 2, 0.1), "box", (0.24, y - WATER_TOP + 1), WOOD_DARK, O_PIECE + 1))
    return obj(name, (x, y, 0), [comp("BoxCollider2D", size=[w, 0.22], sharedMaterial={"friction": friction})], children=kids)


def float_ball(name, x, y, id, kind="ring"):
    """The float the spray pushes ("AnNiu"): a red and white life ring, a coconut, a buoy or a stone."""
    r = 0.42
    if kind == "coconut":
        art = [sprite("Shell", (0, 0, 0), "circle", (2 * r, 2 * r * 0.95), COCONUT, O_PIECE + 6),
               sprite("Eye1", (-0.12, 0.12, 0), "circle", (0.12, 0.12), COCONUT_DARK, O_PIECE + 7),
               sprite("Eye2", (0.1, 0.14, 0), "circle", (0.12, 0.12), COCONUT_DARK, O_PIECE + 7),
               sprite("Shine", (-0.16, 0.2, 0), "circle", (0.18, 0.12), "#A57A48", O_PIECE + 7)]
    elif kind == "stone":
        art = [sprite("Ball", (0, 0, 0), "circle", (2 * r, 2 * r), "#8C8C96", O_PIECE + 6),
               sprite("Shade", (0.06, -0.08, 0), "circle", (1.5 * r, 1.3 * r), "#6E6E78", O_PIECE + 6),
               sprite("Shine", (-0.14, 0.14, 0), "circle", (0.22, 0.18), "#C8C8D2", O_PIECE + 7)]
    elif kind == "buoy":
        art = [sprite("Ball", (0, 0, 0), "circle", (2 * r, 2 * r), "#FFB020", O_PIECE + 6),
               sprite("Band", (0, 0, 0), "box", (2 * r, 0.18), "#FFFFFF", O_PIECE + 7),
               sprite("Shine", (-0.14, 0.16, 0), "circle", (0.2, 0.14), "#FFE6A0", O_PIECE + 7)]
    else:
        art = [sprite("Ring", (0, 0, 0), "circle", (2 * r, 2 * r), RED, O_PIECE + 6),
               sprite("BandA", (0, 0, 0), "box", (2 * r, 0.2), "#FFFFFF", O_PIECE + 7),
               sprite("BandB", (0, 0, 0), "box", (0.2, 2 * r), "#FFFFFF", O_PIECE + 7),
               sprite("Hole", (0, 0, 0), "circle", (r, r), "#F7E9C8", O_PIECE + 8)]
    return obj(name, (x, y, 0), [
        comp("Rigidbody2D", id=f"{id}Body", mass=0.25, angularDrag=0.5),
        comp("CircleCollider2D", radius=r),
    ], id=id, tag="AnNiu", children=art)


def crate(name, pos, id, active=True):
    """A wooden crate ("muXiang") the spray pushes off its shelf ("AnNiu")."""
    s = 0.8
    return obj(name, pos, [
        comp("Rigidbody2D", id=f"{id}Body", mass=0.2, angularDrag=0.5),
        comp("BoxCollider2D", size=[s, s], sharedMaterial={"friction": 0.2}),
    ], id=id, tag="AnNiu", active=active, children=[
        sprite("Box", (0, 0, 0), "box", (s, s), WOOD, O_PIECE + 6),
        sprite("Rim", (0, 0, -0.01), "box", (s - 0.16, s - 0.16), WOOD_LIGHT, O_PIECE + 7),
        obj("Brace", (0, 0, -0.02), [comp("SpriteRenderer", sprite=shape("box", (s * 1.2, 0.12), WOOD_DARK), sortingOrder=O_PIECE + 8)],
            rot=45),
    ])


# A catch runs from left of its shelf to beyond the gate, so a float that falls either way, or that
# rolls off a gate's peak, still presses the button.
CATCH_LEFT, CATCH_RIGHT = 2.5, 20.0


def catch(name, x0, x1, event):
    """The one-shot trigger under a shelf, in the water, that a washed-off float falls into."""
    return once_trigger(name, (x0 + x1) / 2, event, tag="AnNiu", y=6.2, size=(x1 - x0, 4))


def slide_button(name, pos, knob_id, start_x, end_x, holder_x=0.0):
    """A slide switch on a post: a signal board with a track and a big red knob (obj_AnNiu) that the
    stage slides from `start_x` to `end_x` (local x under its holder at `holder_x` on the board)."""
    lo, hi = min(start_x, end_x) + holder_x, max(start_x, end_x) + holder_x
    mid, w = (lo + hi) / 2, hi - lo + 1.0
    knob = obj("AnNiu", (start_x, 0, -0.05), id=knob_id, children=[
        sprite("Cap", (0, 0, 0), "circle", (0.62, 0.62), RED, O_PIECE + 9),
        sprite("Rim", (0, -0.05, 0.01), "circle", (0.7, 0.66), RED_DARK, O_PIECE + 8),
        sprite("Shine", (-0.1, 0.12, -0.01), "circle", (0.2, 0.14), "#FFB0A8", O_PIECE + 10)])
    holder = obj("Holder", (holder_x, 0, 0), children=[knob])
    return obj(name, pos, children=[
        sprite("Post", (mid, -(pos[1] - WATER_TOP + 1) / 2, 0.2), "box", (0.26, pos[1] - WATER_TOP + 1), IRON_DARK, O_PIECE + 1),
        sprite("Board", (mid, 0, 0.1), "roundedBox", (w, 0.9), "#F2E2B8", O_PIECE + 5, radius=0.15),
        sprite("Track", (mid, 0, 0.05), "roundedBox", (w - 0.5, 0.2), "#5A4A3A", O_PIECE + 6, radius=0.1),
        sprite("Arrow", (end_x + holder_x, 0.38, 0.05), "polygon", (0.3, 0.2), "#3FA34D", O_PIECE + 7,
               points=[[-0.15, 0.1], [0.15, 0.1], [0, -0.1]]),
        holder])


def lever_button(name, pos, knob_id, start_z):
    """A lever on a bronze box: the red-knobbed handle (obj_AnNiu) turns about its foot."""
    handle = obj("AnNiu", (0, 0.25, -0.05), id=knob_id, rot=start_z, children=[
        sprite("Handle", (0, 0.55, 0), "roundedBox", (0.16, 1.1), IRON_LIGHT, O_PIECE + 7, radius=0.06),
        sprite("Knob", (0, 1.15, 0), "circle", (0.55, 0.55), RED, O_PIECE + 9),
        sprite("Shine", (-0.08, 1.24, -0.01), "circle", (0.18, 0.12), "#FFB0A8", O_PIECE + 10)])
    return obj(name, pos, children=[
        sprite("Post", (0, -(pos[1] - WATER_TOP + 1) / 2, 0.2), "box", (0.26, pos[1] - WATER_TOP + 1), IRON_DARK, O_PIECE + 1),
        sprite("Box", (0, 0, 0.1), "roundedBox", (1.0, 0.6), "#C28A3A", O_PIECE + 5, radius=0.12),
        sprite("Pivot", (0, 0.25, 0.05), "circle", (0.3, 0.3), "#86581F", O_PIECE + 8),
        handle])


def peaked(w, h, dy=0.0):
    """A gate's blocking outline, w by h about (0, dy) with a peaked top: a float that lands on it
    rolls off into the water instead of resting out of the spray's reach."""
    return [[-w / 2, dy - h / 2], [w / 2, dy - h / 2], [w / 2, dy + h / 2 - 0.6], [0, dy + h / 2], [-w / 2, dy + h / 2 - 0.6]]


def drill_door(name, x, door_id, drills, ripple_id=None, pivot_drop=0.0):
    """A steel drill gate across the channel between two iron posts: a kinematic plate (the Door)
    that the stage sinks below the keel while the drills of the rig above it turn. The Door's pivot lies
    `pivot_drop` under the plate's centre, so the plate's centre starts at y 9 either way."""
    plate_h = 9.0
    plate = [sprite("Plate", (0, pivot_drop, 0), "box", (1.5, plate_h), IRON, O_PIECE + 3),
             sprite("Shade", (0.5, pivot_drop, -0.01), "box", (0.3, plate_h), IRON_DARK, O_PIECE + 4)]
    for i in range(5):
        plate.append(sprite(f"Rib{i}", (0, pivot_drop - 3.6 + i * 1.8, -0.02), "box", (1.6, 0.2), IRON_LIGHT, O_PIECE + 5))
        plate.append(sprite(f"Bolt{i}", (0, pivot_drop - 2.7 + i * 1.8, -0.02), "circle", (0.2, 0.2), IRON_LIGHT, O_PIECE + 5))
    door = obj("Door", (0, 9 - pivot_drop, 0), [
        comp("Rigidbody2D", bodyType=BODY["Kinematic"]),
        comp("PolygonCollider2D", points=peaked(1.5, plate_h, pivot_drop)),
    ], id=door_id, children=plate)
    kids = [door]
    for side, dx in (("L", -1.05), ("R", 1.05)):
        kids.append(sprite(f"Post{side}", (dx, 8.6, 0.3), "box", (0.5, 10.8), IRON_DARK, O_PIECE + 1))
    # The drill rig over the gate: its bits turn while the gate goes down.
    kids.append(sprite("Beam", (0, 14.2, 0.2), "roundedBox", (3.0, 0.5), "#F4C430", O_PIECE + 2, radius=0.15))
    for i in range(5):
        kids.append(obj(f"Stripe{i}", (-1.2 + i * 0.6, 14.2, 0.15), [comp("SpriteRenderer", sprite=shape(
            "box", (0.16, 0.5), "#2B2B2B"), sortingOrder=O_PIECE + 3)], rot=30))
    for k, (dx, did) in enumerate(drills):
        kids.append(obj(f"DianZuan{k + 1}", (dx, 15.0, -0.05), [
            comp("SkeletonAnimation", id=did, skeletonDataAsset="YeZiHai/ZuanTou", AnimationName="xuanzhuan", loop=True,
                 timeScale=0, sortingOrder=O_PIECE + 6)], scale=[0.8, 0.8, 1]))
    if ripple_id:
        kids.append(obj("ShuiBoDian", (0, WATER_TOP, 0), id=ripple_id))
    return obj(name, (x, 0, 0), children=kids)


def gear_door(name, x, anim_id, works_id, prefix):
    """A sluice gate ("shangsheng" lifts it) with its blocking body on the gate's bone and the two
    gears on the lintel that MenChiLunZhuanDong turns."""
    skel = obj("Gate", (0, WATER_TOP, 0.1), [comp("SkeletonAnimation", id=anim_id, skeletonDataAsset="YeZiHai/ChiLunMen",
                                                   AnimationName="", loop=False, sortingOrder=O_PIECE + 2)])
    block = obj("GateBlock", (0, WATER_TOP + yezihai_art.GATE_H / 2 - 2, 0), [
        comp("Rigidbody2D", bodyType=BODY["Kinematic"]),
        comp("PolygonCollider2D", points=peaked(yezihai_art.GATE_W, yezihai_art.GATE_H)),
        comp("ShuiChuanBoneFollow", skeletonAnimation=ref(anim_id), boneName="gate"),
    ])
    gears = []
    for k, (gx, r) in enumerate(((-1.3, 0.75), (0.35, 0.55))):
        gid = f"{prefix}Gear{k + 1}"
        teeth = [obj(f"Tooth{i}", (math.cos(math.radians(i * 45)) * r, math.sin(math.radians(i * 45)) * r, 0),
                     [comp("SpriteRenderer", sprite=shape("box", (0.26, 0.26), "#86581F"), sortingOrder=O_PIECE + 5)],
                     rot=i * 45) for i in range(8)]
        gears.append(obj(f"ChiLun{k + 1}", (gx, WATER_TOP + yezihai_art.LINTEL_Y + (0.1 if k else 0), -0.1), id=gid, children=teeth + [
            sprite("Wheel", (0, 0, 0), "circle", (2 * r, 2 * r), "#C28A3A", O_PIECE + 6),
            sprite("Spoke", (0, 0, 0), "box", (2 * r * 0.8, 0.12), "#86581F", O_PIECE + 7),
            sprite("Hub", (0, 0, 0), "circle", (0.25, 0.25), "#E5B566", O_PIECE + 8)]))
    works = obj("ChiLunZhuanDong", (0, WATER_TOP + yezihai_art.LINTEL_Y, 0), [comp("MenChiLunZhuanDong", id=works_id, chiLun1=ref(f"{prefix}Gear1"),
                                                                   chiLun2=ref(f"{prefix}Gear2"), Speed=60)])
    return obj(name, (x, 0, 0), children=[skel, block] + gears + [works])


def water_wheel(name, pos, body_id, r=0.9):
    """A paddle wheel on a hinge that the spray turns (the scrubbed parts read its angle)."""
    kids = []
    for i in range(8):
        a = 45 * i
        kids.append(obj(f"Paddle{i}", (round(math.cos(math.radians(a)) * r, 3), round(math.sin(math.radians(a)) * r, 3), 0), [
            comp("BoxCollider2D", size=[0.9, 0.16]),
            comp("SpriteRenderer", sprite=shape("box", (0.9, 0.16), WOOD_LIGHT), sortingOrder=O_PIECE + 5)], rot=a))
    kids += [sprite("Rim", (0, 0, 0.01), "circle", (2 * r * 0.75, 2 * r * 0.75), WOOD_DARK, O_PIECE + 4),
             sprite("Inner", (0, 0, 0), "circle", (2 * r * 0.55, 2 * r * 0.55), WOOD, O_PIECE + 4),
             sprite("Hub", (0, 0, -0.01), "circle", (0.3, 0.3), IRON_LIGHT, O_PIECE + 6)]
    return obj(name, pos, [comp("Rigidbody2D", id=body_id, mass=0.15, angularDrag=0.3, gravityScale=0), comp("HingeJoint2D")],
               children=kids)


def scrubbed(name, pos, component, asset, anim, body_id, anim_id):
    """A part whose animation follows a wheel's angle."""
    return obj(name, pos, [
        comp("SkeletonAnimation", id=anim_id, skeletonDataAsset=asset, AnimationName="", loop=False, sortingOrder=O_PIECE + 3),
        comp(component, skeletonAnimation=ref(anim_id), rigidbody2=ref(body_id)),
    ])


def gulls(name, x, id):
    """A flock of gulls crossing the sky, launched as the boat passes x."""
    birds = [obj(f"Gull{k}", (0, 30, 2), [comp("BeiJingNiaoItemScript", id=f"{id}Niao{k}")], active=False, children=[
        sprite("Body", (0, 0, 0), "capsule", (0.9, 0.3), "#F5F7F7", O_SKY + 10),
        poly("WingL", (0, 0, 0), [(-0.1, 0.05), (-0.75, 0.45), (-0.45, 0.05)], "#DDE3E4", O_SKY + 11),
        poly("WingR", (0, 0, 0), [(0.05, 0.05), (0.55, 0.5), (0.35, 0.05)], "#DDE3E4", O_SKY + 11),
        sprite("Beak", (0.5, 0.02, 0), "box", (0.16, 0.07), "#F0A030", O_SKY + 11)]) for k in (1, 2, 3)]
    return obj(name, (0, 0, 0), [comp("BeiJingNiaoScript", id=id, Niao1=ref(f"{id}Niao1"), Niao2=ref(f"{id}Niao2"),
                                      Niao3=ref(f"{id}Niao3"))],
               children=birds + [once_trigger("Trigger", x, [call(id, "LaunchFlock")])])


def jar(name, x, id):
    """An old clay jar on a rock in the open water: the boat knocks it and it breaks."""
    pieces, piece_refs = shards(f"{id}", ("#C46A3A", "#A8552C", "#E0A070"), 5, spread=(0.9, 1.3), mass=2)
    art = [sprite("Body", (0, -0.05, 0), "circle", (0.95, 1.05), "#C46A3A", O_PIECE + 6, id=f"{id}S1"),
           sprite("Neck", (0, 0.6, 0), "box", (0.38, 0.4), "#A8552C", O_PIECE + 6, id=f"{id}S2"),
           sprite("Lip", (0, 0.82, 0), "roundedBox", (0.6, 0.14), "#8E4A26", O_PIECE + 7, id=f"{id}S3", radius=0.06),
           sprite("Band", (0, 0.1, -0.01), "box", (0.9, 0.12), "#F0D7A8", O_PIECE + 7, id=f"{id}S4"),
           sprite("Shell", (0.2, -0.25, -0.01), "circle", (0.25, 0.2), "#F5B7C8", O_PIECE + 7, id=f"{id}S5")]
    rock = sprite("Rock", (0, -0.75, 0.05), "roundedBox", (1.6, 0.5), ROCK_DARK, O_PIECE + 5, radius=0.2)
    return obj(name, (x, WATER_TOP + 0.75, 0), [
        comp("PolygonCollider2D", points=[[-0.45, -0.65], [0.45, -0.65], [0.45, 0.65], [-0.45, 0.65]]),
        comp("TaoGuanScript", BreakRigidbody2Ds=piece_refs, spriteRenderers=[ref(f"{id}S{k}") for k in range(1, 6)]),
    ], children=art + [rock] + pieces)


# ---------------------------------------------------------------- the stages

def stage1():
    """A life ring on a plank: wash it into the catch; the slide switch sinks the drill gate."""
    kids = stage_frame(1) + [
        shelf("Shelf", 8, 10.2),
        float_ball("FuQiu", 8, FLOAT_Y, "l1Float"),
        catch("Catch", 8 - CATCH_LEFT, CATCH_RIGHT, [call(LEAVE[1], "OpenAnNiu")]),
        slide_button("AnNiuBan", (11.6, 9.4, 0), "l1AnNiu", -0.3, -1.058),
        drill_door("DianZuanMen", 15.5, "l1Door", [(0, "l1Drill")], ripple_id="l1ShuiBo"),
        finger_hint("FingerClick", (8, FLOAT_Y, 0), "l1Finger", target="l1Float"),
    ]
    return obj("ShuiChuanLeave1", (MARK[1], 0, 0), [comp(
        "ShuiChuanLeave1", id=LEAVE[1], **refs(), Door=ref("l1Door"), obj_AnNiu=ref("l1AnNiu"),
        skeletonAnimation_DianZuan=ref("l1Drill"), obj_ShuiBoDian=ref("l1ShuiBo"), waterSurface=ref(WATER), width=1.6,
        hight=-0.6, FingerClick=ref("l1Finger"))], children=kids)


def stage2():
    """A coconut in a palm's crown: knock it into the catch; the lever raises the sluice gate. The
    wheel above turns the chain."""
    crown = palm("Palm", 8.2, WATER_TOP - 1.2, 0.4, 10.2 - WATER_TOP + 1.0, lean=4, order=O_PIECE, s=1.0)
    kids = stage_frame(2) + [
        crown,
        shelf("Crown", 8, 10.2, post=False),
        float_ball("YeZi", 8, FLOAT_Y, "l2Float", kind="coconut"),
        catch("Catch", 8 - CATCH_LEFT, CATCH_RIGHT, [call(LEAVE[2], "OpenAnNiu")]),
        lever_button("AnNiuBan", (11.4, 9.0, 0), "l2AnNiu", 0),
        gear_door("ChiLunMen", 15.5, "l2Gate", "l2Works", "l2"),
        water_wheel("ShuiLun", (12.2, 13.0, 0), "l2Wheel"),
        scrubbed("LianTiao", (9.6, 14.2, 0.2), "ShuiChuanLeave2_LianTiao", "YeZiHai/LianTiao", "daozhuan", "l2Wheel", "l2Chain"),
    ]
    return obj("ShuiChuanLeave2", (MARK[2], 0, 0), [comp(
        "ShuiChuanLeave2", id=LEAVE[2], **refs(), menChiLunZhuanDong=ref("l2Works"), skeletonAnimation_door=ref("l2Gate"),
        obj_AnNiu=ref("l2AnNiu"))], children=kids)


def stage3():
    """A buoy on a rock ledge; the lever raises the sluice gate. Two wheels: one turns the gears,
    the other the coconut conveyor."""
    ledge = obj("Ledge", (8.6, 10.0, 0), [comp("BoxCollider2D", size=[1.6, 0.3], sharedMaterial={"friction": 0.4})], children=[
        sprite("Top", (0, 0, 0), "roundedBox", (1.8, 0.4), ROCK, O_PIECE + 3, radius=0.15),
        poly("Spire", (0, 0, 0.2), [(-0.9, -4.6), (0.9, -4.6), (0.4, 0), (-0.5, 0)], ROCK_DARK, O_PIECE + 1)])
    kids = stage_frame(3) + [
        ledge,
        float_ball("FuBiao", 8.6, 10.57, "l3Float", kind="buoy"),
        catch("Catch", 8.6 - CATCH_LEFT, CATCH_RIGHT, [call(LEAVE[3], "OpenAnNiu")]),
        lever_button("AnNiuBan", (11.8, 9.0, 0), "l3AnNiu", 0),
        gear_door("ChiLunMen", 15.5, "l3Gate", "l3Works", "l3"),
        water_wheel("ShuiLunA", (12.6, 12.8, 0), "l3WheelA"),
        scrubbed("ChiLun", (8.9, 14.5, 0.2), "ShuiChuanLeave3_ChiLun", "YeZiHai/ChiLun", "zhengchuan", "l3WheelA", "l3Gears"),
        water_wheel("ShuiLunB", (3.8, 13.4, 0), "l3WheelB"),
        scrubbed("ChuanSongDai", (5.4, 14.7, 0.2), "ShuiChuanLeave3_ChuanSongDai", "YeZiHai/ChuanSongDai", "daozhuan",
                 "l3WheelB", "l3Belt"),
    ]
    return obj("ShuiChuanLeave3", (MARK[3], 0, 0), [comp(
        "ShuiChuanLeave3", id=LEAVE[3], **refs(), menChiLunZhuanDong=ref("l3Works"), skeletonAnimation_door=ref("l3Gate"),
        obj_AnNiu=ref("l3AnNiu"))], children=kids)


def stage4():
    """A stone ball on an iron-rimmed plank: it clangs on the rim, knocks the switch box and splashes
    into the catch; the slide switch sinks the double-drill gate deep."""
    kids = stage_frame(4) + [
        shelf("Shelf", 8, 10.2),
        sprite("IronRim", (8.75, 10.2, -0.05), "box", (0.14, 0.5), IRON_LIGHT, O_PIECE + 5),
        float_ball("ShiQiu", 8, FLOAT_Y, "l4Float", kind="stone"),
        once_trigger("ZhuangTie", 9.3, [call(LEAVE[4], "ZhuangTie")], tag="AnNiu", y=9.6, size=(1.4, 1.0)),
        once_trigger("ZhuangMen", 9.6, [call(LEAVE[4], "ZhuangMen")], tag="AnNiu", y=8.0, size=(2.4, 1.2)),
        once_trigger("LuoShui", 11, [call(LEAVE[4], "AddLang")], tag="AnNiu", y=WATER_TOP, size=(5, 1.0)),
        obj("WavaPos", (10, WATER_TOP, 0), id="l4Wava"),
        catch("Catch", 8 - CATCH_LEFT, CATCH_RIGHT, [call(LEAVE[4], "OpenAnNiu")]),
        slide_button("AnNiuBan", (12.4, 9.4, 0), "l4AnNiu", -1.7, -2.47, holder_x=1.2),
        drill_door("DianZuanMen", 15.5, "l4Door", [(-0.4, "l4Drill1"), (0.4, "l4Drill2")], pivot_drop=6),
    ]
    return obj("ShuiChuanLeave4", (MARK[4], 0, 0), [comp(
        "ShuiChuanLeave4", id=LEAVE[4], **refs(), obj_AnNiu=ref("l4AnNiu"), Door=ref("l4Door"),
        skeletonAnimation_DianZuan1=ref("l4Drill1"), skeletonAnimation_DianZuan2=ref("l4Drill2"), waterSurface=ref(WATER),
        obj_wavaPos=ref("l4Wava"), hight=-1.2, width=1.6)], children=kids)


def stage5():
    """A crate on a slick plank (a new one appears when it has fallen); a bamboo pole on a ledge
    bounces off the awning below; the lever raises the sluice gate."""
    kids = stage_frame(5) + [
        shelf("Shelf", 8, 10.2, friction=0.1),
        crate("MuXiang", (8, 10.71, 0), "l5Crate"),
        crate("MuXiangMoBan", (8, 10.71, 0), "l5CratePattern", active=False),
        obj("ZhuGan", (4.8, 12.45, 0), [
            comp("Rigidbody2D", id="l5Pole", mass=0.2, angularDrag=0.5),
            comp("BoxCollider2D", size=[2.4, 0.22]),
        ], children=[sprite("Bamboo", (0, 0, 0), "capsule", (2.4, 0.22), "#B5C95A", O_PIECE + 6),
                     sprite("Node1", (-0.5, 0, -0.01), "box", (0.06, 0.24), "#7E8F3A", O_PIECE + 7),
                     sprite("Node2", (0.4, 0, -0.01), "box", (0.06, 0.24), "#7E8F3A", O_PIECE + 7)]),
        shelf("PoleLedge", 4.8, 12.2, w=1.0),
        # A springy awning on two poles: the pole falling through it bounces.
        obj("ZhePeng", (5.6, 9.6, 0), [comp("BoxCollider2D", size=[2.0, 0.4], isTrigger=True)], children=[
            sprite("Awning", (0, 0, 0.1), "roundedBox", (2.2, 0.3), "#F28C28", O_PIECE + 2, radius=0.1),
            sprite("Stripe", (0, 0, 0.05), "box", (2.2, 0.08), "#FFFFFF", O_PIECE + 3),
            sprite("PoleL", (-0.95, -1.8, 0.2), "box", (0.12, 3.6), WOOD_DARK, O_PIECE + 1),
            sprite("PoleR", (0.95, -1.8, 0.2), "box", (0.12, 3.6), WOOD_DARK, O_PIECE + 1)]),
        once_trigger("LuoShui", 11, [call(LEAVE[5], "AddLang")], tag="AnNiu", y=WATER_TOP, size=(5, 1.0)),
        obj("WavaPos", (10, WATER_TOP, 0), id="l5Wava"),
        catch("Catch", 8 - CATCH_LEFT, CATCH_RIGHT, [call(LEAVE[5], "OpenAnNiu")]),
        lever_button("AnNiuBan", (11.6, 9.0, 0), "l5AnNiu", 35),
        gear_door("ChiLunMen", 15.5, "l5Gate", "l5Works", "l5"),
    ]
    return obj("ShuiChuanLeave5", (MARK[5], 0, 0), [comp(
        "ShuiChuanLeave5", id=LEAVE[5], **refs(), menChiLunZhuanDong=ref("l5Works"), skeletonAnimation_door=ref("l5Gate"),
        obj_AnNiu=ref("l5AnNiu"), waterSurface=ref(WATER), obj_wavaPos=ref("l5Wava"), hight=-1.0, width=1.6,
        xialuoGanZi=ref("l5Pole"), force1=0.5, objmuXiang=ref("l5CratePattern"))], children=kids)


def stage7():
    """A crate on a plank; the slide switch raises the sluice gate."""
    kids = stage_frame(7) + [
        shelf("Shelf", 8, 10.2, friction=0.1),
        crate("MuXiang", (8, 10.71, 0), "l7Crate"),
        crate("MuXiangMoBan", (8, 10.71, 0), "l7CratePattern", active=False),
        once_trigger("LuoShui", 11, [call(LEAVE[7], "AddLang")], tag="AnNiu", y=WATER_TOP, size=(5, 1.0)),
        obj("WavaPos", (10, WATER_TOP, 0), id="l7Wava"),
        catch("Catch", 8 - CATCH_LEFT, CATCH_RIGHT, [call(LEAVE[7], "OpenAnNiu1")]),
        slide_button("AnNiuBan", (11.2, 9.4, 0), "l7AnNiu", 0.7, 1.45),
        gear_door("ChiLunMen", 15.5, "l7Gate", "l7Works", "l7"),
    ]
    return obj("ShuiChuanLeave7", (MARK[7], 0, 0), [comp(
        "ShuiChuanLeave7", id=LEAVE[7], **refs(), menChiLunZhuanDong=ref("l7Works"), skeletonAnimation_door=ref("l7Gate"),
        obj_AnNiu1=ref("l7AnNiu"), waterSurface=ref(WATER), hight=-1.0, width=1.6, obj_wavaPos=ref("l7Wava"),
        objmuXiang=ref("l7CratePattern"))], children=kids)


# The stage-6 buttons slide to fixed local x; each hangs from a holder placed so that this is a
# short slide ending at the wanted place on its board.
L6_BUTTON1, L6_BUTTON2 = 394.261, 400.057


def stage6():
    """Two floats, two switches, two gates: the first sinks the drill gate, the second raises the
    sluice gate; the boat sails on to the chest once both are open. The spray only pushes right, so
    the first catch spans the second: any float that reaches the far catch opens both, and one
    that has fallen short of it can still be pushed on."""
    end1, end2 = 8.6, 11.3  # where each knob ends, relative to the stage
    kids = stage_frame(6) + [
        shelf("Shelf1", 6.0, 10.2),
        float_ball("FuQiu1", 6.0, FLOAT_Y, "l6Float1"),
        catch("Catch1", 6.0 - CATCH_LEFT, CATCH_RIGHT + 3, [call(LEAVE[6], "OpenAnNiu1")]),
        slide_button("AnNiuBan1", (0, 9.0, 0), "l6AnNiu1", L6_BUTTON1 - 0.7, L6_BUTTON1, holder_x=end1 - L6_BUTTON1),
        shelf("Shelf2", 9.4, 12.2),
        float_ball("FuQiu2", 9.4, 12.66, "l6Float2", kind="buoy"),
        catch("Catch2", 9.9, CATCH_RIGHT + 3, [call(LEAVE[6], "OpenAnNiu2")]),
        slide_button("AnNiuBan2", (0, 10.6, 0), "l6AnNiu2", L6_BUTTON2 - 0.7, L6_BUTTON2, holder_x=end2 - L6_BUTTON2),
        drill_door("DianZuanMen", 13.0, "l6Door", [(0, "l6Drill")]),
        gear_door("ChiLunMen", 16.6, "l6Gate", "l6Works", "l6"),
        water_wheel("ShuiLun", (4.4, 13.6, 0), "l6Wheel"),
        scrubbed("ChuanSongDai", (7.0, 14.8, 0.2), "ShuiChuanLeave6_ChuanSongDai", "YeZiHai/ChuanSongDai", "daozhuan",
                 "l6Wheel", "l6Belt"),
    ]
    return obj("ShuiChuanLeave6", (MARK[6], 0, 0), [comp(
        "ShuiChuanLeave6", id=LEAVE[6], **refs(), menChiLunZhuanDong=ref("l6Works"), shuiChuanLeaveEnd=ref("finale"),
        skeletonAnimation_door=ref("l6Gate"), obj_AnNiu1=ref("l6AnNiu1"), obj_AnNiu2=ref("l6AnNiu2"), waterSurface=ref(WATER),
        skeletonAnimation_DianZuan=ref("l6Drill"), Door=ref("l6Door"), hight=-0.6, width=1.6)], children=kids)


def colour_switch():
    """Two flag buoys in the channel: the blue flag turns the lagoon deep blue, the green flag back."""
    def buoy(name, x, id, box_id, method, color, active):
        return obj(name, (x, 7.0, 0), [
            comp("BoxCollider2D", id=box_id, size=[1.2, 6], offset=[0, 1], isTrigger=True),
            comp("TriggerDoSomeThing", m_Tag=COLLIDER_TAG["Ship"], colliderType=COLLIDER_KIND["Box"], m_event=[call("colour", method)]),
        ], id=id, active=active, children=[
            sprite("Float", (0, -0.6, 0), "roundedBox", (1.2, 0.5), "#FFFFFF", O_PIECE + 4, radius=0.2),
            sprite("Stripe", (0, -0.6, -0.01), "box", (1.2, 0.16), color, O_PIECE + 5),
            sprite("Pole", (0, 0.6, 0), "box", (0.12, 2.4), IRON_DARK, O_PIECE + 3),
            poly("Flag", (0.06, 1.3, 0), [(0, 0), (1.3, -0.4), (0, -0.9)], color, O_PIECE + 4),
        ])
    return [
        buoy("ChangeBlue", BLUE_SWITCH, "changeBlue", "boxBlue", "ChangeBlue", "#2F6FD0", True),
        buoy("ChangeGreen", GREEN_SWITCH, "changeGreen", "boxGreen", "ChangeGreen", "#2FB06A", False),
        obj("ShuiChuanChangeColor", comps=[comp(
            "ShuiChuanChangeColor", id="colour", changeBlue=ref("changeBlue"), changeGreen=ref("changeGreen"),
            box_blue=ref("boxBlue"), box_green=ref("boxGreen"), waterbg_blue=ref("bgBlue"), waterbg_green=ref("bgGreen"),
            colorBlue="#8FB0FF", colorGreen="#FFFFFF", water=ref("waterMesh"), water_materiaBlue=ref("shineBlue"),
            water_materiaGreen=ref("shineGreen"))]),
    ]


def chest_finale():
    """The chest on a sandy island with palms, after the last gate."""
    isle = obj("Island", (10.6, 6.5, 0.4), children=[
        sprite("Sand", (0, -0.2, 0), "circle", (10, 2.6), SAND, O_PIECE),
        sprite("Wet", (0, -0.9, -0.01), "circle", (10.4, 1.2), SAND_WET, O_PIECE),
        palm("PalmA", -3.4, 0.6, 0.2, 6.5, lean=-14, order=O_PIECE - 3),
        palm("PalmB", 3.6, 0.6, 0.2, 7.2, lean=12, order=O_PIECE - 3),
        sprite("Shell", (2.2, 0.6, -0.05), "circle", (0.4, 0.3), "#F5B7C8", O_PIECE + 2),
        sprite("Star", (-2.0, 0.5, -0.05), "circle", (0.35, 0.35), "#FF8C5A", O_PIECE + 2),
    ])
    fields = {k: v for k, v in finale_refs().items() if k != "followPlayer"}
    # No framing in this finale: the camera stays 3 ahead of the boat, so the chest stands within 13.8
    # of the mark to show whole at 4:3.
    return finale("ShuiChuanLeaveEnd", CHEST_MARK, "ShuiChuanLeaveEnd", dict(fields, BaoXiangEnd=True), [isle],
                  chest_obj=chest(pos=(10.4, 7.3, 0), scale=1.2))


def props():
    """Life along the channel: gull flocks over the stages, clay jars on rocks in the open water."""
    return [gulls("GullsA", MARK[2] - 10, "gullsA"), gulls("GullsB", MARK[5] - 10, "gullsB"),
            gulls("GullsC", MARK[6] - 10, "gullsC"),
            jar("TaoGuan1", MARK[1] + 25, "jar1"), jar("TaoGuan2", MARK[4] + 26, "jar2"), jar("TaoGuan3", MARK[7] + 25, "jar3")]


# ---------------------------------------------------------------- the scene

def scene():
    boat = ship("Prefabs/Ship_ShuiChuan", "ShuiChuanShip", gun_rig())
    wat = water(WORLD_LEFT, WORLD_RIGHT, surface=(0.35, 0.85, 0.8, 0.88), deep=(0.04, 0.42, 0.52, 1))
    wat["components"][0]["id"] = "waterMesh"
    seabed = obj("SeaBed", ((WORLD_LEFT + WORLD_RIGHT) / 2, -12, 0.5), [comp("SpriteRenderer", sprite=shape(
        "box", (WORLD_RIGHT - WORLD_LEFT + 80, 23), SAND_WET), sortingOrder=O_WATER - 1)])
    waters = [wat, seabed, river_bed(WORLD_LEFT, WORLD_RIGHT), catcher(WORLD_LEFT, WORLD_RIGHT), sea_drain(), drop_pattern()]
    cam = camera(CHEST_MARK + 14, background="#9EDCF5")
    cam["components"].append(comp("MetaballWaterView", spawner=ref(SPAWNER), downscale=2, blurIterations=2, cutoff=0.35,
                                  strokeCutoff=0.15, sortingOrder=26))
    stages = [{1: stage1, 2: stage2, 3: stage3, 4: stage4, 5: stage5, 6: stage6, 7: stage7}[n]() for n in ORDER]
    return world_scene("Coconut sea: palm islands on a turquoise lagoon, sluice gates and drill gates across the channel, "
                       "opened with the water-ship boat's water gun. Generated by tools/scenegen/game3_yezihai.py; edit that "
                       "script, not this file.",
                       cam, sky() + [banks()] + props() + colour_switch(), manager("YeZiHaiManager"), waters, boat, stages,
                       chest_finale())


def main():
    art = os.path.join(RES, "YeZiHai")
    write_json(os.path.join(art, "ChiLunMen.json"), yezihai_art.gear_door())
    write_json(os.path.join(art, "ZuanTou.json"), yezihai_art.drill())
    write_json(os.path.join(art, "LianTiao.json"), yezihai_art.chain())
    write_json(os.path.join(art, "ChiLun.json"), yezihai_art.gear_pair())
    write_json(os.path.join(art, "ChuanSongDai.json"), yezihai_art.conveyor())
    write_json(SCENE, scene())


if __name__ == "__main__":
    main()
