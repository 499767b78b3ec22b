"""The sea-cave world scene "game6_haishangdongxue": a flooded cave of crystals, played with the boat's
laser. Run from the repository root:

    python3 tools/scenegen/game6_haishangdongxue.py

The frame, triggers, marks, hints and finale come from scenelib's builders; this script holds the cave
scenery, the beam pieces (gems, mirrors, gem receivers, the prism), the magic towers, the treasures on
their ropes, the falling blocks and the underwater passage, and their layout. Each stage is framed
wider than the sailing view (6 right, 4 back), so the towers bobbing between y 15.7 and 19 stay in
sight; every beam piece lies 4 to 17 right of the stage's mark, between y 10.5 and 15, above the boat's
way, and every mirror is turned so that a beam from the laser at the mark reaches the next piece.
Triggers sit on the "Ignore Raycast" layer, so the beam passes through them.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenelib import *  # noqa: E402,F401,F403
import dongxue_art  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")
SCENE = os.path.join(ROOT, "assets", "Scenes", "game6_haishangdongxue.json")

WORLD_LEFT, WORLD_RIGHT = -40, 390
MARK = {1: 40, 2: 82, 3: 124, 4: 186, 5: 228, 6: 282, 7: 326}
PASSAGE = {"drive": 142, "dive": 149, "surface": 163}  # the passage's three triggers
CHEST_MARK = 356
STAGE_FRAMING = (6, 0, -4)         # a stage's framing (FollowPlayerHelp.onleave)
GUN = (1.2, 0.55)              # the laser's pivot on the boat
PIVOT_Y = SHIP_Y - 0.1 + GUN[1]  # where the pivot sits when the boat floats at its mark
IGNORE_RAYCAST = 2
TOWER_Y = 17.3                 # the bobbing part starts between 15.7 and 19

ROCK, ROCK_DARK, ROCK_LIGHT, ROCK_DEEP = "#4E5380", "#363A60", "#6E73A4", "#23263F"
CRYSTAL = ("#B58CFF", "#7FE0FF", "#FF8CCB", "#8CFFC8")
GOLD = "#F2C14E"
BEAM = {0: "#FF5C8A", 1: "#4FA8FF", 2: "#FF4B4B", 3: "#FFD23F"}  # by GemColor: none, blue, red, yellow
BEAM_CORE = {0: "#FFE1EA", 1: "#E0F0FF", 2: "#FFE0E0", 3: "#FFF6D0"}
GEM_COLOR = {"none": 0, "blue": 1, "red": 2, "yellow": 3}
GEM_KIND = {"BaoShi": 0, "JingZi": 1}


def ignore_raycast(o):
    o["layer"] = IGNORE_RAYCAST
    return o


# ---------------------------------------------------------------- scenery

def cave():
    """The cave behind the water: a dark back wall, rock columns and arches, crystal clusters that
    glow, and the roof's stalactites (none above the stages' towers)."""
    w = WORLD_RIGHT - WORLD_LEFT + 80
    mid = (WORLD_LEFT + WORLD_RIGHT) / 2
    kids = [
        sprite("BackWall", (mid, 12, 80), "box", (w * 2.2, 60), "#161A30", O_SKY),
        sprite("Shore", (mid, 5.9, 6), "box", (w, 2.0), ROCK_DEEP, O_BANK),
        sprite("ShoreLip", (mid, 6.85, 6), "box", (w, 0.25), "#3B4068", O_BANK + 1),
        sprite("Roof", (mid, 23.5, 10), "box", (w * 1.3, 8), "#1D2140", O_FAR + 2),
    ]
    towers = [MARK[s] + dx for s, dx in ((3, 9), (4, 10), (6, 13.5), (7, 13))]
    for i, x in enumerate(range(WORLD_LEFT, WORLD_RIGHT + 20, 7)):
        if any(abs(x - t) < 6 for t in towers):
            continue
        h = 2.5 + (i * 37) % 5 * 0.6
        kids.append(poly(f"Stalactite{i}", (x + (i % 3), 19.8, 9), [(-0.9, 0), (0.9, 0), (0.1, -h)],
                         ROCK_DARK if i % 2 else ROCK, O_FAR + 3))
    # Far rock columns and arches, three layers deep.
    for i, x in enumerate(range(WORLD_LEFT - 10, WORLD_RIGHT + 30, 23)):
        z = 30 + (i * 11) % 20
        wcol = 3 + (i % 3)
        kids.append(sprite(f"Column{i}", (x, 10, z), "roundedBox", (wcol, 26), "#20243F", O_FAR, radius=1.2))
        kids.append(sprite(f"ColumnLit{i}", (x - wcol * 0.3, 10, z - 0.1), "box", (0.5, 24), "#2A2F52", O_FAR + 1))
    for i, x in enumerate(range(WORLD_LEFT, WORLD_RIGHT + 20, 31)):
        kids.append(sprite(f"Arch{i}", (x + 12, 17, 18), "circle", (18, 10), "#1A1E38", O_FAR + 1))
    # Crystal clusters along the shore that catch the light.
    for i, x in enumerate(range(WORLD_LEFT + 5, WORLD_RIGHT, 13)):
        c = CRYSTAL[i % len(CRYSTAL)]
        base = (x + (i % 4) * 1.5, 6.9, 5)
        kids.append(sprite(f"CrystalGlow{i}", (base[0], 7.6, 5.1), "circle", (2.6, 2.0), c + "30", O_BANK + 1))
        for k, (dx, h, lean) in enumerate(((-0.4, 1.4, 12), (0.1, 2.2, -4), (0.5, 1.1, -18))):
            kids.append(obj(f"Crystal{i}_{k}", (base[0] + dx, base[1] + h / 2, base[2]), [
                comp("SpriteRenderer", sprite=shape("polygon", (0.5, h), c, points=[[-0.25, -h / 2], [0.25, -h / 2], [0.12, h / 2 - 0.2], [0, h / 2]]),
                     sortingOrder=O_BANK + 2)], rot=lean))
    # Glow-worm dots on the back wall.
    for i, x in enumerate(range(WORLD_LEFT, WORLD_RIGHT, 5)):
        kids.append(sprite(f"GlowWorm{i}", (x + (i * 7) % 5, 13 + (i * 13) % 6, 25), "circle", (0.18, 0.18), "#9FF7FF", O_FAR + 2))
    return obj("Cave", children=kids)


def rock_spire(name, pos, top, width=1.6, color=ROCK):
    """A rock spire from below the water up to `top` (world y), drawn only."""
    h = top - 2
    return obj(name, (pos[0], 2 + h / 2, 0.6), children=[
        poly("Rock", (0, 0, 0), [(-width / 2, -h / 2), (width / 2, -h / 2), (width * 0.35, h / 2), (-width * 0.3, h / 2 - 0.2)], color, O_PIECE - 4),
        poly("Lit", (0, 0, -0.01), [(-width / 2, -h / 2), (-width * 0.2, -h / 2), (-width * 0.1, h / 2 - 0.3), (-width * 0.3, h / 2 - 0.2)],
             ROCK_LIGHT, O_PIECE - 3),
    ])


# ---------------------------------------------------------------- beam pieces

def beam_line(name, prefix, colour, width=0.1):
    """A piece's onward beam: a line from its In to its Out point, with an additive glow."""
    return obj(name, (0, 0, 0), [
        comp("LineRenderer", id=f"{prefix}Line", positions=[[0, 0, 0], [0, 0, 0]], useWorldSpace=True, startWidth=width,
             endWidth=width, colorGradient={"colors": [[0, BEAM_CORE[colour]], [1, BEAM_CORE[colour]]], "alphas": [[0, 1], [1, 1]]},
             sortingOrder=41, enabled=False),
        comp("LineRendererTool", id=f"{prefix}Tool", Chains=[ref(f"{prefix}/In"), ref(f"{prefix}/Out")], RenderOrder=41,
             Glow=ref(f"{prefix}Glow")),
    ], children=[obj("Glow", (0, 0, 0), [
        comp("LineRenderer", id=f"{prefix}Glow", positions=[[0, 0, 0], [0, 0, 0]], useWorldSpace=True, startWidth=0.42,
             endWidth=0.42, colorGradient={"colors": [[0, BEAM[colour]], [1, BEAM[colour]]], "alphas": [[0, 1], [1, 1]]},
             sortingOrder=40, material={"shader": "Particles/Additive"}, enabled=False)])])


