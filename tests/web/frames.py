# SPDX-License-Identifier: GPL-3.0-or-later
"""Frames as the tests see them: RGB pictures read through PIL, compared by
content, and the strict comparison between two editions' frames.

Text is bitmaps on both sides, so every pixel of every glyph the desktop drew
must be the same; shading may differ by SHADE_TOLERANCE levels per channel, with at most
SHADE_OUTLIERS pixels beyond that in a frame, and no pixel may borrow a
neighbour's colour.
"""

import hashlib
import io

from PIL import Image, ImageChops

# Levels of 255, per channel, that two rasterisers may differ by in shading.
SHADE_TOLERANCE = 2
# Pixels of a frame allowed beyond SHADE_TOLERANCE.
SHADE_OUTLIERS = 16


class Frame:
    """An RGB picture that compares by content."""

    def __init__(self, image):
        self.picture = image.convert("RGB") if image.mode != "RGB" else image

    @classmethod
    def from_png(cls, data):
        return cls(Image.open(io.BytesIO(data)))

    @classmethod
    def from_file(cls, path):
        with Image.open(path) as image:
            return cls(image.convert("RGB"))

    @classmethod
    def from_rgb(cls, width, height, rgb):
        return cls(Image.frombytes("RGB", (width, height), bytes(rgb)))

    @property
    def width(self):
        return self.picture.width

    @property
    def height(self):
        return self.picture.height

    @property
    def png(self):
        out = io.BytesIO()
        self.picture.save(out, "PNG")
        return out.getvalue()

    def __eq__(self, other):
        return (isinstance(other, Frame) and self.picture.size == other.picture.size
                and self.picture.tobytes() == other.picture.tobytes())

    def __hash__(self):
        return hash(self.picture.tobytes())

    def __repr__(self):
        digest = hashlib.sha1(self.picture.tobytes()).hexdigest()[:12]
        return f"<frame {self.width}x{self.height} {digest}>"

    def image(self):
        """The frame itself: kept so that frame.image().pixel(...) reads as before."""
        return self

    def save(self, path):
        self.picture.save(path)

    def scaled(self, scale):
        size = (max(1, round(self.width * scale)), max(1, round(self.height * scale)))
        return Frame(self.picture.resize(size, Image.BILINEAR))

    def pixel(self, x, y):
        return self.picture.getpixel((x, y))

    def beyond(self, other, tolerance):
        """A mask (mode "1"-like "L" of 0/255): where a channel differs by more than tolerance."""
        assert self.picture.size == other.picture.size, (self, other)
        difference = ImageChops.difference(self.picture, other.picture)
        r, g, b = difference.split()
        worst = ImageChops.lighter(ImageChops.lighter(r, g), b)
        return worst.point(lambda v: 255 if v > tolerance else 0)

    def changed_pixels(self, other, tolerance=24):
        """How many pixels differ from other's by more than tolerance in a channel."""
        return self.beyond(other, tolerance).histogram()[255]

    def lit_centroid(self, threshold=60):
        """The mean position of the pixels brighter than threshold, or None."""
        r, g, b = self.picture.split()
        lit = ImageChops.lighter(ImageChops.lighter(r, g), b).point(
            lambda v: 255 if v > threshold else 0)
        sx = sy = n = 0
        width = self.width
        for i, v in enumerate(lit.getdata()):
            if v:
                sx += i % width
                sy += i // width
                n += 1
        return (sx / n, sy / n) if n else None


def read_glyph_boxes(path):
    """The glyph boxes a desktop frame's NAME.text lists: (left, top, right, bottom)."""
    with open(path, encoding="ascii") as f:
        return [tuple(int(v) for v in line.split()) for line in f if line.strip()]


class Comparison:
    """How an edition's frame differs from the desktop's."""

    def __init__(self, desktop, web, glyphs=()):
        """glyphs: the boxes of the desktop frame's glyphs, where every pixel must agree."""
        self.desktop, self.web = desktop, web
        self.shading = desktop.beyond(web, SHADE_TOLERANCE)
        self.shade_outliers = self.shading.histogram()[255]
        exact = desktop.beyond(web, 0)
        self.text = []
        for left, top, right, bottom in glyphs:
            box = (max(0, left), max(0, top), min(desktop.width, right),
                   min(desktop.height, bottom))
            if box[0] < box[2] and box[1] < box[3]:
                count = exact.crop(box).histogram()[255]
                if count:
                    self.text.append((box, count))

    @property
    def text_pixels(self):
        return sum(count for _, count in self.text)

    def passed(self):
        return not self.text and self.shade_outliers <= SHADE_OUTLIERS

    def describe(self):
        parts = [f"{self.shade_outliers} pixels beyond {SHADE_TOLERANCE} levels "
                 f"(at most {SHADE_OUTLIERS})"]
        if self.text:
            parts.append(f"{self.text_pixels} text pixels differ, in {len(self.text)} glyphs "
                         "at (left, top, right, bottom) "
                         + ", ".join(f"{box}" for box, _ in self.text[:4]))
        return "; ".join(parts)

    def difference_image(self):
        """The desktop frame dimmed; shading beyond tolerance in red, text in yellow."""
        dimmed = self.desktop.picture.point(lambda v: v // 3)
        red = Image.new("RGB", dimmed.size, (255, 0, 0))
        out = Image.composite(red, dimmed, self.shading)
        exact = self.desktop.beyond(self.web, 0)
        yellow = Image.new("RGB", dimmed.size, (255, 255, 0))
        for box, _ in self.text:
            region = Image.composite(yellow.crop(box), out.crop(box), exact.crop(box))
            out.paste(region, box[:2])
        return Frame(out)

    def keep(self, directory):
        """Writes desktop.png, web.png and difference.png into directory."""
        import os

        os.makedirs(directory, exist_ok=True)
        self.desktop.save(os.path.join(directory, "desktop.png"))
        self.web.save(os.path.join(directory, "web.png"))
        self.difference_image().save(os.path.join(directory, "difference.png"))
        return directory
