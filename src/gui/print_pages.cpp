/*
 * Prints a range of a printout's pages on a printer that is already set up. The range is clamped
 * to the page count, and one painter spans every page. Each page gets a fresh canvas over a window
 * that maps the printout's logical page onto the printable area. One font cache is shared by all
 * pages.
 */
#include "gui/print_pages.h"

#include <QPainter>

#include <algorithm>

#include "gui/qpainter_canvas.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// The logical page, from its origin, covers the printable area.
void MapPage(QPainter& painter, const LogicalPage& page, const QRect& printable) {
    painter.setViewport(0, 0, printable.width(), printable.height());
    painter.setWindow(page.origin.x, page.origin.y, std::max(page.width, 1),
                      std::max(page.height, 1));
}

}  // namespace

bool PrintPages(Printout& printout, QPrinter& printer) {
    const int count = printout.PageCount();
    if (count < 1) {
        return false;
    }
    // A from-page of 0 means no range, so printing starts at 1. Otherwise both ends are clamped:
    // with 5 pages, a from-page of 9 becomes 5, and a to-page of 2 is then raised to that first
    // page.
    const int first = printer.fromPage() > 0 ? std::clamp(printer.fromPage(), 1, count) : 1;
    const int last = printer.toPage() > 0 ? std::clamp(printer.toPage(), first, count) : count;
    printer.setDocName(FromBytes(printout.JobName()));
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    FontCache fonts;
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    for (int page = first; page <= last; ++page) {
        // Opening the painter already started the first page. Each later page needs a new one, and
        // a refused page ends the job with the painter closed.
        if (page > first && !printer.newPage()) {
            painter.end();
            return false;
        }
        // The mapping is set before the canvas is made, so the canvas saves the mapped state and
        // restores to it when it goes.
        MapPage(painter, printout.Page(), printable);
        QPainterCanvas canvas(painter, fonts);
        printout.DrawPage(page, canvas);
    }
    return painter.end();
}

}  // namespace tallow
