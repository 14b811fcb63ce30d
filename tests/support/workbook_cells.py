"""Prints what a workbook holds as openpyxl reads it, one fact a line, for the tests to
compare with what the program meant to write (a reader the program does not use).

    workbook_cells.py FILE

  sheet NAME                                     each sheet, in order, then its facts:
  page ORIENTATION PAPER FIT_TO_PAGE FIT_WIDTH FIT_HEIGHT
  margins LEFT RIGHT TOP BOTTOM                   in inches
  width COLUMN WIDTH                              each column given a width
  merge RANGE                                     each merged range
  height ROW HEIGHT                               each row given a height
  break ROW                                       each page break, after that row
  cell REF KIND FORMAT WRAP SIZE BOLD VALUE       each cell with a value: KIND s (text),
                                                  n (number), f (formula), b, d (date);
                                                  FORMAT its number format; WRAP 1 or 0;
                                                  SIZE its font's size; BOLD 1 or 0
  result REF VALUE                                each formula's stored result ("None": none)
Tabs separate the fields; a value's line breaks are written as blanks.
"""
import sys
import warnings

import openpyxl
from openpyxl.utils import get_column_letter


def main(path):
    warnings.simplefilter("ignore")  # its remarks on what a workbook lacks are no failure
    # Read from the file's bytes: the reader judges a workbook by its name's ending
    # otherwise, and the stone-data export's workbooks are named ".xls".
    with open(path, "rb") as file:
        book = openpyxl.load_workbook(file)
    with open(path, "rb") as file:
        results = openpyxl.load_workbook(file, data_only=True)
    out = []
    for sheet in book.worksheets:
        out.append(["sheet", sheet.title])
        setup = sheet.page_setup
        fit = sheet.sheet_properties.pageSetUpPr
        out.append(["page", setup.orientation, setup.paperSize,
                    int(bool(fit is not None and fit.fitToPage)), setup.fitToWidth, setup.fitToHeight])
        margins = sheet.page_margins
        out.append(["margins", margins.left, margins.right, margins.top, margins.bottom])
        for key, dimension in sorted(sheet.column_dimensions.items()):
            if dimension.customWidth or dimension.width:
                for column in range(dimension.min or 1, (dimension.max or dimension.min or 1) + 1):
                    out.append(["width", get_column_letter(column), dimension.width])
        for merged in sheet.merged_cells.ranges:
            out.append(["merge", str(merged)])
        for number, dimension in sorted(sheet.row_dimensions.items()):
            if dimension.ht is not None:
                out.append(["height", number, dimension.ht])
        for brk in sheet.row_breaks.brk:
            out.append(["break", brk.id])
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                value = str(cell.value).replace("\n", " ")
                out.append(["cell", cell.coordinate, cell.data_type, cell.number_format,
                            int(bool(cell.alignment.wrap_text)), cell.font.sz or 11, int(bool(cell.font.b)), value])
                if cell.data_type == "f":
                    out.append(["result", cell.coordinate, results[sheet.title][cell.coordinate].value])
    for line in out:
        print("\t".join(str(field) for field in line))


if __name__ == "__main__":
    main(sys.argv[1])
