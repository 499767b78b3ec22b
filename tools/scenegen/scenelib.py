"""Small builders for scene, template and skeleton documents (assets/Scenes, assets/Resources).

A world scene is long and repetitive (a row of stages, scenery every few metres), so it is written
as a Python script that emits the JSON documents the engine loads. Run the world's script from the
repository root; it rewrites its documents in place, byte-identical for identical input.
"""
import json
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
