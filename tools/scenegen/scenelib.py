"""Builders for scene, template and skeleton documents (assets/Scenes, assets/Resources).

A world scene is long and repetitive (a row of stages, scenery every few metres), so it is written
as a Python script (tools/scenegen/gameN_<world>.py) that emits the JSON documents the engine loads.
Run the world's script from the repository root; it rewrites its documents in place, byte-identical
for identical input (the test "scenegen_replay" fails when a committed document differs from what its
script writes, so edit the script, never the JSON).

The module has four layers, each usable alone:

- documents: `obj`, `comp`, `ref`, `call`, `sprite`, `poly`, `shape`, `write_json`, `uid`, `Skeleton`, `keys`,
  and for skeletons `spin` (a turn keyed the long way round) and `gear_art` (a gear's parts on a bone);
- the enum table (`ENUMS` and its per-enum dicts `GAME_TAG`, `COLLIDER_TAG`, `BODY`, `FREEZE`, ...):
  every C++ enum number a scene stores, checked against the engine by `scenecheck --enums`
  (`python3 tools/scenegen/scenelib.py --enums FILE` writes the table);
- stage builders: `mark`, `stage_trigger`, `once_trigger`, `splash_trigger`, `finger_hint`,
  `stage_refs`, `tag_changes`, `shards`, `finale`, `chest`;
- the frame of every world (levels.md): `camera`, `touch_hub`, `manager`, `water`, `catcher`, `ship`,
  `mounted_tool`, `game_start`, `win_scene`, `back_key`, and `world_scene` which puts them in order.

A world script in short:

    from scenelib import *
    MARK = {1: 30, 2: 72}
    def stage1():
        m = MARK[1]
        kids = [stage_trigger("Trigger", -6, "mark1", [call("framing", "SetOnLeave")], [call("leave1", "StartLeave")]),
                mark("Mark", 0, "mark1"), ...pieces...]
        return obj("XxxLeave1", (m, 0, 0), [comp("XxxLeave1", id="leave1", **stage_refs("huoDanPaoScript", "toolObj"),
                                               TagChanges=tag_changes("pillarObj"))], children=kids)
    doc = world_scene("comment", camera(max_x=400), [scenery...], manager("XxxManager"),
                      water(-40, 420), [catcher(-40, 420)],
                      ship("Prefabs/Ship_PenHuo", "PenHuoShipScript", [mounted_tool("Prefabs/HuoDanPao", ...)]),
                      game_start(), [stage1(), ...], finale(...))
    write_json("assets/Scenes/game4_redaiyulin.json", doc)
"""
import json
import math
import os

_ids = {}


def uid(prefix):
    """A document id unique within this run: prefix, prefix_2, prefix_3..."""
    n = _ids.get(prefix, 0) + 1
    _ids[prefix] = n
    return prefix if n == 1 else f"{prefix}_{n}"


def ref(i):
    return {"ref": i}


def obj(name, pos=None, comps=None, children=None, tag=None, active=True, id=None, rot=None, scale=None, layer=None):
    o = {"name": name}
    if id:
        o["id"] = id
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = [round(float(v), 3) for v in pos]
    if rot is not None:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = scale
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def comp(type_, id=None, **fields):
    c = {"type": type_}
    if id:
        c["id"] = id
    c.update(fields)
    return c


def shape(kind, size, color, **extra):
    s = {"shape": kind, "size": [round(size[0], 3), round(size[1], 3)], "color": color}
    s.update(extra)
    return s


def sprite(name, pos, kind, size, color, order, id=None, active=True, **extra):
    """A child object drawing one generated shape."""
    return obj(name, pos, [comp("SpriteRenderer", id=id, sprite=shape(kind, size, color, **extra), sortingOrder=order)],
               active=active)


