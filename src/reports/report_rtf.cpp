// Rich text: the report's paper, margins and orientation, each text item a paragraph, each
// table an RTF table within the page's width (its heading row repeated on every page), each
// section kept on one page where it fits, as in the PDF, the diagram as a table of its
// figures where the report lists them nowhere else, JPEG pictures embedded, the footer on
// every page with the word processor's page numbers.

#include "reports/report_writers.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace facetrix::reports {
namespace {

// UTF-8 text in RTF: the control characters escaped, everything beyond ASCII as \uN?.
std::string rtfText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned code = c;
        int extra = 0;
        if (c >= 0xF0)
            code = c & 0x07, extra = 3;
        else if (c >= 0xE0)
            code = c & 0x0F, extra = 2;
        else if (c >= 0xC0)
            code = c & 0x1F, extra = 1;
        ++i;
        for (int k = 0; k < extra && i < text.size(); ++k, ++i)
            code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (code == '\\' || code == '{' || code == '}') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == '\n') {
            out += "\\line ";
        } else if (code < 32) {
            continue;
        } else if (code < 128) {
            out += static_cast<char>(code);
        } else if (code < 0x10000) {
            out += "\\u" + std::to_string(static_cast<int16_t>(code)) + "?";
        } else {
            out += "?";
        }
    }
    return out;
}

constexpr double kTwipsPerMm = 1440 / 25.4;

long twips(double mm) { return std::lround(mm * kTwipsPerMm); }

int halfPoints(const TextStyle& style) { return static_cast<int>(std::lround(style.size * 2)); }

// "\\keepn" keeps a paragraph on the page of the next one: every paragraph of a report's
// section but its last carries it, so a section moves to the next page whole, as it does in
// the PDF, unless it is taller than a page.
const char* keeping(bool keep) { return keep ? "\\keepn" : ""; }

std::string paragraph(const std::string& text, const TextStyle& style, bool keep) {
    const char* align = style.align == Align::Centre ? "\\qc" : style.align == Align::Right ? "\\qr" : "\\ql";
    return std::string("\\pard") + keeping(keep) + align + "\\fs" + std::to_string(halfPoints(style)) +
           (style.bold ? "\\b " : "\\b0 ") + rtfText(text) + "\\par\n";
}

// A table's row: its left edge where the item stands, each column as wide as in the report,
// all of them narrowed alike where they would not fit between the margins. The heading row
// is marked as the table's header, which the word processor repeats at the top of every
// page the table runs onto.
std::string tableRow(const std::vector<std::string>& cells, const ReportItem& item, double room, bool head, bool keep) {
    double width = 0;
    for (const TableColumn& c : item.columns) width += c.width;
    const double left = std::clamp(item.box.x, 0.0, std::max(room - width, 0.0));
    const double scale = width > room ? room / width : 1.0;
    const TextStyle& style = item.style;
    std::string out =
        std::string("\\trowd") + (head ? "\\trhdr" : "") + "\\trgaph70\\trleft" + std::to_string(twips(left));
    double right = left;
    for (const TableColumn& c : item.columns) {
        right += c.width * scale;
        out += "\\clbrdrt\\brdrs\\clbrdrb\\brdrs\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\cellx" + std::to_string(twips(right));
    }
    out += "\n";
    for (const std::string& cell : cells)
        out += std::string("\\pard\\intbl") + keeping(keep) + "\\fs" + std::to_string(halfPoints(style)) +
               (head ? "\\b " : "\\b0 ") + rtfText(cell) + "\\cell\n";
    return out + "\\row\n";
}

// A table: its heading row, then its rows, then an empty paragraph that ends it; kept
// together, and with what follows it when `keep`.
std::string table(const ReportItem& item, const std::vector<std::vector<std::string>>& rows, double room, bool keep) {
    std::vector<std::string> head;
    for (const TableColumn& col : item.columns) head.push_back(col.heading);
    std::string out = tableRow(head, item, room, true, !rows.empty() || keep);
    for (size_t i = 0; i < rows.size(); ++i) out += tableRow(rows[i], item, room, false, i + 1 < rows.size() || keep);
    return out + "\\pard" + keeping(keep) + "\\par\n";
}

