#!/usr/bin/env python3
"""Writes the fuzzer's seed records into corpus/. The files are committed; run
this again only to change the seeds."""
import math
import pathlib
import struct


def record(*fields):
    return struct.pack("<%df" % len(fields), *fields)


quiet_nan = record(math.nan)
signalling_nan = bytes([0x01, 0x00, 0x80, 0x7F])
negative_nan = bytes([0x00, 0x00, 0xC0, 0xFF])

seeds = {
    "default": record(0.5, 0.5, 0.5, 0.5, 0.75, 1.0),
    "switched-off": record(0.2, 0.9, 0.1, 0.3, 0.6, 0.0),
    "empty": b"",
    "short": record(0.5, 0.5)[:7],
    "long": record(0.5, 0.5, 0.5, 0.5, 0.75, 1.0, 0.25, 9.0, -1.0, 123.0),
    "out-of-range": record(-0.5, 1.5, 1.0e30, -1.0e30, 2.0, -0.0),
    "infinities": record(math.inf, -math.inf, math.inf, -math.inf, math.inf, math.inf),
    "nans": quiet_nan + signalling_nan + negative_nan + quiet_nan + signalling_nan + quiet_nan,
}

corpus = pathlib.Path(__file__).resolve().parent / "corpus"
corpus.mkdir(exist_ok=True)

for name, data in seeds.items():
    (corpus / name).write_bytes(data)
