#include "widgets/desktopfont.h"

#include <QString>

#include <windows.h>

namespace vz::ui {

std::optional<QFont> desktopMessageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return std::nullopt;
    const LOGFONTW &logFont = metrics.lfMessageFont;
    const QString family = QString::fromWCharArray(logFont.lfFaceName);
    if (family.isEmpty())
        return std::nullopt;
    QFont font(family);
    // lfHeight is in pixels at the screen's resolution: negative for the character height.
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ReleaseDC(nullptr, screen);
    const int pixels = logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight;
    if (pixels > 0 && dpi > 0)
        font.setPointSizeF(pixels * 72.0 / dpi);
    return font;
}

} // namespace vz::ui