bool isJpeg(const std::string& bytes) {
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

// Whether the item gives the rich text anything: a text, a table, the diagram's figures, a
// JPEG picture.
bool written(const ContentItem& c) {
    switch (c.item->kind) {
        case ItemKind::Text:
        case ItemKind::Table:
            return true;
        case ItemKind::Diagram:
            return diagramFigures(c).has_value();
        case ItemKind::Picture:
            return isJpeg(c.pictureBytes);
        default:
            return false;
    }
}

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2 + bytes.size() / 64);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
        if (i % 64 == 63) out += '\n';
    }
    return out;
}

// The paper, the margins and the orientation, for the document and its section.
std::string pageSetup(const ReportDefinition& d) {
    const std::string w = std::to_string(twips(d.pageWidth)), h = std::to_string(twips(d.pageHeight)),
                      m = std::to_string(twips(d.margin));
    const bool landscape = d.pageWidth > d.pageHeight;
    return "\\paperw" + w + "\\paperh" + h + "\\margl" + m + "\\margr" + m + "\\margt" + m + "\\margb" + m +
           (landscape ? "\\landscape" : "") + "\n\\sectd\\pgwsxn" + w + "\\pghsxn" + h + "\\marglsxn" + m +
           "\\margrsxn" + m + "\\margtsxn" + m + "\\margbsxn" + m + (landscape ? "\\lndscpsxn" : "") + "\\footery" +
           std::to_string(twips(d.margin / 2)) + "\n";
}

// The footer with {page} and {pages} as the word processor's fields.
std::string footer(const std::string& text, const TextStyle& style) {
    const char* align = style.align == Align::Centre ? "\\qc" : style.align == Align::Right ? "\\qr" : "\\ql";
    std::string out = std::string("{\\footer\\pard") + align + "\\fs" + std::to_string(halfPoints(style)) +
                      (style.bold ? "\\b " : "\\b0 ");
    size_t at = 0;
    for (;;) {
        const size_t page = text.find("{page}", at), pages = text.find("{pages}", at);
        const size_t next = std::min(page, pages);
        out += rtfText(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        const bool total = next == pages;
        out += total ? "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}" : "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
        at = next + (total ? 7 : 6);
    }
    return out + "\\par}\n";
}

}  // namespace

void writeRtf(const ReportDefinition& definition, const ReportContent& content, const std::filesystem::path& file) {
    const double room = definition.pageWidth - 2 * definition.margin;
    std::ostringstream rtf;
    rtf << "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
    rtf << "{\\info{\\title " << rtfText(content.title) << "}}\n" << pageSetup(definition);
    if (definition.footer) rtf << footer(content.footer, definition.footer->style);
    rtf << "\\f0\n";
    for (const ContentSection& s : content.sections) {
        if (s.section->newPage && &s != &content.sections.front()) rtf << "\\page\n";
        size_t last = 0;  // after the section's last item written
        for (size_t i = 0; i < s.items.size(); ++i)
            if (written(s.items[i])) last = i + 1;
        for (size_t i = 0; i < last; ++i) {
            const ContentItem& c = s.items[i];
            const ReportItem& item = *c.item;
            const bool keep = i + 1 < last;
            switch (item.kind) {
                case ItemKind::Text:
                    rtf << paragraph(c.text, item.style, keep);
                    break;
                case ItemKind::Table:
                    rtf << table(item, c.rows, room, keep);
                    break;
                case ItemKind::Diagram:
                    if (const auto figures = diagramFigures(c)) rtf << table(figures->item, figures->rows, room, keep);
                    break;
                case ItemKind::Picture:
                    if (isJpeg(c.pictureBytes))
                        rtf << "\\pard" << keeping(keep) << "{\\pict\\jpegblip\\picwgoal" << twips(item.box.w)
                            << "\\pichgoal" << twips(item.box.h) << "\n"
                            << hex(c.pictureBytes) << "}\\par\n";
                    break;
                default:
                    break;
            }
        }
    }
    rtf << "}\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << rtf.str();
    out.close();
    if (!out) throw vb::Failure(vb::ErrorNumber::FileNotFound, "The file \"" + file.string() + "\" cannot be written");
}

}  // namespace facetrix::reports
