#!/usr/bin/env python3
"""Variants of Wine's Tahoma pair for the tests of the program's fonts and
the fuzzing of their reading: faces with the tables that a Microsoft Tahoma
carries and Wine's lacks, and faces damaged as a pupil's computer may have
them. Every file has the checksums a sound file has, so that whatever reads
fonts takes it as one.

Usage: font_variants.py FOLDER [REGULAR BOLD]
Writes into FOLDER:
  tahoma.ttf, tahomabd.ttf       the faces as they are
  tahoma-full.ttf, tahomabd-full.ttf
                                 with device widths (hdmx) whose widths differ
                                 from the rounded design widths, kerning
                                 (kern), thresholds (LTSH), a signature
                                 (DSIG), large hinting programs (fpgm, prep),
                                 glyphs with instructions, a full Unicode map
                                 (format 12), and sample letters made of
                                 scaled, turned and point-placed components
  tahoma-small.ttf, tahomabd-small.ttf
                                 only the tables that the copies read, and of
                                 the outlines only the sample letters' (the
                                 regular one of the full face, the bold of
                                 Wine's)
  cmap-2g/tahoma.ttf, cmap-2g/tahomabd.ttf
                                 both faces with character-map records that
                                 point 2 GiB into the table
  self-composite/tahoma.ttf, self-composite/tahomabd.ttf
                                 the regular face as it is; the bold one with
                                 every letter a composite of six copies of itself
  deep-composite.ttf             letters made of six copies of glyphs that are
                                 each made of six copies, nine levels deep
REGULAR and BOLD default to Wine's files.
"""

import os
import struct
import sys

WINE_FONTS = "/usr/share/wine/fonts"
SAMPLE = "HIlnoНИнио"

# Composite glyph flags.
ARG_WORDS, ARGS_XY, HAVE_SCALE, MORE, HAVE_XY_SCALE, HAVE_2X2, HAVE_INSTRUCTIONS = (
    0x0001, 0x0002, 0x0008, 0x0020, 0x0040, 0x0080, 0x0100)


def checksum(data):
    data = data + b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def read_font(path):
    data = open(path, "rb").read()
    count = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag.decode("latin-1")] = data[offset:offset + length]
    return tables