def mirror(name, pos, rot, id):
    """A mirror in a stone frame on an iron stalk hung from the roof."""
    return obj(name, pos, [
        comp("BoxCollider2D", size=[2.2, 0.22], isTrigger=True),
        comp("BaoShiScript", baoShiType=GEM_KIND["JingZi"], StartObj=ref(f"{id}/In"), EndObj=ref(f"{id}/Out"),
             lineRenderer=ref(f"{id}Line"), lineRendererTool=ref(f"{id}Tool")),
    ], tag="BaoShi", id=id, rot=round(rot, 2), children=[
        sprite("Frame", (0, 0, 0.05), "roundedBox", (2.5, 0.4), "#6B5A8E", O_PIECE + 28, radius=0.14),
        sprite("Glass", (0, 0, 0), "roundedBox", (2.2, 0.18), "#DDF3FF", O_PIECE + 29, radius=0.06),
        sprite("Shine", (-0.55, 0.02, -0.01), "box", (0.66, 0.05), "#FFFFFF", O_PIECE + 30),
        sprite("BoltL", (-1.1, 0, -0.02), "circle", (0.2, 0.2), GOLD, O_PIECE + 30),
        sprite("BoltR", (1.1, 0, -0.02), "circle", (0.2, 0.2), GOLD, O_PIECE + 30),
        obj("In", (0, 0, 0)), obj("Out", (0, 0, 0)),
        beam_line("Beam", id, 0),
    ])


def gem(name, pos, colour, id):
    """A coloured gem on a rock pedestal: the beam passes through it in the gem's colour."""
    c = BEAM[colour]
    return obj(name, pos, [
        comp("CircleCollider2D", radius=0.5, isTrigger=True),
        comp("BaoShiScript", baoShiType=GEM_KIND["BaoShi"], baoShiColor=colour, StartObj=ref(f"{id}/In"), EndObj=ref(f"{id}/Out"),
             lineRenderer=ref(f"{id}Line"), lineRendererTool=ref(f"{id}Tool"), BaoShiGuang=ref(f"{id}/Glow")),
    ], tag="BaoShi", id=id, children=[
        sprite("Halo", (0, 0, 0.1), "circle", (1.5, 1.5), c + "40", O_PIECE + 26),
        poly("Stone", (0, 0, 0), [(-0.5, 0), (-0.3, 0.45), (0.3, 0.45), (0.5, 0), (0, -0.6)], c, O_PIECE + 27),
        poly("Facet", (0, 0, -0.01), [(-0.3, 0.45), (0.3, 0.45), (0.15, 0.1), (-0.15, 0.1)], "#FFFFFFA0", O_PIECE + 28),
        sprite("Sparkle", (-0.18, 0.25, -0.02), "circle", (0.12, 0.12), "#FFFFFF", O_PIECE + 29),
        poly("Claw", (0, -0.55, 0.05), [(-0.45, 0), (0.45, 0), (0.25, -0.45), (-0.25, -0.45)], "#8C7A5B", O_PIECE + 25),
        sprite("Glow", (0, 0, -0.2), "circle", (0.9, 0.9), c + "A0", 42, active=False),
        obj("In", (0, 0, 0)), obj("Out", (0, 0, 0)),
        beam_line("Beam", id, colour),
    ])


