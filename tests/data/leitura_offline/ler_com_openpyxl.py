#!/usr/bin/python3
"""Prints what openpyxl reads of a workbook: each sheet as "[name]", each row with values as
"A2=text|B2=text" (booleans TRUE/FALSE, integral numbers without ".0", formulas as "=..."). With --detalhes,
also whether A1 of Plan1 is bold, the calculation chain's entry count and whether B2 is on it, and Plan1's
<dimension>."""
import sys
import zipfile

import openpyxl


def text(v):
    if v is True:
        return "TRUE"
    if v is False:
        return "FALSE"
    if isinstance(v, float) and v.is_integer():
        return str(int(v))
    return str(v)


wb = openpyxl.load_workbook(sys.argv[1])
if "--detalhes" in sys.argv:
    z = zipfile.ZipFile(sys.argv[1])
    chain = z.read("xl/calcChain.xml").decode()
    print(wb["Plan1"]["A1"].font.b)
    print(chain.count("<c "), 'r="B2"' in chain)
    print(z.read("xl/worksheets/sheet1.xml").decode().split('<dimension ref="')[1].split('"')[0])
    sys.exit(0)
for ws in wb.worksheets:
    print("[" + ws.title + "]")
    for row in ws.iter_rows():
        cells = [c for c in row if c.value is not None]
        if cells:
            print("|".join("%s=%s" % (c.coordinate, text(c.value)) for c in cells))
