"""Reads the SVG sheets and turns each symbol, or each part of a rig, into a document that librsvg can draw alone.

The conventions are described in docs/art.md.
"""

import colorsys
import copy
import hashlib
import math
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from PIL import ImageColor

INK = "#10121f"
DEFAULT_DENSITY = 1.5
SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}
IDENTITY = (1, 0, 0, 1, 0, 0)


class ArtError(Exception):
    pass


@dataclass
class Symbol:
    name: str
    atlas: str
    sheet: Path
    element: ET.Element
    density: float

    @property
    def box(self):
        return numbers(self.element.get("viewBox"))


@dataclass
class Part:
    name: str
    parent: str
    pivot: tuple


def digest(data):
    return hashlib.sha1(data).hexdigest()


def numbers(text):
    return [float(n) for n in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", text)]


def declarations(text):
    pairs = (item.split(":", 1) for item in text.split(";") if ":" in item)
    return {key.strip(): value.strip() for key, value in pairs}


def multiply(m, n):
    return (m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1], m[0] * n[2] + m[2] * n[3],
            m[1] * n[2] + m[3] * n[3], m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5])


def parse_transform(text):
    matrix = IDENTITY
    for kind, arguments in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        n = numbers(arguments)
        if kind == "translate":
            step = (1, 0, 0, 1, n[0], n[1] if len(n) > 1 else 0)
        elif kind == "scale":
            step = (n[0], 0, 0, n[-1], 0, 0)
        elif kind == "rotate":
            c, s = math.cos(math.radians(n[0])), math.sin(math.radians(n[0]))
            x, y = n[1:] or (0, 0)
            step = (c, s, -s, c, x - c * x + s * y, y - s * x - c * y)
        elif kind == "matrix":
            step = tuple(n)
        else:
            step = IDENTITY
        matrix = multiply(matrix, step)
    return matrix


def tone(colour, amount):
    """A lighter (above 0) or darker (below 0) tone; shadows lean toward blue and lights toward warm white."""
    rgb = [channel / 255 for channel in ImageColor.getrgb(colour)[:3]]
    toward = (1, 0.99, 0.9) if amount > 0 else (0.08, 0.06, 0.26)
    hue, saturation, value = colorsys.rgb_to_hsv(*(c + (t - c) * abs(amount) for c, t in zip(rgb, toward)))
    if amount < 0:
        saturation = min(1, saturation * 1.12)
    return "#%02x%02x%02x" % tuple(round(c * 255) for c in colorsys.hsv_to_rgb(hue, saturation, value))


def substitute(text, variables):
    def variable(match):
        if match[1] not in variables and match[2] is None:
            raise ArtError(f"{match[1]} is not set")
        return variables.get(match[1], match[2])

    def toned(match):
        return tone(match[2], float(match[3] or 0.35) * (1 if match[1] == "light" else -1))

    while re.search(r"(var|light|dark)\(", text):
        text, variables_read = re.subn(r"var\((--[\w-]+)(?:,\s*([^()]+))?\)", variable, text)
        text, tones_read = re.subn(r"(light|dark)\(([^(),]+)(?:,\s*([\d.]+))?\)", toned, text)
        if not variables_read + tones_read:
            raise ArtError(f"cannot read {text}")
    return text