def write_font(path, tables):
    tags = sorted(tables)
    count = len(tags)
    log2 = max(i for i in range(16) if 1 << i <= count)
    search = 16 << log2
    head = bytearray(tables["head"])
    head[8:12] = b"\0\0\0\0"
    tables = dict(tables, head=bytes(head))
    directory = struct.pack(">IHHHH", 0x00010000, count, search, log2, count * 16 - search)
    body = b""
    offset = 12 + 16 * count
    for tag in tags:
        data = tables[tag]
        directory += struct.pack(">4sIII", tag.encode("latin-1"), checksum(data),
                                 offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    out = bytearray(directory + body)
    at = offset + sum(len(tables[t]) + (-len(tables[t]) % 4) for t in tags[:tags.index("head")])
    out[at + 8:at + 12] = struct.pack(">I", (0xB1B0AFBA - checksum(bytes(out))) & 0xFFFFFFFF)
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(out)


def glyph_count(tables):
    return struct.unpack(">H", tables["maxp"][4:6])[0]


def glyphs(tables):
    """Each glyph's data, from glyf by loca."""
    long_offsets = struct.unpack(">h", tables["head"][50:52])[0] == 1
    loca, glyf, n = tables["loca"], tables["glyf"], glyph_count(tables)
    if long_offsets:
        offsets = struct.unpack(">%dI" % (n + 1), loca[:4 * (n + 1)])
    else:
        offsets = [2 * o for o in struct.unpack(">%dH" % (n + 1), loca[:2 * (n + 1)])]
    return [glyf[offsets[i]:offsets[i + 1]] for i in range(n)]


def set_glyphs(tables, data):
    """glyf and loca anew, in the long format."""
    glyf, loca = b"", b""
    for glyph in data:
        loca += struct.pack(">I", len(glyf))
        glyf += glyph + b"\0" * (-len(glyph) % 4)
    loca += struct.pack(">I", len(glyf))
    head = bytearray(tables["head"])
    head[50:52] = struct.pack(">h", 1)
    tables.update(glyf=glyf, loca=loca, head=bytes(head))


def set_maxp(tables, **fields):
    names = ["numGlyphs", "maxPoints", "maxContours", "maxCompositePoints",
             "maxCompositeContours", "maxZones", "maxTwilightPoints", "maxStorage",
             "maxFunctionDefs", "maxInstructionDefs", "maxStackElements",
             "maxSizeOfInstructions", "maxComponentElements", "maxComponentDepth"]
    maxp = bytearray(tables["maxp"])
    for name, value in fields.items():
        at = 4 + 2 * names.index(name)
        maxp[at:at + 2] = struct.pack(">H", value)
    tables["maxp"] = bytes(maxp)


def cmap_segments(cmap):
    """The (3, 1) format 4 map as {character: glyph}."""
    count = struct.unpack(">H", cmap[2:4])[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if (platform, encoding) == (3, 1):
            break
    else:
        raise ValueError("no (3, 1) map")
    sub = cmap[offset:]
    segments = struct.unpack(">H", sub[6:8])[0] // 2
    arrays = [struct.unpack(">%dH" % segments, sub[at:at + 2 * segments])
              for at in (14, 16 + 2 * segments, 16 + 4 * segments, 16 + 6 * segments)]
    ends, starts, deltas, ranges = arrays
    mapping = {}
    for s in range(segments):
        for c in range(starts[s], ends[s] + 1):
            if c == 0xFFFF:
                continue
            if ranges[s] == 0:
                glyph = (c + deltas[s]) & 0xFFFF
            else:
                at = 16 + 6 * segments + 2 * s + ranges[s] + 2 * (c - starts[s])
                glyph = struct.unpack(">H", sub[at:at + 2])[0]
                glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
            if glyph:
                mapping[c] = glyph
    return mapping


def advances(tables):
    metrics = struct.unpack(">H", tables["hhea"][34:36])[0]
    widths = [struct.unpack(">H", tables["hmtx"][4 * g:4 * g + 2])[0] for g in range(metrics)]
    return widths + [widths[-1]] * (glyph_count(tables) - metrics)


def composite(bounds, parts):
    """A composite glyph: parts of (flags, glyph, arguments, transform words)."""
    out = struct.pack(">h8s", -1, bounds)
    for i, (flags, glyph, args, transform) in enumerate(parts):
        flags |= MORE if i + 1 < len(parts) else 0
        out += struct.pack(">HH", flags, glyph)
        out += struct.pack(">hh" if flags & ARG_WORDS else (">bb" if flags & ARGS_XY else ">BB"),
                           *args)
        out += b"".join(struct.pack(">h", w) for w in transform)
    return out


def with_instructions(glyph, program):
    """A simple glyph with `program` as its instructions."""
    contours = struct.unpack(">h", glyph[:2])[0]
    if contours <= 0:
        return glyph
    at = 10 + 2 * contours
    length = struct.unpack(">H", glyph[at:at + 2])[0]
    return glyph[:at] + struct.pack(">H", len(program)) + program + glyph[at + 2 + length:]


def hinting_program(functions, filler):
    """Function definitions, each a run of pushes and pops, and a run after."""
    out = b""
    for f in range(functions):
        out += bytes([0xB0, f, 0x2C]) + bytes([0xB0, f, 0x21]) * 12 + bytes([0x2D])
    return out + bytes([0xB0, 1, 0x21]) * filler


def full(tables):
    """The tables a Microsoft Tahoma has beside Wine's."""
    tables = dict(tables)
    n = glyph_count(tables)
    upem = struct.unpack(">H", tables["head"][18:20])[0]
    widths = advances(tables)
    mapping = cmap_segments(tables["cmap"])

    # Device widths, as hinting leaves them: a pixel wider here and there.
    sizes = list(range(9, 21)) + [22, 24, 27, 29, 32, 33, 37, 42, 46, 50]
    record = (2 + n + 3) & ~3
    hdmx = struct.pack(">hhI", 0, len(sizes), record)
    for ppem in sizes:
        row = [min(255, round(w * ppem / upem) + (1 if g % 3 == 1 else 0))
               for g, w in enumerate(widths)]
        hdmx += bytes([ppem, max(row)]) + bytes(row) + b"\0" * (record - 2 - n)
    tables["hdmx"] = hdmx

    # Kerning pairs among the sample letters, in order of their glyphs.
    letters = sorted({mapping[ord(c)] for c in SAMPLE + "AVWTaoye" if ord(c) in mapping})
    pairs = sorted((a, b) for a in letters for b in letters if a != b)
    log2 = max(i for i in range(16) if 1 << i <= len(pairs))
    kern = struct.pack(">HHHHH", 0, len(pairs), 6 << log2, log2, 6 * len(pairs) - (6 << log2))
    kern += b"".join(struct.pack(">HHh", a, b, -((a + b) % 90)) for a, b in pairs)
    tables["kern"] = struct.pack(">HHHHH", 0, 1, 0, 6 + len(kern), 1) + kern
    tables["LTSH"] = struct.pack(">HH", 0, n) + bytes(1 + g % 40 for g in range(n))
    signature = bytes((i * 131 + 7) % 256 for i in range(6000))
    tables["DSIG"] = (struct.pack(">IHH", 1, 1, 1) + struct.pack(">III", 1, len(signature) + 8, 20)
                      + struct.pack(">HHI", 0, 0, len(signature)) + signature)
    tables["fpgm"] = hinting_program(120, 900)
    tables["prep"] = hinting_program(0, 1500)
    tables["cvt "] = b"".join(struct.pack(">h", (v * 37) % 2000 - 200) for v in range(300))

    # Instructions in the glyphs, and sample letters made of components.
    data = [with_instructions(g, bytes([0xB0, g[0] if g else 0, 0x21]) * 16) if g else g
            for g in glyphs(tables)]
    originals = {}
    for c in SAMPLE:
        glyph = mapping.get(ord(c))
        if glyph is None or not data[glyph]:
            continue
        originals[c] = len(data)
        data.append(data[glyph])
    bounds = {c: data[g][2:10] for c, g in originals.items()}
    half, turn = 0x2000, 0x4000
    parts = {
        "H": [(ARGS_XY, originals["H"], (0, 0), ())],
        "I": [(ARGS_XY | ARG_WORDS | HAVE_SCALE, originals["I"], (300, -40), (turn,))],
        "l": [(ARGS_XY | HAVE_XY_SCALE, originals["l"], (-3, 2), (turn, half))],
        "n": [(ARGS_XY | HAVE_2X2, originals["n"], (0, 0), (0, turn, -turn, 0)),
              (ARGS_XY | HAVE_INSTRUCTIONS, originals["o"], (5, 5), ())],
        "o": [(ARGS_XY, originals["o"], (0, 0), ()), (0, originals["H"], (0, 1), ())],
        "Н": [(ARGS_XY, mapping[ord("n")], (10, 0), ())],
    }
    for c, components in parts.items():
        body = composite(bounds[c], components)
        if any(f & HAVE_INSTRUCTIONS for f, _, _, _ in components):
            body += struct.pack(">H", 4) + bytes([0xB0, 0, 0x21, 0x2D])
        data[mapping[ord(c)]] = body
    set_glyphs(tables, data)
    added = len(data) - n
    hmtx = tables["hmtx"]
    metrics = struct.unpack(">H", tables["hhea"][34:36])[0]
    long_metrics = hmtx[:4 * metrics] + b"".join(
        struct.pack(">Hh", widths[g], 0) for g in range(metrics, n))
    tables["hmtx"] = long_metrics + b"".join(
        long_metrics[4 * mapping[ord(c)]:4 * mapping[ord(c)] + 4] for c in originals)
    hhea = bytearray(tables["hhea"])
    hhea[34:36] = struct.pack(">H", n + added)
    tables["hhea"] = bytes(hhea)
    set_maxp(tables, numGlyphs=n + added, maxFunctionDefs=120, maxStackElements=256,
             maxSizeOfInstructions=64, maxComponentElements=3, maxComponentDepth=3)
    # hdmx and LTSH count the glyphs added at the end as well.
    tables["LTSH"] = struct.pack(">HH", 0, n + added) + bytes(1 + g % 40 for g in range(n + added))
    record = (2 + n + added + 3) & ~3
    rows = [tables["hdmx"][8 + i * ((2 + n + 3) & ~3):][:2 + n] for i in range(len(sizes))]
    tables["hdmx"] = struct.pack(">hhI", 0, len(sizes), record) + b"".join(
        row + bytes(row[2 + mapping[ord(c)]] for c in originals) + b"\0" * (record - 2 - n - added)
        for row in rows)

    # A full Unicode map beside the basic one: its groups give the same glyphs.
    groups = []
    for c in sorted(mapping):
        g = mapping[c]
        if groups and groups[-1][1] == c - 1 and groups[-1][2] + (c - groups[-1][0]) == g:
            groups[-1][1] = c
        else:
            groups.append([c, c, g])
    cmap = tables["cmap"]
    count = struct.unpack(">H", cmap[2:4])[0]
    records = [struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i]) for i in range(count)]
    shift = 8
    subtables = cmap[4 + 8 * count:]
    format12 = struct.pack(">HHIII", 12, 0, 16 + 12 * len(groups), 0, len(groups)) + b"".join(
        struct.pack(">III", *g) for g in groups)
    records = [(p, e, o + shift) for p, e, o in records] + [
        (3, 10, 4 + 8 * (count + 1) + len(subtables))]
    tables["cmap"] = (struct.pack(">HH", 0, count + 1)
                      + b"".join(struct.pack(">HHI", *r) for r in sorted(records))
                      + subtables + format12)
    return tables