def receiver(name, local, stage_x, colour, on_full, on_active=(), id=None, frame="#8C7A5B"):
    """A gem receiver at `local` in a stage at `stage_x`: a crystal window in a stone frame that fills
    with light, cracks and bursts (its fill runs between world points)."""
    c = BEAM[colour]
    x, y = local[0], local[1]
    wx = stage_x + x
    pieces = []
    for k, (dx, dy) in enumerate(((-0.4, -0.4), (0.4, -0.4), (-0.4, 0.4), (0.4, 0.4))):
        pieces.append(obj(f"Piece{k}", (dx, dy, 0), [
            comp("Rigidbody2D", id=f"{id}Piece{k}", bodyType=BODY["Kinematic"], mass=0.5, useAutoMass=False),
            comp("SpriteRenderer", sprite=shape("roundedBox", (0.65, 0.75), "#8D8796", radius=0.1), sortingOrder=36)]))
    cracks = [
        sprite("Crack1", (0.2, 0.2, -0.1), "polygon", (0.6, 0.5), "#FFFFFFC0", 39, active=False,
               points=[[-0.3, 0.25], [0.05, 0], [-0.1, -0.25], [0.3, 0.05], [0.0, 0.02]]),
        sprite("Crack2", (-0.25, -0.1, -0.1), "polygon", (0.5, 0.7), "#FFFFFFC0", 39, active=False,
               points=[[0.2, 0.35], [-0.05, 0.05], [0.15, -0.1], [-0.2, -0.35], [0.02, -0.05]]),
        sprite("Crack3", (0.1, -0.45, -0.1), "polygon", (0.7, 0.4), "#FFFFFFC0", 39, active=False,
               points=[[-0.35, 0.1], [0.0, -0.05], [0.35, 0.2], [0.1, -0.2]]),
    ]
    return obj(name, (x, y, 0), [
        comp("PolygonCollider2D", id=f"{id}Col", isTrigger=True, points=[[-0.75, -0.9], [0.75, -0.9], [0.75, 0.9], [-0.75, 0.9]]),
        comp("BaoShiJieShouScript", baoShiColor=colour, Speed=1, polygonCollider2D=ref(f"{id}Col"),
             MaskPlane=ref(f"{id}/Intact/Fill"), StartPos=[wx, round(y - 1.8, 3), 0], EndPos=[wx, y, 0],
             lieWen1=ref(f"{id}/Intact/Crack1"), lieWen2=ref(f"{id}/Intact/Crack2"), lieWen3=ref(f"{id}/Intact/Crack3"),
             JieShouBaoShiGuang=ref(f"{id}/EntryGlow"), HuiSeiLieWenDiaoLuo=ref(f"{id}/Rubble"),
             rigidbody2Ds=[ref(f"{id}Piece{k}") for k in range(4)], skeletonAnimation=ref(f"{id}Skel"),
             stageEvent=list(on_full), stageActiveEvent=list(on_active)),
    ], tag="BaoShi", id=id, children=[
        obj("Intact", (0, 0, 0), [comp("SkeletonAnimation", id=f"{id}Skel", skeletonDataAsset="Animations/BaoShiJieShou",
                                       AnimationName="baoshi_idle", sortingOrder=33)], children=[
            sprite("Ring", (0, 0, 0.12), "roundedBox", (1.75, 2.05), c, 32, radius=0.3),
            sprite("Fill", (0, -1.8, 0.1), "roundedBox", (1.3, 1.6), c, 34, active=False, radius=0.22),
            sprite("Shine", (-0.35, 0.3, 0), "roundedBox", (0.18, 0.6), "#FFFFFF70", 35, radius=0.09),
            sprite("FrameTop", (0, 0.95, -0.05), "roundedBox", (1.9, 0.32), frame, 37, radius=0.12),
            sprite("FrameBottom", (0, -0.95, -0.05), "roundedBox", (1.9, 0.32), frame, 37, radius=0.12),
            poly("Stalk", (0, -1.1, 0.05), [(-0.35, 0), (0.35, 0), (0.15, -1.2), (-0.15, -1.2)], ROCK_DARK, 31),
        ] + cracks),
        sprite("EntryGlow", (0, 0, -0.2), "circle", (0.8, 0.8), c + "A0", 42, active=False),
        obj("Rubble", (0, 0, 0), children=pieces, active=False),
    ])


def prism_piece(stage_id, pos, ship_at):
    """The prism on its socket, its light overlay, its big beam aimed back at the boat and the
    reflection sheet over the boat's place; ChuXianPos is where the boat comes out."""
    length = pos[0] - ship_at[0]
    return obj("SanLengJing", pos, [
        comp("PolygonCollider2D", isTrigger=True, points=[[-0.9, -0.7], [0.9, -0.7], [0, 0.95]]),
        comp("SanLengJingJieShouScript", id=f"{stage_id}Prism", ship=ref(SHIP), jiGuangPaoScript=ref(TOOL),
             captainScript=ref(CAPTAIN), ChuXianPos=ref(f"{stage_id}ChuXian"), skeletonAnimation=ref(f"{stage_id}PrismBody"),
             skeletonAnimation_Light=ref(f"{stage_id}PrismLight"), skeletonAnimation_BaoShiFaShe=ref(f"{stage_id}PrismBeam"),
             skeletonAnimation_FanShe=ref(f"{stage_id}PrismSheet")),
    ], tag="BaoShi", children=[
        obj("Body", (0, 0, 0), [comp("SkeletonAnimation", id=f"{stage_id}PrismBody", skeletonDataAsset="Animations/DongXue_SanLengJing",
                                     AnimationName="idle", sortingOrder=O_PIECE + 30)]),
        obj("Light", (0, 0.1, -0.1), [comp("SkeletonAnimation", id=f"{stage_id}PrismLight",
                                           skeletonDataAsset="Animations/DongXue_SanLengJing_Light", AnimationName="idle",
                                           sortingOrder=O_PIECE + 31)]),
        obj("BigBeam", (0, 0.1, -0.2), [comp("SkeletonAnimation", id=f"{stage_id}PrismBeam",
                                             skeletonDataAsset="Animations/DongXue_SanLengJing_FaShe", sortingOrder=O_FRONT)]),
        obj("Sheet", (round(ship_at[0] - pos[0], 3), round(ship_at[1] - pos[1] + 0.6, 3), -1), [
            comp("SkeletonAnimation", id=f"{stage_id}PrismSheet", skeletonDataAsset="Animations/DongXue_SanLengJing_FanShe",
                 AnimationName="animation", loop=True, sortingOrder=O_FRONT + 1)], active=False),
        rock_spire("Pedestal", (0, 0), pos[1] - 1.0, 1.8),
    ])