class Sheets:
    """Every sheet under one folder. Ids and classes are shared by all of them."""

    def __init__(self, folder):
        self.elements, self.classes, self.symbols = {}, {}, []
        for sheet in sorted(folder.rglob("*.svg")):
            try:
                self._read(sheet, sheet.parent.relative_to(folder).as_posix().replace("/", "_"))
            except ET.ParseError as error:
                raise ArtError(f"{sheet}: {error}") from None

    def _read(self, sheet, atlas):
        root = ET.parse(sheet).getroot()
        for element in root.iter():
            element.tag = element.tag.rpartition("}")[2]
            name = element.get("id")
            if name in self.elements:
                raise ArtError(f"{sheet}: the id {name} is used twice")
            if name:
                self.elements[name] = element
            if element.tag == "style":
                rules = re.sub(r"/\*.*?\*/", "", element.text or "", flags=re.S)
                for selector, body in re.findall(r"\.([\w-]+)\s*\{([^}]*)\}", rules):
                    if selector in self.classes:
                        raise ArtError(f"{sheet}: the class {selector} is defined twice")
                    self.classes[selector] = declarations(body)
            elif element.tag == "symbol":
                if element.get("viewBox") is None:
                    element.set("viewBox", root.get("viewBox") or "")
                if len(numbers(element.get("viewBox"))) != 4:
                    raise ArtError(f"{sheet}: {name} needs a viewBox")
                density = element.get("data-density") or root.get("data-density") or DEFAULT_DENSITY
                self.symbols.append(Symbol(name, atlas, sheet, element, float(density)))

    def _find(self, name):
        if name not in self.elements:
            raise ArtError(f"nothing has the id {name}")
        return self.elements[name]

    def flatten(self, symbol):
        """The symbol as plain SVG: no uses, classes, variables or shorthands left."""
        try:
            return self._flatten(symbol.element, {}, "#000", {})
        except (ArtError, ValueError) as error:
            raise ArtError(f"{symbol.sheet}: {symbol.name}: {error}") from None

    def _flatten(self, source, variables, fill, outer):
        classes = source.get("class", "").split()
        given = {}
        for name in classes:
            if name not in self.classes and name not in ("toon", "ink"):
                raise ArtError(f"no sheet defines the class {name}")
            given |= self.classes.get(name, {})
        given |= {k: v for k, v in source.attrib.items() if k not in ("id", "class", "style")}
        given |= declarations(source.get("style", ""))
        # What a use sets wins over what the used element sets on itself, so that a drawing can carry its own palette.
        own = {}
        for key, value in given.items():
            if key.startswith("--") and key not in outer:
                own[key] = substitute(value, variables | own)
        variables = variables | own
        attributes = {k: substitute(v, variables) for k, v in given.items() if not k.startswith("--")}
        fill = attributes.get("fill", fill)
        if "mix-blend-mode" in attributes:
            attributes["style"] = "mix-blend-mode:" + attributes.pop("mix-blend-mode")

        result = ET.Element(source.tag, attributes)
        passed_on = outer | own if source.tag in ("use", "symbol") else {}
        if source.tag == "use":
            result.tag = "g"
            target = self._find(result.attrib.pop("href", "#")[1:])
            x, y = result.attrib.pop("x", 0), result.attrib.pop("y", 0)
            result.set("transform", f"{result.get('transform', '')} translate({x} {y})")
            result.append(self._flatten(target, variables, fill, passed_on))
        elif source.tag == "symbol":
            result.tag = "g"
            result.attrib.pop("viewBox")
        result.extend([self._flatten(child, variables, fill, passed_on if child.tag == "use" else {})
                       for child in source if child.tag != "style"])

        for key, value in attributes.items():
            if reference := re.fullmatch(r"url\(#([\w-]+)\)", value):
                result.append(self._definition(result, key, reference[1], variables))
        return self._outline(result, classes, fill, variables)

    def _definition(self, user, key, name, variables):
        """A gradient, clip or filter, copied for its user so that it sees the user's variables."""
        definition = self._flatten(self._find(name), variables, "#000", {})
        local_name = "d" + digest(ET.tostring(definition))[:12]
        definition.set("id", local_name)
        user.set(key, f"url(#{local_name})")
        return definition

    def _outline(self, element, classes, fill, variables):
        if "toon" not in classes and "ink" not in classes:
            return element
        stroke = {"stroke": variables.get("--ink", INK), "stroke-width": variables.get("--line", "3"),
                  "stroke-linejoin": "round", "stroke-linecap": "round"}
        if "ink" in classes:
            element.attrib = stroke | element.attrib
            return element
        if element.tag not in SHAPES:
            raise ArtError("toon goes on a shape")

        group = ET.Element("g")
        for key in ("transform", "opacity", "clip-path", "data-part", "data-pivot"):
            if key in element.attrib:
                group.set(key, element.attrib.pop(key))
        stroke = {key: element.attrib.pop(key, value) for key, value in stroke.items()}
        group.extend(list(element))

        def layer(parent, dx=0.0, dy=0.0, **paint):
            ET.SubElement(parent, element.tag, element.attrib | paint, transform=f"translate({dx:g} {dy:g})")

        def clipped(parent, dx, dy):
            name = "c" + digest(repr((element.tag, element.attrib, dx)).encode())[:12]
            layer(ET.SubElement(parent, "clipPath", id=name), dx, dy)
            return ET.SubElement(parent, "g", {"clip-path": f"url(#{name})"})

        depth = float(variables.get("--shade", 4))
        layer(group, fill=tone(fill, -0.34))
        lit = clipped(clipped(group, 0, 0), -depth * 0.7, -depth)
        layer(lit, fill=tone(fill, 0.38))
        layer(lit, depth * 0.55, depth * 0.8, fill=fill)
        layer(group, fill="none", **stroke)
        return group


def find_parts(drawing):
    """The parts of a rig in drawing order; empty for a plain sprite."""
    parts = {}

    def walk(element, matrix, parent):
        matrix = multiply(matrix, parse_transform(element.get("transform")))
        name = element.get("data-part")
        if name and name not in parts:
            x, y = numbers(element.get("data-pivot", "0 0"))
            parts[name] = Part(name, parent, multiply(matrix, (1, 0, 0, 1, x, y))[4:])
        if element.tag in SHAPES and not (name or parent):
            parts.setdefault("body", Part("body", "", (0, 0)))
        if element.tag == "g":
            for child in element:
                walk(child, matrix, name or parent)

    walk(drawing, IDENTITY, "")
    return list(parts.values()) if drawing.find(".//*[@data-part]") is not None else []


def only_part(drawing, name):
    """The drawing with nothing left but the shapes of one part; shapes outside every part belong to the body."""
    def prune(element, owner):
        owner = element.get("data-part", owner)
        if element.tag in SHAPES:
            return owner == name
        if element.tag != "g":
            return False
        kept = [(child, prune(child, owner)) for child in element]
        element[:] = [child for child, keep in kept if keep or child.tag not in SHAPES | {"g"}]
        return any(keep for _, keep in kept)

    drawing = copy.deepcopy(drawing)
    return drawing if prune(drawing, "body") else None


def document(symbol, drawing):
    x, y, width, height = symbol.box
    root = ET.Element("svg", xmlns="http://www.w3.org/2000/svg", viewBox=f"{x} {y} {width} {height}",
                      width=str(round(width * symbol.density)), height=str(round(height * symbol.density)),
                      preserveAspectRatio="none")
    root.append(copy.deepcopy(drawing))
    # Definitions travel inside the shapes that use them; a renderer wants them outside.
    definitions = ET.Element("defs")
    for element in list(root.iter()):
        if element.tag in SHAPES:
            definitions.extend(list(element))
            element[:] = []
    root.insert(0, definitions)
    return ET.tostring(root)
