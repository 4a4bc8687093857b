#!/usr/bin/env python3
"""Builds the steel shapes database file from section/data/steel_shapes.csv.

Each shape becomes one record: a byte n, n bytes holding the decimal digits (values 0..9) of the
text length L, then L bytes of text. The text is one line of 121 comma-terminated fields: field 0 the
family, 1 the name, 4 the weight, 5 to 43 the customary properties, and field 77 + k the SI value of
field k. Pipes are given by outside diameter and nominal wall; their properties are computed from the
design wall, 0.93 times the nominal one.

Usage: make_shapes_database.py [csv] [output]
"""
import csv
import math
import os
import sys

FIELD_COUNT = 121
SI_OFFSET = 77
FAMILY_ORDER = ["W", "M", "S", "HP", "C", "MC", "L", "WT", "MT", "ST", "2L", "HSS", "PIPE"]

# Customary field numbers of the quantities the program reads.
FIELDS = {"W": 4, "A": 5, "d": 6, "OD": 10, "bf": 11, "tw": 16, "tf": 19, "tdes": 23,
          "Ix": 38, "Zx": 39, "Iy": 42, "Zy": 43}

# Customary to SI: mm, mm^2, 10^6 mm^4, 10^3 mm^3, kg/m.
LENGTH = 25.4
SI_FACTOR = {"W": 1.48816394, "A": 645.16, "d": LENGTH, "OD": LENGTH, "bf": LENGTH, "tw": LENGTH,
             "tf": LENGTH, "tdes": LENGTH, "Ix": 0.41623142, "Zx": 16.387064, "Iy": 0.41623142,
             "Zy": 16.387064}


def number_text(value):
    return f"{value:.6g}"


def pipe_properties(od, nominal_wall):
    tdes = 0.93 * nominal_wall
    inner = od - 2 * tdes
    area = math.pi / 4 * (od ** 2 - inner ** 2)
    inertia = math.pi / 64 * (od ** 4 - inner ** 4)
    plastic = (od ** 3 - inner ** 3) / 6
    return {"tdes": tdes, "A": area, "Ix": inertia, "Iy": inertia, "Zx": plastic, "Zy": plastic}


def shape_line(row):
    fields = [""] * FIELD_COUNT
    fields[0] = row["family"]
    fields[1] = row["name"]
    fields[SI_OFFSET + 1] = row["name"]
    values = {}
    for key in FIELDS:
        text = row.get(key, "").strip()
        if text:
            values[key] = (float(text), text)
    if row["family"] == "PIPE":
        od = values["OD"][0]
        for key, value in pipe_properties(od, float(row["tnom"])).items():
            values[key] = (value, number_text(value))
    for key, (value, text) in values.items():
        field = FIELDS[key]
        fields[field] = text
        fields[SI_OFFSET + field] = number_text(value * SI_FACTOR[key])
    return "".join(field + "," for field in fields)


def encode_record(text):
    data = text.encode("ascii")
    digits = [int(c) for c in str(len(data))]
    return bytes([len(digits)] + digits) + data


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "section", "data", "steel_shapes.csv")
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "section", "data", "steel_shapes.csb")
    with open(source, newline="", encoding="ascii") as f:
        rows = list(csv.DictReader(f))
    order = {name: i for i, name in enumerate(FAMILY_ORDER)}
    families = [order[row["family"]] for row in rows]
    if families != sorted(families):
        sys.exit("the families of the shapes file must be in code order")
    with open(target, "wb") as f:
        for row in rows:
            f.write(encode_record(shape_line(row)))


if __name__ == "__main__":
    main()
