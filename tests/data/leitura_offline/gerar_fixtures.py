#!/usr/bin/python3
"""Makes the offline reading workbook fixtures with openpyxl (python3-openpyxl), then patches in what
openpyxl does not write itself: a rich-text shared string, an inline string and a formula's cached value."""
import io
import sys
import zipfile

import openpyxl


def patch(data, part, old, new):
    src = zipfile.ZipFile(io.BytesIO(data))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as dst:
        for info in src.infolist():
            body = src.read(info.filename)
            if info.filename == part:
                text = body.decode()
                assert old in text, (part, old)
                body = text.replace(old, new, 1).encode()
            dst.writestr(info.filename, body)
    return out.getvalue()


def add(data, part, text):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as dst:
        src = zipfile.ZipFile(io.BytesIO(data))
        for info in src.infolist():
            dst.writestr(info.filename, src.read(info.filename))
        dst.writestr(part, text)
    return out.getvalue()


def save(wb):
    out = io.BytesIO()
    wb.save(out)
    return out.getvalue()


# Every kind of cell, two sheets, sparse rows.
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Dados"
ws["A1"] = "UNIT (código)"
ws["B1"] = "Observação"
ws["A2"] = "RICHPLACEHOLDER"
ws["B2"] = "shared"
ws["A3"] = 12345
ws["B3"] = 12.5
ws["A4"] = True
ws["B4"] = False
ws["A5"] = "=1+1"
ws["B5"] = "INLINEPLACEHOLDER"
ws["A9"] = "depois do buraco"
ws["D9"] = "coluna D"
other = wb.create_sheet("Outra")
other["A1"] = "segunda"
data = save(wb)
# This openpyxl writes inline strings only: A2 and B2 become shared strings, A2 in rich-text runs.
data = patch(data, "xl/worksheets/sheet1.xml", '<c r="A2" t="inlineStr"><is><t>RICHPLACEHOLDER</t></is></c>',
             '<c r="A2" t="s"><v>0</v></c>')
data = patch(data, "xl/worksheets/sheet1.xml", '<c r="B2" t="inlineStr"><is><t>shared</t></is></c>',
             '<c r="B2" t="s"><v>1</v></c>')
data = patch(data, "xl/worksheets/sheet1.xml", '<is><t>INLINEPLACEHOLDER</t></is>',
             '<is><r><t xml:space="preserve">em </t></r><r><t>linha</t></r></is>')
data = patch(data, "xl/worksheets/sheet1.xml", "<f>1+1</f><v></v>", "<f>1+1</f><v>2</v>")
data = patch(data, "[Content_Types].xml", "</Types>",
             '<Override PartName="/xl/sharedStrings.xml" '
             'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>')
data = patch(data, "xl/_rels/workbook.xml.rels", "</Relationships>",
             '<Relationship Id="rIdSst" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
             'sharedStrings" Target="sharedStrings.xml"/></Relationships>')
data = add(data, "xl/sharedStrings.xml",
           '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
           '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">'
           '<si><r><rPr><b/></rPr><t>ABCU</t></r><r><t xml:space="preserve">1234567</t></r>'
           '<rPh sb="0" eb="1"><t>x</t></rPh></si><si><t>shared</t></si></sst>')
open("tipos.xlsx", "wb").write(data)

# A reading kept in a sheet other than Plan1, and a second sheet before it.
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Capa"
ws["C3"] = "não é leitura"
ws = wb.create_sheet("Leitura")
ws.append(["UNIT", "OBS"])
ws.append(["MSCU1111111", "turno A"])
ws.append(["MSCU2222222", "turno A"])
ws.append(["MSCU1111111", "turno B"])
open("outra_folha.xlsx", "wb").write(save(wb))

# Plan1 with a formula in B2 (cached 42) and in B3 on the calculation chain, and a styled header.
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Plan1"
ws["A1"] = "UNIT"
ws["A1"].font = openpyxl.styles.Font(bold=True)
ws["B1"] = "OBSERVAÇÃO"
ws["B2"] = "=40+2"
ws["B3"] = "=B2*2"
ws["C2"] = "fica"
wb.create_sheet("Resumo")["A1"] = "intocada"
data = save(wb)
data = patch(data, "xl/worksheets/sheet1.xml", "<f>40+2</f><v></v>", "<f>40+2</f><v>42</v>")
data = patch(data, "[Content_Types].xml", "</Types>",
             '<Override PartName="/xl/calcChain.xml" '
             'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>')
data = patch(data, "xl/_rels/workbook.xml.rels", "</Relationships>",
             '<Relationship Id="rIdCalc" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
             'calcChain" Target="calcChain.xml"/></Relationships>')
data = add(data, "xl/calcChain.xml",
           '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
           '<calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
           '<c r="B2" i="1"/><c r="B3"/></calcChain>')
open("formulas.xlsx", "wb").write(data)

# libreoffice.xlsx is outra_folha.xlsx opened and saved again by LibreOffice Calc 7.4:
#   soffice --headless --convert-to "xlsx:Calc MS Excel 2007 XML" outra_folha.xlsx