def cmap_2g(tables):
    """Every character-map record but the Windows one points 2 GiB in."""
    tables = dict(tables)
    cmap = bytearray(tables["cmap"])
    count = struct.unpack(">H", cmap[2:4])[0]
    for i in range(count):
        platform, encoding = struct.unpack(">HH", cmap[4 + 8 * i:8 + 8 * i])
        if (platform, encoding) != (3, 1):
            cmap[8 + 8 * i:12 + 8 * i] = struct.pack(">I", 0x7FFFFFFF - i)
    tables["cmap"] = bytes(cmap)
    return tables


def letters(tables):
    mapping = cmap_segments(tables["cmap"])
    return sorted({g for c, g in mapping.items()
                   if chr(c).isalpha() or chr(c).isdigit()})


def self_composite(tables, copies=6):
    """Every letter a composite of `copies` copies of itself."""
    tables = dict(tables)
    data = glyphs(tables)
    for g in letters(tables):
        bounds = data[g][2:10] if data[g] else b"\0" * 8
        data[g] = composite(bounds, [(ARGS_XY, g, (0, 0), ())] * copies)
    set_glyphs(tables, data)
    set_maxp(tables, maxComponentElements=copies, maxComponentDepth=1)
    return tables


def deep_composite(tables, copies=6, depth=9):
    """The sample letters each the top of a tower of composites: every level
    six copies of the level below, the lowest the letter's own outline."""
    tables = dict(tables)
    data = glyphs(tables)
    mapping = cmap_segments(tables["cmap"])
    n = len(data)
    for c in SAMPLE:
        g = mapping.get(ord(c))
        if g is None or not data[g]:
            continue
        below = len(data)
        data.append(data[g])
        bounds = data[g][2:10]
        for _ in range(depth - 1):
            data.append(composite(bounds, [(ARGS_XY, below, (0, 0), ())] * copies))
            below = len(data) - 1
        data[g] = composite(bounds, [(ARGS_XY, below, (0, 0), ())] * copies)
    added = len(data) - n
    set_glyphs(tables, data)
    metrics = struct.unpack(">H", tables["hhea"][34:36])[0]
    hmtx = tables["hmtx"]
    tables["hmtx"] = hmtx[:4 * metrics] + hmtx[4 * metrics:4 * metrics + 2 * (n - metrics)] + \
        b"\0\0" * added
    set_maxp(tables, numGlyphs=n + added, maxComponentElements=copies, maxComponentDepth=depth)
    return tables