def centred(points):
    """Polygons are drawn centred on their points' box: (centre, points relative to it, size)."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    rel = [[round(x - cx, 3), round(y - cy, 3)] for x, y in points]
    return (cx, cy), rel, (max(xs) - min(xs), max(ys) - min(ys))


def poly(name, pos, points, color, order, id=None):
    """A polygon sprite; `points` are relative to `pos`."""
    (cx, cy), rel, size = centred(points)
    p = [pos[0] + cx, pos[1] + cy] + ([pos[2]] if len(pos) > 2 else [])
    return sprite(name, p, "polygon", size, color, order, id=id, points=rel)


def call(target, method, component=None, arg=None):
    """One persistent call of a designer event."""
    c = {"target": ref(target), "method": method}
    if component:
        c["component"] = component
    if arg is not None:
        c["arg"] = arg
    return c


def write_json(path, doc):
    """Writes `doc` as the engine's JSON (one-space indent, UTF-8 as is), only when it changed."""
    if os.path.dirname(path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(doc, ensure_ascii=False, indent=1) + "\n"
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


class Skeleton:
    """A cut-out skeleton: bones, slots in draw order with one shape each, and animations."""

    def __init__(self):
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skin = {}
        self.animations = {}

    def bone(self, name, parent="root", x=0, y=0, rotation=0):
        b = {"name": name, "parent": parent}
        if x:
            b["x"] = x
        if y:
            b["y"] = y
        if rotation:
            b["rotation"] = rotation
        self.bones.append(b)
        return name

    def part(self, slot, bone, kind, size, color, x=0, y=0, rotation=0, attachment=None, **extra):
        a = shape(kind, size, color, **extra)
        a["x"] = round(x, 3)
        a["y"] = round(y, 3)
        if rotation:
            a["rotation"] = rotation
        name = attachment or slot
        if slot not in self.skin:
            self.slots.append({"name": slot, "bone": bone, "attachment": name})
            self.skin[slot] = {}
        self.skin[slot][name] = a
        return slot

    def poly(self, slot, bone, points, color, x=0, y=0):
        (cx, cy), rel, size = centred(points)
        return self.part(slot, bone, "polygon", size, color, x + cx, y + cy, points=rel)

    def anim(self, name, bones=None, slots=None):
        a = {}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        self.animations[name] = a

    def doc(self):
        return {"bones": self.bones, "slots": self.slots, "skins": {"default": self.skin}, "animations": self.animations}


def keys(kind, *frames):
    """Keyframes: keys("rotate", (0, 0), (0.5, 10)), keys("scale", (0, 1, 1)), keys("translate", (0, 0, 0))."""
    out = []
    for f in frames:
        if kind == "rotate":
            out.append({"time": f[0], "angle": f[1]})
        elif kind == "color":
            out.append({"time": f[0], "color": f[1]})
        elif kind == "attachment":
            out.append({"time": f[0], "name": f[1]})
        else:
            out.append({"time": f[0], "x": f[1], "y": f[2]})
    return out


def spin(total, seconds, step=90):
    """Rotate keys from 0 to `total` degrees in `seconds`, keyed every `step` degrees so the turn
    goes the long way round instead of the shortest one between two keys."""
    n = max(1, int(abs(total) // step))
    return keys("rotate", *[(round(seconds * i / n, 4), round(total * i / n, 3)) for i in range(n + 1)])


def gear_art(s, bone, radius, teeth, color, dark, light, spokes=4):
    """A gear on `bone` of skeleton `s`: teeth round a rim, spokes, a hub with a bolt and a mark on
    the rim that shows it turn."""
    for i in range(teeth):
        a = 360 * i / teeth
        r = math.radians(a)
        s.part(f"{bone}_tooth{i}", bone, "roundedBox", (radius * 0.32, radius * 0.3), dark,
               x=-math.sin(r) * radius, y=math.cos(r) * radius, rotation=a, radius=0.05)
    s.part(f"{bone}_rim", bone, "circle", (radius * 2, radius * 2), color)
    s.part(f"{bone}_inner", bone, "circle", (radius * 1.5, radius * 1.5), dark)
    for i in range(spokes):
        s.part(f"{bone}_spoke{i}", bone, "box", (radius * 1.5, radius * 0.2), color, rotation=180 * i / spokes)
    s.part(f"{bone}_hub", bone, "circle", (radius * 0.55, radius * 0.55), light)
    s.part(f"{bone}_bolt", bone, "circle", (radius * 0.2, radius * 0.2), dark)
    # A mark on the rim so a child sees it turn.
    s.part(f"{bone}_mark", bone, "circle", (radius * 0.25, radius * 0.25), "#E8FBFF", y=radius * 0.85)


# ---------------------------------------------------------------- enum numbers

# Every C++ enum number a scene stores, by the enum's C++ name. Use the per-enum dicts below instead
# of bare numbers; `scenecheck --enums FILE` fails when a number here no longer matches the engine.
GAME_TAG = {"Player": 0, "Enemy": 1, "Ship": 2, "ChuFa": 3, "PaoDan": 4, "DiaoXiang": 5, "BaoShi": 6, "ZhuaZi": 7,
            "Water": 8, "ShiTou": 9, "TuoBan": 10, "ShiZhu": 11, "BaiSe": 12, "JiGuangPao": 13, "hitobj": 14,
            "hitobj2": 15, "ShuiChengTiePao": 16, "TengWan": 17}
COLLIDER_TAG = {"Ship": 0, "DiaoXiang": 1, "Water": 2, "AnNiu": 3}  # TriggerDoSomeThing.m_Tag and its kin
COLLIDER_KIND = {"Box": 0, "Polygon": 1}  # the collider a one-shot trigger switches off
BODY = {"Dynamic": 0, "Kinematic": 1, "Static": 2}  # Rigidbody2D.bodyType
FREEZE = {"None": 0, "PositionX": 1, "PositionY": 2, "Rotation": 4, "Position": 3, "All": 7}  # bit flags: combine with |
TWEEN_STYLE = {"Once": 0, "Loop": 1, "PingPong": 2}
TWEEN_METHOD = {"Linear": 0, "EaseIn": 1, "EaseOut": 2, "EaseInOut": 3, "BounceIn": 4, "BounceOut": 5}
UI_EVENT = {"World_3D": 0, "UI_3D": 1, "World_2D": 2, "UI_2D": 3}  # UICamera.eventType
PARTICLE_SHAPE = {"Circle": 0, "Cone": 1, "Box": 2, "Edge": 3, "Sphere": 4, "Point": 5}
PARTICLE_SPACE = {"Local": 0, "World": 1}
BREAK_STRENGTH = {"Nomal": 0, "Stronger": 1}  # AiJiBreakZhuZi.mType

ENUMS = {
    "game::GameTags::GameTag": GAME_TAG,
    "game::ColliderTagFilter": COLLIDER_TAG,
    "game::ColliderKind": COLLIDER_KIND,
    "engine::RigidbodyType2D": BODY,
    "engine::RigidbodyConstraints2D": FREEZE,
    "engine::UITweenStyle": TWEEN_STYLE,
    "engine::UITweenMethod": TWEEN_METHOD,
    "engine::UICameraEventType": UI_EVENT,
    "engine::ParticleShape": PARTICLE_SHAPE,
    "engine::SimulationSpace": PARTICLE_SPACE,
    "game::AiJiBreakZhuZi::BreakStrength": BREAK_STRENGTH,
}

# The tag a shell carries: what a stage's targets break on (their `tagStr`).
TARGET_TAG = GAME_TAG["PaoDan"]


# ---------------------------------------------------------------- layout (levels.md)

SHIP_Y = 7.19      # where GameStartScript places the boat
WATER_TOP = 6.5    # the water's surface the boat floats on at SHIP_Y
CAMERA_Y = 8.2     # the camera's fixed height
# Sorting orders: sky < far scenery < bank < stage pieces < boat (10..25) < water (28) < effects.
O_SKY, O_FAR, O_MID, O_BANK, O_PIECE, O_FRONT = -40, -30, -20, -10, 2, 40
O_WATER = 28

# Document ids the frame builders give and the stage builders refer to.
SHIP = "shipObj"            # the boat's instance
CAPTAIN = "shipObj/Captain"  # its captain (CaptainScript)
TOOL = "cannonObj"           # the mounted tool's instance (mounted_tool's default id)
HUB = "hub"                  # FingerInputManager
FOLLOW = "follow"            # FollowPlayer on the main camera
FRAMING = "framing"          # FollowPlayerHelp on the main camera
WATER = "waterSurface"       # the Water component
WIN = "win"                  # WinSceneScript


# ---------------------------------------------------------------- stage builders

def mark(name, x, id, y=None):
    """mark(name, x, id) -> object: the point a stage trigger brakes the boat at (a reed post in the
    water), at x relative to its stage, y SHIP_Y - 0.1. Refer to it by `id` from stage_trigger."""
    return obj(name, (x, SHIP_Y - 0.1 if y is None else y, 0), id=id, children=[
        sprite("Post", (0.2, -0.3, 1), "box", (0.1, 1.6), "#6E5A2A", O_PIECE),
        sprite("Tuft", (0.2, 0.55, 1), "circle", (0.45, 0.3), "#4E9A3E", O_PIECE + 1),
    ])


def stage_trigger(name, x, mark_id, start_event, event, ship=SHIP):
    """stage_trigger(name, x, mark_id, start_event, event) -> object: the trigger
    (TriggerEnterTargetPos) that takes the boat over at x and brakes it at the mark `mark_id`.
    `start_event` runs on entry (usually [call(FRAMING, "SetOnLeave")]), `event` on arrival (usually
    [call("leaveN", "StartLeave")]); both are lists of call(...). Bound once."""
    return obj(name, (x, 8, 0), [
        comp("BoxCollider2D", size=[1, 6], isTrigger=True),
        comp("TriggerEnterTargetPos", ship=ref(ship), targetPos=ref(mark_id), m_startevent=start_event, m_event=event),
    ])


def stage_framing(mark_id):
    """stage_framing(mark_id) -> the start event of a stage trigger that frames the stage held on its
    mark (FollowPlayerHelp.SetOnLeaveAt): the picture has settled when the boat is braked there and
    the tool armed, and the boat's drift after the brake does not pan it. The hand-back's SetOnMove
    ends the hold."""
    return [call(FRAMING, "SetOnLeaveAt", arg=ref(mark_id))]


def hold_framing(mark_id):
    """hold_framing(mark_id) -> a call that holds the camera's x on the mark `mark_id` with whatever
    framing the stage writes itself (FollowPlayer.HoldAt): put it after the stage's own framing call
    in its trigger's start event. The stage's hand-back lets go of it."""
    return call(FOLLOW, "HoldAt", arg=ref(mark_id))


def once_trigger(name, x, event, tag="Ship", y=8, size=(1, 6)):
    """once_trigger(name, x, event, tag="Ship") -> object: a one-shot trigger (TriggerDoSomeThing) that
    raises `event` (a list of call(...)) when an object tagged `tag` (a COLLIDER_TAG name) enters,
    then switches itself off. It does not take the boat over."""
    return obj(name, (x, y, 0), [
        comp("BoxCollider2D", size=list(size), isTrigger=True),
        comp("TriggerDoSomeThing", m_Tag=COLLIDER_TAG[tag], colliderType=COLLIDER_KIND["Box"], m_event=event),
    ])


def splash_trigger(name, x, width, component="ShuiXiaPengZhuangAiJi", id=None, water=WATER, hight=-6, splash_width=1.2):
    """splash_trigger(name, x, width, component) -> object: a strip just under the water's surface,
    centred on x, `width` long, whose `component` (a SplashTrigger kind: "ShuiXiaPengZhuangAiJi",
    "ShuiXiaPengZhuang_DongXue", ...) ripples the water and splashes where a tagged piece falls in."""
    return obj(name, (x, WATER_TOP - 0.7, 0), [
        comp("BoxCollider2D", size=[width, 1.0], isTrigger=True),
        comp(component, waterSurface=ref(water), hight=hight, width=splash_width),
    ], id=id)


def finger_hint(name, pos, id, target=None, target_path=""):
    """finger_hint(name, pos, id, target, target_path) -> object: a stage's hint, a pointing hand that
    pulses over the target (inactive; the stage's FingerClick field shows it). Refer to it as
    FingerClick=ref(id). With `target` (an object id, and `target_path` a child inside it, e.g. the
    boat's "ShouFan") its fingertip follows that object wherever it moves; pos is then only where it
    starts."""
    follow = [comp("HintFollow", target=ref(target), targetPath=target_path, tip=list(HINT_TIP))] if target else None
    return obj(name, pos, follow, id=id, active=False, children=[
        obj("Hand", (0, 0, -0.5), [comp("TweenScale", **{"from": [1, 1, 1], "to": [1.2, 1.2, 1]},
                                        style=TWEEN_STYLE["PingPong"], duration=0.5)],
            children=[
                sprite("Ring", (0, 0.9, 0), "circle", (1.2, 1.2), "#FFFFFF66", O_FRONT),
                sprite("Palm", (0.1, -0.45, 0), "roundedBox", (0.8, 0.9), "#FFFFFF", O_FRONT + 1, radius=0.3),
                sprite("Finger", (-0.12, 0.35, 0), "capsule", (0.28, 0.9), "#FFFFFF", O_FRONT + 1),
                sprite("Cuff", (0.1, -1.0, 0), "box", (0.85, 0.25), "#4A90D9", O_FRONT + 2),
                sprite("Outline", (0.05, -0.2, 0.1), "roundedBox", (1.05, 1.9), "#2B2B2B88", O_FRONT, radius=0.4),
            ]),
    ])


# Where the hand's fingertip is, in the hint's own space: the centre of its ring.
HINT_TIP = (0, 0.9, 0)


def stage_refs(tool_field, tool=TOOL, ship=SHIP, framing=FRAMING, captain=CAPTAIN):
    """stage_refs(tool_field, tool) -> dict of the fields every stage holds (Stage's reflected
    followPlayerHelp, captainScript, ship, and the world's tool under its own field name, e.g.
    "zhuanTiePaoScript", "huoDanPaoScript", "waterControl"). Spread it into the stage's comp(...)."""
    return {"followPlayerHelp": ref(framing), "captainScript": ref(captain), tool_field: ref(tool), "ship": ref(ship)}


def tag_changes(*ids):
    """tag_changes("pillarObj", ...) -> the stage's TagChanges list: the objects its start retags as
    targets ("DiaoXiang")."""
    return [ref(i) for i in ids]


def shards(prefix, colors, count, spread=(1.0, 1.0), mass=6, order=O_PIECE + 8):
    """shards(prefix, colors, count) -> (objects, refs): hidden pieces of a breakable, small bodies
    without colliders that fly off when it breaks. Put the objects among the breakable's children and
    the refs in its BreakRigidbody2Ds."""
    out, ids = [], []
    for i in range(count):
        i_ = uid(f"{prefix}Piece")
        ids.append(i_)
        dx = (i % 2 - 0.5) * spread[0] * 0.6
        dy = (i // 2 - 0.5) * spread[1] * 0.6
        out.append(obj(f"Piece{i}", (dx, dy, 0), [
            comp("Rigidbody2D", id=i_, useAutoMass=False, mass=mass, gravityScale=1),
            comp("SpriteRenderer", sprite=shape("polygon", (0.5, 0.45), colors[i % len(colors)],
                                                points=[[-0.25, -0.2], [0.25, -0.22], [0.18, 0.22], [-0.2, 0.15]]),
                 sortingOrder=order)], active=False, rot=i * 37))
    return out, [ref(i) for i in ids]


def chest(pos=(12, 7.3, 0), scale=1.35, id="chestObj"):
    """chest(pos, scale) -> the treasure chest instance ("Finale/BaoXiang"), relative to the finale."""
    return {"template": "Finale/BaoXiang", "id": id, "name": "BaoXiang", "position": list(pos), "scale": scale}


def finale_refs(chest_id="chestObj"):
    """The fields every sailing finale holds: captain, boat, camera, its mark "chestMark", the chest's
    skeleton and sparkle, the win overlay. Spread it into finale(...)'s fields."""
    return {"captainScript": ref(CAPTAIN), "ship": ref(SHIP), "followPlayer": ref(FOLLOW), "targetPos": ref("chestMark"),
            "skeletonAnimation": ref(chest_id), "particleSystem1": ref(f"{chest_id}/Sparkle"), "winSceneScript": ref(WIN)}


def finale(name, x, component, fields, decor=(), chest_obj=None):
    """finale(name, x, component, fields, decor) -> object: the finale at x (its mark "chestMark" at
    the boat's height), the world's finale `component` (id "finale", e.g. "ReDaiYuLinLeave9") with
    `fields` (usually dict(finale_refs(), ...)), the `decor` objects and the chest (default chest())."""
    target = obj("TargetPos", (0, SHIP_Y, 0), id="chestMark")
    return obj(name, (x, 0, 0), [comp(component, id="finale", **fields)],
               children=[target] + list(decor) + [chest_obj or chest()])


# ---------------------------------------------------------------- the frame of every world

def camera(max_x, background="#A9D6EC", onleave=(5, 0, 0), min_x=0):
    """camera(max_x) -> the main camera: perspective 60 degrees 14 in front of the play plane at
    CAMERA_Y, following the boat (FollowPlayer "follow", x clamped to [min_x, max_x]) with its stage
    framings (FollowPlayerHelp "framing": SetOnLeave shifts by `onleave`), taps on world colliders
    through UICamera."""
    return obj("Main Camera", (0, CAMERA_Y, -14), [
        comp("Camera", fieldOfView=60, backgroundColor=background, farClipPlane=200),
        comp("FollowPlayer", id=FOLLOW, player=ref(SHIP), speed=2, offPos=[3, 1.01, -14],
             AddPos_Speed=0.1, AddPosBool=False, MinCameraX=min_x, MaxCameraX=max_x,
             MinCameraY=CAMERA_Y, MaxCameraY=CAMERA_Y),
        comp("FollowPlayerHelp", id=FRAMING, followPlayer=ref(FOLLOW), onmove=[0, 0, 0], onleave=list(onleave)),
        comp("UICamera", eventType=UI_EVENT["World_2D"], useMouse=True, useTouch=True),
    ], tag="MainCamera", id="camera")


def touch_hub():
    """The touch hub every tool subscribes to (FingerInputManager, id HUB)."""
    return obj("FingerInputManager", comps=[comp("FingerInputManager", id=HUB)])


def manager(component):
    """manager("ReDaiYuLinManager") -> the world manager's object (it plays the world's music)."""
    return obj(component, comps=[comp(component)])


def water(left, right, surface=(0.45, 0.8, 0.82, 0.9), deep=(0.1, 0.42, 0.5, 1), nodes=240):
    """water(left, right) -> the water body (Water "waterSurface") from x left to right, its surface at
    WATER_TOP and 7 deep, so its bottom lies below y 0."""
    w = right - left
    return obj("Water", ((left + right) / 2, WATER_TOP - 3.5, 0), [
        comp("MeshRenderer", sortingOrder=O_WATER),
        comp("Water", id=WATER, _Size=[w, 7], _EdgeCount=int(w * 2.5),
             _MaxActiveNodes=nodes, surfaceColor=list(surface), deepColor=list(deep),
             _IdleWaveNum=40, _IdleWaveForce=0.1, _IdleWavesSpeed=14, _Drag=0.4, _AngularDrag=0.2),
    ], tag="Water")


def river_bed(left, right, y=-1.0):
    """river_bed(left, right) -> a solid floor under the water: what sinks comes to rest on it; shells
    pass it only where the catcher lies below."""
    return obj("RiverBed", ((left + right) / 2, y, 0), [comp("BoxCollider2D", size=[right - left, 1.0])])


def catcher(left, right, y=-4.0):
    """catcher(left, right) -> the "DestoryObj" trigger below the bottom along the whole world (20
    beyond each end), so every missed shell returns to its pool."""
    return obj("DestoryObj", ((left + right) / 2, y, 0), [
        comp("BoxCollider2D", size=[right - left + 40, 3.0], isTrigger=True)], tag="DestoryObj")


def mounted_tool(template, name, script, pos, id=TOOL, extra=()):
    """mounted_tool("Prefabs/ZhuanTiePao", "ZhuanTiePao", "ZhuanTiePaoScript", (1.15, 0.42, 0)) -> the
    world's tool as a child instance of the boat, its `script` wired to the touch hub. Stages refer
    to it by `id` (stage_refs' tool)."""
    return {"template": template, "id": id, "name": name, "position": list(pos),
            "overrides": [{"path": "", "type": script, "fields": {"fingerInputManager": ref(HUB)}}] + list(extra)}


def ship(template, script, children=(), x=-18):
    """ship("Prefabs/Ship_DaPao", "DaPaoShipScript", [mounted_tool(...), ...]) -> the boat named "Ship"
    (id SHIP) at x, SHIP_Y: its script and captain wired to the touch hub, its bow and stern waves to
    the water; `children` are added under it (the tool, a wake). `script` None leaves the root as is."""
    overrides = [{"path": "", "type": script, "fields": {"fingerInputManager": ref(HUB)}}] if script else []
    overrides += [
        {"path": "Captain", "type": "CaptainScript", "fields": {"fingerInputManager": ref(HUB)}},
        {"path": "LeftWava", "type": "SurfaceWavaHelp", "fields": {"waterSurface": ref(WATER)}},
        {"path": "RightWava", "type": "SurfaceWavaHelp", "fields": {"waterSurface": ref(WATER)}},
    ]
    return {"template": template, "id": SHIP, "name": "Ship", "position": [x, SHIP_Y, 0], "overrides": overrides,
            "children": list(children)}


def game_start(start_end_x=10, left_limit_x=-14):
    """game_start() -> [GameStart, StartEndPos, LeftLimit]: the entry that drives the boat from the left
    to StartEndPos, and the left wall (inactive until the boat reaches the marker)."""
    return [
        obj("GameStart", comps=[comp("GameStartScript", captainScript=ref(CAPTAIN), ship=ref(SHIP),
                                     LeftLimit=ref("leftLimit"), StartEndPos=ref("startEndPos"), ship_y=SHIP_Y)]),
        obj("StartEndPos", (start_end_x, 8, 0), [comp("BoxCollider2D", size=[1, 6], isTrigger=True)], id="startEndPos"),
        obj("LeftLimit", (left_limit_x, 10, 0), [comp("BoxCollider2D", size=[1, 8], isTrigger=True), comp("StartStopHelp"),
                                                 comp("StartStopScript", ship=ref(SHIP))], id="leftLimit", active=False),
    ]


def win_scene(audio="bgm_level"):
    """The win overlay's holder (WinSceneScript "win" with the "winscene" template)."""
    return obj("WinScene", comps=[comp("WinSceneScript", id=WIN, winscene={"template": "winscene"}, audioName=audio)])


def back_key():
    """The back-key handler (QuitApp)."""
    return obj("Back Key", comps=[comp("QuitApp")])


def world_scene(comment, camera_obj, scenery, manager_obj, water_objs, ship_obj, stages, finale_obj,
                start=None, win_audio="bgm_level"):
    """world_scene(...) -> the scene document in the order every world keeps: camera, scenery, touch
    hub, manager, water_objs (water, ground, river_bed, catcher, world-wide splash_trigger), the boat,
    game_start() (or `start`), the stages in play order, the finale, the win overlay, the back key."""
    objects = ([camera_obj] + list(scenery) + [touch_hub(), manager_obj] + list(water_objs) + [ship_obj]
               + (start or game_start()) + list(stages) + [finale_obj, win_scene(win_audio), back_key()])
    return {"comment": comment, "objects": objects}


if __name__ == "__main__":
    import sys
    if len(sys.argv) == 3 and sys.argv[1] == "--enums":
        write_json(sys.argv[2], ENUMS)
    else:
        sys.exit("usage: scenelib.py --enums FILE   (writes the enum table for scenecheck --enums)")