def tower(name, x, id, jam=True):
    """A magic-eye tower: the bobbing rock with its skeleton and three particle systems (the glow, the
    sparks of its attack, a few motes)."""
    def motes(n, pid, colors, rate, size, active=True):
        return obj(n, (0, -1.3, -0.3), [comp("ParticleSystem", id=pid, duration=1, looping=True, playOnAwake=True,
                                               startLifetime=[0.6, 1.2], startSpeed=[0.3, 1.2], startSize=size,
                                               startColor=list(colors), simulationSpace=PARTICLE_SPACE["World"], maxParticles=40,
                                               rateOverTime=rate, shape=PARTICLE_SHAPE["Circle"], shapeRadius=0.8,
                                               sortingOrder=O_PIECE + 24,
                                               colorOverLifetime={"colors": [[0, "#FFFFFF"], [1, "#FFFFFF"]],
                                                                  "alphas": [[0, 0], [1, 0]]})], active=active)
    bob = obj("YiDong", (0, TOWER_Y, 0), id=f"{id}Bob", children=[
        obj("Eye", (0, -2.3, 0), [comp("SkeletonAnimation", id=f"{id}Skel", skeletonDataAsset="Animations/DongXue_MoFaTa",
                                       AnimationName="idle", loop=True, sortingOrder=O_PIECE + 22)]),
        motes("Glow", f"{id}P1", ("#E58CFF", "#FFFFFF"), 6, [0.2, 0.5]),
        motes("Sparks", f"{id}P2", ("#FF4FD8", "#FFD6FF"), 0, [0.1, 0.25]),
        motes("Motes", f"{id}P3", ("#B58CFF", "#FFFFFF"), 0, [0.3, 0.6]),
    ])
    return obj(name, (x, 0, 0), [
        comp("MoFaTaScript", id=id, skeletonAnimation_MoFaTa=ref(f"{id}Skel"), jiGuangShipScript=ref(SHIP),
             jiGuangPaoScript=ref(TOOL), YiDong=ref(f"{id}Bob"), move=True, waitTime=4,
             particleSystem_1=ref(f"{id}P1"), particleSystem_2=ref(f"{id}P2"), particleSystem_3=ref(f"{id}P3")),
    ], children=[bob])


def treasure(name, anchor, hang, kind, id, swing=0.35, flight=1.6):
    """A treasure on a rope from the roof: the rope's line runs from the anchor to the knot on the
    treasure, which swings until it is collected and then flies to the boat's slot."""
    art = {
        "cup": [("Bowl", (0, 0), "circle", (0.9, 0.7), GOLD), ("Stem", (0, -0.45), "box", (0.2, 0.4), "#C9962E"),
                ("Foot", (0, -0.65), "roundedBox", (0.6, 0.15), "#C9962E"), ("Ruby", (0, 0.05), "circle", (0.25, 0.25), "#E0314B")],
        "pearl": [("Shell", (0, -0.1), "circle", (1.0, 0.6), "#F5B7C8"), ("Pearl", (0, 0.15), "circle", (0.45, 0.45), "#FFFFFF"),
                  ("Gleam", (-0.08, 0.22), "circle", (0.12, 0.12), "#E8F7FF")],
        "bag": [("Sack", (0, -0.1), "circle", (0.9, 0.85), "#A0683A"), ("Tie", (0, 0.33), "box", (0.35, 0.12), GOLD),
                ("Coin", (0.15, -0.15), "circle", (0.3, 0.3), GOLD)],
        "crown": [("Band", (0, -0.15), "roundedBox", (1.0, 0.4), GOLD),
                  ("Tips", (0, 0.2), "polygon", (1.0, 0.5), GOLD), ("Gem", (0, -0.15), "circle", (0.22, 0.22), "#3FB6FF")],
    }[kind]
    gem_kids = []
    for n, (x, y), k, size, color in art:
        extra = {"points": [[-0.5, -0.25], [-0.3, 0.25], [0, -0.05], [0.3, 0.25], [0.5, -0.25]]} if k == "polygon" else {}
        gem_kids.append(sprite(n, (x, y, 0), k, size, color, O_PIECE + 20, **extra))
    gem_kids.insert(0, sprite("Halo", (0, 0, 0.1), "circle", (1.5, 1.5), "#FFF2B040", O_PIECE + 19))
    top = (anchor[0], anchor[1])
    hang_at = (0, -hang)
    return obj(name, (top[0], top[1], 0), children=[
        obj("Anchor", (0, 0, 0), id=f"{id}Anchor", children=[sprite("Hook", (0, 0, 0), "circle", (0.3, 0.3), ROCK_DARK, O_PIECE + 18)]),
        obj("Rope", (0, 0, 0), [
            comp("LineRenderer", id=f"{id}Rope", positions=[[0, 0, 0], [0, 0, 0]], useWorldSpace=True, startWidth=0.07,
                 endWidth=0.07, colorGradient={"colors": [[0, "#C8A46A"], [1, "#C8A46A"]], "alphas": [[0, 1], [1, 1]]},
                 sortingOrder=O_PIECE + 17),
            comp("LineRendererTool", Chains=[ref(f"{id}Anchor"), ref(f"{id}Knot")], RenderOrder=O_PIECE + 17)]),
        obj("ShouJi", hang_at + (0,), [
            comp("HaiShangDongXueShouJi", id=id, ship=ref(SHIP), parent=ref("shouJiSlot"), go1=ref(f"{id}Obj"),
                 go2=ref(f"{id}Hop"), y=1.2, time=flight, tweenPosition=ref(f"{id}Swing"), lineRenderer_BaoXian=ref(f"{id}Rope")),
            comp("TweenPosition", id=f"{id}Swing", **{"from": [-swing, -hang, 0], "to": [swing, -hang + 0.05, 0]},
                 style=TWEEN_STYLE["PingPong"], method=TWEEN_METHOD["EaseInOut"], duration=1.6),
        ], id=f"{id}Obj", children=[
            obj("Knot", (0, 0.55, 0), id=f"{id}Knot"),
            obj("Hop", (0, 0, 0), id=f"{id}Hop", children=gem_kids),
        ]),
    ])


