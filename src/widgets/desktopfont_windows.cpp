#include "widgets/desktopfont.h"

#include <QSettings>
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
    QString family = QString::fromWCharArray(logFont.lfFaceName);
    if (family.isEmpty())
        return std::nullopt;
    // A face such as "MS Shell Dlg" is a name Windows maps to a real font (Wine's message font
    // is one); Qt's font list holds only the real ones.
    const QSettings substitutes(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes"),
        QSettings::NativeFormat);
    const QString real = substitutes.value(family).toString();
    if (!real.isEmpty())
        family = real;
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
