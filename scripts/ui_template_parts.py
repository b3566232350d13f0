"""The pieces every interface template script builds its documents from: layout rectangles,
images of the interface atlas, captions, objects, references and the writer. Scripts import what
they need:
    from ui_template_parts import node, rect, label
"""
import json
import os

# Layers (src/foundation/Layers.h): the interface draws on UI, 3D interface pieces on UI3D.
UI = 10
UI3D = 9


def vec2(x, y):
    return {"x": x, "y": y}


def colour(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


# The shared look's palette (src/ui/UIStyle.h).
PRIMARY = colour(0, 198 / 255, 25 / 255)
DEFAULT = colour(250 / 255, 70 / 255, 16 / 255)
DISABLED = colour(184 / 255, 184 / 255, 184 / 255)
EMPHASIS = colour(1, 235 / 255, 4 / 255)
OUTLINE = colour(0.08, 0.09, 0.16)


def rect(anchor_min, anchor_max, position=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": vec2(*anchor_min), "anchorMax": vec2(*anchor_max),
            "anchoredPosition": vec2(*position), "sizeDelta": vec2(*size), "pivot": vec2(*pivot)}


def full():
    return rect((0, 0), (1, 1))


def image(sprite=None, tint=colour(1, 1, 1), taps=False):
    c = {"type": "Image", "color": tint, "raycastTarget": taps}
    if sprite:
        c["sprite"] = {"resource": "Atlas/" + sprite}
    return c


def label(text, size, alignment=4):
    return {"type": "Label", "text": text, "fontSize": size, "fontStyle": 1, "alignment": alignment,
            "color": colour(1, 1, 1), "raycastTarget": False, "horizontalOverflow": 1,
            "verticalOverflow": 1}


def node(name, components, children=None, layer=UI, **extra):
    n = {"name": name, "layer": layer}
    n.update(extra)
    n["components"] = components
    if children:
        n["children"] = children
    return n


def ref(path):
    return {"ref": path}


def find(root, path):
    current = root
    for part in filter(None, path.split("/")):
        current = next(c for c in current.get("children", []) if c["name"] == part)
    return current


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=2)
        f.write("\n")