def block(name, pos, id, w=1.6, h=2.2):
    """A loose rock in the roof: it hangs on its edge until the stage ends, then falls into the water."""
    pts = [[-w / 2, h / 2], [w / 2, h / 2], [w * 0.3, -h / 2], [-w * 0.25, -h / 2 + 0.2]]
    return ignore_raycast(obj(name, pos, [
        comp("PolygonCollider2D", id=f"{id}Poly", points=pts, enabled=False),
        comp("EdgeCollider2D", id=f"{id}Edge", points=[[-w / 2, h / 2], [w / 2, h / 2]]),
        comp("HaiShangDongXueDiaoLuo", id=id, m_polygonCollider2D=ref(f"{id}Poly"), m_edgeCollider2D=ref(f"{id}Edge")),
    ], tag="ShiTou", children=[
        sprite("Rock", (0, 0, 0), "polygon", (w, h), ROCK, O_PIECE + 15, points=pts),
        sprite("Crack", (0.1, 0.3, -0.01), "box", (0.08, 0.9), ROCK_DEEP, O_PIECE + 16),
        sprite("Lit", (-0.35, 0.2, -0.01), "polygon", (w * 0.3, h * 0.6), ROCK_LIGHT, O_PIECE + 16,
               points=[[-0.2, 0.6], [0.15, 0.6], [0.05, -0.6]]),
    ]))


def boulder(name, pos, size, id=None):
    """A rock that stops the beam (a solid collider above the boat's way)."""
    w, h = size
    pts = [[-w / 2, -h / 2 + 0.2], [-w / 2 + 0.3, h / 2], [w / 2 - 0.2, h / 2 - 0.1], [w / 2, -h / 2]]
    return obj(name, pos, [comp("PolygonCollider2D", isTrigger=True, points=pts)], id=id, children=[
        sprite("Rock", (0, 0, 0), "polygon", (w, h), ROCK, O_PIECE + 10, points=pts),
        sprite("Moss", (0, h / 2 - 0.1, -0.01), "circle", (w * 0.7, 0.35), "#3F8F7A", O_PIECE + 11),
        sprite("Shade", (w * 0.2, -0.1, -0.01), "polygon", (w * 0.4, h * 0.8), ROCK_DARK, O_PIECE + 11,
               points=[[-0.3, 0.7], [0.3, 0.5], [0.2, -0.7]]),
    ])


# ---------------------------------------------------------------- aiming

def reflect_rot(prev, at, nxt):
    """The rotation (degrees) of a mirror at `at` that turns a beam from `prev` toward `nxt`."""
    dx, dy = at[0] - prev[0], at[1] - prev[1]
    d = math.hypot(dx, dy)
    ix, iy = dx / d, dy / d
    ox, oy = nxt[0] - at[0], nxt[1] - at[1]
    o = math.hypot(ox, oy)
    ox, oy = ox / o, oy / o
    nx, ny = ox - ix, oy - iy
    return math.degrees(math.atan2(nx, -ny))  # the surface is perpendicular to the normal


def pivot(mark_local=0):
    return (mark_local + GUN[0], PIVOT_Y)


def stage_frame(n, m, start_calls, id):
    """The trigger that takes the boat over (framing set well before, so the camera has arrived)."""
    return [
        ignore_raycast(once_trigger("Framing", -16, [call(FRAMING, "SetOnLeave")])),
        ignore_raycast(stage_trigger("Trigger", -6, f"mark{n}", stage_framing(f"mark{n}"), [call(id, "StartLeave")])),
        mark("Mark", 0, f"mark{n}"),
    ]


def stage_comp(component, id, tower_id=None, **fields):
    f = dict(stage_refs("jiGuangPaoScript"))
    if tower_id:
        f["moFaTaScript"] = ref(tower_id)
        f["jiGuangShipScript"] = ref(SHIP)
    f.update(fields)
    return comp(component, id=id, **f)


# ---------------------------------------------------------------- stages

def stage1():
    m = MARK[1]
    r = (9, 11.4)
    kids = stage_frame(1, m, None, "leave1") + [
        rock_spire("Spire", (r[0], 0), r[1] - 1.9),
        receiver("JieShou", r, m, 0, [call("leave1", "EndLeave")], [call("leave1", "CloseFinger")], id="l1R"),
        finger_hint("FingerClick", (r[0] + 0.2, r[1] - 0.5, 0), "l1Finger"),
    ]
    return obj("HaiShangDongXueLeave1", (m, 0, 0), [stage_comp("HaiShangDongXueLeave1", "leave1", haiShangDongXueShouJi=ref("t1"),
                                                              FingerClick=ref("l1Finger"))], children=kids)


def stage2():
    m = MARK[2]
    mir, r = (7.5, 15.0), (14.0, 12.2)
    kids = stage_frame(2, m, None, "leave2") + [
        mirror("JingZi", (mir[0], mir[1], 0), reflect_rot(pivot(), mir, r), "l2M"),
        boulder("ShiTou", (10.5, 11.3, 0), (2.0, 2.4)),
        rock_spire("Spire", (r[0], 0), r[1] - 1.9),
        receiver("JieShou", r, m, 0, [call("leave2", "EndLeave")], id="l2R"),
    ]
    return obj("HaiShangDongXueLeave2", (m, 0, 0), [stage_comp("HaiShangDongXueLeave2", "leave2", haiShangDongXueShouJi1=ref("t2a"),
                                                              haiShangDongXueShouJi2=ref("t2b"))], children=kids)


def stage3():
    m = MARK[3]
    g = (7.0, 10.9)
    p = pivot()
    d = math.hypot(g[0] - p[0], g[1] - p[1])
    u = ((g[0] - p[0]) / d, (g[1] - p[1]) / d)
    r = (g[0] + u[0] * 6.0, g[1] + u[1] * 6.0)
    kids = stage_frame(3, m, None, "leave3") + [
        tower("MoFaTa", 9, "l3Tower"),
        rock_spire("GemSpire", (g[0], 0), g[1] - 1.0, 1.2),
        gem("BaoShi", (g[0], g[1], 0), GEM_COLOR["blue"], "l3G"),
        rock_spire("Spire", (r[0], 0), r[1] - 1.9),
        receiver("JieShou", r, m, GEM_COLOR["blue"], [call("leave3", "EndLeave")], id="l3R", frame="#5E7AA8"),
    ]
    return obj("HaiShangDongXueLeave3", (m, 0, 0), [stage_comp("HaiShangDongXueLeave3", "leave3", "l3Tower",
                                                              haiShangDongXueShouJi1=ref("t3a"), haiShangDongXueShouJi2=ref("t3b"))],
               children=kids)


