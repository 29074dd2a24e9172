#include "widgets/desktopfont.h"

namespace vz::ui {

std::optional<QFont> desktopMessageFont()
{
    // Qt takes the desktop's font from its platform theme already.
    return std::nullopt;
}

} // namespace vz::ui
