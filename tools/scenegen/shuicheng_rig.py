"""The water city's boat rig: the robot arm on the mechanical boat (a turning pivot with its boom, a
12-segment chain drawn as one rope line, and the claw with its two jaws on the "ZhuaZi" layer), as
the arm fixture first laid it out by hand. The pieces the other builders reference carry fixed ids:
"arm" (ZhuaShouScript), "pivot", "chain", "seg0".."seg11" (start segment first), "clawHome",
"claw", "clawBody", "clawScript", "clawSegHinge", "segMount", "jawL", "jawR" and "clawSprite"."""
from scenelib import comp, obj, ref, shape

SEGMENTS = 12
SEG_TOP, SEG_STEP = 1.12, 0.09
CLAW_LAYER = 13


def _sprite(name, pos, kind, size, color, order, id=None, **extra):
    return obj(name, pos, [comp("SpriteRenderer", id=id, sprite=shape(kind, size, color, **extra), sortingOrder=order)])


def _segment(i):
    kind = 1 if i == 0 else 2 if i == SEGMENTS - 1 else 0
    comps = [comp("Rigidbody2D", id=f"segBody{i}", bodyType=1, mass=0.4, gravityScale=1, drag=1),
             comp("SegmentHelp", m_Type=kind, m_rigidbody2D=ref(f"segBody{i}"))]
    if i < SEGMENTS - 1:
        comps.append(comp("DistanceJoint2D", connectedBody=ref(f"segBody{i + 1}"), autoConfigureDistance=False,
                          distance=1.35, maxDistanceOnly=True))
    return obj(f"Segment{i}", (0, SEG_TOP - i * SEG_STEP, 0), comps, id=f"seg{i}", children=[obj("Knot", (0, 0, 0))])


def _jaw(side, mount_pos, mount_rot, tip_pts, tip_y):
    jaw = obj(f"{side}JiaZi", (0, 0, 0), id="jawL" if side == "Left" else "jawR", children=[
        _sprite("Finger", (0.24, 0, 0), "roundedBox", (0.5, 0.12), "#34495E", 26, radius=0.05),
        _sprite("Tip", (0.47, tip_y, 0), "polygon", (0.16, 0.16), "#34495E", 26, points=tip_pts),
    ])
    return obj(f"{side}Mount", mount_pos, rot=[0, 0, mount_rot], children=[jaw])


def _claw(mgr):
    claw = obj("ZhuaZi", (0, 0, 0), [
        comp("Rigidbody2D", id="clawBody", bodyType=1, mass=10, gravityScale=1, angularDrag=2),
        comp("CircleCollider2D", radius=0.3),
        comp("HingeJoint2D", id="clawHinge1", enabled=False, autoConfigureConnectedAnchor=False),
        comp("HingeJoint2D", id="clawHinge2", enabled=False, autoConfigureConnectedAnchor=False),
        comp("HingeJoint2D", id="clawSegHinge", connectedBody=ref("segBody0"), anchor=[-0.25, -0.03],
             connectedAnchor=[0, 0], autoConfigureConnectedAnchor=False),
        comp("ZhuaShou", id="clawScript", obj_parent=ref("clawHome"), feiQiShuiChengManager=ref(mgr),
             zhuaShouScript=ref("arm"), LeftJiaZi=ref("jawL"), RightJiaZi=ref("jawR"), m_rigidbody2D=ref("clawBody"),
             hingeJoint2D1=ref("clawHinge1"), hingeJoint2D2=ref("clawHinge2")),
    ], id="claw", tag="ZhuaZi", layer=CLAW_LAYER, children=[
        _sprite("Head", (0, 0, 0), "roundedBox", (0.62, 0.46), "#5D6D7E", 27, id="clawSprite", radius=0.14),
        _sprite("Stripe", (0.02, 0, 0), "box", (0.14, 0.48), "#F1C40F", 28),
        _sprite("Bolt", (-0.18, 0, 0), "circle", (0.14, 0.14), "#2C3E50", 28),
        obj("Segment0Mount", (0, 0, 0), id="segMount"),
        _jaw("Left", (0.26, 0.12, 0), 45, [[-0.06, 0.06], [0.08, -0.08], [-0.06, -0.06]], -0.05),
        _jaw("Right", (0.26, -0.12, 0), -5, [[-0.06, -0.06], [0.08, 0.08], [-0.06, 0.06]], 0.05),
    ])
    return obj("ClawHome", (0, 1.32, 0), id="clawHome", rot=[0, 0, 90], children=[claw])


def robot_arm(ship, hub, mgr, framing, captain, finale=None, pos=(0.95, 0.5, 0)):
    """The arm on the boat's deck: `ship`, `hub`, `mgr`, `framing`, `captain` and `finale` are the ids
    (or paths) of the boat, the touch hub, the world manager, the camera framing, the captain and the
    finale component the arm starts after the last stage."""
    fields = dict(followPlayerHelp=ref(framing), captainScript=ref(captain), fingerInputManager=ref(hub),
                  feiQiShuiChengManager=ref(mgr), ship=ref(ship), zhuaShou=ref("clawScript"),
                  ZhuaShou_Rigidbody2D=ref("clawBody"), ZhuaShou_YuanXin=ref("pivot"),
                  ZhuaShou_SegmentHingeJoint2D=ref("clawSegHinge"),
                  SegmentHelps=[ref(f"seg{i}") for i in range(SEGMENTS)],
                  Segment0_ParentZhuaZi=ref("segMount"), Segment0_ParentSegment=ref("chain"))
    if finale:
        fields = dict(feiQiShuiChengLeave10=ref(finale), **fields)
    chain = obj("Chain", (0, 0, 0), [
        comp("LineRenderer", colorGradient={"colors": [[0, "#2C3E50"], [1, "#566573"]]}),
        comp("Rope", UseLineRenderer=True, Width=0.09, RenderOrder=24,
             segments=[ref(f"seg{i}") for i in reversed(range(SEGMENTS))]),
    ], id="chain", children=[_segment(i) for i in range(SEGMENTS)])
    pivot = obj("YuanXin", (0, 0.15, 0), id="pivot", rot=[0, 0, 340], children=[
        _sprite("Boom", (0, 0.62, 0), "roundedBox", (0.26, 1.3), "#7F8C8D", 25, radius=0.1),
        _sprite("BoomStripe", (0, 0.62, -0.01), "box", (0.08, 1.1), "#F39C12", 26),
        chain,
        _claw(mgr),
        _sprite("Joint", (0, 0, -0.02), "circle", (0.42, 0.42), "#566573", 27),
    ])
    return obj("RobotArm", pos, [comp("ZhuaShouScript", id="arm", **fields)], children=[
        _sprite("ArmBase", (0, 0, 0), "roundedBox", (0.7, 0.42), "#566573", 24, radius=0.12),
        _sprite("ArmLight", (-0.18, 0.05, -0.01), "circle", (0.12, 0.12), "#2ECC71", 25),
        pivot,
    ])
