#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (except the schemes, which the scheme writer
itself produced from random condition models) under corpus/<target>/. Rerun after changing a
format; the files are committed so that every test run replays them."""

import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
rng = random.Random(19)


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def crlf(lines):
    return "\r\n".join(lines) + "\r\n"


# --- Condition import texts ------------------------------------------------------------------
imports = {
    "positions": "[DW_Q@S=05]\r\n[DW_B@S=1]\r\n[DW_S@S=2]\r\n[DW_G@D=3]",
    "sums": "[HW@S=4]\r\n[KD@S=5]\r\n[JZ@S=6]\r\n[ZDZ@S=7]\r\n[ZXZ@S=8]\r\n[ZWJH@S=9]\r\n[FWJH@S=0]\r\n"
    "[HKHW@S=1]\r\n[HKC@S=2]",
    "lists": "[FJS=a;b]\r\n[HZ@S=3 10 12]\r\n[FS@D=01/2/3/4;5/6/7/8]\r\n[RY2M@S=01 23]\r\n[RY3M@D=012]\r\n"
    "[ZUXUAN@S=0112]\r\n[ZHIXUAN@D=1234 5678]",
    "shapes": "[XT_DX@S=大小小大,小大大小]\r\n[RY2MH@D=0123]\r\n[RY3MHC@D=5]\r\n[QBHW@D=05]\r\n[SGC@D=1,3]\r\n[BSC@S=3]",
    "malformed": "[DW_Q@S=1]\r\n[NOPE@S=1]\r\n\r\n[garbage]\r\n[KD@S=x]\n[HW@S=2]",
    "all-sums": "[HZ@D=" + " ".join(str(n) for n in range(37)) + "]",
    "lone-cr": "[RY2M@S=01]\r[QBHW@S=1]\n[RY2M@S=23]\r\n[QBHW@S=2]",
    "equals-twice": "[RY2M@S=01=23]",
    "no-bracket": "[DW_Q@S=05",
    "empty-values": "[DW_Q@D=]\r\n[HZ@S=]\r\n[FS@D=]",
}
for name, text in imports.items():
    write("fuzz_condition_import", name + ".txt", text)

# --- INI documents: "section\ key\ value\ " then the file -----------------------------------
inis = {
    "user": ("user", "showtime", "1", crlf(["[user]", "showtime=0", "qr_target=1", "style=null"])),
    "new-key": ("user", "copy_fenkuai", "7000", crlf(["[user]", "showtime=0"])),
    "new-section": ("draws", "LatestQH", "20260101-001", crlf(["[user]", "style=null"])),
    "comments": ("a", "b", "c", crlf(["; comment", "[a]", "b = old ; tail", "# other", "[A]", "B=dup"])),
    "no-section": ("x", "k", "v", "k=v\nno equals\n=empty key\n"),
    "chinese": ("用户", "推广", "欢迎光临", crlf(["[用户]", "推广=旧"])),
    "bom-lf": ("user", "style", "danyaqinghuai", "\ufeff[user]\nstyle=office2007\n"),
    "bad-names": ("[x]", "a=b", "v\r\nw", crlf(["[user]", "k=v"])),
    "spaces": (" user ", " key ", "  value  ", "[ user ]\r\n key = value \r\n"),
}
for name, (section, key, value, body) in inis.items():
    write("fuzz_ini_document", name + ".ini", section + "\\ " + key + "\\ " + value + "\\ " + body)

# --- Icon files ------------------------------------------------------------------------------
def png(width, height):
    raw = b"".join(b"\0" + bytes(rng.randrange(256) for _ in range(width * 4)) for _ in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def dib(width, height, bits):
    colours = 1 << bits if bits <= 8 else 0
    stride = ((width * bits + 31) // 32) * 4
    mask_stride = ((width + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, 0, 0, 0, colours, 0)
    palette = bytes(rng.randrange(256) for _ in range(colours * 4))
    pixels = bytes(rng.randrange(256) for _ in range(stride * height))
    mask = bytes(rng.randrange(256) for _ in range(mask_stride * height))
    return header + palette + pixels + mask


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for width, height, bits, data in images:
        out += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, bits, len(data), offset + len(body))
        body += data
    return out + body


icons = {
    "dib-1bit": [(16, 16, 1, dib(16, 16, 1))],
    "dib-4bit": [(16, 16, 4, dib(16, 16, 4))],
    "dib-8bit": [(16, 16, 8, dib(16, 16, 8))],
    "dib-24bit": [(8, 8, 24, dib(8, 8, 24))],
    "dib-32bit": [(16, 16, 32, dib(16, 16, 32))],
    "png": [(16, 16, 32, png(16, 16))],
    "mixed": [(16, 16, 8, dib(16, 16, 8)), (24, 24, 32, png(24, 24)), (8, 8, 4, dib(8, 8, 4))],
    "odd-width": [(7, 5, 24, dib(7, 5, 24))],
}
for name, images in icons.items():
    write("fuzz_ico_directory", name + ".ico", ico(images))
write("fuzz_ico_directory", "truncated.ico", ico(icons["dib-8bit"])[:70])
write("fuzz_ico_directory", "zero-count.ico", struct.pack("<HHH", 0, 1, 0))

# --- Draw files (backtest and history import) ------------------------------------------------
def draws(count, start_day=1, style=0):
    lines = []
    for n in range(count):
        issue = "202601%02d-%03d" % (start_day + n // 40, n % 40 + 1)
        number = "".join(str(rng.randrange(10)) for _ in range(5))
        if style == 0:
            lines.append("%s\t%s\t2026-01-%02d 10:%02d:00" % (issue, number, start_day, n % 60))
        elif style == 1:
            lines.append("%s %s" % (issue.replace("-", ""), " ".join(number)))
        elif style == 2:
            lines.append("%s，%s" % (issue, number))
        else:
            lines.append("%s,%s,10:00" % (issue, ",".join(number)))
    return lines


write("fuzz_draw_import", "store-lines.txt", crlf(draws(30)))
write("fuzz_draw_import", "compact-spaced-digits.txt", crlf(draws(20, style=1)))
write("fuzz_draw_import", "full-width-comma.txt", crlf(draws(20, style=2)))
write("fuzz_draw_import", "commas.txt", "\n".join(draws(20, style=3)))
write("fuzz_draw_import", "comments-blank.txt",
      crlf(["# 开奖历史", "// exported", "", "   "] + draws(5) + ["not a draw", "20260101-001 99999"]))
write("fuzz_draw_import", "duplicates.txt",
      crlf(["20260101-001 12345", "20260101-001 12345", "20260101001 54321", "20261301-001 12345",
            "20260101-1000 12345", "20260101-002 1234", "20260101-003 123456"]))
write("fuzz_draw_import", "gbk.txt", "\r\n".join(["# 历史开奖", "20260102-001\t01234\t十点"]).encode("gbk"))
write("fuzz_draw_import", "bom.txt", b"\xef\xbb\xbf" + crlf(draws(3)).encode())

# --- Feed documents --------------------------------------------------------------------------
def feed(rows):
    return '<?xml version="1.0" encoding="utf-8"?>\n<xml>\n' + "".join(
        '<row expect="%s" opencode="%s" opentime="%s"/>\n' % row for row in rows) + "</xml>\n"


def feed_rows(count):
    return [("20260101%03d" % (40 - n), ",".join(str(rng.randrange(10)) for _ in range(5)),
             "2026-01-01 %02d:%02d:40" % (10 + n // 6, (n * 10) % 60)) for n in range(count)]


write("fuzz_feed_document", "ten.xml", feed(feed_rows(10)))
write("fuzz_feed_document", "twenty.xml", feed(feed_rows(20)))
write("fuzz_feed_document", "nine.xml", feed(feed_rows(9)))
bad = feed_rows(10)
bad[3] = ("2026010100", "1,2,3,4", "10:00")
write("fuzz_feed_document", "malformed-row.xml", feed(bad))
write("fuzz_feed_document", "midnight.xml", feed([(r[0], r[1], "2026-01-01 24:00:00") for r in feed_rows(10)]))
write("fuzz_feed_document", "dtd.xml", '<?xml version="1.0"?><!DOCTYPE x [<!ENTITY a "aaaa">]><x><r a="&a;"/></x>')
write("fuzz_feed_document", "not-closed.xml", "<xml><row expect='1' opencode='2'>")
write("fuzz_feed_document", "nested.xml", "<a><b x='1'><c y='2'/></b><b/><!-- c --><![CDATA[ d ]]></a>")
write("fuzz_feed_document", "empty.xml", "")

# --- Batch entry lines: first byte picks the form --------------------------------------------
batches = {
    0: ["d:123/123/123/*:0-1", "s:0/1/2/3:1-2", "d:*/*/*/*:0-0", "x:1/2/3/4:0-1", "d:123/123/123:0-1"],
    1: ["123/456/789:01", "0/1/2:3", "12/34:", "１２３/４５６：０１", "abc/1:0"],
    2: ["123:012", "千:1", "123:", ":012", "999:999"],
    3: ["0123", "56789", "", "1 2 3", "x"],
    4: ["0", "0123456789", "１２", "\t"],
    5: ["12345=123", "0=1", "12=", "=3", "1,2,3=4"],
    6: ["12345=123", "67890=0", "a=b"],
}
for form, lines in batches.items():
    for variant, separator in enumerate(["\r\n", "\n"]):
        write("fuzz_batch_lines", "form%d-%d.txt" % (form, variant), bytes([form]) + separator.join(lines).encode())

# --- Set texts -------------------------------------------------------------------------------
write("fuzz_set_text", "spaced.txt", " ".join("%04d" % n for n in range(0, 10000, 97)))
write("fuzz_set_text", "lines.txt", crlf("%04d" % rng.randrange(10000) for _ in range(200)))
write("fuzz_set_text", "separators.txt", "0123,4567;8901.2345\t6789\r\n0000")
write("fuzz_set_text", "stray-words.txt", "0123 abcd 45 67 号码 8901 12")
write("fuzz_set_text", "short-tail.txt", "0123 456")
write("fuzz_set_text", "full-width.txt", "０１２３ 4567")
write("fuzz_set_text", "empty.txt", "")