def stage4():
    m = MARK[4]
    mir, r, heart = (5.5, 15.0), (13.0, 11.2), (16.5, 15.2)
    kids = stage_frame(4, m, None, "leave4") + [
        tower("MoFaTa", 10, "l4Tower"),
        mirror("JingZi", (mir[0], mir[1], 0), reflect_rot(pivot(), mir, r), "l4M"),
        boulder("ShiTou", (9.5, 10.1, 0), (1.6, 1.6)),
        rock_spire("Spire", (r[0], 0), r[1] - 1.9),
        receiver("JieShou", r, m, 0, [call("leave4", "EndLeave")], id="l4R"),
        # The tower's heart: a crystal that feeds it; burst it and the tower falls asleep.
        rock_spire("HeartSpire", (heart[0], 0), heart[1] - 1.9, 1.4),
        receiver("XinZang", heart, m, 0, [call("leave4", "Death")], id="l4Heart", frame="#7A4E9A"),
        block("DiaoLuo", (15, 17.8, 0), "l4Block"),
    ]
    return obj("HaiShangDongXueLeave4", (m, 0, 0), [stage_comp("HaiShangDongXueLeave4", "leave4", "l4Tower",
                                                              haiShangDongXueShouJi=ref("t4"), haiShangDongXueDiaoLuo=ref("l4Block"))],
               children=kids)


def stage5():
    m = MARK[5]
    prism_at, out_x = (9.0, 8.9), 19.0
    wall = obj("ShiBi", (14, 11, 0), [comp("BoxCollider2D", size=[2.2, 18])], children=[
        poly("Rock", (0, 0, 0), [(-1.4, -9), (1.4, -9), (1.2, 9), (-1.0, 9)], ROCK_DARK, O_PIECE + 12),
        poly("Face", (0, 0, -0.01), [(-1.4, -9), (-0.6, -9), (-0.5, 9), (-1.0, 9)], ROCK, O_PIECE + 13),
        sprite("Crystal", (-0.2, 1.5, -0.02), "polygon", (0.8, 1.4), CRYSTAL[1], O_PIECE + 14,
               points=[[-0.4, -0.7], [0.4, -0.7], [0, 0.7]]),
    ])
    kids = stage_frame(5, m, None, "leave5") + [
        prism_piece("l5", (prism_at[0], prism_at[1], 0), (0, SHIP_Y)),
        wall,
        obj("ChuXianPos", (out_x, SHIP_Y, 0), id="l5ChuXian"),
        # The boat comes out beyond the wall: the camera lets go of the mark and follows it there.
        ignore_raycast(once_trigger("Reappear", out_x, [call(FRAMING, "EndHold")])),
        # The stage ends only once the boat, handed back by the prism after it reappeared, sails on.
        ignore_raycast(once_trigger("EndTrigger", out_x + 3.5, [call("leave5", "EndLeave")])),
    ]
    return obj("HaiShangDongXueLeave5", (m, 0, 0), [stage_comp("HaiShangDongXueLeave5", "leave5")], children=kids)


def stage6():
    m = MARK[6]
    m1, m2, r = (5.0, 14.6), (11.0, 11.6), (16.5, 14.4)
    heart = (15.5, 10.4)
    kids = stage_frame(6, m, None, "leave6") + [
        tower("MoFaTa", 13.5, "l6Tower"),
        mirror("JingZi1", (m1[0], m1[1], 0), reflect_rot(pivot(), m1, m2), "l6M1"),
        mirror("JingZi2", (m2[0], m2[1], 0), reflect_rot(m1, m2, r), "l6M2"),
        rock_spire("Spire", (r[0], 0), r[1] - 1.9),
        receiver("JieShou", r, m, 0, [call("leave6", "EndLeave")], id="l6R"),
        receiver("XinZang", heart, m, 0, [call("leave6", "Death")], id="l6Heart", frame="#7A4E9A"),
        rock_spire("HeartSpire", (heart[0], 0), heart[1] - 1.9, 1.4),
        block("DiaoLuo1", (14, 17.8, 0), "l6Block1"),
        block("DiaoLuo2", (19.5, 17.6, 0), "l6Block2", w=1.3, h=1.8),
    ]
    return obj("HaiShangDongXueLeave6", (m, 0, 0), [stage_comp("HaiShangDongXueLeave6", "leave6", "l6Tower",
                                                              haiShangDongXueShouJi1=ref("t6a"), haiShangDongXueShouJi2=ref("t6b"),
                                                              haiShangDongXueShouJi3=ref("t6c"),
                                                              haiShangDongXueDiaoLuo1=ref("l6Block1"),
                                                              haiShangDongXueDiaoLuo2=ref("l6Block2"))], children=kids)