def referenced(data, glyph, seen):
    """`glyph` and the glyphs that its components name, at any depth."""
    if glyph in seen or glyph >= len(data):
        return
    seen.add(glyph)
    g = data[glyph]
    if len(g) < 10 or struct.unpack(">h", g[:2])[0] >= 0:
        return
    at, flags = 10, MORE
    while flags & MORE and at + 4 <= len(g):
        flags, child = struct.unpack(">HH", g[at:at + 4])
        referenced(data, child, seen)
        at += 4 + (4 if flags & ARG_WORDS else 2)
        at += 2 * (4 if flags & HAVE_2X2 else 2 if flags & HAVE_XY_SCALE else
                   1 if flags & HAVE_SCALE else 0)


def small(tables):
    """Only the tables that the copies read, and only the sample letters'
    outlines: a seed that the fuzzer turns over many times a second."""
    keep = ("cmap", "head", "hhea", "hmtx", "maxp", "OS/2", "post", "glyf", "loca", "cvt ",
            "hdmx", "gasp")
    tables = {tag: data for tag, data in tables.items() if tag in keep}
    data = glyphs(tables)
    mapping = cmap_segments(tables["cmap"])
    seen = set()
    for c in SAMPLE:
        if ord(c) in mapping:
            referenced(data, mapping[ord(c)], seen)
    set_glyphs(tables, [g if i in seen else b"" for i, g in enumerate(data)])
    post = bytearray(tables["post"][:32])
    post[0:4] = struct.pack(">I", 0x00030000)
    tables["post"] = bytes(post)
    return tables


def main(argv):
    if len(argv) not in (2, 4):
        sys.stderr.write(__doc__)
        return 2
    folder = argv[1]
    regular_path, bold_path = argv[2:4] if len(argv) == 4 else (
        os.path.join(WINE_FONTS, "tahoma.ttf"), os.path.join(WINE_FONTS, "tahomabd.ttf"))
    regular, bold = read_font(regular_path), read_font(bold_path)
    out = lambda name: os.path.join(folder, name)
    write_font(out("tahoma.ttf"), regular)
    write_font(out("tahomabd.ttf"), bold)
    write_font(out("tahoma-full.ttf"), full(regular))
    write_font(out("tahomabd-full.ttf"), full(bold))
    write_font(out("tahoma-small.ttf"), small(full(regular)))
    write_font(out("tahomabd-small.ttf"), small(bold))
    write_font(out("cmap-2g/tahoma.ttf"), cmap_2g(regular))
    write_font(out("cmap-2g/tahomabd.ttf"), cmap_2g(bold))
    write_font(out("self-composite/tahoma.ttf"), regular)
    write_font(out("self-composite/tahomabd.ttf"), self_composite(bold))
    write_font(out("deep-composite.ttf"), deep_composite(bold))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
