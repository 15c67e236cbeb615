#pragma once
// A printout the desktop prints: it names its job, answers its page count and
// draws one page at a time on a Canvas in its own logical units. The desktop
// maps the logical page onto the printer's printable area.

#include <string>

#include "core/platform/canvas.h"

namespace tallow {

struct LogicalPage {
    int width = 0;
    int height = 0;
    Point origin;  // the logical point drawn at the printable area's top left
};

class Printout {
  public:
    virtual ~Printout() = default;
    virtual std::string JobName() const = 0;
    // The file offered when the printer writes to a file; a bare name lies
    // in the user's home folder.
    virtual std::string PrintFileName() const = 0;
    virtual int PageCount() const = 0;
    virtual LogicalPage Page() const = 0;
    // page counts from 1.
    virtual void DrawPage(int page, Canvas& canvas) = 0;
};

}  // namespace tallow