def stage7():
    m = MARK[7]
    p = pivot()
    lines = {"blue": (15, 11.0), "red": (27, 10.0), "yellow": (40, 8.5)}  # elevation, receiver's distance from the gun
    kids = stage_frame(7, m, None, "leave7") + [tower("MoFaTa", 13, "l7Tower")]
    ends = {"red": "RedEnd", "yellow": "YellowEnd", "blue": "BlueEnd"}
    for colour, (elevation, dist) in lines.items():
        u = (math.cos(math.radians(elevation)), math.sin(math.radians(elevation)))
        gx, gy = p[0] + u[0] * 6, p[1] + u[1] * 6
        rx, ry = round(p[0] + u[0] * dist, 3), round(p[1] + u[1] * dist, 3)
        gx, gy = round(gx, 3), round(gy, 3)
        cap = colour.capitalize()
        kids += [
            gem(f"BaoShi{cap}", (gx, gy, 0), GEM_COLOR[colour], f"l7G{cap}"),
            receiver(f"JieShou{cap}", (rx, ry), m, GEM_COLOR[colour], [call("leave7", ends[colour])], id=f"l7R{cap}",
                     frame=BEAM[GEM_COLOR[colour]]),
        ]
    # Two stone teeth in the roof that tip over when the stage is solved.
    pillars = []
    for i, (x, y) in enumerate(((18.5, 16.2), (21.0, 15.6))):
        pid = f"l7Pillar{i}"
        pillars.append(ref(pid))
        kids.append(obj(f"ShiZhu{i}", (x, y, 0), [
            comp("Rigidbody2D", id=pid, bodyType=BODY["Static"], useAutoMass=False, mass=30),
            comp("BoxCollider2D", size=[1.0, 3.0]),
        ], tag="hitobj", layer=IGNORE_RAYCAST, children=[
            poly("Stone", (0, 0, 0), [(-0.5, 1.5), (0.5, 1.5), (0.35, -1.5), (-0.3, -1.3)], ROCK, O_PIECE + 14),
            sprite("Band", (0, 0.6, -0.01), "box", (0.9, 0.2), GOLD, O_PIECE + 15),
        ]))
    kids.append(block("DiaoLuo", (15.5, 17.9, 0), "l7Block"))
    return obj("HaiShangDongXueLeave7", (m, 0, 0), [stage_comp("HaiShangDongXueLeave7", "leave7", "l7Tower", rigidbody2Ds=pillars,
                                                              haiShangDongXueLeave8=ref("finale"),
                                                              haiShangDongXueShouJi1=ref("t7a"), haiShangDongXueShouJi2=ref("t7b"),
                                                              haiShangDongXueShouJi3=ref("t7c"),
                                                              haiShangDongXueDiaoLuo1=ref("l7Block"))], children=kids)


def treasures():
    """Every treasure hangs from the roof above its stage, outside the stage objects (a stage is
    removed 6 s after its end; a treasure flies 1.6 s)."""
    spots = {
        "t1": (1, 4.5, "cup"), "t2a": (2, 3.5, "pearl"), "t2b": (2, 17.5, "bag"),
        "t3a": (3, 4.0, "crown"), "t3b": (3, 15.0, "pearl"),
        "t4": (4, 3.5, "cup"),
        "t6a": (6, 3.0, "pearl"), "t6b": (6, 13.8, "bag"), "t6c": (6, 20.0, "crown"),
        "t7a": (7, 2.8, "cup"), "t7b": (7, 13.5, "pearl"), "t7c": (7, 16.0, "bag"),
    }
    out = []
    for id, (stage, dx, kind) in spots.items():
        out.append(treasure(f"ShouJi_{id}", (MARK[stage] + dx, 19.5), 5.6 + (len(out) % 3) * 0.4, kind, id))
    return obj("HaiShangDongXueShouJi", children=out)


def passage():
    """The flooded tunnel: a low rock roof over the water that the boat dives under, three triggers,
    and the spray when it comes up."""
    d, s = PASSAGE["dive"], PASSAGE["surface"]
    length = s - d + 4
    # The tunnel is flooded to its roof: a sheet of water in front of the boat from the surface up to
    # the rock, so the boat reads as under water while it passes (the captain holds his breath).
    low = 9.4
    roof = obj("Roof", ((d + s) / 2, 0, 0), children=[
        poly("Rock", (0, 0, -1.2), [(-length / 2 - 2, 20), (length / 2 + 2, 20), (length / 2, low + 1.5), (length / 2 - 1, low),
                                    (-length / 2 + 1, low), (-length / 2, low + 1.5)], ROCK_DARK, 30),
        poly("Edge", (0, 0, -1.3), [(-length / 2 + 1, low + 0.4), (length / 2 - 1, low + 0.4), (length / 2 - 1, low), (-length / 2 + 1, low)],
             ROCK_DEEP, 31),
        poly("Flood", (0, 0, -1.25), [(-length / 2 + 1, -3.0), (length / 2 - 1, -3.0), (length / 2 - 1, low), (-length / 2 + 1, low)],
             "#2A7FA8A0", 31),
        sprite("FloodTop", (0, low - 0.1, -1.26), "box", (length - 2, 0.12), "#9FE3FF80", 31),
    ] + [poly(f"Drip{i}", (-length / 2 + 2 + i * 2.5, 0, -1.31), [(-0.3, low), (0.3, low), (0, low - 0.8)], ROCK_DEEP, 31)
         for i in range(int((length - 3) / 2.5))]
        + [sprite(f"Bubble{i}", (-length / 2 + 2.5 + i * 1.7, 7.2 + (i % 3) * 0.6, -1.27), "circle", (0.25, 0.25), "#DFF6FF90", 31)
           for i in range(int((length - 4) / 1.7))])
    spray = obj("ChuiShui", (s + 1, WATER_TOP + 0.2, -0.5), [
        comp("ParticleSystem", id="chuiShui", duration=1.2, looping=False, playOnAwake=False, startLifetime=[0.6, 1.1],
             startSpeed=[3, 6], startSize=[0.15, 0.35], startColor=["#FFFFFF", "#BFEFFF"], simulationSpace=PARTICLE_SPACE["World"],
             maxParticles=80, rateOverTime=60, shape=PARTICLE_SHAPE["Cone"], shapeRadius=0.6, gravityModifier=1.2,
             sortingOrder=O_FRONT, colorOverLifetime={"colors": [[0, "#FFFFFF"], [1, "#FFFFFF"]], "alphas": [[0, 1], [1, 0]]})],
        active=False)
    triggers = [
        ignore_raycast(once_trigger("StartMove", PASSAGE["drive"], [call("passage", "OnStartMove")])),
        ignore_raycast(once_trigger("Dive", d, [call("passage", "StartLeave")])),
        ignore_raycast(once_trigger("Surface", s, [call("passage", "EndLeave")])),
    ]
    return obj("HaiShangDongXueLeaveWater", comps=[
        comp("HaiShangDongXueLeaveWater", id="passage", waterSurface=ref(WATER), width=1.5, hight=-3, ChuiShui=ref("chuiShui"),
             captainScript=ref(CAPTAIN), ship=ref(SHIP)),
    ], children=[roof, spray] + triggers)


