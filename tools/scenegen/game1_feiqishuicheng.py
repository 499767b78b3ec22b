"""The water-city world scene "game1_feiqishuicheng": a canal through an abandoned, half-flooded city,
played with the mechanical boat's robot arm. Run from the repository root:

    python3 tools/scenegen/game1_feiqishuicheng.py

Layout (world units; levels.md): the boat floats at y 7.19 on water whose surface is y 6.5, the
camera holds y 8.2, 14 in front of the play plane, and leads the boat by 3 (by 7 at a stage, through
the framing's SetOnLeave). Each stage's mark is where its trigger brakes the boat; its locks and
cannons lie 6 to 15 right of the mark (of the second mark where the boat is moved on), right of the
arm's pivot, and 6.5 to 15 high. Marks are 40 apart.

Physics layers: every puzzle body is on 12 ("MuJia") from the start, so neither the standing
structures nor their wreckage ever touch the boat; they rest on one another and sink to the canal
floor (layer 4, the claw's return floor). The iron cannons stand on 17 so a free shot can knock them.
Lock tap colliders and the tap backdrop over the water are triggers on the UI layer, tagged "UI"
where the free-shot handler must ignore them.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenelib import (CAMERA_Y, SHIP_Y, WATER_TOP, call, camera, catcher, comp, game_start, mark, obj, poly,  # noqa: E402
                      ref, shape, ship, sprite, stage_framing, stage_trigger, uid, water, world_scene, write_json)
from scenelib import finale as finale_object  # noqa: E402
import shuicheng_art  # noqa: E402
from shuicheng_rig import robot_arm  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")
SCENE = os.path.join(ROOT, "assets", "Scenes", "game1_feiqishuicheng.json")

WORLD_LEFT, WORLD_RIGHT = -40, 480
MARK = {i: 30 + 40 * (i - 1) for i in range(1, 10)}  # 30, 70, ... 350
MARK[7] = MARK[6] + 50  # stage 6 moves the boat on by 10
MARK[8] = MARK[7] + 50  # and so does stage 7
MARK[9] = MARK[8] + 55  # stage 8 slides it on by 14
CHEST_MARK = MARK[9] + 38
STAGE_FRAMING = [4, 0, 0]  # the camera leads by 3 + 4 at a stage

CAPTAIN = "shipObj/Captain"
ARM = "arm"
MGR = "mgr"

WRECK, UI_LAYER, CANNON_LAYER = 12, 5, 17
FREEZE_ALL = 7
PAO_SCALE = 0.9

# Sorting orders: sky < far city < canal walls < stage pieces (2..21) < boat (10..28) < water (28) < hints.
O_SKY, O_FAR, O_MID, O_WALL, O_PIECE, O_LOCK, O_FRONT = -40, -30, -20, -10, 4, 19, 40

WOOD, WOOD_DARK, WOOD_LIGHT, WOOD_ROT = "#9A6A3C", "#6B4423", "#C08A55", "#7E6A4A"
STONE, STONE_DARK, STONE_LIGHT, MOSS = "#8E9A9B", "#667274", "#B4BEBD", "#5E8A4E"
BRASS, BRASS_DARK, IRON = "#E0B43A", "#9C7A1E", "#59626B"


# ---------------------------------------------------------------- scenery

def sky():
    kids = [sprite("Haze", (220, 11, 90), "box", (1000, 16), "#CFE6E8", O_SKY),
            sprite("Sun", (140, 28, 95), "circle", (9, 9), "#FFF4D2", O_SKY + 1)]
    for i, x in enumerate(range(-30, 520, 37)):
        kids.append(sprite(f"Cloud{i}", (x + (i * 11) % 17, 19 + (i % 3) * 2.2, 80), "circle", (14 + (i % 4) * 3, 3.2),
                           "#F4FAFA", O_SKY + 2))
    return obj("Sky", children=kids)


def ruined_tower(name, x, z, h, w, order, color, roof=True):
    """A drowned tower of the old city: a shaft with dark windows, a broken roof, moss at the water."""
    kids = [sprite("Shaft", (0, h / 2, 0), "box", (w, h), color, order)]
    rows = max(1, int(h / 2.2))
    for r in range(rows):
        for c in (-0.27, 0.27):
            if (r + int(x)) % 3 == 1 and c > 0:
                continue  # a window bricked up
            kids.append(sprite(f"Window{r}{c}", (c * w, 1.4 + r * 2.0, 0), "roundedBox", (w * 0.22, 0.9), "#3F4C54",
                               order + 1, radius=0.2))
    if roof:
        kids.append(poly("Roof", (0, h, 0), [(-w * 0.65, 0), (w * 0.65, 0), (w * 0.1, w * 0.7)], "#6E5C4E", order + 1))
    else:
        kids.append(poly("Broken", (0, h, 0), [(-w / 2, 0), (w / 2, 0), (w * 0.2, 0.8), (-w * 0.1, 0.3), (-w * 0.35, 0.9)],
                         color, order))
    kids.append(sprite("Moss", (0, 0.5, -0.01), "box", (w * 1.02, 1.1), MOSS, order + 1))
    return obj(name, (x, 5.4, z), children=kids)


def far_city():
    kids = []
    for i, x in enumerate(range(-30, 520, 13)):
        h = 7 + (i * 7) % 9
        w = 2.2 + (i % 3) * 0.6
        tone = ["#A3B3B6", "#97A8AC", "#AEBCBE"][i % 3]
        kids.append(ruined_tower(f"Tower{i}", x + (i % 4) * 1.5, 26 + (i % 3) * 4, h, w, O_FAR, tone, roof=i % 4 != 2))
    return obj("FarCity", children=kids)


def arch(name, x, z, w, h, order):
    """A broken arch bridge of the old city standing in the water behind the canal."""
    kids = [sprite("LegL", (-w / 2, h / 2, 0), "box", (1.0, h), STONE, order),
            sprite("LegR", (w / 2, h / 2, 0), "box", (1.0, h), STONE, order),
            sprite("Span", (0, h + 0.5, 0), "box", (w + 1.0, 1.0), STONE_DARK, order),
            sprite("Keystone", (0, h + 0.3, -0.01), "box", (0.6, 1.2), STONE_LIGHT, order + 1),
            sprite("MossL", (-w / 2, 0.8, -0.01), "box", (1.05, 1.2), MOSS, order + 1),
            sprite("MossR", (w / 2, 0.8, -0.01), "box", (1.05, 1.2), MOSS, order + 1)]
    for k in range(3):
        kids.append(sprite(f"Vine{k}", (-w / 2 + 0.8 + k * w / 3, h - 0.4, -0.02), "capsule", (0.18, 1.6 + k * 0.4),
                           "#4F7A3E", order + 2))
    return obj(name, (x, 5.6, z), children=kids)


def canal_walls():
    """The far quay of the canal: a stone wall along the water with bollards, arches and houses."""
    kids = [sprite("Quay", (220, 5.6, 6), "box", (WORLD_RIGHT - WORLD_LEFT + 80, 2.6), STONE_DARK, O_WALL),
            sprite("QuayTop", (220, 6.95, 6), "box", (WORLD_RIGHT - WORLD_LEFT + 80, 0.25), STONE_LIGHT, O_WALL + 1)]
    for i, x in enumerate(range(-30, 520, 23)):
        h = 4.5 + (i * 5) % 4
        kids.append(ruined_tower(f"House{i}", x + 6, 12, h, 3.4, O_MID, ["#BFA98C", "#B49A80", "#C8B396"][i % 3],
                                 roof=i % 3 != 1))
    for i, x in enumerate(range(-10, 520, 61)):
        kids.append(arch(f"Arch{i}", x + 17, 9, 6.0, 5.5, O_MID + 4))
    for i, x in enumerate(range(-35, 520, 9)):
        kids.append(sprite(f"Bollard{i}", (x, 7.35, 5.5), "roundedBox", (0.35, 0.6), "#4B5356", O_WALL + 2, radius=0.12))
    return obj("CanalWalls", children=kids)


def lily_pads():
    kids = []
    for i, x in enumerate(range(-30, 520, 7)):
        if i % 3 == 0:
            continue
        kids.append(sprite(f"Pad{i}", (x + (i * 3) % 5, WATER_TOP - 0.02, 3), "circle", (0.9 + (i % 3) * 0.3, 0.22),
                           "#5FA35A", 29))
    return obj("LilyPads", children=kids)


# ---------------------------------------------------------------- pieces

def plank_art(w, h, order, color=WOOD, horizontal=None):
    """Wood with darker edges and a few nails; long side along `horizontal` (default: the longer one)."""
    horizontal = w > h if horizontal is None else horizontal
    kids = [sprite("Wood", (0, 0, 0), "box", (w, h), color, order)]
    if horizontal:
        kids += [sprite("EdgeTop", (0, h / 2 - 0.06, -0.01), "box", (w, 0.1), WOOD_DARK, order + 1),
                 sprite("Grain", (0, -h * 0.1, -0.01), "box", (w * 0.8, 0.04), WOOD_DARK, order + 1)]
        nails = [(-w / 2 + 0.2, 0), (w / 2 - 0.2, 0)]
    else:
        kids += [sprite("EdgeLeft", (-w / 2 + 0.06, 0, -0.01), "box", (0.1, h), WOOD_DARK, order + 1),
                 sprite("Grain", (w * 0.1, 0, -0.01), "box", (0.04, h * 0.8), WOOD_DARK, order + 1)]
        nails = [(0, h / 2 - 0.25), (0, -h / 2 + 0.25)]
    for k, (x, y) in enumerate(nails):
        kids.append(sprite(f"Nail{k}", (x, y, -0.02), "circle", (0.12, 0.12), "#3B3B3B", order + 2))
    return kids


def body(name, pos, size, body_id, art=None, mass=5, constraints=FREEZE_ALL, layer=WRECK, rot=None, obj_id=None,
         collider=None, extra=(), color=WOOD, gravity=1):
    """A puzzle body (dynamic, held by its constraints until a stage frees it) on the wreck layer."""
    w, h = size
    comps = [comp("Rigidbody2D", id=body_id, mass=mass, gravityScale=gravity, angularDrag=1, constraints=constraints),
             collider or comp("BoxCollider2D", size=[w, h])] + list(extra)
    return obj(name, pos, comps, layer=layer, rot=rot, id=obj_id,
               children=art if art is not None else plank_art(w, h, O_PIECE, color))


def lock(prefix, pos, frame_body, hinges=(), event=(), rope=False, collider_id=None, collider_on=True, lock_id=None):
    """A brass padlock on a frame: tagged "UI" on the UI layer, with its tap collider, its marker (the
    claw's aim point) and the lock script. `pos` is relative to the frame body's object."""
    target = uid(f"{prefix}Target")
    shackle = uid(f"{prefix}Shackle")
    tx, ty = pos[0] - 0.1, pos[1]
    fields = dict(gameObjectTargetPos=ref(target), rigidbody2D_MuJia=ref(frame_body), Brake_Leave=list(event),
                  ChangespriteRenderers_170=[ref(shackle)], anchor1=[0.35, 0.1], anchor2=[0.35, -0.1],
                  connectedanchor1=[round(tx + 0.33, 3), round(ty + 0.15, 3)],
                  connectedanchor2=[round(tx + 0.36, 3), round(ty - 0.04, 3)], LaSuo=rope)
    if hinges:
        fields["hingeJoint2D"] = ref(hinges[0])
    if len(hinges) > 1:
        fields["hingeJoint2D2"] = ref(hinges[1])
    body_color, ring = (BRASS, BRASS_DARK) if not rope else ("#D9D2C0", "#8C7B5A")
    box = comp("BoxCollider2D", id=collider_id, size=[1.4, 1.4], isTrigger=True)
    if not collider_on:
        box["enabled"] = False
    return obj("MuSuo", (pos[0], pos[1], -0.3), [
        comp("SpriteRenderer", sprite=shape("roundedBox", (0.62, 0.52), body_color, radius=0.1), sortingOrder=O_LOCK),
        box,
        comp("MuSuoScirpt", id=lock_id or f"{prefix}LockScript", **fields),
    ], id=f"{prefix}Lock", tag="UI", layer=UI_LAYER, children=[
        obj("Shackle", (0, 0.34, 0.01), [comp("SpriteRenderer", id=shackle, sprite=shape("roundedBox", (0.42, 0.4), "#8A949A",
                                                                                       radius=0.18), sortingOrder=O_LOCK - 1)]),
        sprite("Rim", (0, -0.18, -0.01), "box", (0.62, 0.08), ring, O_LOCK + 1),
        sprite("Keyhole", (0, -0.02, -0.01), "circle", (0.13, 0.13), "#4A3A10", O_LOCK + 1),
        sprite("Slot", (0, -0.1, -0.01), "box", (0.05, 0.14), "#4A3A10", O_LOCK + 1),
        obj("TargetPos", (-0.1, 0, 0), id=target),
    ])


def frame(prefix, pos, size, lock_pos, event, extra_hinges=(), rot=None, art=None, mass=8, lock_kw=None, anchors=None,
          connect=None):
    """A lock's frame: a dynamic body pinned in place by two hinges, to the world or to the body
    `connect` (then it moves with that body and never collides with it), with its lock."""
    w, h = size
    body_id = uid(f"{prefix}FrameBody")
    ha, hb = uid(f"{prefix}HingeA"), uid(f"{prefix}HingeB")
    if not anchors:
        anchors = ((-w / 2 + 0.2, 0), (w / 2 - 0.2, 0)) if w >= h else ((0, h / 2 - 0.2), (0, -h / 2 + 0.2))
    a1, a2 = anchors
    hinges = [comp("HingeJoint2D", id=ha, anchor=[round(a1[0], 3), round(a1[1], 3)]),
              comp("HingeJoint2D", id=hb, anchor=[round(a2[0], 3), round(a2[1], 3)])]
    if connect:
        for hinge in hinges:
            hinge["connectedBody"] = ref(connect)
    for hid, anchor in extra_hinges:
        hinges.append(comp("HingeJoint2D", id=hid, anchor=list(anchor)))
    kids = (art if art is not None else plank_art(w, h, O_PIECE + 3, WOOD_DARK)) + [
        lock(prefix, lock_pos, body_id, (ha, hb), event, **(lock_kw or {}))]
    return obj("MuJia", pos, [comp("Rigidbody2D", id=body_id, mass=mass, gravityScale=1, angularDrag=1),
                             comp("BoxCollider2D", size=[w, h])] + hinges, layer=WRECK, rot=rot, children=kids,
               id=f"{prefix}FrameObj")


def shell_impulse(muzzle, target, mass=1.0):
    """The impulse that lobs a shell from `muzzle` onto `target` (gravity 9.81)."""
    dx, dy = target[0] - muzzle[0], target[1] - muzzle[1]
    t = min(1.8, max(1.0, abs(dx) / 8))
    return [round(mass * dx / t, 2), round(mass * (dy + 0.5 * 9.81 * t * t) / t, 2)]


BOAT_DECK = (0.3, SHIP_Y + 0.6)  # where a cannon's shells land: the boat's deck at the stage's mark


def iron_cannon(prefix, pos, boat_at=BOAT_DECK, name="pao", body_extra=None, layer=CANNON_LAYER, constraints=0, mass=5,
                state_id=None, obj_id=None, body_id=None, order=O_PIECE + 8):
    """The hostile iron cannon on its sled, facing the boat: a body on the cannon layer named "pao" (a
    free shot knocks it), its skeleton, the muzzle and the claw's marker. Its shells land on `boat_at`."""
    ang = math.radians(-28)
    bx, by = 0.05 - 1.15 * math.cos(ang), 0.45 - 1.15 * math.sin(ang)
    muzzle = (round(bx * PAO_SCALE, 3), round(by * PAO_SCALE, 3))
    anim, gun, marker = uid(f"{prefix}PaoAnim"), uid(f"{prefix}GunPos"), uid(f"{prefix}PaoTarget")
    world_muzzle = (pos[0] + muzzle[0], pos[1] + muzzle[1])
    body_comp = comp("Rigidbody2D", id=body_id or uid(f"{prefix}PaoBody"), mass=mass, gravityScale=1, angularDrag=2,
                     constraints=constraints)
    if body_extra:
        body_comp.update(body_extra)
    return obj(name, pos, [
        body_comp,
        comp("BoxCollider2D", size=[1.45, 0.9], offset=[0, 0.25]),
        comp("TiePaoScript", id=state_id or f"{prefix}Pao", gameObjectTargetPos=ref(marker), skeletonAnimation_TiePao=ref(anim),
             GunPos=ref(gun), foce=shell_impulse(world_muzzle, boat_at), waitTime=3),
    ], id=obj_id or f"{prefix}PaoObj", tag="ShuiChengTiePao", layer=layer, children=[
        obj("Art", (0, 0, 0), [comp("SkeletonAnimation", id=anim, skeletonDataAsset="Animations/ShuiCheng_TiePao",
                                    AnimationName="idle", loop=True, sortingOrder=order)], scale=PAO_SCALE),
        obj("GunPos", (muzzle[0], muzzle[1], 0), id=gun, rot=[0, 0, 152]),
        obj("TargetPos", (0.1, 0.3, 0), id=marker),
    ])


def perch(name, pos, w, h, color=STONE, top=STONE_LIGHT):
    """A stone pier out of the water on which a cannon stands (solid for the cannon's layer)."""
    return obj(name, pos, [comp("BoxCollider2D", size=[w, 0.4], offset=[0, h / 2 - 0.2])], children=[
        sprite("Pier", (0, 0, 0.3), "box", (w, h), color, O_PIECE - 2),
        sprite("Cap", (0, h / 2 - 0.15, 0.29), "box", (w + 0.3, 0.35), top, O_PIECE - 1),
        sprite("Moss", (0, -h / 2 + 0.7, 0.28), "box", (w + 0.02, 0.9), MOSS, O_PIECE - 1),
    ])


def post(name, pos, h, w=0.7, color=STONE):
    return obj(name, pos, children=[sprite("Post", (0, 0, 0.3), "box", (w, h), color, O_PIECE - 2),
                                    sprite("Cap", (0, h / 2, 0.29), "box", (w + 0.25, 0.3), STONE_LIGHT, O_PIECE - 1),
                                    sprite("Moss", (0, -h / 2 + 0.8, 0.28), "box", (w + 0.02, 1.0), MOSS, O_PIECE - 1)])


def trigger(x, mark_id, event, gulls=False):
    """The stage's trigger, bound once, with a buoy on the water: it takes the boat over and brakes it
    at the mark; the camera leads. With `gulls`, a flock of gulls crosses the sky as the boat comes in."""
    start = stage_framing(mark_id) + ([call("gulls", "LaunchFlock")] if gulls else [])
    t = stage_trigger("Trigger", x, mark_id, start, event)
    t["children"] = [sprite("Buoy", (0, -1.1, 0), "roundedBox", (0.35, 0.9), "#F39C12", O_PIECE + 14, radius=0.12),
                     sprite("BuoyLight", (0, -0.55, 0), "circle", (0.2, 0.2), "#E74C3C", O_PIECE + 15)]
    return t


def click_hint(name, pos, id, active=False):
    """The tapping finger over a lock: the finger, its dot and two spreading rings."""
    p = id
    rings = []
    for k, delay in ((1, 0), (2, 0.5)):
        tweens = [comp("TweenScale", **{"from": [0.2, 0.2, 1], "to": [1.6, 1.6, 1]}, duration=1, style=1,
                       ignoreTimeScale=False, enabled=False),
                  comp("TweenAlpha", **{"from": 0.8, "to": 0}, duration=1, style=1, ignoreTimeScale=False, enabled=False)]
        if delay:
            for t in tweens:
                t["delay"] = delay
        rings.append(obj(f"Circular{k}", (0, 0, 0), [comp("SpriteRenderer", sprite=shape("circle", (1, 1), [1, 1, 1, 0.6]),
                                                          sortingOrder=O_FRONT)] + tweens, id=f"{p}Ring{k}", scale=[0.2, 0.2, 1]))
    dot = obj("FingerPoint", (0, 0, 0), [
        comp("SpriteRenderer", sprite=shape("circle", (0.34, 0.34), "#FFFFFF"), sortingOrder=O_FRONT + 1),
        comp("TweenScale", **{"from": [0.6, 0.6, 1], "to": [1, 1, 1]}, duration=0.5, style=2, ignoreTimeScale=False, enabled=False),
        comp("TweenAlpha", **{"from": 0.5, "to": 1}, duration=0.5, style=2, ignoreTimeScale=False, enabled=False),
    ], id=f"{p}Dot")
    finger = obj("Finger", (0.2, -0.15, 0), [
        comp("TweenScale", **{"from": [1, 1, 1], "to": [0.85, 0.85, 1]}, duration=0.5, style=2, ignoreTimeScale=False,
             enabled=False)], id=f"{p}Finger", rot=[0, 0, 20], children=[
        sprite("Outline", (0.05, -0.55, 0.02), "roundedBox", (0.85, 1.7), "#2B2B2B88", O_FRONT + 1, radius=0.35),
        sprite("Palm", (0.05, -0.8, 0), "roundedBox", (0.7, 0.8), "#F5CBA7", O_FRONT + 2, radius=0.28),
        sprite("Digit", (0, -0.28, 0), "roundedBox", (0.26, 0.7), "#F5CBA7", O_FRONT + 3, radius=0.13),
        sprite("Nail", (0, -0.05, -0.01), "roundedBox", (0.16, 0.18), "#FDEDEC", O_FRONT + 4, radius=0.07),
        sprite("Cuff", (0.05, -1.25, 0), "roundedBox", (0.76, 0.25), "#3498DB", O_FRONT + 2, radius=0.08),
    ])
    return obj(name, (pos[0], pos[1], -0.6), [comp("FingerGuideClick", id=f"{p}Guide", finger=ref(f"{p}Finger"),
                                                   fingerPoint=ref(f"{p}Dot"), circular1=ref(f"{p}Ring1"),
                                                   circular2=ref(f"{p}Ring2"))],
               id=id, active=active, children=rings + [dot, finger])


def stage_fields():
    return {"ship": ref("shipObj"), "captainScript": ref(CAPTAIN), "followPlayerHelp": ref("framing"),
            "zhuaShouScript": ref(ARM), "feiQiShuiChengManager": ref(MGR)}


def start_event(stage_id, free_shots=True):
    ev = [call(stage_id, "StartLeave")]
    if free_shots:
        ev.append(call(ARM, "StratZhua"))
    return ev


def stage(name, stage_id, m, fields, kids):
    return obj(name, (m, 0, 0), [comp(name, id=stage_id, **stage_fields(), **fields)], children=kids)


# ---------------------------------------------------------------- the stages

def planks_row(prefix, xs, y0, y1, w=0.75, names=None, ids=None, colors=(WOOD, WOOD_LIGHT, WOOD_ROT)):
    out = []
    h = y1 - y0
    for k, x in enumerate(xs):
        name = names[k] if names else f"Plank{k}"
        out.append(body(name, (x, y0 + h / 2, 0), (w, h), ids[k] if ids else uid(f"{prefix}Plank"),
                        color=colors[k % len(colors)]))
    return out


def stage1():
    m = MARK[1]
    kids = [trigger(-6, "mark1", start_event("leave1")), mark("Mark", 0, "mark1"),
            post("PierL", (8.6, 8.0, 0), 9.0, 0.9), post("PierR", (12.2, 8.0, 0), 9.0, 0.9),
            perch("CannonPier", (14.4, 7.4, 0), 2.0, 5.2)]
    kids += planks_row("s1", (9.6, 10.4, 11.2), 4.8, 11.3, names=["MuTiao1", "MuTiao2", "MuTiao3"],
                       ids=["s1MuTiao1", "s1MuTiao2", "s1MuTiao3"])
    kids.append(frame("s1", (10.4, 11.6, 0), (3.2, 0.5), (0, 0), [call("leave1", "BreakSuo1")]))
    kids.append(iron_cannon("s1", (14.4, 10.2, 0)))
    kids.append(click_hint("FingerClick", (10.4, 11.6), "s1Finger"))
    return stage("FeiQiShuiChengLeave1", "leave1", m, dict(
        Lock=ref("s1Lock"), Pao=ref("s1PaoObj"), tiePaoScript=ref("s1Pao"), MuTiao1=ref("s1MuTiao1"),
        MuTiao2=ref("s1MuTiao2"), MuTiao3=ref("s1MuTiao3"), FingerClick=ref("s1Finger")), kids)


def stage2():
    m = MARK[2]
    kids = [trigger(-6, "mark2", start_event("leave2"), gulls=True), mark("Mark", 0, "mark2"),
            post("Post", (7.2, 8.0, 0), 9.0, 0.8), post("PierR", (12.5, 8.0, 0), 9.0, 0.9),
            perch("CannonPier", (14.8, 7.6, 0), 2.0, 5.6)]
    kids += planks_row("s2", (9.2, 10.0, 10.8, 11.6), 4.8, 11.3, names=[f"MuTiao{i}" for i in range(1, 5)],
                       ids=[f"s2MuTiao{i}" for i in range(1, 5)])
    kids.append(frame("s2a", (10.4, 11.6, 0), (3.6, 0.5), (0, 0), []))
    kids.append(frame("s2b", (8.1, 8.6, 0), (1.2, 0.45), (0, 0), [call("leave2", "BreakAll")],
                      extra_hinges=[("s2Pin", [0, 0])]))
    kids.append(iron_cannon("s2", (14.8, 10.6, 0)))
    return stage("FeiQiShuiChengLeave2", "leave2", m, dict(
        Lock1=ref("s2aLock"), Lock2=ref("s2bLock"), Pao=ref("s2PaoObj"), tiePaoScript=ref("s2Pao"),
        **{f"MuTiao{i}": ref(f"s2MuTiao{i}") for i in range(1, 5)}, hingeJoint2D=ref("s2Pin")), kids)


def stage3():
    m = MARK[3]
    kids = [trigger(-6, "mark3", start_event("leave3")), mark("Mark", 0, "mark3"),
            post("PostL", (7.6, 8.0, 0), 8.5, 0.8), post("PostR", (12.8, 8.0, 0), 8.5, 0.8)]
    kids += planks_row("s3", (9.4, 10.2, 11.0), 4.8, 10.8, names=["MuTiao1", "MuTiao2", "MuTiao3"],
                       ids=["s3MuTiao1", "s3MuTiao2", "s3MuTiao3"])
    kids.append(body("MuTiao4", (10.2, 11.05, 0), (3.0, 0.45), "s3MuTiao4", color=WOOD_DARK))
    kids.append(frame("s3a", (8.3, 8.0, 0), (1.2, 0.45), (0, 0), [call("leave3", "SetPaoLayer")]))
    kids.append(frame("s3b", (12.1, 8.0, 0), (1.2, 0.45), (0, 0), [call("leave3", "BreakAll")]))
    kids.append(iron_cannon("s3", (10.7, 11.5, 0)))
    return stage("FeiQiShuiChengLeave3", "leave3", m, dict(
        Lock1=ref("s3aLock"), Lock2=ref("s3bLock"), Pao=ref("s3PaoObj"), tiePaoScript=ref("s3Pao"),
        **{f"MuTiao{i}": ref(f"s3MuTiao{i}") for i in range(1, 5)}), kids)


def stage4():
    m = MARK[4]
    kids = [trigger(-6, "mark4", start_event("leave4")), mark("Mark", 0, "mark4"),
            post("PostL", (7.0, 7.6, 0), 6.0, 0.7), post("PostR", (15.0, 7.6, 0), 6.0, 0.7)]
    kids.append(body("MuTiao1", (11.0, 10.0, 0), (7.0, 0.5), "s4MuTiao1", color=WOOD))
    kids.append(frame("s4a", (8.3, 7.9, 0), (0.5, 3.6), (0, 0.6), [call("leave4", "SetPaoLayer")]))
    kids.append(frame("s4b", (13.7, 7.9, 0), (0.5, 3.6), (0, 0.6), [call("leave4", "SetPaoLayer")]))
    kids.append(iron_cannon("s4", (12.4, 10.45, 0)))
    return stage("FeiQiShuiChengLeave4", "leave4", m, dict(
        physicMaterial={"friction": 0, "bounciness": 0}, Lock1=ref("s4aLock"), Lock2=ref("s4bLock"),
        Pao=ref("s4PaoObj"), tiePaoScript=ref("s4Pao"), MuTiao1=ref("s4MuTiao1"), first=True), kids)


def stage5():
    m = MARK[5]
    gate_art = plank_art(2.6, 6.4, O_PIECE, WOOD_ROT, horizontal=False) + [
        sprite(f"Band{k}", (0, -2.2 + k * 2.2, -0.03), "box", (2.6, 0.22), IRON, O_PIECE + 3) for k in range(3)]
    kids = [trigger(-6, "mark5", start_event("leave5", free_shots=False), gulls=True), mark("Mark", 0, "mark5"),
            post("SideL", (8.7, 8.6, 0), 10.0, 0.9), post("SideR", (12.3, 8.6, 0), 10.0, 0.9),
            sprite("Lintel", (10.5, 13.9, 0.3), "box", (4.6, 0.7), STONE_DARK, O_PIECE - 1),
            sprite("ChainL", (9.7, 12.6, 0.1), "box", (0.08, 1.4), IRON, O_PIECE - 1),
            sprite("ChainR", (11.3, 12.6, 0.1), "box", (0.08, 1.4), IRON, O_PIECE - 1),
            body("MuTiao1", (10.5, 8.0, 0), (2.6, 6.4), "s5MuTiao1", art=gate_art, mass=10),
            frame("s5", (10.5, 11.55, 0), (2.0, 0.5), (0, 0), [call("leave5", "BreakAll")])]
    return stage("FeiQiShuiChengLeave5", "leave5", m, dict(Lock1=ref("s5Lock"), MuTiao1=ref("s5MuTiao1")), kids)


def stone(name, pos, r, body_id, obj_id=None):
    art = [sprite("Stone", (0, 0, 0), "circle", (2 * r, 2 * r), STONE, O_PIECE + 2),
           sprite("Lit", (-r * 0.3, r * 0.3, -0.01), "circle", (r * 0.8, r * 0.6), STONE_LIGHT, O_PIECE + 3),
           sprite("Crack", (r * 0.2, -r * 0.2, -0.01), "box", (r * 0.9, 0.05), STONE_DARK, O_PIECE + 3)]
    return body(name, pos, (2 * r, 2 * r), body_id, art=art, mass=20, obj_id=obj_id,
                collider=comp("CircleCollider2D", radius=r))


def stage6():
    m = MARK[6]
    second = 10
    kids = [trigger(-6, "mark6", start_event("leave6")), mark("Mark", 0, "mark6"),
            obj("TargetPos", (second, SHIP_Y, 0), id="s6Target"),
            body("ShangMu", (10.0, 12.6, 0), (9.0, 0.5), "s6ShangMu", color=WOOD_DARK),
            body("PingTai1", (6.0, 9.9, 0), (0.6, 4.8), "s6PingTai1"),
            body("ZhongMu", (14.0, 9.9, 0), (0.6, 4.8), "s6ZhongMu"),
            body("PingTai2", (10.0, 10.4, 0), (7.2, 0.4), "s6PingTai2", color=WOOD_LIGHT),
            body("SanJiaoJia", (15.3, 11.0, 0), (1.8, 0.4), "s6SanJiaoJia", color=WOOD_ROT),
            stone("ShiTou", (8.6, 13.47, 0), 0.6, "s6ShiTou"),
            frame("s6a", (5.0, 10.2, 0), (1.2, 0.45), (0, 0), [call("leave6", "BreakMuJia_Left")]),
            frame("s6b", (13.5, 13.4, 0), (1.0, 0.5), (0, 0), [call("leave6", "BreakMuJia_Top")],
                  extra_hinges=[("s6Pin", [0, 0])]),
            frame("s6c", (16.6, 9.3, 0), (0.5, 2.4), (0, 0.3), [call("leave6", "BreakMuJia_Right")],
                  lock_kw=dict(collider_id="s6Lock3Tap", collider_on=False)),
            iron_cannon("s6", (11.9, 13.07, 0), constraints=FREEZE_ALL, body_id="s6PaoBody")]
    return stage("FeiQiShuiChengLeave6", "leave6", m, dict(
        Lock1=ref("s6aLock"), Lock2=ref("s6bLock"), Lock3=ref("s6cLock"), Obj_Pao=ref("s6PaoObj"),
        PingTai1=ref("s6PingTai1"), PingTai2=ref("s6PingTai2"), ShiTou=ref("s6ShiTou"), ShangMu=ref("s6ShangMu"),
        ZhongMu=ref("s6ZhongMu"), SanJiaoJia=ref("s6SanJiaoJia"), Pao=ref("s6PaoBody"), tiePaoScript=ref("s6Pao"),
        targetPos=ref("s6Target"), move=False, hingeJoint2D=ref("s6Pin"), boxCollider2D=ref("s6Lock3Tap")), kids)


def stage7():
    m = MARK[7]
    second = 10
    deck2 = body("PingTai2", (13.0, 12.0, 0), (3.2, 0.5), "s7PingTai2", color=WOOD_DARK,
                 collider=comp("BoxCollider2D", id="s7TuoBan2", size=[3.2, 0.5]))
    gate_art = plank_art(0.7, 5.4, O_PIECE + 3, WOOD_ROT, horizontal=False)
    kids = [trigger(-6, "mark7", start_event("leave7")), mark("Mark", 0, "mark7"),
            obj("TargetPos", (second, SHIP_Y, 0), id="s7Target"),
            post("GatePost", (18.3, 8.6, 0), 10.0, 0.8),
            body("PingTai1", (8.0, 10.5, 0), (3.0, 0.5), "s7PingTai1"),
            deck2,
            frame("s7a", (8.0, 8.35, 0), (0.6, 3.7), (0, 0.6), [call("leave7", "Zhua1Break")]),
            frame("s7b", (13.0, 9.1, 0), (0.6, 5.2), (0, 0.9), [call("leave7", "Zhua2Break")]),
            frame("s7c", (17.5, 9.3, 0), (0.7, 5.4), (0, 0.4), [call("leave7", "Zhua3Break")], art=gate_art,
                  extra_hinges=[("s7Hinge3", [0, 2.5])], lock_kw=dict(collider_id="s7Lock3Tap", collider_on=False)),
            iron_cannon("s7a", (8.3, 10.95, 0), state_id="s7Pao1", obj_id="s7Pao1Obj"),
            iron_cannon("s7b", (13.3, 12.45, 0), state_id="s7Pao2", obj_id="s7Pao2Obj", body_id="s7Pao2Body")]
    return stage("FeiQiShuiChengLeave7", "leave7", m, dict(
        physicMaterial={"friction": 0, "bounciness": 0}, boxCollider2D_TuoBan2=ref("s7TuoBan2"),
        Lock1=ref("s7aLock"), Lock2=ref("s7bLock"), Lock3=ref("s7cLock"), obj_Pao1=ref("s7Pao1Obj"),
        obj_Pao2=ref("s7Pao2Obj"), PingTai1=ref("s7PingTai1"), PingTai2=ref("s7PingTai2"), Pao2=ref("s7Pao2Body"),
        tiePaoScript1=ref("s7Pao1"), tiePaoScript2=ref("s7Pao2"), first=True, hingeJoint2D_3=ref("s7Hinge3"),
        targetPos=ref("s7Target"), move=False, boxCollider2D=ref("s7Lock3Tap")), kids)


def slipway(name, x0, x_top, x_edge, top, bottom=4.6):
    """A stone slipway out of the water: a ramp up to a flat quay that ends in a sheer drop."""
    pts = [(x0, bottom), (x0, 5.6), (x_top, top), (x_edge, top), (x_edge, bottom)]
    (cx, cy), rel, size = centred_points(pts)
    art = [poly("Ramp", (0, 0, 0.2), [(x - cx, y - cy) for x, y in pts], STONE, O_PIECE - 3),
           poly("RampLit", (0, 0, 0.19), [(x0 - cx, 5.6 - cy), (x_top - cx, top - cy), (x_top - cx, top - 0.3 - cy),
                                          (x0 - cx + 0.4, 5.4 - cy)], STONE_LIGHT, O_PIECE - 2),
           sprite("QuayEdge", (x_edge - 0.2 - cx, top - 0.15 - cy, 0.18), "box", (x_edge - x_top, 0.3), STONE_LIGHT, O_PIECE - 2)]
    for k in range(4):
        art.append(sprite(f"Rail{k}", (x0 + 1 + k * (x_top - x0) / 4 - cx, 5.7 + (top - 5.6) * (k + 0.7) / 4 - cy, 0.15),
                          "box", (0.9, 0.12), WOOD_DARK, O_PIECE - 1))
    return obj(name, (cx, cy, 0), [comp("PolygonCollider2D", points=rel)], children=art)


def centred_points(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    return (cx, cy), [[round(x - cx, 3), round(y - cy, 3)] for x, y in points], (max(xs) - min(xs), max(ys) - min(ys))


def crane(name, pos, h):
    return obj(name, pos, children=[
        sprite("Mast", (0, h / 2, 0.3), "box", (0.45, h), WOOD_DARK, O_PIECE - 2),
        sprite("Jib", (-0.9, h, 0.29), "box", (2.2, 0.35), WOOD_DARK, O_PIECE - 2),
        sprite("Rope", (-1.8, h - 0.8, 0.28), "box", (0.06, 1.6), "#D9D2C0", O_PIECE - 1),
    ])


def stage8():
    m = MARK[8]
    kids = [trigger(-6, "mark8", start_event("leave8", free_shots=False), gulls=True), mark("Mark", 0, "mark8"),
            slipway("Slipway", 1.8, 7.0, 12.0, 9.0),
            obj("TargetPos2", (8.0, 9.8, 0), id="s8Target2"), obj("TargetPos3", (15.0, SHIP_Y, 0), id="s8Target3"),
            crane("Crane", (12.3, 9.0, 0), 4.6),
            post("Bollard", (17.6, 7.5, 0), 5.0, 0.7),
            frame("s8a", (10.5, 12.2, 0), (0.5, 0.9), (0, 0), [call("leave8", "Zhua1LaSuo")],
                  lock_kw=dict(rope=True, collider_id="s8Lock1Tap")),
            frame("s8b", (17.6, 10.5, 0), (0.5, 0.9), (0, 0), [call("leave8", "Zhua2LaSuo")],
                  lock_kw=dict(rope=True, collider_id="s8Lock2Tap", collider_on=False)),
            obj("Wall", (12.35, 10.1, 0), [comp("BoxCollider2D", size=[0.4, 2.2])], id="s8Wall", active=False,
                children=[sprite("Fence", (0, 0, 0), "box", (0.25, 2.2), WOOD_DARK, O_PIECE + 4),
                          sprite("RailA", (0, 0.6, -0.01), "box", (0.6, 0.15), WOOD, O_PIECE + 5),
                          sprite("RailB", (0, -0.3, -0.01), "box", (0.6, 0.15), WOOD, O_PIECE + 5)]),
            click_hint("FingerClick1", (10.5, 12.2), "s8Finger1"),
            click_hint("FingerClick2", (17.6, 10.5), "s8Finger2")]
    return stage("FeiQiShuiChengLeave8", "leave8", m, dict(
        waterSurface=ref("waterSurface"), width=1.5, hight=-5, Lock1=ref("s8aLock"), Lock2=ref("s8bLock"),
        Wall=ref("s8Wall"), targetPos2=ref("s8Target2"), targetPos3=ref("s8Target3"), speed=3, move=False, end=False,
        boxCollider2D1=ref("s8Lock1Tap"), boxCollider2D2=ref("s8Lock2Tap"), FingerClick1=ref("s8Finger1"),
        FingerClick2=ref("s8Finger2"), ZhuaZi=ref("clawSprite")), kids)


def gear_art(prefix, r, teeth, color, order):
    kids = [sprite("Wheel", (0, 0, 0), "circle", (2 * r, 2 * r), color, order),
            sprite("Rim", (0, 0, -0.01), "circle", (2 * r * 0.72, 2 * r * 0.72), WOOD_DARK, order + 1),
            sprite("Inner", (0, 0, -0.02), "circle", (2 * r * 0.6, 2 * r * 0.6), color, order + 2)]
    for k in range(teeth):
        a = 360 * k / teeth
        rad = math.radians(a)
        kids.append(obj(f"Tooth{k}", (round(math.cos(rad) * r, 3), round(math.sin(rad) * r, 3), 0.01),
                        [comp("SpriteRenderer", sprite=shape("box", (0.42, 0.36), color), sortingOrder=order)],
                        rot=[0, 0, round(a, 1)]))
    for k in range(3):
        kids.append(obj(f"Spoke{k}", (0, 0, -0.03), [comp("SpriteRenderer", sprite=shape("box", (2 * r * 0.58, 0.18), WOOD_DARK),
                                                          sortingOrder=order + 3)], rot=[0, 0, 60 * k]))
    return kids


def gear(prefix, pos, r, teeth, foce, event, color=WOOD):
    wheel = obj("ChiLun", (0, 0, 0.02), [comp("ChiLunScript", feiQiShuiChengLeave9=ref("leave9"), foce=foce)],
                children=gear_art(prefix, r, teeth, color, O_PIECE))
    art = [wheel, sprite("Axle", (0, 0, -0.05), "circle", (0.5, 0.5), IRON, O_PIECE + 5)]
    return frame(prefix, pos, (0.6, 0.6), (0.45, -0.45), event, art=art, anchors=((-0.2, 0), (0.2, 0)))


def spark(name, pos, id):
    return obj(name, pos, [comp("ParticleSystem", duration=1, looping=True, playOnAwake=True, startLifetime=[0.3, 0.6],
                                startSpeed=[1.5, 3.5], startSize=[0.08, 0.16], startColor=["#FFE27A", "#FF9A2A"],
                                gravityModifier=0.6, simulationSpace=1, maxParticles=40, rateOverTime=40, shape=0,
                                shapeRadius=0.15, sortingOrder=O_PIECE + 12,
                                colorOverLifetime={"colors": [[0, "#FFFFFF"], [1, "#FFFFFF"]], "alphas": [[0, 1], [1, 0]]})],
               id=id, active=False)


def platform(k, slot_x):
    """A summoned platform: hidden above the sky, each at its own height; the machinery lowers it on
    its chains to local (-0.85, 0) within its slot."""
    p = f"s9p{k}"
    cannon = iron_cannon(p, (0.6, 10.85, 0), boat_at=(BOAT_DECK[0] - slot_x + 0.85, BOAT_DECK[1]),
                         constraints=FREEZE_ALL, body_id=f"{p}PaoBody")
    kids = [body("YouTui", (0, 8.3, 0), (0.7, 3.6), f"{p}YouTui", color=WOOD_DARK),
            body("PingTai", (0, 10.4, 0), (3.4, 0.5), f"{p}PingTai", color=WOOD),
            # The latch plate on the leg moves with the platform: hinged to the leg, not to the world.
            frame(p, (0, 8.4, 0), (1.0, 0.45), (0, 0), [call(f"{p}Script", "BreakAll")], connect=f"{p}YouTui",
                  lock_kw=dict(collider_id=f"{p}LockTap", collider_on=False)),
            cannon,
            sprite("ChainL", (-1.4, 15.9, 0.05), "box", (0.08, 11.0), IRON, O_PIECE - 1),
            sprite("ChainR", (1.4, 15.9, 0.05), "box", (0.08, 11.0), IRON, O_PIECE - 1)]
    root = obj(f"ZhaoHuan{k}", (-0.85, 6 + 6 * k, 0), [comp("ZhaoHuanScript", id=f"{p}Script", Lock1=ref(f"{p}Lock"), Pao=ref(f"{p}PaoObj"),
                                                skeletonAnimation=ref(f"{p}PaoAnim"), tiePaoScript=ref(f"{p}Pao"),
                                                YouTui=ref(f"{p}YouTui"), PingTai=ref(f"{p}PingTai"),
                                                TiePao=ref(f"{p}PaoBody"), boxCollider2D=ref(f"{p}LockTap"))],
               children=kids)
    return obj(f"Slot{k}", (slot_x, 0, 0), children=[root])


def stage9():
    m = MARK[9]
    slot_x = 12.85
    wall = obj("MachineWall", (12.5, 0, 0), children=[
        sprite("Wall", (0, 11.5, 0.6), "box", (13.0, 10.0), "#7C8786", O_PIECE - 6),
        sprite("WallTop", (0, 16.6, 0.59), "box", (13.6, 0.5), STONE_DARK, O_PIECE - 5),
        sprite("Moss", (0, 7.2, 0.58), "box", (13.05, 1.4), MOSS, O_PIECE - 5),
        sprite("Window", (-3.5, 10.0, 0.57), "roundedBox", (1.6, 2.4), "#3F4C54", O_PIECE - 5, radius=0.6),
        sprite("Window2", (3.8, 9.5, 0.57), "roundedBox", (1.6, 2.4), "#3F4C54", O_PIECE - 5, radius=0.6),
    ])
    kids = [trigger(-6, "mark9", start_event("leave9")), mark("Mark", 0, "mark9"), wall,
            gear("s9g1", (8.5, 11.9, 0), 1.3, 12, 90, [call("leave9", "Break1")]),
            gear("s9g2", (11.4, 13.3, 0), 1.5, 14, -70, [call("leave9", "Break2")], color=WOOD_LIGHT),
            gear("s9g3", (14.6, 11.9, 0), 1.2, 11, 95, [call("leave9", "Break3")], color=WOOD_ROT),
            spark("HuoHua1", (9.9, 12.8, -0.4), "s9Spark1"), spark("HuoHua2", (13.1, 12.7, -0.4), "s9Spark2")]
    kids += [platform(k, slot_x) for k in (1, 2, 3)]
    return stage("FeiQiShuiChengLeave9", "leave9", m, dict(
        Lock1=ref("s9g1Lock"), Lock2=ref("s9g2Lock"), Lock3=ref("s9g3Lock"),
        zhaoHuanScripts=[ref(f"s9p{k}Script") for k in (1, 2, 3)], HuoHua1=ref("s9Spark1"), HuoHua2=ref("s9Spark2")), kids)


def finale():
    """The chest comes down from the city's last tower on a platform while three gears turn."""
    gears = []
    for k, (x, y, r, c) in enumerate(((6.0, 15.0, 1.5, WOOD), (8.6, 17.2, 1.2, WOOD_LIGHT), (12.6, 16.2, 1.7, WOOD_ROT)), 1):
        gears.append(obj(f"ChiLun{k}", (x, y, 0.4), id=f"chestGear{k}", children=gear_art(f"fg{k}", r, 12, c, O_PIECE - 4)))
    platform_ = obj("MovePos", (0, 37, 0), [
        comp("Rigidbody2D", id="chestPlatform", mass=10, gravityScale=0.6, constraints=FREEZE_ALL),
        comp("BoxCollider2D", size=[3.6, 0.5]),
    ], layer=WRECK, children=plank_art(3.6, 0.5, O_PIECE + 2, WOOD) + [
        sprite("ChainL", (-1.6, 7.0, 0.05), "box", (0.08, 14.0), IRON, O_PIECE + 1),
        sprite("ChainR", (1.6, 7.0, 0.05), "box", (0.08, 14.0), IRON, O_PIECE + 1),
        {"template": "Finale/BaoXiang", "id": "chestObj", "name": "BaoXiang", "position": [0, 0.25, -0.2], "scale": 0.9},
    ])
    tower = obj("Tower", (10.0, 0, 0.5), children=[
        sprite("Shaft", (0, 11.5, 0), "box", (9.0, 11.0), "#8A9594", O_PIECE - 8),
        sprite("Top", (0, 17.2, 0), "box", (9.6, 0.6), STONE_DARK, O_PIECE - 7),
        sprite("Door", (0, 8.8, -0.01), "roundedBox", (4.6, 5.4), "#2E3A40", O_PIECE - 7, radius=1.5),
        sprite("Moss", (0, 6.9, -0.01), "box", (9.05, 1.2), MOSS, O_PIECE - 7),
    ])
    # The platform stops below local y 24: its hoist hangs 14 under the water line, so it stops at y 10.
    hoist = obj("Hoist", (10.0, -14, 0), children=[platform_])
    return finale_object("FeiQiShuiChengLeave10", CHEST_MARK, "FeiQiShuiChengLeave10", dict(
        captainScript=ref(CAPTAIN), ship=ref("shipObj"), targetPos=ref("chestMark"), skeletonAnimation=ref("chestObj"),
        particleSystem1=ref("chestObj/Sparkle"), winSceneScript=ref("win"), BaoXiangEnd=True, ChiLun1=ref("chestGear1"),
        ChiLun2=ref("chestGear2"), ChiLun3=ref("chestGear3"), MovePos=ref("chestPlatform")), decor=[tower] + gears,
        chest_obj=hoist)


# ---------------------------------------------------------------- props

def jar(name, pos, k):
    """A clay jar left on the quay; the boat breaks it as it is hauled past."""
    colors = ("#C46A3A", "#A8552C", "#D98B5A")
    pid = [uid(f"jar{k}Piece") for _ in range(3)]
    sid = [uid(f"jar{k}Sprite") for _ in range(3)]
    pieces = [obj(f"Piece{i}", ((i - 1) * 0.2, 0.1 * i, 0), [
        comp("Rigidbody2D", id=pid[i], mass=30, gravityScale=1),
        comp("BoxCollider2D", size=[0.3, 0.25]),
        comp("SpriteRenderer", sprite=shape("polygon", (0.35, 0.3), colors[i], points=[[-0.17, -0.12], [0.17, -0.15], [0.1, 0.15]]),
             sortingOrder=O_PIECE + 6)], layer=WRECK, active=False) for i in range(3)]
    art = [obj("Belly", (0, 0, 0), [comp("SpriteRenderer", id=sid[0], sprite=shape("circle", (0.8, 0.75), colors[0]), sortingOrder=O_PIECE + 5)]),
           obj("Neck", (0, 0.42, 0), [comp("SpriteRenderer", id=sid[1], sprite=shape("box", (0.36, 0.22), colors[1]), sortingOrder=O_PIECE + 5)]),
           obj("Band", (0, 0.05, -0.01), [comp("SpriteRenderer", id=sid[2], sprite=shape("box", (0.7, 0.08), "#F0D7A8"), sortingOrder=O_PIECE + 6)])]
    return obj(name, pos, [
        comp("PolygonCollider2D", points=[[-0.35, -0.37], [0.35, -0.37], [0.4, 0.1], [0.18, 0.53], [-0.18, 0.53], [-0.4, 0.1]]),
        comp("TaoGuanScript", BreakRigidbody2Ds=[ref(i) for i in pid], spriteRenderers=[ref(i) for i in sid]),
    ], children=art + pieces)


def gull(name, id):
    return obj(name, (0, 30, 2), [comp("BeiJingNiaoItemScript", id=id)], active=False, children=[
        sprite("Body", (0, 0, 0), "capsule", (0.9, 0.3), "#F5F7F7", O_SKY + 10),
        poly("WingL", (0, 0, 0), [(-0.1, 0.05), (-0.75, 0.45), (-0.45, 0.05)], "#DDE3E4", O_SKY + 11),
        poly("WingR", (0, 0, 0), [(0.05, 0.05), (0.55, 0.5), (0.35, 0.05)], "#DDE3E4", O_SKY + 11),
        sprite("Beak", (0.5, 0.02, 0), "box", (0.16, 0.07), "#F0A030", O_SKY + 11),
    ])


def gulls():
    return obj("Gulls", comps=[comp("BeiJingNiaoScript", id="gulls", Niao1=ref("gull1"), Niao2=ref("gull2"), Niao3=ref("gull3"))],
               children=[gull(f"Gull{k}", f"gull{k}") for k in (1, 2, 3)])


# ---------------------------------------------------------------- the scene

def main_game_manager():
    """"MainGameManager": the registry through which the arm, the locks and the platforms meet."""
    return obj("MainGameManager", comps=[comp("FeiQiShuiChengManager", id=MGR, zhuaShouScript=ref(ARM),
                                               feiQiShuiChengLeave9=ref("leave9"))])


def canal(width, mid):
    return [
        water(WORLD_LEFT, WORLD_RIGHT, surface=(0.42, 0.68, 0.66, 0.9), deep=(0.12, 0.3, 0.32, 1)),
        lily_pads(),
        # The canal floor: what sinks comes to rest here, and the claw touching it is reeled in.
        # It lies high in the canal, so a claw that falls with its frame is soon home again.
        obj("ShuiXia", (mid, 2.5, 0), [comp("BoxCollider2D", size=[width, 1.0]), comp("ShuiXiaHelp", zhuaShouScript=ref(ARM))],
            layer=4, children=[sprite("Silt", (0, -0.75, 0.5), "box", (width + 80, 2.6), "#6F6A4E", 27)]),
        obj("Ground", (mid, -8, 0.5), [comp("SpriteRenderer", sprite=shape("box", (width + 80, 17), "#5A5640"), sortingOrder=27)]),
        catcher(WORLD_LEFT, WORLD_RIGHT),
        # A free shot needs something under the finger: a backdrop on the UI layer behind everything.
        obj("TapArea", (mid, 10, 2), [comp("BoxCollider2D", size=[width, 40], isTrigger=True)], layer=UI_LAYER),
    ]


def scene():
    width = WORLD_RIGHT - WORLD_LEFT
    mid = (WORLD_LEFT + WORLD_RIGHT) / 2
    boat = ship("Prefabs/Ship_JiXieChuan", "JiXieChuanScript",
                [robot_arm("shipObj", "hub", MGR, "framing", CAPTAIN, finale="finale")])
    stages = [stage1(), stage2(), stage3(), stage4(), stage5(), stage6(), stage7(), stage8(), stage9(),
              jar("JarA", (MARK[8] + 9.6, 9.4, 0), 1), jar("JarB", (MARK[8] + 10.9, 9.4, 0), 2), gulls()]
    return world_scene("The abandoned water city: a canal through a half-flooded town, its locks torn out with the "
                       "mechanical boat's robot arm under the fire of iron cannons. Generated by "
                       "tools/scenegen/game1_feiqishuicheng.py; edit that script, not this file.",
                       camera(CHEST_MARK + 10, background="#B9DDE3", onleave=STAGE_FRAMING),
                       [sky(), far_city(), canal_walls()], main_game_manager(), canal(width, mid), boat, stages,
                       finale(), start=game_start())


def main():
    anims = os.path.join(RES, "Animations")
    write_json(os.path.join(anims, "ShuiCheng_TiePao.json"), shuicheng_art.tie_pao())
    write_json(os.path.join(anims, "ShuiCheng_ZhangYu.json"), shuicheng_art.zhangyu_shell())
    write_json(SCENE, scene())


if __name__ == "__main__":
    main()