def jar(name, x, id):
    """An old amphora on a sunken rock in the boat's way: the boat knocks it and it breaks
    (TaoGuanScript), so the open water between stages has something to bump into."""
    pieces, piece_refs = shards(f"{id}", ("#B5653A", "#8E4A26", "#D9A066"), 5, spread=(0.9, 1.3), mass=2)
    art = [sprite("Body", (0, -0.05, 0), "circle", (0.95, 1.05), "#B5653A", O_PIECE + 6, id=f"{id}S1"),
           sprite("Neck", (0, 0.6, 0), "box", (0.38, 0.4), "#A45A32", O_PIECE + 6, id=f"{id}S2"),
           sprite("Lip", (0, 0.82, 0), "roundedBox", (0.6, 0.14), "#8E4A26", O_PIECE + 7, id=f"{id}S3", radius=0.06),
           sprite("Band", (0, 0.1, -0.01), "box", (0.9, 0.12), "#E7C27A", O_PIECE + 7, id=f"{id}S4"),
           sprite("Shell", (0.2, -0.25, -0.01), "circle", (0.25, 0.2), "#F5B7C8", O_PIECE + 7, id=f"{id}S5")]
    rock = sprite("Rock", (0, -0.75, 0.05), "roundedBox", (1.6, 0.5), ROCK_DARK, O_PIECE + 5, radius=0.2)
    return obj(name, (x, WATER_TOP + 0.75, 0), [
        comp("PolygonCollider2D", points=[[-0.45, -0.65], [0.45, -0.65], [0.45, 0.65], [-0.45, 0.65]]),  # the jar lets it go
        comp("TaoGuanScript", BreakRigidbody2Ds=piece_refs, spriteRenderers=[ref(f"{id}S{k}") for k in range(1, 6)]),
    ], children=art + [rock] + pieces)


def chest_finale():
    """The treasure chest on a rock shelf with crystals, reached after the last stage."""
    shelf = obj("Shelf", (12, 6.0, 0.4), children=[
        sprite("Rock", (0, 0, 0), "roundedBox", (8, 1.6), ROCK, O_PIECE, radius=0.6),
        sprite("Lit", (-0.8, 0.55, 0), "roundedBox", (5, 0.4), ROCK_LIGHT, O_PIECE + 1, radius=0.2),
        sprite("Glow", (0, 2.5, 0.1), "circle", (7, 5), "#FFE9A030", O_PIECE - 1),
    ])
    fields = dict(finale_refs(), particleSystem2=ref("chestObj/Sparkle"))
    del fields["followPlayer"]  # the sea cave's finale sails at the stage's framing
    return finale("HaiShangDongXueLeave8", CHEST_MARK, "HaiShangDongXueLeave8", fields, [shelf])


# ---------------------------------------------------------------- the scene

def scene():
    gun = mounted_tool("Prefabs/JiGuangPao", "JiGuangPao", "JiGuangPaoScript", (GUN[0], GUN[1], 0))
    gun["overrides"][0]["fields"]["beamAnim"] = ref("laserFlare")
    gun["children"] = [obj("Flare", (0, 1.1, -0.2), [comp("SkeletonAnimation", id="laserFlare", skeletonDataAsset="Animations/JiGuang_Beam",
                                                          AnimationName="end", loop=False, sortingOrder=43)])]
    slot = obj("ShouJiSlot", (-0.6, 1.1, 0), id="shouJiSlot")
    boat = ship("Prefabs/Ship_JiGuang", "JiGuangShipScript", [gun, slot])
    bed = obj("Bed", ((WORLD_LEFT + WORLD_RIGHT) / 2, -12, 0.5), [comp("SpriteRenderer", sprite=shape(
        "box", (WORLD_RIGHT - WORLD_LEFT + 80, 23), "#1C2A3F"), sortingOrder=27)], children=[
        sprite("Silt", (0, 11.2, 0), "box", (WORLD_RIGHT - WORLD_LEFT + 80, 0.8), "#2C3D55", 27)])
    splash = splash_trigger("ShuiXiaPengZhuang_DongXue", (WORLD_LEFT + WORLD_RIGHT) / 2, WORLD_RIGHT - WORLD_LEFT,
                            component="ShuiXiaPengZhuang_DongXue", hight=-3, splash_width=1.0)
    waters = [water(WORLD_LEFT, WORLD_RIGHT, surface=(0.25, 0.6, 0.75, 0.9), deep=(0.04, 0.14, 0.28, 1)), bed,
              river_bed(WORLD_LEFT, WORLD_RIGHT), catcher(WORLD_LEFT, WORLD_RIGHT), ignore_raycast(splash)]
    waters[3] = ignore_raycast(waters[3])
    cam = camera(CHEST_MARK + 14, background="#10142A", onleave=STAGE_FRAMING)
    return world_scene("Sea cave: a flooded cave of crystals, gem receivers, mirrors, a prism and magic-eye towers, solved "
                       "with the boat's laser. Generated by tools/scenegen/game6_haishangdongxue.py; edit that script, not this file.",
                       cam, [cave(), treasures(), jar("TaoGuan1", MARK[1] + 23, "jar1"), jar("TaoGuan2", MARK[2] + 22, "jar2"),
                             jar("TaoGuan3", MARK[6] + 26, "jar3")], manager("HaiShangDongXueManager"), waters, boat,
                       [stage1(), stage2(), stage3(), passage(), stage4(), stage5(), stage6(), stage7()], chest_finale())


def main():
    anims = os.path.join(RES, "Animations")
    write_json(os.path.join(anims, "DongXue_MoFaTa.json"), dongxue_art.magic_tower())
    write_json(os.path.join(anims, "JiGuang_Beam.json"), dongxue_art.laser_beam())
    write_json(os.path.join(anims, "DongXue_SanLengJing.json"), dongxue_art.prism())
    write_json(os.path.join(anims, "DongXue_SanLengJing_Light.json"), dongxue_art.prism_light())
    write_json(os.path.join(anims, "DongXue_SanLengJing_FaShe.json"), dongxue_art.prism_big_beam(9.0))
    write_json(os.path.join(anims, "DongXue_SanLengJing_FanShe.json"), dongxue_art.prism_reflection())
    write_json(SCENE, scene())


if __name__ == "__main__":
    main()
